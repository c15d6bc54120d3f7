#include "app/screens/settings/SettingsLook.h"

#include <QKeyEvent>
#include <QListWidget>

#include <utility>

namespace vellumry::settings {

namespace {

// Hands the list's current row on when a key that picks it is pressed.
class RowKeys final : public QObject {
public:
    RowKeys(QListWidget& list, std::function<void(QListWidgetItem*)> picked)
        : QObject(&list), mList(list), mPicked(std::move(picked)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && mList.currentItem() != nullptr) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                mPicked(mList.currentItem());
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QListWidget& mList;
    std::function<void(QListWidgetItem*)> mPicked;
};

} // namespace

void onRowPicked(QListWidget& list, std::function<void(QListWidgetItem* item)> picked) {
    QObject::connect(&list, &QListWidget::itemClicked, &list, picked);
    list.installEventFilter(new RowKeys(list, std::move(picked)));
}

} // namespace vellumry::settings

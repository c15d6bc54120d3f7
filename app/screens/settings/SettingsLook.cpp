#include "app/screens/settings/SettingsLook.h"

#include "app/screens/framework/NavigationBar.h"
#include "app/screens/framework/NavigationController.h"
#include "app/services/Scripture.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QListWidget>
#include <QPalette>
#include <QWidget>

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

std::optional<QFont> menuFont(services::Scripture& scripture, int pointSize) {
    services::EditionServices* services = scripture.services();
    if (services == nullptr) {
        return std::nullopt;
    }
    const QString family = QString::fromStdString(services->fontManager().menuFontName());
    if (family.isEmpty() || !QFontDatabase::families().contains(family)) {
        return std::nullopt;
    }
    QFont font(family);
    font.setPointSize(pointSize);
    return font;
}

void applyMenuFontToBar(screens::Screen& screen, services::Scripture& scripture) {
    constexpr int kBarTitleFontSize = 18;
    screens::NavigationController* navigation = screen.navigationController();
    if (navigation == nullptr) {
        return;
    }
    if (const std::optional<QFont> font = menuFont(scripture, kBarTitleFontSize)) {
        navigation->navigationBar().setTitleFont(*font);
    }
}

void applyPopoverBorder(QWidget& container, bool darkTheme) {
    if (container.objectName().isEmpty()) {
        container.setObjectName(QStringLiteral("popoverContainer"));
    }
    // The selector keeps the border off the container's children.
    container.setStyleSheet(darkTheme ? QStringLiteral("#%1 { border: 2px solid darkgray; border-radius: 10px; }")
                                            .arg(container.objectName())
                                      : QString());
}

void setBackgroundColor(QWidget& widget, const QColor& color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Base, color);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

void setTextColor(QWidget& widget, const QColor& color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    widget.setPalette(palette);
}

} // namespace vellumry::settings

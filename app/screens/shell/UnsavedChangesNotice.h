#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

namespace vellumry::services {
class ReaderDataSaves;
}

namespace vellumry::shell {

// A strip across the window that stays while any change of the reader's
// waits to be saved: what waits, why it could not be saved, and a button
// that saves it again. It hides once everything is stored.
class UnsavedChangesNotice final : public QFrame {
    Q_OBJECT
public:
    // `saves` outlives the notice.
    UnsavedChangesNotice(services::ReaderDataSaves& saves, QWidget* parent = nullptr);
    ~UnsavedChangesNotice() override;
    Q_DISABLE_COPY_MOVE(UnsavedChangesNotice)

    QLabel* textLabel() const { return mText; }
    QPushButton* saveAgainButton() const { return mSaveAgain; }

    // Shows what waits now; hides when nothing does.
    void showWhatWaits();

private:
    services::ReaderDataSaves& mSaves;
    QLabel* mText = nullptr;
    QPushButton* mSaveAgain = nullptr;
};

} // namespace vellumry::shell

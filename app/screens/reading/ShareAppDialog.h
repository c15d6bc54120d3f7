#pragma once

#include <QDialog>

#include <string_view>

class QPlainTextEdit;
class QPushButton;

namespace vellumry::platform {
class UrlOpener;
}

namespace vellumry::screens {
class Screen;
}

namespace vellumry::reading {

// What the navigator's records call the share dialog.
inline constexpr std::string_view kShareDialogOverlay = "ShareDialog";

// The application's share sheet on the desktop: the text to share, a
// button that copies it and one that hands it to the mail program.
class ShareAppDialog final : public QDialog {
    Q_OBJECT
public:
    // `mail` may be null: the dialog then offers only the copy.
    ShareAppDialog(QString text, QString subject, platform::UrlOpener* mail, QWidget* parent = nullptr);

    const QString& text() const { return mText; }
    const QString& subject() const { return mSubject; }
    QPushButton* copyButton() const { return mCopy; }
    QPushButton* mailButton() const { return mMail; }

    // Opens the dialog over the presenter's window as an overlay of its
    // navigator, so that it is recorded like every other.
    void openOver(screens::Screen& presenter);

    // A mailto: address with the subject and the text, every character
    // outside the unreserved set encoded, so the text cannot add headers.
    static QString mailAddress(const QString& subject, const QString& body);

private:
    QString mText;
    QString mSubject;
    QPushButton* mCopy;
    QPushButton* mMail;
};

} // namespace vellumry::reading

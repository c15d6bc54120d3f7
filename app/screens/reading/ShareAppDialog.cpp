/*
 * Builds a dialog that shows the share text read-only and offers to copy it to the clipboard or to
 * open it as a mailto: address through the url opener; either choice then closes the dialog.
 */
#include "app/screens/reading/ShareAppDialog.h"

#include "app/platform/UrlOpener.h"
#include "app/screens/framework/Navigator.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace vellumry::reading {

ShareAppDialog::ShareAppDialog(QString text, QString subject, platform::UrlOpener* mail, QWidget* parent)
    : QDialog(parent), mText(std::move(text)), mSubject(std::move(subject)), mCopy(new QPushButton(tr("Copy"), this)),
      mMail(new QPushButton(tr("E-mail"), this)) {
    setWindowTitle(mSubject);
    // The dialog deletes itself once closed, so it must be made with new and not be used after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    auto* shown = new QPlainTextEdit(mText, this);
    shown->setReadOnly(true);
    layout->addWidget(shown);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(mCopy, QDialogButtonBox::ActionRole);
    buttons->addButton(mMail, QDialogButtonBox::ActionRole);
    // The button is made either way, so mailButton() has one to return; without an opener it is
    // only hidden.
    mMail->setVisible(mail != nullptr);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(mCopy, &QPushButton::clicked, this, [this] {
        QApplication::clipboard()->setText(mText);
        accept();
    });
    connect(mMail, &QPushButton::clicked, this, [this, mail] {
        if (mail != nullptr) {
            mail->openUrl(mailAddress(mSubject, mText).toStdString());
        }
        accept();
    });
}

void ShareAppDialog::openOver(screens::Screen& presenter) {
    screens::presentOverlay(presenter, *this, kShareDialogOverlay, [this] { open(); });
}

QString ShareAppDialog::mailAddress(const QString& subject, const QString& body) {
    // Encoded text is plain ASCII, so fromLatin1 loses nothing. The subject "A & B" becomes
    // A%20%26%20B, and its ampersand cannot end the field early.
    return QStringLiteral("mailto:?subject=") + QString::fromLatin1(QUrl::toPercentEncoding(subject)) +
           QStringLiteral("&body=") + QString::fromLatin1(QUrl::toPercentEncoding(body));
}

} // namespace vellumry::reading

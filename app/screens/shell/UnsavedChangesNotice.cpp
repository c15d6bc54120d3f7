/*
 * Turns the state of `ReaderDataSaves` into one line of text and a button. It keeps no copy of
 * that state: `showWhatWaits` reads it afresh, so it has to be called whenever the state changes.
 */
#include "app/screens/shell/UnsavedChangesNotice.h"

#include "app/services/ReaderDataSaves.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace vellumry::shell {

UnsavedChangesNotice::UnsavedChangesNotice(services::ReaderDataSaves& saves, QWidget* parent)
    : QFrame(parent), mSaves(saves), mText(new QLabel(this)), mSaveAgain(new QPushButton(tr("Save again"), this)) {
    // The style sheet below selects by this name; the two have to change together.
    setObjectName(QStringLiteral("unsavedChangesNotice"));
    setAccessibleName(tr("Changes not saved"));
    // A warning's colours, the same in every theme, so that it is seen.
    setStyleSheet(QStringLiteral("#unsavedChangesNotice { background: #fff3c4; border-bottom: 1px solid #c9a227; }"
                                 "#unsavedChangesNotice QLabel { color: #3b2f00; }"));
    mText->setObjectName(QStringLiteral("unsavedChangesText"));
    // Reasons and names are shown letter for letter, so a "<" in them is not taken for markup.
    mText->setTextFormat(Qt::PlainText);
    mText->setWordWrap(true);
    mSaveAgain->setObjectName(QStringLiteral("saveAgainButton"));
    // The keys stay with the page: the button is for the mouse.
    mSaveAgain->setFocusPolicy(Qt::NoFocus);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 6, 12, 6);
    row->addWidget(mText, 1);
    row->addWidget(mSaveAgain, 0, Qt::AlignVCenter);
    // The click only asks for the save; the text stays as it is until `showWhatWaits` runs.
    connect(mSaveAgain, &QPushButton::clicked, this, [this] { mSaves.saveAgain(); });
    showWhatWaits();
}

UnsavedChangesNotice::~UnsavedChangesNotice() = default;

void UnsavedChangesNotice::showWhatWaits() {
    if (!mSaves.anyWaiting()) {
        mText->clear();
        hide();
        return;
    }
    std::string text = mSaves.waitingSummary();
    // The read-only explanation goes before the last reason, so the promise that each change tries
    // again is not made then.
    if (const std::optional<std::string>& why = mSaves.readOnly()) {
        text += " " + *why;
    } else if (const std::optional<std::string>& reason = mSaves.lastReason()) {
        // The full stop is added here: the reason "disk full" reads "Why: disk full. Each change
        // tries again".
        text += " Why: " + *reason + ". Each change tries again; nothing waiting is lost while this window is open.";
    }
    mText->setText(QString::fromStdString(text));
    show();
}

} // namespace vellumry::shell

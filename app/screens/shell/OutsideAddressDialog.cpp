#include "app/screens/shell/OutsideAddressDialog.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace vellumry::shell {

namespace {

constexpr QChar kZeroWidthSpace(0x200B);
// The address box shows this many lines at most, and scrolls beyond.
constexpr int kMostAddressLines = 5;
constexpr int kDialogWidth = 460;

bool isMailAddress(const QUrl& address) {
    return address.scheme() == QStringLiteral("mailto");
}

// The host may break after its dots and at-signs, and inside a long label,
// so that a long one wraps in place of widening the dialog.
QString breakable(const QString& text) {
    constexpr int kLongestRun = 24;
    QString shown;
    int run = 0;
    for (const QChar c : text) {
        shown += c;
        ++run;
        if (c == QLatin1Char('.') || c == QLatin1Char('@') || c == QLatin1Char(',') || run >= kLongestRun) {
            shown += kZeroWidthSpace;
            run = 0;
        }
    }
    return shown;
}

} // namespace

QString OutsideAddressDialog::hostLine(const QUrl& address) {
    if (isMailAddress(address)) {
        const QString recipients = address.path(QUrl::FullyEncoded);
        return recipients.isEmpty() ? tr("(no recipient given)") : recipients;
    }
    // Letters of other scripts that look like Latin ones show as the
    // network's ASCII form, so that the host is the one that will be reached.
    QString host = address.host(QUrl::EncodeUnicode);
    if (host.isEmpty()) {
        return tr("(no host given)");
    }
    if (address.port() != -1) {
        host += QLatin1Char(':') + QString::number(address.port());
    }
    return host;
}

OutsideAddressDialog::OutsideAddressDialog(const QUrl& address, QWidget* parent)
    : QDialog(parent), mHost(new QLabel(this)), mAddress(new QPlainTextEdit(this)),
      mOpen(new QPushButton(tr("Open"), this)), mCancel(new QPushButton(tr("Cancel"), this)) {
    setObjectName(QStringLiteral("outsideAddressDialog"));
    const bool mail = isMailAddress(address);
    setWindowTitle(mail ? tr("Write an e-mail outside Vellumry?") : tr("Open outside Vellumry?"));
    setFixedWidth(kDialogWidth);

    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(mail ? tr("This opens your mail program, to write to:")
                                  : tr("This opens your web browser, outside Vellumry, at:"),
                             this);
    intro->setTextFormat(Qt::PlainText);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    // Plain text only: nothing of the address is read as markup.
    mHost->setObjectName(QStringLiteral("outsideAddressHost"));
    mHost->setTextFormat(Qt::PlainText);
    mHost->setWordWrap(true);
    mHost->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = mHost->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    mHost->setFont(bold);
    mHost->setText(breakable(hostLine(address)));
    layout->addWidget(mHost);

    auto* whole = new QLabel(tr("The whole address:"), this);
    whole->setTextFormat(Qt::PlainText);
    layout->addWidget(whole);
    mAddress->setObjectName(QStringLiteral("outsideAddressText"));
    mAddress->setReadOnly(true);
    mAddress->setFocusPolicy(Qt::ClickFocus);
    mAddress->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    mAddress->setWordWrapMode(QTextOption::WrapAnywhere);
    mAddress->setPlainText(address.toString(QUrl::FullyEncoded));
    // As many lines as the address takes, roughly, up to the most shown.
    const QFontMetrics metrics(mAddress->font());
    constexpr int kTextWidth = kDialogWidth - 60;
    const int lines = std::clamp(metrics.horizontalAdvance(mAddress->toPlainText()) / kTextWidth + 1, 1,
                                 kMostAddressLines);
    mAddress->setFixedHeight(metrics.lineSpacing() * lines + 2 * mAddress->frameWidth() + 12);
    layout->addWidget(mAddress);

    auto* buttons = new QDialogButtonBox(this);
    mOpen->setObjectName(QStringLiteral("openOutsideButton"));
    mCancel->setObjectName(QStringLiteral("cancelOutsideButton"));
    buttons->addButton(mOpen, QDialogButtonBox::AcceptRole);
    buttons->addButton(mCancel, QDialogButtonBox::RejectRole);
    // Return answers Cancel, also once the reader has moved to Open with
    // the Tab key; there only Space presses Open.
    mOpen->setAutoDefault(false);
    mCancel->setAutoDefault(true);
    mCancel->setDefault(true);
    mOpen->setEnabled(false);
    layout->addWidget(buttons);
    connect(mOpen, &QPushButton::clicked, this, &QDialog::accept);
    connect(mCancel, &QPushButton::clicked, this, &QDialog::reject);
    mCancel->setFocus();
}

QString OutsideAddressDialog::shownHost() const {
    QString host = mHost->text();
    host.remove(kZeroWidthSpace);
    return host;
}

QString OutsideAddressDialog::shownAddress() const {
    return mAddress->toPlainText();
}

void OutsideAddressDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (mShownBefore) {
        return;
    }
    mShownBefore = true;
    mCancel->setFocus();
    QTimer::singleShot(kOpenEnabledAfter, this, [this] { mOpen->setEnabled(true); });
}

} // namespace vellumry::shell

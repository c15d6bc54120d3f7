#include "app/screens/shell/OutsideAddressDialog.h"

#include "app/services/VisibleText.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <string>
#include <vector>

namespace vellumry::shell {

namespace {

using platform::OutsideAddress;

constexpr QChar kZeroWidthSpace(0x200B);
// A box shows this many lines at most, and scrolls beyond.
constexpr int kMostBoxLines = 5;
constexpr int kDialogWidth = 460;

// The host may break after its dots and at-signs, and inside a long label,
// so that a long one wraps in place of widening the dialog. Hosts and
// recipients hold no invisible characters, so the breaks are the only ones.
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

QString unbroken(const QLabel* label) {
    if (label == nullptr) {
        return {};
    }
    QString text = label->text();
    text.remove(kZeroWidthSpace);
    return text;
}

QString boxText(const QPlainTextEdit* box) {
    return box != nullptr ? box->toPlainText() : QString();
}

QStringList listed(const QListWidget* list) {
    QStringList names;
    if (list != nullptr) {
        for (int row = 0; row < list->count(); ++row) {
            names << list->item(row)->text();
        }
    }
    return names;
}

// Every recipient of a field, one a row, in a list that shows a few rows
// and scrolls to the rest, above their number: however many there are, the
// reader can see each and knows how many go.
QWidget* recipientList(const std::vector<std::string>& recipients, const char* name, QListWidget*& list,
                       QWidget* parent) {
    auto* field = new QWidget(parent);
    auto* layout = new QVBoxLayout(field);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    list = new QListWidget(field);
    list->setObjectName(QLatin1String(name));
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::ClickFocus);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setTextElideMode(Qt::ElideNone);
    list->setUniformItemSizes(true);
    QFont bold = list->font();
    bold.setBold(true);
    list->setFont(bold);
    for (const std::string& recipient : recipients) {
        list->addItem(QString::fromStdString(recipient));
    }
    const int rows = std::clamp(static_cast<int>(recipients.size()), 1, kMostBoxLines);
    list->setFixedHeight(QFontMetrics(bold).lineSpacing() * rows + 2 * list->frameWidth() + 8 +
                         (recipients.size() > 1 ? 4 : 0));
    layout->addWidget(list);
    auto* count = new QLabel(recipients.size() == 1 ? OutsideAddressDialog::tr("1 recipient")
                                                    : OutsideAddressDialog::tr("%1 recipients")
                                                          .arg(static_cast<qulonglong>(recipients.size())),
                             field);
    count->setObjectName(QLatin1String(name) + QStringLiteral("Count"));
    count->setTextFormat(Qt::PlainText);
    layout->addWidget(count);
    return field;
}

// Plain text only: nothing of the address is read as markup.
QLabel* boldLine(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = label->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    label->setFont(bold);
    label->setText(breakable(text));
    return label;
}

// A read-only box as tall as its text, roughly, up to the most lines shown.
QPlainTextEdit* textBox(const QString& text, const char* name, QWidget* parent) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    box->setPlainText(text);
    const QFontMetrics metrics(box->font());
    constexpr int kTextWidth = kDialogWidth - 120;
    int lines = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        lines += metrics.horizontalAdvance(line) / kTextWidth + 1;
        if (lines >= kMostBoxLines) {
            break;
        }
    }
    lines = std::clamp(lines, 1, kMostBoxLines);
    box->setFixedHeight(metrics.lineSpacing() * lines + 2 * box->frameWidth() + 12);
    return box;
}

QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

OutsideAddressDialog::OutsideAddressDialog(const OutsideAddress& address, QWidget* parent)
    : QDialog(parent), mOpen(new QPushButton(tr("Open"), this)), mCancel(new QPushButton(tr("Cancel"), this)) {
    setObjectName(QStringLiteral("outsideAddressDialog"));
    const bool mail = address.kind == OutsideAddress::Kind::Mail;
    setWindowTitle(mail ? tr("Write an e-mail outside Vellumry?") : tr("Open outside Vellumry?"));
    setFixedWidth(kDialogWidth);

    auto* layout = new QVBoxLayout(this);
    if (mail) {
        layout->addWidget(plainLabel(tr("This opens your mail program with a message:"), this));
        auto* fields = new QFormLayout;
        fields->setRowWrapPolicy(QFormLayout::WrapLongRows);
        if (address.to.empty()) {
            mHost = boldLine(tr("(no recipient given)"), "outsideAddressHost", this);
            fields->addRow(tr("To:"), mHost);
        } else {
            fields->addRow(tr("To:"), recipientList(address.to, "outsideAddressRecipients", mRecipients, this));
        }
        if (!address.cc.empty()) {
            fields->addRow(tr("Copy to:"),
                           recipientList(address.cc, "outsideAddressCopyRecipients", mCopyRecipients, this));
        }
        if (!address.bcc.empty()) {
            fields->addRow(tr("Blind copy to:"), recipientList(address.bcc, "outsideAddressBlindCopyRecipients",
                                                               mBlindCopyRecipients, this));
        }
        if (address.subject) {
            mSubject = textBox(services::visibleText(QString::fromStdString(*address.subject)),
                               "outsideAddressSubject", this);
            fields->addRow(tr("Subject:"), mSubject);
        }
        if (address.body) {
            mMessage =
                textBox(services::visibleText(QString::fromStdString(*address.body)), "outsideAddressMessage", this);
            fields->addRow(tr("Message:"), mMessage);
        }
        layout->addLayout(fields);
    } else {
        layout->addWidget(plainLabel(tr("This opens your web browser, outside Vellumry, at:"), this));
        mHost = boldLine(QString::fromStdString(address.host), "outsideAddressHost", this);
        layout->addWidget(mHost);
        layout->addWidget(plainLabel(tr("The whole address:"), this));
        mAddress = textBox(QString::fromStdString(address.address), "outsideAddressText", this);
        mAddress->setWordWrapMode(QTextOption::WrapAnywhere);
        layout->addWidget(mAddress);
    }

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
    return mRecipients != nullptr ? listed(mRecipients).join(QStringLiteral(", ")) : unbroken(mHost);
}

QStringList OutsideAddressDialog::shownRecipients() const {
    return listed(mRecipients);
}

QStringList OutsideAddressDialog::shownCopyRecipients() const {
    return listed(mCopyRecipients);
}

QStringList OutsideAddressDialog::shownBlindCopyRecipients() const {
    return listed(mBlindCopyRecipients);
}

QString OutsideAddressDialog::shownAddress() const {
    return boxText(mAddress);
}

QString OutsideAddressDialog::shownCopies() const {
    return listed(mCopyRecipients).join(QStringLiteral(", "));
}

QString OutsideAddressDialog::shownBlindCopies() const {
    return listed(mBlindCopyRecipients).join(QStringLiteral(", "));
}

QString OutsideAddressDialog::shownSubject() const {
    return boxText(mSubject);
}

QString OutsideAddressDialog::shownMessage() const {
    return boxText(mMessage);
}

void OutsideAddressDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!mHoldStarted) {
        mCancel->setFocus();
    }
}

void OutsideAddressDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    // The hold counts from the first frame on the screen, not from when the
    // dialog was asked to show: on a busy machine the two lie well apart.
    // The frame this drawing makes is handed to the screen once the drawing
    // is done, so the count starts on the loop's next turn.
    if (mHoldStarted || windowHandle() == nullptr || !windowHandle()->isExposed()) {
        return;
    }
    mHoldStarted = true;
    QTimer::singleShot(0, this, &OutsideAddressDialog::frameShown);
}

void OutsideAddressDialog::frameShown() {
    mHoldEnds = QDeadlineTimer(kOpenEnabledAfter);
    QTimer::singleShot(kOpenEnabledAfter, this, &OutsideAddressDialog::holdPassed);
    emit firstFrameShown();
}

void OutsideAddressDialog::holdPassed() {
    // Clicks the reader made during the hold may still wait while the
    // program is busy, in its queue or on the way from the windowing system:
    // fetched from there (a round trip with the windowing system brings in
    // all it sent before) and handed on while Open takes none, they are
    // dropped.
    const QPointer<OutsideAddressDialog> self(this);
    QGuiApplication::sync();
    QCoreApplication::processEvents();
    if (self) {
        mOpen->setEnabled(true);
    }
}

} // namespace vellumry::shell

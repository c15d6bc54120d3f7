#include "app/screens/settings/SettingTableViewCell.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vellumry::settings {

namespace {

// The check mark's place, kept on rows without it; a mark as large as the
// title's letters may stand taller.
constexpr QSize kAccessorySize(24, 20);

} // namespace

SettingTableViewCell::SettingTableViewCell(bool withSummary, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 6, 12, 6);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    mTitle = new QLabel(this);
    mTitle->setWordWrap(true);
    texts->addWidget(mTitle);
    if (withSummary) {
        mSummary = new QLabel(this);
        mSummary->setWordWrap(true);
        texts->addWidget(mSummary);
    }
    row->addLayout(texts, 1);
    mAccessoryView = new QLabel(this);
    mAccessoryView->setFixedWidth(kAccessorySize.width());
    mAccessoryView->setMinimumHeight(kAccessorySize.height());
    mAccessoryView->setAlignment(Qt::AlignCenter);
    row->addWidget(mAccessoryView);
    // Clicks go to the list the row stands in.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SettingTableViewCell::setAccessory(Accessory accessory) {
    mAccessory = accessory;
    // The mark in the title's font, bold: as large as the title's letters.
    QFont mark = mTitle->font();
    mark.setBold(true);
    mAccessoryView->setFont(mark);
    switch (accessory) {
    case Accessory::None:
        mAccessoryView->clear();
        break;
    case Accessory::Checkmark:
        mAccessoryView->setText(QStringLiteral("\u2713"));
        break;
    case Accessory::DisclosureIndicator:
        mAccessoryView->setText(QStringLiteral("\u203A"));
        break;
    }
}

} // namespace vellumry::settings

#include "app/screens/downloads/DownloadAlertViewController.h"

#include "app/services/AppContext.h"
#include "app/services/Scripture.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vellumry::screens::downloads {

DownloadAlertViewController::DownloadAlertViewController(services::AppContext& context, QWidget* parent)
    : CommonViewController(context, parent) {
    mTitleLabel = new QLabel(this);
    mMessageLabel = new QLabel(this);
    mAutoDownloadLabel = new QLabel(this);
    // The switch stands beside its own label, so it has no text.
    mAutoDownloadSwitch = new QCheckBox(this);
    for (QLabel* label : {mTitleLabel, mMessageLabel}) {
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
    }
    QFont titleFont = mTitleLabel->font();
    titleFont.setBold(true);
    mTitleLabel->setFont(titleFont);
    mAutoDownloadLabel->setWordWrap(true);
    mAutoDownloadLabel->setBuddy(mAutoDownloadSwitch);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->addWidget(mTitleLabel);
    layout->addWidget(mMessageLabel);
    auto* switchRow = new QHBoxLayout();
    switchRow->addWidget(mAutoDownloadLabel, 1);
    switchRow->addWidget(mAutoDownloadSwitch);
    layout->addLayout(switchRow);

    if (services::EditionServices* services = scripture().services()) {
        const services::InterfaceTexts& texts = services->texts();
        mTitleLabel->setText(QString::fromStdString(texts.audioDownloadTitleText()));
        mMessageLabel->setText(QString::fromStdString(texts.audioDownloadConfirmText()));
        mAutoDownloadLabel->setText(QString::fromStdString(texts.audioDownloadAutoText()));
    }
    mAutoDownloadSwitch->setChecked(false);
}

DownloadAlertViewController::~DownloadAlertViewController() = default;

bool DownloadAlertViewController::autoDownloadOn() const {
    return mAutoDownloadSwitch->isChecked();
}

} // namespace vellumry::screens::downloads

#include "app/screens/downloads/DownloadProgressViewController.h"

#include "app/services/AppContext.h"
#include "app/services/Scripture.h"

#include <QFont>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace vellumry::screens::downloads {

namespace {

// The platform's dark grey of the dark theme's panel border.
const QColor kDarkGrey(85, 85, 85);

} // namespace

DownloadProgressViewController::DownloadProgressViewController(services::AppContext& context, QWidget* parent)
    : CommonViewController(context, parent) {}

DownloadProgressViewController::~DownloadProgressViewController() = default;

void DownloadProgressViewController::willAppear() {
    CommonViewController::willAppear();
    loadViewIfNeeded();
}

void DownloadProgressViewController::loadViewIfNeeded() {
    if (mViewDownloaded) {
        return;
    }
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    mProgressView = new QFrame(this);
    mProgressView->setObjectName(QStringLiteral("progressView"));
    outer->addWidget(mProgressView);

    auto* panel = new QVBoxLayout(mProgressView);
    panel->setContentsMargins(16, 12, 16, 12);
    mProgressTitleLabel = new QLabel(mProgressView);
    mProgressTitleLabel->setAlignment(Qt::AlignCenter);
    mProgressTitleLabel->setWordWrap(true);
    mProgressBar = new QProgressBar(mProgressView);
    mProgressBar->setRange(0, kBarSteps);
    mProgressBar->setTextVisible(false);
    auto* numbers = new QHBoxLayout();
    mProgressPercentageLabel = new QLabel(mProgressView);
    mProgressPartOfTotalLabel = new QLabel(mProgressView);
    mProgressPartOfTotalLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    numbers->addWidget(mProgressPercentageLabel);
    numbers->addStretch();
    numbers->addWidget(mProgressPartOfTotalLabel);
    panel->addWidget(mProgressTitleLabel);
    panel->addWidget(mProgressBar);
    panel->addLayout(numbers);
    setPreferredContentSize(QSize(300, 110));

    mViewDownloaded = true;
    services::EditionServices* services = scripture().services();
    if (services != nullptr && services->colors().themes().isDarkTheme()) {
        frameForDarkTheme();
    }
    updateProgress();
}

void DownloadProgressViewController::frameForDarkTheme() {
    mPanelFrame = {.borderWidth = 2.0, .borderColor = kDarkGrey, .cornerRadius = 10.0, .clipsToBounds = true};
    mProgressView->setStyleSheet(QStringLiteral("QFrame#progressView { border: %1px solid %2; border-radius: %3px; }")
                                     .arg(mPanelFrame.borderWidth)
                                     .arg(mPanelFrame.borderColor.name())
                                     .arg(mPanelFrame.cornerRadius));
}

void DownloadProgressViewController::setProgress(float progress) {
    mProgress = progress;
    updateProgress();
}

void DownloadProgressViewController::updateProgress() {
    if (!mViewDownloaded) {
        return;
    }
    mProgressTitleLabel->setText(QString::fromStdString(mProgressTitle));
    if (services::EditionServices* services = scripture().services()) {
        const std::string fontName =
            services->fontManager().messageBoxFontName(services->bookCollections().currentBookCollection());
        const QString family = QString::fromStdString(fontName);
        if (!family.isEmpty() && QFontDatabase::families().contains(family)) {
            QFont font(family);
            font.setPixelSize(kTitleFontSize);
            mProgressTitleLabel->setFont(font);
        }
    }
    // Whole percents, truncated: 0.999 is still 99. A value that is no
    // number, or one far out of range, must not overflow the conversion.
    const float scaled = std::isfinite(mProgress) ? std::clamp(mProgress * 100.0F, -1.0e6F, 1.0e6F) : 0.0F;
    const auto percent = static_cast<int>(scaled);
    const double barValue = std::clamp(static_cast<double>(scaled) * kBarSteps / 100.0, 0.0, double{kBarSteps});
    mProgressBar->setValue(static_cast<int>(std::lround(barValue)));
    mProgressPercentageLabel->setText(QString::number(percent) + QStringLiteral("%"));
    mProgressPartOfTotalLabel->setText(QString::number(percent) + QStringLiteral("/100"));
}

} // namespace vellumry::screens::downloads

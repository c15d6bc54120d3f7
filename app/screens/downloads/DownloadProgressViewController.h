#pragma once

#include "app/screens/framework/CommonViewController.h"

#include <QColor>

#include <string>

class QFrame;
class QLabel;
class QProgressBar;

namespace vellumry::screens::downloads {

// The popover that shows a running download: a title, a bar and the
// percentage twice, once followed by "%" and once by "/100". It has no
// control of its own: the reading screen writes its title once and its
// progress at every report, and closes it when the download ends.
class DownloadProgressViewController final : public CommonViewController {
    Q_OBJECT
public:
    // The frame of the panel in the dark theme; none in the others.
    struct PanelFrame {
        double borderWidth = 0.0;
        QColor borderColor;
        double cornerRadius = 0.0;
        bool clipsToBounds = false;
        bool operator==(const PanelFrame&) const = default;
    };

    explicit DownloadProgressViewController(services::AppContext& context, QWidget* parent = nullptr);
    ~DownloadProgressViewController() override;
    Q_DISABLE_COPY_MOVE(DownloadProgressViewController)

    // Builds the view (once; also when the screen first appears), frames the
    // panel in the dark theme and shows the latest progress.
    void loadViewIfNeeded();
    bool viewDownloaded() const { return mViewDownloaded; }

    const std::string& progressTitle() const { return mProgressTitle; }
    // Shown at the next update.
    void setProgressTitle(std::string title) { mProgressTitle = std::move(title); }
    float progress() const { return mProgress; }
    // 0 to 1; shown at once once the view has loaded.
    void setProgress(float progress);
    // Shows the title and the progress; nothing before the view has loaded.
    void updateProgress();

    // The parts of the view; nullptr before it has loaded.
    QLabel* progressTitleLabel() const { return mProgressTitleLabel; }
    QLabel* progressPercentageLabel() const { return mProgressPercentageLabel; }
    QLabel* progressPartOfTotalLabel() const { return mProgressPartOfTotalLabel; }
    QProgressBar* progressBar() const { return mProgressBar; }
    QFrame* progressView() const { return mProgressView; }
    const PanelFrame& progressViewFrame() const { return mPanelFrame; }

    // The bar counts in thousandths.
    static constexpr int kBarSteps = 1000;
    // The title's size in the message box font.
    static constexpr int kTitleFontSize = 17;

protected:
    void willAppear() override;

private:
    void frameForDarkTheme();

    QLabel* mProgressTitleLabel = nullptr;
    QLabel* mProgressPercentageLabel = nullptr;
    QLabel* mProgressPartOfTotalLabel = nullptr;
    QProgressBar* mProgressBar = nullptr;
    QFrame* mProgressView = nullptr;
    bool mViewDownloaded = false;
    std::string mProgressTitle;
    float mProgress = 0.0F;
    PanelFrame mPanelFrame;
};

} // namespace vellumry::screens::downloads

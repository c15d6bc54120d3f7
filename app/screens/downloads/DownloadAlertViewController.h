#pragma once

#include "app/screens/framework/CommonViewController.h"


class QCheckBox;
class QLabel;

namespace vellumry::screens::downloads {

// The content of the prompt before an audio download: a title, a message,
// and a switch with its label by which the reader lets later files download
// without asking. It decides nothing itself: the reading screen reads the
// switch when the reader says yes.
class DownloadAlertViewController final : public CommonViewController {
    Q_OBJECT
public:
    // The view is built at once, its switch off.
    explicit DownloadAlertViewController(services::AppContext& context, QWidget* parent = nullptr);
    ~DownloadAlertViewController() override;
    Q_DISABLE_COPY_MOVE(DownloadAlertViewController)

    QLabel* titleLabel() const { return mTitleLabel; }
    QLabel* messageLabel() const { return mMessageLabel; }
    QLabel* autoDownloadLabel() const { return mAutoDownloadLabel; }
    QCheckBox* autoDownloadSwitch() const { return mAutoDownloadSwitch; }
    // Whether the reader turned the switch on.
    bool autoDownloadOn() const;

private:
    QLabel* mTitleLabel = nullptr;
    QLabel* mMessageLabel = nullptr;
    QLabel* mAutoDownloadLabel = nullptr;
    QCheckBox* mAutoDownloadSwitch = nullptr;
};

} // namespace vellumry::screens::downloads

#pragma once

#include "app/screens/framework/CommonViewController.h"

#include <string>

class QFrame;
class QLabel;

namespace vellumry::settings {

// A one-line popover with the chapter audio's playback speed. A click
// anywhere on it returns to the reading screen ("audioLabelPressed"), which
// then opens the choices of the audio speed setting.
class AudioSpeedViewController final : public screens::CommonViewController {
    Q_OBJECT
public:
    explicit AudioSpeedViewController(services::AppContext& context, QWidget* parent = nullptr);
    ~AudioSpeedViewController() override;

    QFrame& audioSpeedView() { return *mAudioSpeedView; }
    QLabel& audioSettingLabel() { return *mAudioSettingLabel; }

    // The speed part of the line: the stored speed followed by "x", or the
    // interface text for the normal speed when that is "1.0x".
    std::string audioSpeedText() const;
    void viewTapped();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QFrame* mAudioSpeedView = nullptr;
    QLabel* mAudioSettingLabel = nullptr;
};

} // namespace vellumry::settings

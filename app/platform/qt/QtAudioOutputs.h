#pragma once

#include "app/platform/AudioOutputs.h"

#include <QAudioDevice>
#include <QMediaDevices>

namespace vellumry::platform {

// The sound outputs Qt Multimedia lists, watched for changes.
class QtAudioOutputs final : public AudioOutputs {
public:
    QtAudioOutputs();

    std::vector<std::string> outputIds() const override;
    void setChangeHandler(std::function<void()> changed) override;

    // The listed device of that id; the null device (the engine's own
    // choice of sink) when there is none.
    static QAudioDevice device(const std::string& id);

private:
    QMediaDevices mDevices;
    std::function<void()> mChanged;
};

} // namespace vellumry::platform

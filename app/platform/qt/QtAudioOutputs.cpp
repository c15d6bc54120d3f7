#include "app/platform/qt/QtAudioOutputs.h"

namespace vellumry::platform {

QtAudioOutputs::QtAudioOutputs() {
    QObject::connect(&mDevices, &QMediaDevices::audioOutputsChanged, &mDevices, [this] {
        if (mChanged) {
            mChanged();
        }
    });
}

std::vector<std::string> QtAudioOutputs::outputIds() const {
    std::vector<std::string> ids;
    const QAudioDevice preferred = QMediaDevices::defaultAudioOutput();
    if (!preferred.isNull()) {
        ids.push_back(preferred.id().toStdString());
    }
    for (const QAudioDevice& output : QMediaDevices::audioOutputs()) {
        if (output != preferred) {
            ids.push_back(output.id().toStdString());
        }
    }
    return ids;
}

void QtAudioOutputs::setChangeHandler(std::function<void()> changed) {
    mChanged = std::move(changed);
}

QAudioDevice QtAudioOutputs::device(const std::string& id) {
    if (id.empty()) {
        return {};
    }
    for (const QAudioDevice& output : QMediaDevices::audioOutputs()) {
        if (output.id().toStdString() == id) {
            return output;
        }
    }
    return {};
}

} // namespace vellumry::platform

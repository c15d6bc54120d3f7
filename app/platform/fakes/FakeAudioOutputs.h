#pragma once

#include "app/platform/AudioOutputs.h"

#include <utility>

namespace vellumry::platform {

// Sound outputs as a test lists them; a new list is told at once.
class FakeAudioOutputs final : public AudioOutputs {
public:
    explicit FakeAudioOutputs(std::vector<std::string> ids = {}) : mIds(std::move(ids)) {}

    std::vector<std::string> outputIds() const override { return mIds; }
    void setChangeHandler(std::function<void()> changed) override { mChanged = std::move(changed); }

    void setOutputs(std::vector<std::string> ids) {
        mIds = std::move(ids);
        if (mChanged) {
            mChanged();
        }
    }

private:
    std::vector<std::string> mIds;
    std::function<void()> mChanged;
};

} // namespace vellumry::platform

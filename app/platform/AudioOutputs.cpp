#include "app/platform/AudioOutputs.h"

#include <algorithm>

namespace vellumry::platform {

AudioOutputStep nextAudioOutput(const std::optional<std::string>& inUse, const std::vector<std::string>& outputs) {
    const std::string wanted = outputs.empty() ? std::string() : outputs.front();
    if (!inUse) {
        return {wanted, false};
    }
    if (inUse->empty()) {
        // On the engine's own sink until a device comes.
        return wanted.empty() ? AudioOutputStep{} : AudioOutputStep{wanted, false};
    }
    if (std::ranges::find(outputs, *inUse) != outputs.end()) {
        return {};
    }
    return {wanted, true};
}

} // namespace vellumry::platform

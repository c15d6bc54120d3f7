#pragma once

#include <functional>
#include <string_view>

namespace vellumry::screens {
class Screen;
}

namespace vellumry::reading {

// Pushes the registered scene over `from`, set up by `setUp` before it
// shows; a scene this build does not have is the navigator's recorded
// failure. Nothing without a navigator.
void pushScene(screens::Screen& from, std::string_view sceneId,
               const std::function<void(screens::Screen&)>& setUp = {});

} // namespace vellumry::reading

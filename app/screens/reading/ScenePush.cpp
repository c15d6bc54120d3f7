/*
 * Builds a scene from its id, lets the caller fill it in, and moves its ownership to the navigator
 * of the screen beneath; with no navigator or no such scene it stops before `setUp` runs.
 */
#include "app/screens/reading/ScenePush.h"

#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/Screen.h"

#include <memory>
#include <utility>

namespace vellumry::reading {

void pushScene(screens::Screen& from, std::string_view sceneId, const std::function<void(screens::Screen&)>& setUp) {
    screens::Navigator* shown = from.navigator();
    if (shown == nullptr) {
        return;
    }
    std::unique_ptr<screens::Screen> screen = shown->instantiate(sceneId);
    if (!screen) {
        return;
    }
    if (setUp) {
        setUp(*screen);
    }
    shown->push(std::move(screen), from);
}

} // namespace vellumry::reading

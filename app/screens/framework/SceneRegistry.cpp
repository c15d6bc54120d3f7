/*
 * Maps scene identifiers to factories; a missing factory or an empty product becomes an error
 * text, so a caller tests the result before using its screen.
 */
#include "app/screens/framework/SceneRegistry.h"

namespace vellumry::screens {

void SceneRegistry::registerScene(std::string_view sceneId, Factory factory) {
    mFactories.insert_or_assign(std::string(sceneId), std::move(factory));
}

bool SceneRegistry::hasScene(std::string_view sceneId) const {
    return mFactories.find(sceneId) != mFactories.end();
}

SceneResult SceneRegistry::instantiate(std::string_view sceneId) const {
    const auto found = mFactories.find(sceneId);
    if (found == mFactories.end() || !found->second) {
        return {nullptr, "No screen is registered for the scene \"" + std::string(sceneId) + "\"."};
    }
    std::unique_ptr<Screen> screen = found->second();
    if (!screen) {
        return {nullptr, "The scene \"" + std::string(sceneId) + "\" made no screen."};
    }
    // Set after the factory has returned, so the registered identifier replaces any the factory
    // gave.
    screen->setSceneId(std::string(sceneId));
    return {std::move(screen), {}};
}

} // namespace vellumry::screens

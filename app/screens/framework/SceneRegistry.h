#pragma once

#include "app/screens/framework/Screen.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace vellumry::screens {

// A screen made from a scene, or why none was made.
struct SceneResult {
    std::unique_ptr<Screen> screen;
    std::string error;

    explicit operator bool() const { return screen != nullptr; }
};

// The scenes the window can make, by identifier. Each screen family
// registers the factories of its screens; asking for an identifier that no
// family registered is an error the caller reports, not a crash.
class SceneRegistry {
public:
    using Factory = std::function<std::unique_ptr<Screen>()>;

    // A second registration under the same identifier replaces the first.
    void registerScene(std::string_view sceneId, Factory factory);
    bool hasScene(std::string_view sceneId) const;
    // The new screen carries `sceneId`.
    SceneResult instantiate(std::string_view sceneId) const;

private:
    std::map<std::string, Factory, std::less<>> mFactories;
};

} // namespace vellumry::screens

#pragma once

#include "app/screens/settings/AboutViewController.h"

namespace vellumry::platform {
class UrlOpener;
class WebViewFactory;
} // namespace vellumry::platform

namespace vellumry::screens {
class SceneRegistry;
}

namespace vellumry::services {
class AppContext;
}

namespace vellumry::settings {

// Registers the settings family's scenes: the settings and setting detail
// screens, the text size, audio speed and about popovers. The context, the
// web views' factory and the opener outlive the registry's screens.
void registerSettingsScenes(screens::SceneRegistry& registry, services::AppContext& context,
                            platform::WebViewFactory& webViews, platform::UrlOpener& urlOpener, AppVersion version);

} // namespace vellumry::settings

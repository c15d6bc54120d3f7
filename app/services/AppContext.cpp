#include "app/services/AppContext.h"

#include "app/platform/Folders.h"

#include <utility>

namespace vellumry::services {

AppContext::AppContext(const Platform& platform, std::filesystem::path annotationsFolder)
    : mPlatform(platform), mScripture(platform.settings, platform.fonts, platform.reachability,
                                      platform.folders.assets(), std::move(annotationsFolder)) {}

} // namespace vellumry::services

/*
 * Reads from the edition how long its splash screen lasts, as set or as the least time it has to
 * be seen.
 */
#include "app/screens/shell/EditionLoading.h"

#include "app/services/Scripture.h"
#include "common/config/ALCCommonFeatureName.h"
#include "common/config/ALCFeatures.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"

namespace vellumry::shell {

int splashDurationMs(services::Scripture& scripture) {
    return scripture.factory().getSplashScreenDuration();
}

int minimumSplashDurationMs(services::Scripture& scripture) {
    const ALSAppLibrary* library = scripture.loadedLibrary();
    // Without a loaded library no feature can be read, so the minimum is 0.
    const bool shown =
        library != nullptr && library->getConfig().getFeatures().getBooleanValue(ALCCommonFeatureName::SPLASH_SCREEN_IOS);
    return shown ? splashDurationMs(scripture) : 0;
}

} // namespace vellumry::shell

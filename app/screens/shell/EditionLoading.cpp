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
    const bool set = library != nullptr &&
                     library->getConfig().getFeatures().featureExists(ALCCommonFeatureName::SPLASH_SCREEN_DURATION_IOS);
    return set ? splashDurationMs(scripture) : 0;
}

} // namespace vellumry::shell

#include "app/screens/shell/EditionLoading.h"

#include "app/services/PreferredLanguages.h"
#include "app/services/Scripture.h"
#include "common/utils/Result.h"

namespace vellumry::shell {

std::optional<std::string> loadEdition(services::Scripture& scripture) {
    if (const Result loaded = scripture.loadLibrary(); loaded.isFailed()) {
        return loaded.describe();
    }
    scripture.loadSettings(services::systemPreferredLanguages());
    scripture.createDisplayWriter();
    scripture.services()->readerPreferences().loadLowerPanePercent();
    return std::nullopt;
}

int splashDurationMs(services::Scripture& scripture) {
    return scripture.factory().getSplashScreenDuration();
}

} // namespace vellumry::shell

#include "app/screens/shell/EditionLoading.h"

#include "app/services/Scripture.h"

namespace vellumry::shell {

std::optional<std::string> loadEdition(services::Scripture& scripture) {
    if (std::optional<std::string> failure = scripture.loadLibrary()) {
        return failure;
    }
    scripture.createDisplayWriter();
    scripture.services()->readerPreferences().loadLowerPanePercent();
    return std::nullopt;
}

int splashDurationMs(services::Scripture& scripture) {
    return scripture.factory().getSplashScreenDuration();
}

} // namespace vellumry::shell

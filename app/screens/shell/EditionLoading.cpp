#include "app/screens/shell/EditionLoading.h"

#include "app/services/Scripture.h"

namespace vellumry::shell {

int splashDurationMs(services::Scripture& scripture) {
    return scripture.factory().getSplashScreenDuration();
}

} // namespace vellumry::shell

/*
 * Opens the edition and applies the reader's stored choices in a fixed order, stopping with the
 * reason when the library does not load.
 */
#include "app/services/EditionLoading.h"

#include "app/services/AppContext.h"
#include "app/services/History.h"
#include "app/services/PreferredLanguages.h"
#include "app/services/Scripture.h"
#include "common/utils/Result.h"

namespace vellumry::services {

std::optional<std::string> loadEdition(AppContext& context) {
    Scripture& scripture = context.scripture();
    if (const Result loaded = scripture.loadLibrary(); loaded.isFailed()) {
        return loaded.describe();
    }
    scripture.loadSettings(systemPreferredLanguages());
    scripture.createDisplayWriter();
    // The services are used without a null test because loadLibrary has succeeded by here.
    scripture.services()->readerPreferences().loadLowerPanePercent();
    context.history().loadHistory();
    scripture.applyKeepScreenOn(context.idleInhibitor());
    return std::nullopt;
}

} // namespace vellumry::services

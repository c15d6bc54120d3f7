#include "app/screens/shell/SettingsSaves.h"

#include "app/platform/qt/JsonFileSettingsStore.h"
#include "app/services/AppContext.h"
#include "app/services/ReaderDataSaves.h"
#include "app/services/SettingsInWords.h"

#include <string>

namespace vellumry::shell {

void linkSettingsSaves(platform::JsonFileSettingsStore& settings, services::AppContext& context) {
    using services::ReaderDataSaves;
    settings.setSaveListener([&settings, &context](const Result& saved) {
        // The file is written whole: what waits is every setting changed
        // since a save last worked.
        // Values the program wrote itself are written with the next save:
        // none of the reader's changes waits for them.
        if (!saved && settings.unsavedKeys().empty()) {
            return;
        }
        const std::string what =
            saved ? std::string() : services::settingsInWords(context.scripture(), settings, settings.unsavedKeys());
        context.readerDataSaves().record(ReaderDataSaves::Data::Settings, saved, what,
                                         ReaderDataSaves::Naming::ReplacesKind);
    });
    context.readerDataSaves().setSaveAgain(ReaderDataSaves::Data::Settings, [&settings] { settings.flush(); });
}

void unlinkSettingsSaves(platform::JsonFileSettingsStore& settings, services::AppContext& context) {
    settings.setSaveListener({});
    context.readerDataSaves().setSaveAgain(services::ReaderDataSaves::Data::Settings, {});
}

} // namespace vellumry::shell

#include "app/screens/shell/SettingsSaves.h"

#include "app/platform/qt/JsonFileSettingsStore.h"
#include "app/services/ReaderDataSaves.h"

#include <string>

namespace vellumry::shell {

void linkSettingsSaves(platform::JsonFileSettingsStore& settings, services::ReaderDataSaves& saves) {
    using Data = services::ReaderDataSaves::Data;
    settings.setSaveListener([&settings, &saves](const Result& saved) {
        std::string what;
        if (!saved && !settings.unsavedKeys().empty()) {
            what = "your settings (";
            for (std::size_t i = 0; i < settings.unsavedKeys().size(); ++i) {
                what += (i > 0 ? ", " : "") + settings.unsavedKeys()[i];
            }
            what += ")";
        }
        saves.record(Data::Settings, saved, what, services::ReaderDataSaves::Naming::ReplacesKind);
    });
    saves.setSaveAgain(Data::Settings, [&settings] { settings.flush(); });
}

void unlinkSettingsSaves(platform::JsonFileSettingsStore& settings, services::ReaderDataSaves& saves) {
    settings.setSaveListener({});
    saves.setSaveAgain(services::ReaderDataSaves::Data::Settings, {});
}

} // namespace vellumry::shell

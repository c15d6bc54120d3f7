#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vellumry::platform {
class SettingsStore;
}

namespace vellumry::services {

class Scripture;

// What a stored setting holds, as the reader knows it: "your place (John 3)",
// "the theme", "the text size", the edition's own title for the settings it
// offers ("the setting “Verse numbers”"); never the key it is stored under.
// A key the program does not know is "another of your settings".
std::string settingInWords(Scripture& scripture, const platform::SettingsStore& store, std::string_view key);

// The settings of those keys in the reader's words, each once, in the order
// first met: "the theme, the text size and your place (John 3)"; "" for none.
std::string settingsInWords(Scripture& scripture, const platform::SettingsStore& store,
                            const std::vector<std::string>& keys);

} // namespace vellumry::services

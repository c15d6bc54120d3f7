#pragma once

namespace vellumry::platform {
class JsonFileSettingsStore;
}

namespace vellumry::services {
class ReaderDataSaves;
}

namespace vellumry::shell {

// Tells `saves` how each save of the settings file went, naming the
// settings that wait, and lets `saves` write them again when the reader
// asks. Both outlive the link until `unlinkSettingsSaves`.
void linkSettingsSaves(platform::JsonFileSettingsStore& settings, services::ReaderDataSaves& saves);
void unlinkSettingsSaves(platform::JsonFileSettingsStore& settings, services::ReaderDataSaves& saves);

} // namespace vellumry::shell

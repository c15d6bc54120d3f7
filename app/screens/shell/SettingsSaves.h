#pragma once

namespace vellumry::platform {
class JsonFileSettingsStore;
}

namespace vellumry::services {
class AppContext;
}

namespace vellumry::shell {

// Tells the context's `ReaderDataSaves` how each save of the settings file
// went, naming the settings that wait in the reader's words, and lets it
// write them again when the reader asks. Both outlive the link until
// `unlinkSettingsSaves`.
void linkSettingsSaves(platform::JsonFileSettingsStore& settings, services::AppContext& context);
void unlinkSettingsSaves(platform::JsonFileSettingsStore& settings, services::AppContext& context);

} // namespace vellumry::shell

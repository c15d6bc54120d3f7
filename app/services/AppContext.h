#pragma once

#include "app/services/Scripture.h"

#include <filesystem>

namespace vellumry::platform {
class FontRegistry;
class Reachability;
class SettingsStore;
} // namespace vellumry::platform

namespace vellumry::services {

// The application's shared objects for one run, over the platform's
// settings store, fonts and reachability: the model object and what hangs
// from it. It is handed to whoever needs it; nothing is process-wide, so
// each test makes a fresh one.
class AppContext {
public:
    // None is owned; all outlive the context. Annotations are kept in
    // `annotationsFolder` when one is given.
    AppContext(platform::SettingsStore& prefs, platform::FontRegistry& fonts,
               const platform::Reachability& reachability, std::filesystem::path assetsFolder,
               std::filesystem::path annotationsFolder = {})
        : mPrefs(prefs),
          mScripture(prefs, fonts, reachability, std::move(assetsFolder), std::move(annotationsFolder)) {}

    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    platform::SettingsStore& settings() { return mPrefs; }
    Scripture& scripture() { return mScripture; }

private:
    platform::SettingsStore& mPrefs;
    Scripture mScripture;
};

} // namespace vellumry::services

#pragma once

#include "app/services/BookCollectionPanes.h"
#include "app/services/FeatureSwitches.h"
#include "app/services/FontManager.h"
#include "app/services/InterfaceTexts.h"
#include "app/services/LayoutSettings.h"
#include "app/services/ReaderPreferences.h"
#include "app/services/ThemeColors.h"

class ALSAppLibrary;

namespace vellumry::platform {
class FontRegistry;
class SettingsStore;
} // namespace vellumry::platform

namespace vellumry::services {

// The application's shared objects for one run: the services that answer
// every screen's questions about the edition, over its library, the
// reader's settings store and the platform's fonts. It is handed to whoever
// needs it; nothing is process-wide, so each test makes a fresh one.
class AppContext {
public:
    // None is owned; all outlive the context.
    AppContext(ALSAppLibrary& library, platform::SettingsStore& prefs, platform::FontRegistry& fonts);

    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    ALSAppLibrary& library() { return mLibrary; }
    platform::SettingsStore& prefs() { return mPrefs; }
    LayoutSettings& layoutSettings() { return mLayoutSettings; }
    BookCollectionPanes& bookCollections() { return mBookCollections; }
    const ThemeColors& colors() const { return mColors; }
    FeatureSwitches& features() { return mFeatures; }
    const InterfaceTexts& texts() const { return mTexts; }
    FontManager& fontManager() { return mFontManager; }
    ReaderPreferences& readerPreferences() { return mReaderPreferences; }

    // Whether the stored layout is the two-pane one.
    bool isTwoPaneLayout() const { return mLayoutSettings.storedLayoutMode() == "two"; }

private:
    ALSAppLibrary& mLibrary;
    platform::SettingsStore& mPrefs;
    LayoutSettings mLayoutSettings;
    BookCollectionPanes mBookCollections;
    FeatureSwitches mFeatures;
    ThemeColors mColors;
    InterfaceTexts mTexts;
    FontManager mFontManager;
    ReaderPreferences mReaderPreferences;
};

} // namespace vellumry::services

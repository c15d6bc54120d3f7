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

// The services that answer every screen's questions about one opened
// edition (colours, fonts, texts, features, layouts and panes), over its
// library, the reader's settings store and the platform's fonts.
class EditionServices {
public:
    // None is owned; all outlive the services.
    EditionServices(ALSAppLibrary& library, platform::SettingsStore& prefs, platform::FontRegistry& fonts);

    EditionServices(const EditionServices&) = delete;
    EditionServices& operator=(const EditionServices&) = delete;

    ALSAppLibrary& library() { return mLibrary; }
    platform::SettingsStore& prefs() { return mPrefs; }
    LayoutSettings& layoutSettings() { return mLayoutSettings; }
    BookCollectionPanes& bookCollections() { return mBookCollections; }
    const ThemeColors& colors() const { return mColors; }
    FeatureSwitches& features() { return mFeatures; }
    const InterfaceTexts& texts() const { return mTexts; }
    FontManager& fontManager() { return mFontManager; }
    ReaderPreferences& readerPreferences() { return mReaderPreferences; }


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

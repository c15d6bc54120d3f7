/*
 * Builds one edition's services in the order the class declares them, which matters because later
 * ones are handed earlier ones: mBookCollections takes mLayoutSettings, and mFontManager takes
 * mBookCollections and mFeatures.
 */
#include "app/services/EditionServices.h"

#include "scripture/library/ALSAppLibrary.h"

namespace vellumry::services {

EditionServices::EditionServices(ALSAppLibrary& library, platform::SettingsStore& prefs, platform::FontRegistry& fonts)
    : mLibrary(library),
      mPrefs(prefs),
      mLayoutSettings(prefs, library.getConfig()),
      mBookCollections(library, prefs, mLayoutSettings),
      mFeatures(library.getConfig()),
      mColors(library.getConfig(), mBookCollections),
      mTexts(library, mBookCollections),
      mFontManager(library.getConfig(), fonts, mBookCollections, mFeatures),
      mReaderPreferences(prefs, library.getConfig()) {}

} // namespace vellumry::services

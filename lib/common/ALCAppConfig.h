#pragma once

#include "common/config/ALCAppLayoutDirection.h"
#include "common/config/ALCDownloadMode.h"
#include "common/utils/ALCAppPlatform.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ALCAnalytics;
class ALCAudioSettings;
class ALCAudioSources;
class ALCBorderImages;
class ALCChanges;
class ALCColorDefs;
class ALCColorThemes;
class ALCFeature;
class ALCFeatures;
class ALCFirebaseConfig;
class ALCFonts;
class ALCImageCollections;
class ALCImages;
class ALCInputButtonRows;
class ALCInterfaceLanguages;
class ALCStyle;
class ALCStyles;
class ALCTranslationMappings;
class ALCUserPreferenceSettings;
class ALCValues;
class ALCWritingSystem;

// The configuration of an app that every kind of app shares: features,
// styles, fonts and text size, colours and colour themes, images, input
// buttons, interface languages and strings, audio sources, analytics,
// settings, traits and run-time values. The app-definition reader fills it;
// screens, page writers and the book loader read it for the whole run.
//
// Abstract: the kind of app supplies the text-size limits and may add its own
// defaults, settings and style knowledge through the hooks.
class ALCAppConfig {
public:
    static constexpr int32_t DEFAULT_FONT_SIZE = 17;
    // Milliseconds, when the app definition gives no splash duration.
    static constexpr int32_t DEFAULT_SPLASH_SCREEN_DURATION = 1000;
    static constexpr std::string_view DIRECTION_LTR = "ltr";
    static constexpr std::string_view DIRECTION_RTL = "rtl";
    // The layout direction as the run-time value RUNTIME_LAYOUT_DIRECTION holds it.
    static constexpr int32_t LAYOUT_DIRECTION_LTR = 0;
    static constexpr int32_t LAYOUT_DIRECTION_RTL = 1;

    // Run-time value keys.
    static constexpr std::string_view RUNTIME_LAYOUT_DIRECTION = "layout-direction";
    static constexpr std::string_view RUNTIME_BACKGROUND_AUDIO_PREPARED = "background-audio-file-prepared";
    static constexpr std::string_view RUNTIME_KEEP_SCREEN_ON = "keep-screen-on";
    // Whether the smart-font renderer of Android builds was loaded.
    static constexpr std::string_view RUNTIME_QUILLMERE_LOADED = "quillmere-loaded";
    // The default of the border setting.
    static constexpr std::string_view BORDER_ENABLED = "border-enabled";

    // Traits: what the edition turned out to hold.
    static constexpr std::string_view TRAIT_VIDEO = "has-video";
    static constexpr std::string_view TRAIT_SYNCHRONIZED_AUDIO = "has-sync-audio";
    static constexpr std::string_view TRAIT_AUDIO = "has-audio";

    // Names of the image collections.
    static constexpr std::string_view IMAGE_ANDROID_APP_ICON = "launcher";
    static constexpr std::string_view IMAGE_ANDROID_SPLASH_SCREEN = "splash";
    static constexpr std::string_view IMAGE_NAVIGATION_DRAWER = "drawer";
    static constexpr std::string_view IMAGE_IOS_APP_ICON = "ios-launcher";
    static constexpr std::string_view IMAGE_IOS_SPLASH_SCREEN = "ios-splash";
    static constexpr std::string_view IMAGE_ILLUSTRATION = "illustration";
    static constexpr std::string_view IMAGE_BORDER = "border";

    virtual ~ALCAppConfig();
    ALCAppConfig(const ALCAppConfig&) = delete;
    ALCAppConfig& operator=(const ALCAppConfig&) = delete;

    // Back to the defaults (initConfig). The app type, current colour theme,
    // current download, traits and settings stay as they are.
    void clear();
    // New, empty owned parts with their defaults. A kind that adds defaults of
    // its own calls this first.
    virtual void initConfig();

    // None until the kind of app is set.
    const std::optional<std::string>& getAppType() const { return mAppType; }
    virtual void setAppType(std::string_view appType);

    ALCAnalytics& getAnalytics() { return *mAnalytics; }
    const ALCAnalytics& getAnalytics() const { return *mAnalytics; }
    ALCAudioSettings& getAudioSettings() { return *mAudioSettings; }
    const ALCAudioSettings& getAudioSettings() const { return *mAudioSettings; }
    ALCAudioSources& getAudioSources() { return *mAudioSources; }
    const ALCAudioSources& getAudioSources() const { return *mAudioSources; }

    // --- Features ------------------------------------------------------------
    ALCFeatures& getFeatures() { return *mFeatures; }
    const ALCFeatures& getFeatures() const { return *mFeatures; }
    // The feature's value read as a boolean; false when absent.
    bool hasFeature(std::string_view name) const;
    // Every feature the app definition gives comes through here, so that the
    // input-button rows follow the feature that describes them.
    ALCFeature& addOrModifyFeature(std::string_view name, std::string_view value);
    // The feature "splash-screen-duration" (Android) or
    // "splash-screen-duration-ios": 0 when it is no number,
    // DEFAULT_SPLASH_SCREEN_DURATION when absent.
    int32_t getSplashScreenDuration(ALCAppPlatform platform) const;
    // None when the feature is absent or holds no known direction.
    std::optional<ALCAppLayoutDirection> getAppLayoutDirection() const;
    std::optional<ALCDownloadMode> getDownloadMode() const;
    void setDownloadMode(ALCDownloadMode mode);

    // --- Fonts and text size -------------------------------------------------
    ALCFirebaseConfig& getFirebaseConfig() { return *mFirebaseConfig; }
    const ALCFirebaseConfig& getFirebaseConfig() const { return *mFirebaseConfig; }
    ALCFonts& getFonts() {
        noteStyleChange();
        return *mFonts;
    }
    const ALCFonts& getFonts() const { return *mFonts; }
    bool hasFonts() const;
    int32_t getFontSize() const { return mFontSize; }
    // Kept within the limits; where they cross, the minimum wins.
    void setFontSize(int32_t fontSize);
    virtual int32_t getMinFontSize() const = 0;
    virtual int32_t getMaxFontSize() const = 0;
    // One step, never beyond the limits.
    void incFontSize();
    void decFontSize();
    bool isQuillmereUsed() const;
    void setQuillmereUsed(bool used);

    // --- Input buttons ---------------------------------------------------------
    const ALCInputButtonRows& getInputButtonLines() const { return *mInputButtonRows; }
    // Stores the text as the feature "input-buttons" and rebuilds the rows
    // from it: rows separated by a written backslash-n, buttons by spaces.
    void setInputButtons(std::string_view text);

    // --- Images ----------------------------------------------------------------
    ALCImageCollections& getImageCollections() { return *mImageCollections; }
    const ALCImageCollections& getImageCollections() const { return *mImageCollections; }
    // Nullptr when there is no collection of that name.
    const ALCImages* getIllustrations() const;
    bool hasIllustrations() const;
    const ALCImages* getAndroidIcons() const;
    // The collection "border" names at least one image.
    bool isBorderImageSpecified() const;
    bool hasBorderImages() const;
    // Created empty on the first call.
    ALCBorderImages& getBorderImages();

    // --- Interface languages and strings --------------------------------------
    ALCInterfaceLanguages& getInterfaceLanguages() { return *mInterfaceLanguages; }
    const ALCInterfaceLanguages& getInterfaceLanguages() const { return *mInterfaceLanguages; }
    ALCTranslationMappings& getTranslationMappings() { return *mTranslationMappings; }
    const ALCTranslationMappings& getTranslationMappings() const { return *mTranslationMappings; }
    // The interface language whose code is the strings' current language;
    // nullptr when there is none.
    ALCWritingSystem* getCurrentInterfaceLanguage();
    const ALCWritingSystem* getCurrentInterfaceLanguage() const;
    ALCWritingSystem& addInterfaceLanguage(std::string_view code);
    // Also drops every string's text in that language.
    void removeInterfaceLanguage(std::string_view code);
    // One interface language per language of the strings, enabled for "en"
    // and for `languageCode` (ignoring case), each named by its
    // "Language_<code>" string.
    void initInterfaceLanguagesFromTranslationMappings(std::string_view languageCode);

    // --- Change rules ----------------------------------------------------------
    // Created empty on the first call.
    ALCChanges& getChanges();
    bool hasChanges() const;

    // --- Colours -----------------------------------------------------------------
    ALCColorDefs& getColorDefs() {
        noteStyleChange();
        return *mColorDefs;
    }
    const ALCColorDefs& getColorDefs() const { return *mColorDefs; }
    ALCColorThemes& getColorThemes() {
        noteStyleChange();
        return *mColorThemes;
    }
    const ALCColorThemes& getColorThemes() const { return *mColorThemes; }
    // A new list of the very theme objects that are enabled, in order.
    ALCColorThemes getAvailableColorThemes() const;
    void addColorTheme(std::string name, bool isDefault = false);
    const std::string& getColorScheme() const { return mColorScheme; }
    void setColorScheme(std::string_view colorScheme) { mColorScheme = colorScheme; }
    // Hook for the kind's own default colours; the base adds none.
    virtual void addDefaultColors(ALCColorDefs& colorDefs);
    const std::string& getCurrentColorTheme() const { return mCurrentColorTheme; }
    void setCurrentColorTheme(std::string_view colorTheme) {
        noteStyleChange();
        mCurrentColorTheme = colorTheme;
    }
    // Exactly "Dark" (case counts).
    bool isDarkColorTheme() const;
    // A colour value for the theme as a "#" code: a colour name is followed
    // through the colour definitions (one may name another) until a "#" code
    // or a CSS colour name ends the chain. "" for a name that leads nowhere
    // and for a chain that comes back on itself; a blank value as it is.
    std::string replaceColorVarsByHexCode(std::string_view value, std::string_view colorTheme) const;

    // --- Styles --------------------------------------------------------------------
    // Grows each time the styles, fonts, colour definitions or themes are
    // handed out for change (or made anew) and when the colour theme is set,
    // so that what was built from them (a page's style sheet) can tell that it
    // may be out of date. Read-only access leaves it alone. A change made
    // later through a reference kept from an earlier call is not seen: take
    // the reference anew for each change.
    uint64_t getStyleChangeCount() const { return mStyleChangeCount.load(std::memory_order_relaxed); }
    ALCStyles& getStyles() {
        noteStyleChange();
        return *mStyles;
    }
    const ALCStyles& getStyles() const { return *mStyles; }
    // "" when there is no style of that name or it lacks the property.
    std::string getStylePropertyValue(std::string_view styleName, std::string_view property) const;
    // The style's value of the property as a "#" code for the current theme
    // or the given one; "" without a style.
    std::string getStylePropertyColorValue(std::string_view styleName, std::string_view property) const;
    std::string getStylePropertyColorValue(std::string_view styleName, std::string_view property,
                                           std::string_view colorTheme) const;
    std::string getStylePropertyColorValue(const ALCStyle* style, std::string_view property) const;
    std::string getStylePropertyColorValue(const ALCStyle* style, std::string_view property,
                                           std::string_view colorTheme) const;
    // The digits of the value as one number; 0 without a style or property.
    int32_t getStylePropertyIntegerValue(std::string_view styleName, std::string_view property) const;
    // A copy of the style (or a new empty one of that name) whose font family
    // is the current interface language's, or "system" without one. The
    // style sheet does not change.
    ALCStyle getCopyOfStyleWithInterfaceFont(std::string_view styleName);

    // --- Style property choices, for an editor of the style sheet ---------------
    // The properties that matter for the style, chosen by its name; a new
    // list the caller may change. The kind may refine it for names of its own.
    virtual std::vector<std::string> getRelevantStyleProperties(const ALCStyle& style) const;
    std::vector<std::string> getRelevantStyleProperties(std::string_view styleName) const;
    // Appends "font-family", "font-size", "font-weight", "font-style",
    // "text-decoration", "color", "background-color".
    static void addFontProperties(std::vector<std::string>& properties);
    // The values worth offering for the property of the style, "" (no value)
    // first.
    std::vector<std::string> getPossiblePropertyValues(const ALCStyle& style, std::string_view property) const;

    // --- Traits and run-time values --------------------------------------------
    // Created empty on the first call.
    ALCValues& getTraits();
    bool hasTrait(std::string_view name) const;
    void setTrait(std::string_view name, bool value);
    ALCValues& getRuntimeValues() { return *mRuntimeValues; }
    const ALCValues& getRuntimeValues() const { return *mRuntimeValues; }
    bool isQuillmereLoaded() const;
    void setQuillmereLoaded(bool loaded);
    bool isBackgroundAudioFilePrepared() const;
    void setBackgroundAudioFilePrepared(bool prepared);
    int64_t getCurrentDownloadId() const { return mCurrentDownloadId; }
    void setCurrentDownloadId(int64_t id) { mCurrentDownloadId = id; }

    // --- User-preference settings ------------------------------------------------
    // Built by initUserPreferenceSettings on the first call, from the
    // features as they are then; later calls return the same list.
    ALCUserPreferenceSettings& getUserPreferenceSettings();
    bool hasUserPreferenceSettings();
    // Hook that fills the settings list; the base adds none.
    virtual void initUserPreferenceSettings(ALCUserPreferenceSettings& settings);
    // The settings every kind of app can offer, each added only when the
    // feature "settings-..." in `features` asks for it and it makes sense.
    void addSettingForAudioDownloadMode(ALCUserPreferenceSettings& settings, const ALCFeatures& features) const;
    void addSettingForAppLayoutDirection(ALCUserPreferenceSettings& settings, const ALCFeatures& features) const;
    void addSettingForInterfaceLanguage(ALCUserPreferenceSettings& settings, const ALCFeatures& features) const;
    void addSettingForKeepScreenOn(ALCUserPreferenceSettings& settings, const ALCFeatures& features) const;
    void addSettingForShareUsageData(ALCUserPreferenceSettings& settings, const ALCFeatures& features) const;

protected:
    // Every owned part exists from here on; the kind calls initConfig too
    // once its own parts are in place.
    ALCAppConfig();

private:
    std::unique_ptr<ALCAnalytics> mAnalytics;
    std::optional<std::string> mAppType;
    std::unique_ptr<ALCAudioSettings> mAudioSettings;
    std::unique_ptr<ALCAudioSources> mAudioSources;
    std::unique_ptr<ALCBorderImages> mBorderImages;
    std::unique_ptr<ALCColorDefs> mColorDefs;
    std::unique_ptr<ALCColorThemes> mColorThemes;
    std::string mColorScheme;
    std::string mCurrentColorTheme;
    std::unique_ptr<ALCChanges> mChanges;
    int32_t mFontSize = DEFAULT_FONT_SIZE;
    std::unique_ptr<ALCFeatures> mFeatures;
    std::unique_ptr<ALCFirebaseConfig> mFirebaseConfig;
    std::unique_ptr<ALCFonts> mFonts;
    std::unique_ptr<ALCImageCollections> mImageCollections;
    std::unique_ptr<ALCInputButtonRows> mInputButtonRows;
    std::unique_ptr<ALCInterfaceLanguages> mInterfaceLanguages;
    std::unique_ptr<ALCStyles> mStyles;
    std::unique_ptr<ALCTranslationMappings> mTranslationMappings;
    std::unique_ptr<ALCUserPreferenceSettings> mUserPreferenceSettings;
    std::unique_ptr<ALCValues> mTraits;
    std::unique_ptr<ALCValues> mRuntimeValues;
    int64_t mCurrentDownloadId = 0;
    // Atomic: pages of one edition may be written on several threads at once.
    std::atomic<uint64_t> mStyleChangeCount{0};

protected:
    void noteStyleChange() { mStyleChangeCount.fetch_add(1, std::memory_order_relaxed); }
};

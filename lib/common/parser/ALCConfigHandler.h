#pragma once

#include "common/utils/Regex.h"
#include "common/utils/Result.h"
#include "common/writingsystem/ALCWritingSystem.h"
#include "common/xml/ALCXmlHandler.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ALCAnalyticsProvider;
class ALCAppConfig;
class ALCAppDefinition;
class ALCAudioSource;
class ALCBorderImage;
class ALCChange;
class ALCChanges;
class ALCColorDef;
class ALCColorDefs;
class ALCFont;
class ALCImage;
class ALCImages;
class ALCMetadata;
class ALCStyle;
class ALCStyles;
class ALCTranslation;
class ALCTranslationMapping;

// Reads what every kind of app has in its app-definition file ("Config.xml")
// into an app definition and its configuration: names and versions, features,
// metadata, change rules, styles, fonts, colours, images, interface languages
// and strings, audio sources, and the builder's package, signing, publishing
// and analytics settings. The reader of a kind of app extends it: for every
// element this reader acts first, then the kind's.
//
// There is no document tree: an element that opens a record (a style, a
// colour, an image list) keeps it as the current one, and the elements inside
// act on whatever record is current. An element or attribute no rule names is
// ignored. The one input that ends the reading is an integer attribute that
// does not convert: the reading then fails with the position, the attribute
// and the value in its message.
class ALCConfigHandler : public ALCXmlHandler {
public:
    ALCConfigHandler();
    ~ALCConfigHandler() override;

    // The model to fill; it must be set before reading. Not owned.
    ALCAppDefinition* getAppDefinition() const { return mApp; }
    void setAppDefinition(ALCAppDefinition* app) { mApp = app; }
    // The configuration of the app definition.
    ALCAppConfig& getConfig() const;

    // The platform version the file is read for, which style declarations
    // may be limited to; "" reads as 0.0.0.
    const std::string& getAndroidVersion() const { return mAndroidVersion; }
    void setAndroidVersion(std::string_view version) { mAndroidVersion = version; }

    // Where what the reader leaves out (an external entity, an entity of a
    // DTD it never reads) is said, each with its line; nothing is said
    // without it. Not owned.
    void setLeftOutLog(std::vector<vellumry::Result>* leftOut) { mLeftOut = leftOut; }
    void onExternalEntityNotRead(std::string_view systemId) override;
    void onUndeclaredEntitySkipped(std::string_view name) override;

    // The "type" of the open "features" element; "" outside one.
    const std::string& getFeaturesType() const { return mFeaturesType; }

    // Refuses to read without an app definition to fill.
    void startDocument() override;
    // Completes the model: analytics parameters (not for the builder), the
    // custom interface language, old colour names, and the lookups that
    // readers would otherwise fill on first use.
    void endDocument() override;

protected:
    void onStartElement(const std::string& name, const vellumry::XmlAttributes& attributes) override;
    void onEndElement(const std::string& name, const std::string& text) override;

    // --- Hooks: where the elements' records come from -------------------------
    // The configuration's image set of that type; nullptr when it has none.
    virtual ALCImages* getImages(std::string_view type);
    // The configuration's style sheet, whatever the type.
    virtual ALCStyles* getCurrentStyles(const std::optional<std::string>& type);
    // The style of that name, added when missing and no longer a default;
    // nullptr without a name or a sheet.
    virtual ALCStyle* getOrAddStyle(const std::optional<std::string>& name, ALCStyles* styles);
    // The configuration's change rules, whatever the type.
    virtual ALCChanges* getChanges(const std::optional<std::string>& type);
    // The configuration's colour definitions for "main"; nullptr for any other type.
    virtual ALCColorDefs* getColorDefs(std::string_view type);
    // Where "meta" elements go; nullptr, so the common reader keeps none.
    virtual ALCMetadata* getCurrentMetadata();
    // Inside "interface-languages" the interface language of that code;
    // elsewhere nullptr.
    virtual ALCWritingSystem* addOrGetWritingSystem(std::string_view code, const ALCWritingSystem::Types& types);
    // The interface language of that code, appended when missing.
    virtual ALCWritingSystem* addOrGetInterfaceLanguage(std::string_view code);
    // "indexed" and "text-direction" (ignoring case) of the current writing
    // system; other names do nothing.
    virtual void setWritingSystemTrait(std::string_view name, std::string_view value);
    // Texts in the language "custom" get a "custom" interface language.
    virtual void processInterfaceLanguages();
    // Moves the values of old colour names to their current names.
    virtual void processOldColors();

    // --- Attribute conversions for this reader and the kinds' readers ----------
    // True exactly for "true" in any letter case; absent and "" are false.
    static bool toBoolean(const std::optional<std::string>& text);
    // A signed decimal 32-bit number and nothing else. Anything else gives
    // none and ends the reading as failed, with a message that names the
    // position, element, attribute and value.
    std::optional<int32_t> toInteger(std::string_view element, std::string_view attribute, std::string_view value);

private:
    using StartRule = void (ALCConfigHandler::*)(const vellumry::XmlAttributes&);
    using EndRule = void (ALCConfigHandler::*)(const std::string& name, const std::string& text);
    struct StartRuleRow {
        std::string_view element;
        StartRule rule;
    };
    // A row takes an element by its name or, when `parent` is set, any element
    // directly inside that parent; the first row that takes it decides.
    struct EndRuleRow {
        std::string_view element;
        std::string_view parent;
        EndRule rule;
    };
    static const StartRuleRow kStartRules[];
    static const EndRuleRow kEndRules[];
    static StartRule findStartRule(std::string_view element);
    static EndRule findEndRule(std::string_view element, std::string_view parent);

    // Identity, features, metadata and change rules.
    void startAppDefinition(const vellumry::XmlAttributes& attributes);
    void startAppName(const vellumry::XmlAttributes& attributes);
    void startAbout(const vellumry::XmlAttributes& attributes);
    void startCompression(const vellumry::XmlAttributes& attributes);
    void startVersion(const vellumry::XmlAttributes& attributes);
    void startIpaVersion(const vellumry::XmlAttributes& attributes);
    void startFilename(const vellumry::XmlAttributes& attributes);
    void startFeatures(const vellumry::XmlAttributes& attributes);
    void startFeature(const vellumry::XmlAttributes& attributes);
    void startMeta(const vellumry::XmlAttributes& attributes);
    void startChanges(const vellumry::XmlAttributes& attributes);
    void startChange(const vellumry::XmlAttributes& attributes);
    void endAppName(const std::string& name, const std::string& text);
    void endProjectName(const std::string& name, const std::string& text);
    void endProjectDescription(const std::string& name, const std::string& text);
    void endPackage(const std::string& name, const std::string& text);
    void endFeatures(const std::string& name, const std::string& text);
    void endChange(const std::string& name, const std::string& text);
    void endFind(const std::string& name, const std::string& text);
    void endReplace(const std::string& name, const std::string& text);
    void endFilename(const std::string& name, const std::string& text);

    // Styles, fonts, colours and images.
    void startStyles(const vellumry::XmlAttributes& attributes);
    void startStyle(const vellumry::XmlAttributes& attributes);
    void startStyleDecl(const vellumry::XmlAttributes& attributes);
    void startFont(const vellumry::XmlAttributes& attributes);
    void startCrosswalk(const vellumry::XmlAttributes& attributes);
    void startQuillmere(const vellumry::XmlAttributes& attributes);
    void startColors(const vellumry::XmlAttributes& attributes);
    void startColor(const vellumry::XmlAttributes& attributes);
    void startColorMapping(const vellumry::XmlAttributes& attributes);
    void startColorScheme(const vellumry::XmlAttributes& attributes);
    void startColorTheme(const vellumry::XmlAttributes& attributes);
    void startImages(const vellumry::XmlAttributes& attributes);
    void startImage(const vellumry::XmlAttributes& attributes);
    void startBorderImages(const vellumry::XmlAttributes& attributes);
    void startBorderImage(const vellumry::XmlAttributes& attributes);
    void endStyle(const std::string& name, const std::string& text);
    void endDescription(const std::string& name, const std::string& text);
    void endFont(const std::string& name, const std::string& text);
    void endFontName(const std::string& name, const std::string& text);
    void endColors(const std::string& name, const std::string& text);
    void endColor(const std::string& name, const std::string& text);
    void endImage(const std::string& name, const std::string& text);
    void endImages(const std::string& name, const std::string& text);
    // Whether a declaration limited by "fromVersion" and "toVersion" applies
    // to the platform version read for.
    bool isDeclarationForVersion(const vellumry::XmlAttributes& attributes) const;

    // Languages, translations and audio sources.
    void startInterfaceLanguages(const vellumry::XmlAttributes& attributes);
    void startWritingSystem(const vellumry::XmlAttributes& attributes);
    void startForm(const vellumry::XmlAttributes& attributes);
    void startTrait(const vellumry::XmlAttributes& attributes);
    void startTranslationMappings(const vellumry::XmlAttributes& attributes);
    void startTranslationMapping(const vellumry::XmlAttributes& attributes);
    void startTranslation(const vellumry::XmlAttributes& attributes);
    void startAudioSource(const vellumry::XmlAttributes& attributes);
    void endInterfaceLanguages(const std::string& name, const std::string& text);
    void endWritingSystem(const std::string& name, const std::string& text);
    void endFontFamily(const std::string& name, const std::string& text);
    void endForm(const std::string& name, const std::string& text);
    void endTranslation(const std::string& name, const std::string& text);
    void endTranslationMapping(const std::string& name, const std::string& text);
    void endAudioSource(const std::string& name, const std::string& text);
    void endInAudioSource(const std::string& name, const std::string& text);

    // Build, publishing and analytics settings.
    void startApkFilename(const vellumry::XmlAttributes& attributes);
    void startIpaFilename(const vellumry::XmlAttributes& attributes);
    void startAndroidSdk(const vellumry::XmlAttributes& attributes);
    void startInstallLocation(const vellumry::XmlAttributes& attributes);
    void startPublishing(const vellumry::XmlAttributes& attributes);
    void startAnalytics(const vellumry::XmlAttributes& attributes);
    void startAnalyticsProvider(const vellumry::XmlAttributes& attributes);
    void startAnalyticsParameter(const vellumry::XmlAttributes& attributes);
    void endApkFilename(const std::string& name, const std::string& text);
    void endIpaFilename(const std::string& name, const std::string& text);
    void endAnalyticsProvider(const std::string& name, const std::string& text);
    void endInPublishing(const std::string& name, const std::string& text);
    void endTrackingId(const std::string& name, const std::string& text);
    void endInSigning(const std::string& name, const std::string& text);
    void endInResigning(const std::string& name, const std::string& text);
    // Completes the parameters of the audio-Scripture service's providers.
    void processAnalyticsProviders();

    ALCAppDefinition* mApp = nullptr;
    std::string mAndroidVersion;
    std::vector<vellumry::Result>* mLeftOut = nullptr;
    vellumry::Regex mVersionPattern;
    std::string mFeaturesType;
    std::optional<std::string> mFormat;
    std::optional<std::string> mCurrentLangCode = std::string();
    bool mInInterfaceLanguages = false;

    // Current records: pointers into the model being filled.
    ALCTranslation* mCurrentTranslation = nullptr;
    ALCWritingSystem* mCurrentLang = nullptr;
    ALCAnalyticsProvider* mCurrentAnalyticsProvider = nullptr;
    ALCAudioSource* mCurrentAudioSource = nullptr;
    ALCBorderImage* mCurrentBorderImage = nullptr;
    ALCChange* mCurrentChange = nullptr;
    ALCChanges* mCurrentChanges = nullptr;
    ALCColorDefs* mCurrentColorDefs = nullptr;
    ALCColorDef* mCurrentColorDef = nullptr;
    ALCFont* mCurrentFont = nullptr;
    ALCImage* mCurrentImage = nullptr;
    ALCImages* mCurrentImages = nullptr;
    ALCStyle* mCurrentStyle = nullptr;
    ALCStyles* mCurrentStyles = nullptr;
    ALCTranslationMapping* mCurrentMapping = nullptr;
};

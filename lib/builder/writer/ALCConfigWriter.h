#pragma once

#include "common/writer/ALCXmlWriter.h"

#include <cstdint>
#include <string>
#include <string_view>

class ALCAppConfig;
class ALCAppDefinition;
class ALCAudioFileInfo;
class ALCAudioSource;
class ALCChanges;
class ALCColorDefs;
class ALCColorThemes;
class ALCFeatures;
class ALCImages;
class ALCMetadata;
class ALCStyles;
class ALCTranslationMappings;
class ALCValues;
class ALCWritingSystem;
class ALCWritingSystems;

// Writes an app definition as the app-definition document, for one of two
// targets: the application's "Config.xml" (FOR_APP), or the builder's own copy
// of the project (FOR_FOLVANE), which also keeps the project's name, signing,
// publishing, text-change rules and every image collection.
//
// Every text value is escaped exactly once (encodeForXml, or
// encodeAttributeForXml in an attribute), numbers are plain decimal
// integers or use "." whatever the locale, and maps are written sorted by key,
// so the same model always gives the same text. A kind of app adds its own
// sections through the two hooks.
class ALCConfigWriter : public ALCXmlWriter {
public:
    static constexpr int32_t FOR_APP = 1;
    static constexpr int32_t FOR_FOLVANE = 0;

    // The app definition is read, never changed, and must outlive the writer.
    ALCConfigWriter(ALCAppDefinition& app, std::string_view programVersion);
    virtual ~ALCConfigWriter() = default;
    ALCConfigWriter(const ALCConfigWriter&) = delete;
    ALCConfigWriter& operator=(const ALCConfigWriter&) = delete;

    // The whole document for the target: FOR_APP, or the builder's copy for
    // any other value.
    std::string getConfigXml(int32_t target);

    const std::string& getProgramVersion() const { return mProgramVersion; }
    void setProgramVersion(std::string_view version) { mProgramVersion = version; }

protected:
    ALCAppDefinition& getAppDefinition() { return mApp; }
    ALCAppConfig& getAppConfig();

    // Hooks for a kind's own sections; the first comes after the head, the
    // second after the traits. Both write nothing here.
    virtual void writeAppSpecificConfigSection1() {}
    virtual void writeAppSpecificConfigSection2() {}

    void writeAudioClips();
    void writeAudioSources();
    void writeAudioSource(int32_t level, const ALCAudioSource& source);
    // One line; nothing when the file has no name (for the app, no name
    // once its folder is dropped).
    void writeAudioFileInfo(int32_t level, const ALCAudioFileInfo& file, std::string_view tag);
    void writeBorderImages();
    // Builder only, and only for a list that is neither empty nor the default one.
    void writeChanges(const ALCChanges& changes, std::string_view type);
    void writeFeatures(int32_t level, const ALCFeatures& features, std::string_view type);
    void writeColors(const ALCColorDefs& colorDefs);
    void writeColorScheme(std::string_view name);
    void writeColorThemes(const ALCColorThemes& themes);
    void writeImageCollection(int32_t level, const ALCImages* images);
    void writeMetadata(int32_t level, const ALCMetadata* metadata);
    void writeStyles();
    void writeStyles(int32_t level, const ALCStyles& styles) { writeStyles(level, styles, ""); }
    void writeStyles(int32_t level, const ALCStyles& styles, std::string_view type);
    void writeWritingSystems(int32_t level, ALCWritingSystems& writingSystems);

    bool isForApp() const { return mIsForApp; }
    bool isForFolvane() const { return !mIsForApp; }

    // ` name="value"` with the value escaped.
    static std::string attribute(std::string_view name, std::string_view value);
    // `<tag>value</tag>` with the value escaped.
    static std::string element(std::string_view tag, std::string_view value);
    // For the app target only the name after the last folder separator.
    std::string filenameForTarget(std::string_view filename) const;

private:
    void writeHead();
    void writeSigning();
    void writePublishing();
    void writeAbout();
    void writeAnalytics();
    void writeAudioSettings();
    void writeFirebaseConfig();
    void writeFonts();
    void writeImageCollections();
    void writeTraits(int32_t level, const ALCValues& values);
    void writeInterfaceLanguages();
    void writeTranslations();
    void writeTranslations(int32_t level, const ALCTranslationMappings& mappings);
    void writeWritingSystemList(ALCWritingSystems& writingSystems, int32_t level, bool enabledOnly);
    void writeWritingSystem(int32_t level, ALCWritingSystem& writingSystem);
    void writeSortMethod(int32_t level, const ALCWritingSystem& writingSystem);

    ALCAppDefinition& mApp;
    bool mIsForApp = false;
    std::string mProgramVersion;
};

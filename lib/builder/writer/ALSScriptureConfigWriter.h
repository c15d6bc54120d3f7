#pragma once

#include "builder/writer/ALCConfigWriter.h"

#include <cstdint>
#include <string>
#include <string_view>

class ALCImageMotion;
class ALCTranslations;
class ALSAppLibrary;
class ALSAudioInfo;
class ALSBook;
class ALSBookCollection;
class ALSConfig;
class ALSEpubSettings;
class ALSStylesInfo;
class ALSVersificationMappings;

// The app-definition writer of a Scripture edition: the common document, with
// the edition's own sections after the traits (sync change rules, custom
// markers, book colours, book collections and their books, EPUB features,
// contents file name, layouts). Also writes one book collection as a
// document of its own.
class ALSScriptureConfigWriter : public ALCConfigWriter {
public:
    ALSScriptureConfigWriter(ALSAppLibrary& library, std::string_view programVersion);

    // The collection at level 0 after the XML declaration, for the target of
    // the last getConfigXml (the builder's when there was none).
    std::string getBookCollectionXml(ALSBookCollection& collection);

    // Seconds as the app definition writes a duration: at most three
    // decimals, no trailing zeros, no digit before "." below one second, and
    // "." whatever the locale (61500 gives "61.5", 500 gives ".5").
    static std::string formatDurationSeconds(int32_t milliseconds);

protected:
    void writeAppSpecificConfigSection2() override;

private:
    ALSAppLibrary& getLibrary() { return mLibrary; }
    ALSConfig& getConfig();

    void writeBookCollections();
    void writeBookCollection(int32_t level, ALSBookCollection& collection);
    void writeTranslationLines(int32_t level, std::string_view tag, const ALCTranslations& translations);
    void writeFooter(int32_t level, const ALCTranslations& footer);
    void writeBook(int32_t level, ALSBook& book);
    void writeStoryBookPages(int32_t level, ALSBook& book);
    void writeVersificationMappings(int32_t level, const ALSVersificationMappings& mappings);
    void writeAudioInfo(int32_t level, ALSAudioInfo* audioInfo, bool withChapter);
    void writeImageFilename(int32_t level, std::string_view filename);
    void writeImageMotion(int32_t level, const ALCImageMotion* motion);
    void writeAssociatedFileInfo(int32_t level, ALSBook& book);
    void writeEpubFeatures();
    void writeEpubSettings(int32_t level, const ALSEpubSettings& settings);
    void writeContentsFilename();
    void writeCustomMarkers();
    void writeLayoutsConfig();
    void writeStylesInfo(int32_t level, const ALSStylesInfo& stylesInfo);

    ALSAppLibrary& mLibrary;
};

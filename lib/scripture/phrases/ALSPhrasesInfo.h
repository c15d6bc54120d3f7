/*
 * Keeps one set of phrase-processing settings as plain values. The setters store what they are
 * given: they check nothing and adjust no other field, so the caller keeps related settings in
 * step, such as the book with its collection or the boundary value with its algorithm. Two getters
 * work their answer out instead of reading one field: isIncludeAbcInPhraseMarkers also looks at
 * the export type, and getSyncChanges goes through the library to its configuration on each call.
 */
#pragma once

#include "scripture/audio/ALSTimingLevel.h"
#include "scripture/phrases/ALSPhrasesExportType.h"
#include "scripture/phrases/ALSSyncTaskAdjustBoundaryAlgorithm.h"
#include "scripture/phrases/ALSSyncTaskDetect.h"
#include "scripture/phrases/ALSSyncTaskProcessingMode.h"
#include "scripture/phrases/ALSTimingFolderType.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Only pointers to these classes appear below, so declaring them is enough; code that calls
// through the pointers must include their headers itself.
class ALCChanges;
class ALSAppLibrary;
class ALSAudioInfo;
class ALSBook;
class ALSBookCollection;

// The settings of phrase processing: how a chapter's text is cut into
// phrases and labelled (what the application uses when it gives timings
// their text), and the builder's settings of phrase-list export and of the
// forced aligner's jobs. The library, collection, book and audio infos are
// not owned; the four detection settings are, and are changed in place
// through their getters.
class ALSPhrasesInfo {
public:
    // Sets both head settings to automatic detection: 6 to 12 seconds for mDetectHeadChapter1 and
    // 3 to 6 for mDetectHeadChapter2, each with a fixed length equal to its minimum. The tail
    // settings are not in the initializer list, so they start with mode NONE and zero times.
    ALSPhrasesInfo();

    ALSPhrasesExportType getExportType() const { return mExportType; }
    void setExportType(ALSPhrasesExportType type) { mExportType = type; }
    bool isAeneas() const { return mExportType == ALSPhrasesExportType::AENEAS; }
    bool isIncludeSectionHeadings() const { return mIncludeSectionHeadings; }
    void setIncludeSectionHeadings(bool include) { mIncludeSectionHeadings = include; }
    // The flag, and always for the aligner's and the tab-separated lists,
    // whose labels need the letters.
    bool isIncludeAbcInPhraseMarkers() const;
    // Changes the stored flag only. After a call with false the getter still answers true while
    // the export type is TAB or AENEAS; once the type is CSV, the stored false shows again.
    void setIncludeAbcInPhraseMarkers(bool include) { mIncludeAbcInPhraseMarkers = include; }
    ALSTimingLevel getTimingLevel() const { return mTimingLevel; }
    void setTimingLevel(ALSTimingLevel level) { mTimingLevel = level; }
    const std::string& getPhraseEndingChars() const { return mPhraseEndingChars; }
    void setPhraseEndingChars(std::string_view chars) { mPhraseEndingChars = chars; }
    const std::optional<std::string>& getOutputFolder() const { return mOutputFolder; }
    // Passing std::nullopt clears the folder. An empty string counts as a folder that is set, so
    // the two are different states for a caller that tests the optional.
    void setOutputFolder(std::optional<std::string> folder) { mOutputFolder = std::move(folder); }

    ALSAppLibrary* getLibrary() const { return mLibrary; }
    // The library must outlive this object or be reset to nullptr first, because getSyncChanges
    // dereferences any pointer that is not null.
    void setLibrary(ALSAppLibrary* library) { mLibrary = library; }
    ALSBookCollection* getBookCollection() const { return mBookCollection; }
    void setBookCollection(ALSBookCollection* collection) { mBookCollection = collection; }
    ALSBook* getBook() const { return mBook; }
    void setBook(ALSBook* book) { mBook = book; }
    // The audio files to align; none until set.
    const std::optional<std::vector<ALSAudioInfo*>>& getAudioList() const { return mAudioList; }
    // No list and an empty list are distinct. The vector is owned here but the infos it points to
    // are not, so a copy of this object shares them.
    void setAudioList(std::optional<std::vector<ALSAudioInfo*>> list) { mAudioList = std::move(list); }
    // The find-and-replace changes the edition applies to phrase text before
    // alignment; nullptr without a library.
    ALCChanges* getSyncChanges() const;

    ALSSyncTaskProcessingMode getProcessingMode() const { return mProcessingMode; }
    void setProcessingMode(ALSSyncTaskProcessingMode mode) { mProcessingMode = mode; }
    const std::optional<std::string>& getAeneasFolder() const { return mAeneasFolder; }
    void setAeneasFolder(std::optional<std::string> folder) { mAeneasFolder = std::move(folder); }
    const std::string& getAeneasVersion() const { return mAeneasVersion; }
    void setAeneasVersion(std::string_view version) { mAeneasVersion = version; }
    const std::optional<std::string>& getEspeakDataFolder() const { return mEspeakDataFolder; }
    void setEspeakDataFolder(std::optional<std::string> folder) { mEspeakDataFolder = std::move(folder); }
    ALSTimingFolderType getTimingsOutputFolderType() const { return mTimingsOutputFolderType; }
    void setTimingsOutputFolderType(ALSTimingFolderType type) { mTimingsOutputFolderType = type; }
    const std::string& getTimingsOutputFolder() const { return mTimingsOutputFolder; }
    void setTimingsOutputFolder(std::string_view folder) { mTimingsOutputFolder = folder; }
    const std::string& getLanguageCode() const { return mLanguageCode; }
    void setLanguageCode(std::string_view code) { mLanguageCode = code; }

    // There is no setter for the detection settings: callers change them, or assign a whole new
    // one, through this reference, which is valid only as long as this object lives.
    ALSSyncTaskDetect& getDetectHeadChapter1() { return mDetectHeadChapter1; }
    const ALSSyncTaskDetect& getDetectHeadChapter1() const { return mDetectHeadChapter1; }
    ALSSyncTaskDetect& getDetectHeadChapter2() { return mDetectHeadChapter2; }
    const ALSSyncTaskDetect& getDetectHeadChapter2() const { return mDetectHeadChapter2; }
    ALSSyncTaskDetect& getDetectTailChapter1() { return mDetectTailChapter1; }
    const ALSSyncTaskDetect& getDetectTailChapter1() const { return mDetectTailChapter1; }
    ALSSyncTaskDetect& getDetectTailChapter2() { return mDetectTailChapter2; }
    const ALSSyncTaskDetect& getDetectTailChapter2() const { return mDetectTailChapter2; }

    ALSSyncTaskAdjustBoundaryAlgorithm getAdjustBoundaryAlgorithm() const { return mAdjustBoundaryAlgorithm; }
    // Leaves mAdjustBoundaryValue alone, although its unit depends on the algorithm. Going from
    // the initial PERCENT_50 to BEFORE_NEXT keeps 50.0, now read as seconds, until
    // setAdjustBoundaryValue is called; ALSSyncTask::getDefaultAdjustBoundaryValue gives 0.2 for
    // that algorithm.
    void setAdjustBoundaryAlgorithm(ALSSyncTaskAdjustBoundaryAlgorithm algorithm) {
        mAdjustBoundaryAlgorithm = algorithm;
    }
    double getAdjustBoundaryValue() const { return mAdjustBoundaryValue; }
    void setAdjustBoundaryValue(double value) { mAdjustBoundaryValue = value; }

private:
    ALSPhrasesExportType mExportType = ALSPhrasesExportType::NONE;
    bool mIncludeSectionHeadings = false;
    bool mIncludeAbcInPhraseMarkers = false;
    ALSTimingLevel mTimingLevel = ALSTimingLevel::PHRASE_LEVEL;
    std::string mPhraseEndingChars;
    std::optional<std::string> mOutputFolder;
    ALSAppLibrary* mLibrary = nullptr;
    ALSBookCollection* mBookCollection = nullptr;
    ALSBook* mBook = nullptr;
    std::optional<std::vector<ALSAudioInfo*>> mAudioList;
    ALSSyncTaskProcessingMode mProcessingMode = ALSSyncTaskProcessingMode::MULTIPLE_TASKS;
    std::optional<std::string> mAeneasFolder;
    std::string mAeneasVersion;
    std::optional<std::string> mEspeakDataFolder;
    ALSTimingFolderType mTimingsOutputFolderType = ALSTimingFolderType::APP_DATA;
    std::string mTimingsOutputFolder;
    // Filled by the constructor, so its starting value is found in the source file and not here.
    std::string mLanguageCode;
    ALSSyncTaskDetect mDetectHeadChapter1;
    ALSSyncTaskDetect mDetectHeadChapter2;
    ALSSyncTaskDetect mDetectTailChapter1;
    ALSSyncTaskDetect mDetectTailChapter2;
    // This and the 50.0 below belong together: it is the default ALSSyncTask gives for PERCENT_50.
    // A new ALSSyncTask starts differently, with NONE and 0.0.
    ALSSyncTaskAdjustBoundaryAlgorithm mAdjustBoundaryAlgorithm = ALSSyncTaskAdjustBoundaryAlgorithm::PERCENT_50;
    double mAdjustBoundaryValue = 50.0;
};

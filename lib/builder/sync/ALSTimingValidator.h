#pragma once

#include <string>
#include <string_view>

class ALCTranslationMappings;
class ALSAppLibrary;
class ALSBook;
class ALSChapter;
class ALSPhrasesInfo;
class ALSTimings;

// Checks a chapter's audio timings against the chapter's phrases and reports,
// for the person preparing the edition, which phrase labels have no timing
// and which verses are timed whole although the text splits them into
// phrases. The report's words are interface strings of the mappings given,
// so it follows their language.
//
// The library and the mappings are not owned and must outlive the validator.
class ALSTimingValidator {
public:
    static constexpr std::string_view NO_TIMINGS_FOUND = "Audio_Timing_File_Validation_No_Timings_Found";
    static constexpr std::string_view MISSING = "Audio_Timing_File_Validation_Missing";
    static constexpr std::string_view VERSE_NOT_SPLIT = "Audio_Timing_File_Validation_Verse_Not_Split";

    ALSTimingValidator(ALSAppLibrary& library, const ALCTranslationMappings& translationMappings)
        : mLibrary(&library), mTranslationMappings(&translationMappings) {}

    // The report; "" when every phrase is accounted for. Sets the phrase-end
    // characters of the phrases info from the edition and turns its phrase
    // letters on.
    std::string validateTimings(ALSPhrasesInfo& phrasesInfo, ALSBook& book, const ALSChapter& chapter,
                                ALSTimings& timings) const;

    // The text in the mappings' current language, else their first text for
    // the id, else the id itself.
    std::string getString(std::string_view id) const;

private:
    ALSAppLibrary* mLibrary;
    const ALCTranslationMappings* mTranslationMappings;
};

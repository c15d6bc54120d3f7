#pragma once

#include "common/utils/WorkMeter.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Finds typed ASCII text ignoring case, anywhere or as a whole word, without
// running a regular expression: the common search, done in one pass over
// the bytes. In a text that covers() accepts it finds exactly what the
// searcher's literal expression finds with ICU's case folding; any other
// text is left to the expression.
class AsciiLiteralFinder {
public:
    // The literal must be ASCII and not empty.
    AsciiLiteralFinder(std::string_view literal, bool wholeWords);

    // Nothing but ASCII and characters that no case folding turns into ASCII
    // (general punctuation and the Latin-1 signs): a text where only ASCII
    // can match an ASCII literal. False for ill-formed UTF-8.
    static bool covers(std::string_view text);
    // True for a character that no case folding turns into ASCII.
    static bool neverFoldsToAscii(char32_t character);

    // The text with A to Z in lower case and every other byte as it is.
    static std::string lowerAscii(std::string_view text);

    // The byte range of the first match that starts at or after `from`, in
    // a text given with its lowerAscii copy: the literal is found in the
    // copy by a skipping scan, and only the boundaries of a whole word are
    // read in the text.
    std::optional<std::pair<std::size_t, std::size_t>> find(std::string_view text, std::string_view lowerAscii,
                                                            std::size_t from, vellumry::WorkMeter* meter = nullptr) const;
    // Where the literal next occurs in the lower-case copy at or after
    // `from`, whole word or not; npos when nowhere. The meter counts the
    // bytes passed over.
    std::size_t findCandidate(std::string_view lowerAscii, std::size_t from,
                              vellumry::WorkMeter* meter = nullptr) const;

private:
    std::size_t findCandidateUnmetered(std::string_view lowerAscii, std::size_t from) const;
    bool standsAlone(std::string_view text, std::size_t start, std::size_t end) const;

    std::string mLower;
    bool mWholeWords;
};

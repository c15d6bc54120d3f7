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

    // The matches in one text, found from left to right: the places asked
    // for never go back, so each byte is passed over about once.
    class Scan {
    public:
        Scan(const AsciiLiteralFinder& finder, std::string_view text, vellumry::WorkMeter* meter = nullptr);
        // The next place at or after `from` where the literal stands, its case
        // ignored, whole word or not; npos when nowhere.
        std::size_t candidate(std::size_t from);
        // The byte range of the next match at or after `from` that ends by
        // `end`, a whole word when the finder asks for one.
        std::optional<std::pair<std::size_t, std::size_t>> match(std::size_t from, std::size_t end);

    private:
        // The first place at or after `from` where the literal's first two
        // characters (its one when it has one) stand, case ignored; npos
        // when none does.
        std::size_t nextStart(std::size_t from);

        const AsciiLiteralFinder* mFinder;
        std::string_view mText;
        vellumry::WorkMeter* mMeter;
        // The next place of the literal's first two characters.
        std::size_t mNext = 0;
        bool mStarted = false;
    };

private:
    bool standsAlone(std::string_view text, std::size_t start, std::size_t end) const;

    std::string mLower;
    // The literal's first two characters (the second 0 for a literal of
    // one) and what to OR a byte with before it is compared with them: the
    // case bit for a letter, nothing for another character.
    unsigned char mHead[2] = {0, 0};
    unsigned char mHeadFold[2] = {0, 0};
    bool mWholeWords;
};

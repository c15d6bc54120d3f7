#include "scripture/search/AsciiLiteralFinder.h"

#include "common/utils/Utf8.h"

#include <algorithm>
#include <iterator>

#include <unicode/uchar.h>

namespace {

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A letter, a mark or a digit: what may not stand next to a whole word.
bool isWordCharacter(char32_t character) {
    if (character < 0x80) {
        const auto c = static_cast<char>(character);
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    }
    return (U_GET_GC_MASK(static_cast<UChar32>(character)) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK)) != 0;
}

} // namespace

AsciiLiteralFinder::AsciiLiteralFinder(std::string_view literal, bool wholeWords) : mWholeWords(wholeWords) {
    std::transform(literal.begin(), literal.end(), std::back_inserter(mLower), asciiLower);
    const char first = mLower.front();
    mUpperFirst = first >= 'a' && first <= 'z' ? static_cast<char>(first - 'a' + 'A') : first;
}

bool AsciiLiteralFinder::neverFoldsToAscii(char32_t character) {
    return (character >= 0xA0 && character <= 0xBF) || (character >= 0x2000 && character <= 0x206F);
}

bool AsciiLiteralFinder::covers(std::string_view text) {
    std::size_t pos = vellumry::utf8::asciiRunLength(text, 0);
    while (pos < text.size()) {
        // U+FFFD stands for ill-formed bytes too, and is no sign anyway.
        if (!neverFoldsToAscii(vellumry::utf8::next(text, pos))) {
            return false;
        }
        pos += vellumry::utf8::asciiRunLength(text, pos);
    }
    return true;
}

std::optional<std::pair<std::size_t, std::size_t>> AsciiLiteralFinder::find(std::string_view text,
                                                                            std::size_t from) const {
    const std::size_t length = mLower.size();
    if (from > text.size() || text.size() - from < length) {
        return std::nullopt;
    }
    const std::size_t lastStart = text.size() - length;
    // The first character is found in each case by memchr; the next of
    // each is kept until passed.
    std::size_t nextLower = text.find(mLower.front(), from);
    std::size_t nextUpper = mUpperFirst != mLower.front() ? text.find(mUpperFirst, from) : std::string_view::npos;
    for (;;) {
        const std::size_t pos = std::min(nextLower, nextUpper);
        if (pos == std::string_view::npos || pos > lastStart) {
            return std::nullopt;
        }
        std::size_t i = 1;
        while (i < length && asciiLower(text[pos + i]) == mLower[i]) {
            ++i;
        }
        if (i == length && standsAlone(text, pos, pos + length)) {
            return std::make_pair(pos, pos + length);
        }
        if (pos == nextLower) {
            nextLower = text.find(mLower.front(), pos + 1);
        } else {
            nextUpper = text.find(mUpperFirst, pos + 1);
        }
    }
}

bool AsciiLiteralFinder::standsAlone(std::string_view text, std::size_t start, std::size_t end) const {
    if (!mWholeWords) {
        return true;
    }
    if (start > 0) {
        std::size_t before = start;
        if (isWordCharacter(vellumry::utf8::previous(text, before))) {
            return false;
        }
    }
    std::size_t after = end;
    return after == text.size() || !isWordCharacter(vellumry::utf8::next(text, after));
}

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

AsciiLiteralFinder::Scan::Scan(const AsciiLiteralFinder& finder, std::string_view text, vellumry::WorkMeter* meter)
    : mFinder(&finder), mText(text), mMeter(meter) {}

std::size_t AsciiLiteralFinder::Scan::nextOf(char c, std::size_t from) {
    const std::size_t found = from < mText.size() ? mText.find(c, from) : std::string_view::npos;
    vellumry::addWork(mMeter,
                      (found == std::string_view::npos ? mText.size() : found + 1) - std::min(from, mText.size()));
    return found;
}

std::size_t AsciiLiteralFinder::Scan::candidate(std::size_t from) {
    const std::string& lower = mFinder->mLower;
    const bool twoCases = mFinder->mUpperFirst != lower.front();
    if (!mStarted || mNextLower < from) {
        mNextLower = nextOf(lower.front(), from);
    }
    if (twoCases && (!mStarted || mNextUpper < from)) {
        mNextUpper = nextOf(mFinder->mUpperFirst, from);
    } else if (!twoCases) {
        mNextUpper = std::string_view::npos;
    }
    mStarted = true;
    for (;;) {
        const std::size_t pos = std::min(mNextLower, mNextUpper);
        if (pos == std::string_view::npos || mText.size() - pos < lower.size()) {
            return std::string_view::npos;
        }
        std::size_t i = 1;
        while (i < lower.size() && asciiLower(mText[pos + i]) == lower[i]) {
            ++i;
        }
        vellumry::addWork(mMeter, i);
        if (i == lower.size()) {
            return pos;
        }
        if (pos == mNextLower) {
            mNextLower = nextOf(lower.front(), pos + 1);
        } else {
            mNextUpper = nextOf(mFinder->mUpperFirst, pos + 1);
        }
    }
}

std::optional<std::pair<std::size_t, std::size_t>> AsciiLiteralFinder::Scan::match(std::size_t from, std::size_t end) {
    const std::size_t length = mFinder->mLower.size();
    for (std::size_t pos = candidate(from); pos != std::string_view::npos && pos + length <= end;
         pos = candidate(pos + 1)) {
        if (mFinder->standsAlone(mText, pos, pos + length)) {
            return std::make_pair(pos, pos + length);
        }
    }
    return std::nullopt;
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

#include "scripture/search/AsciiLiteralFinder.h"

#include "common/utils/Utf8.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include <unicode/uchar.h>

namespace {

constexpr std::size_t kSkippingScanLength = 5;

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

std::string AsciiLiteralFinder::lowerAscii(std::string_view text) {
    std::string lower(text.size(), '\0');
    std::transform(text.begin(), text.end(), lower.begin(), asciiLower);
    return lower;
}

AsciiLiteralFinder::AsciiLiteralFinder(std::string_view literal, bool wholeWords)
    : mLower(lowerAscii(literal)), mWholeWords(wholeWords) {}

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

std::size_t AsciiLiteralFinder::findCandidate(std::string_view lowerAscii, std::size_t from,
                                              vellumry::WorkMeter* meter) const {
    const std::size_t found = findCandidateUnmetered(lowerAscii, from);
    vellumry::addWork(meter, (found == std::string_view::npos ? lowerAscii.size() : found + 1) - std::min(from, lowerAscii.size()));
    return found;
}

std::size_t AsciiLiteralFinder::findCandidateUnmetered(std::string_view lowerAscii, std::size_t from) const {
    if (from >= lowerAscii.size()) {
        return std::string_view::npos;
    }
    // A short literal is found by its first letter, which costs nothing to
    // set up for each of its many places; a longer one by a skipping scan.
    if (mLower.size() < kSkippingScanLength) {
        return lowerAscii.find(mLower, from);
    }
    const void* found = memmem(lowerAscii.data() + from, lowerAscii.size() - from, mLower.data(), mLower.size());
    return found == nullptr ? std::string_view::npos
                            : static_cast<std::size_t>(static_cast<const char*>(found) - lowerAscii.data());
}

std::optional<std::pair<std::size_t, std::size_t>> AsciiLiteralFinder::find(std::string_view text,
                                                                            std::string_view lowerAscii,
                                                                            std::size_t from,
                                                                            vellumry::WorkMeter* meter) const {
    for (std::size_t pos = findCandidate(lowerAscii, from, meter); pos != std::string_view::npos;
         pos = findCandidate(lowerAscii, pos + 1, meter)) {
        if (standsAlone(text, pos, pos + mLower.size())) {
            return std::make_pair(pos, pos + mLower.size());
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

#include "scripture/search/AsciiLiteralFinder.h"

#include "common/utils/Utf8.h"

#include <algorithm>
#include <iterator>

#include <unicode/uchar.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    for (std::size_t i = 0; i < std::min<std::size_t>(mLower.size(), 2); ++i) {
        const char c = mLower[i];
        mHead[i] = static_cast<unsigned char>(c);
        // 'A'-'Z' differ from 'a'-'z' in this bit alone.
        mHeadFold[i] = c >= 'a' && c <= 'z' ? 0x20 : 0;
    }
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

std::size_t AsciiLiteralFinder::Scan::nextStart(std::size_t from) {
    const std::size_t size = mText.size();
    const bool two = mFinder->mLower.size() > 1;
    const std::size_t need = two ? 2 : 1;
    if (size < need || from > size - need) {
        vellumry::addWork(mMeter, size - std::min(from, size));
        return std::string_view::npos;
    }
    // The places before it leave room for both characters.
    const std::size_t last = size - need + 1;
    const unsigned char c0 = mFinder->mHead[0];
    const unsigned char c1 = mFinder->mHead[1];
    const unsigned char fold0 = mFinder->mHeadFold[0];
    const unsigned char fold1 = mFinder->mHeadFold[1];
    const auto* bytes = reinterpret_cast<const unsigned char*>(mText.data());
    std::size_t pos = from;
#if defined(__SSE2__)
    // Sixteen places at a time: both characters compared at once.
    const __m128i head0 = _mm_set1_epi8(static_cast<char>(c0));
    const __m128i head1 = _mm_set1_epi8(static_cast<char>(c1));
    const __m128i caseBit0 = _mm_set1_epi8(static_cast<char>(fold0));
    const __m128i caseBit1 = _mm_set1_epi8(static_cast<char>(fold1));
    for (; last >= 16 && pos <= last - 16; pos += 16) {
        const __m128i at = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + pos));
        __m128i found = _mm_cmpeq_epi8(_mm_or_si128(at, caseBit0), head0);
        if (two) {
            const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + pos + 1));
            found = _mm_and_si128(found, _mm_cmpeq_epi8(_mm_or_si128(next, caseBit1), head1));
        }
        const auto places = static_cast<unsigned>(_mm_movemask_epi8(found));
        if (places != 0) {
            const std::size_t at16 = pos + static_cast<std::size_t>(__builtin_ctz(places));
            vellumry::addWork(mMeter, at16 + 1 - from);
            return at16;
        }
    }
#endif
    for (; pos < last; ++pos) {
        if ((bytes[pos] | fold0) == c0 && (!two || (bytes[pos + 1] | fold1) == c1)) {
            vellumry::addWork(mMeter, pos + 1 - from);
            return pos;
        }
    }
    vellumry::addWork(mMeter, size - std::min(from, size));
    return std::string_view::npos;
}

std::size_t AsciiLiteralFinder::Scan::candidate(std::size_t from) {
    const std::string& lower = mFinder->mLower;
    if (!mStarted || mNext < from) {
        mNext = nextStart(from);
        mStarted = true;
    }
    for (;;) {
        const std::size_t pos = mNext;
        if (pos == std::string_view::npos || mText.size() - pos < lower.size()) {
            return std::string_view::npos;
        }
        std::size_t i = std::min<std::size_t>(lower.size(), 2);
        while (i < lower.size() && asciiLower(mText[pos + i]) == lower[i]) {
            ++i;
        }
        vellumry::addWork(mMeter, i);
        if (i == lower.size()) {
            return pos;
        }
        mNext = nextStart(pos + 1);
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

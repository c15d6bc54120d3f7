#pragma once

#include "common/utils/TextHelpers.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace vellumry {

// Chapter and verse numbers read from text (references, verse ranges,
// versification data) are bounded well inside the 32-bit range. No edition
// numbers its chapters, verses or songs beyond five digits, and the bound keeps
// any code that walks a run of chapters or verses from running away on a text
// such as "1-2000000000".
inline constexpr int32_t kMaxChapterOrVerseNumber = 99999;

// The number itself, or 0 (what a text without a number reads as) when it lies
// beyond the bound on either side.
constexpr int32_t boundedChapterOrVerseNumber(int32_t number) {
    return (number > kMaxChapterOrVerseNumber || number < -kMaxChapterOrVerseNumber) ? 0 : number;
}

// A run of decimal digits read as a chapter or verse number; none when it is
// empty, holds anything else, or lies beyond the bound.
inline std::optional<int32_t> readBoundedChapterOrVerseNumber(std::string_view digits) {
    const std::optional<int32_t> number = text::readDecimalDigits(digits);
    if (!number || *number > kMaxChapterOrVerseNumber) {
        return std::nullopt;
    }
    return number;
}

} // namespace vellumry

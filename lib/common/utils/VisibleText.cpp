/*
 * Trims a text by code points from both ends and returns a view into the caller's text, which must
 * outlive it.
 */
#include "common/utils/VisibleText.h"

#include "common/utils/Utf8.h"

#include <unicode/uchar.h>

namespace vellumry::text {

namespace {

bool showsNothing(char32_t codePoint) {
    const auto c = static_cast<UChar32>(codePoint);
    return u_hasBinaryProperty(c, UCHAR_WHITE_SPACE) != 0 ||
           u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) != 0;
}

} // namespace

std::string_view trimInvisible(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t next = start;
        if (!showsNothing(utf8::next(text, next))) {
            break;
        }
        start = next;
    }
    std::size_t end = text.size();
    // Stopping at `start` makes a wholly invisible text come out empty. An ill-formed sequence is
    // decoded as U+FFFD, which shows, so it ends the trimming.
    while (end > start) {
        std::size_t before = end;
        if (!showsNothing(utf8::previous(text, before))) {
            break;
        }
        end = before;
    }
    return text.substr(start, end - start);
}

} // namespace vellumry::text

#include "common/utils/LoggedText.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace vellumry::log {

namespace {

// What a log line writes as a number: what shows nothing or moves the text.
bool showsAsNumber(UChar32 c) {
    if (c == U' ') {
        return false;
    }
    switch (u_charType(c)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_SPACE_SEPARATOR:
    case U_UNASSIGNED:
    case U_PRIVATE_USE_CHAR:
    case U_SURROGATE:
        return true;
    default:
        return u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) != 0;
    }
}

std::string numbered(const char* format, unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

std::string escaped(std::string_view text, std::size_t mostShown) {
    std::string out;
    std::size_t shown = 0;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
    int32_t at = 0;
    while (at < length) {
        if (shown == mostShown) {
            out += "...";
            break;
        }
        ++shown;
        const int32_t start = at;
        UChar32 c = 0;
        U8_NEXT(bytes, at, length, c);
        if (c < 0) {
            // Each byte of an ill-formed sequence on its own.
            at = start + 1;
            out += numbered("\\x{%02X}", bytes[start]);
        } else if (c == U'\\') {
            out += "\\\\";
        } else if (showsAsNumber(c)) {
            out += numbered("\\u{%04X}", static_cast<unsigned>(c));
        } else {
            out.append(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(at - start)));
        }
    }
    return out;
}

} // namespace vellumry::log

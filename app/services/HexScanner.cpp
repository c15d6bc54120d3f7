/*
 * Reads colour texts leniently: unreadable input yields 0 instead of an error, and withoutHashMark
 * can strip the "#" that would otherwise stop the scan at once.
 */
#include "app/services/HexScanner.h"

#include "common/utils/ColorChannels.h"

#include <cstddef>
#include <limits>

namespace vellumry::services {

std::uint32_t scanHexNumber(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) {
        ++at;
    }
    // "0x" counts as a prefix only when a digit follows it.
    if (text.size() - at >= 3 && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X') &&
        vellumry::color::hexDigitValue(text[at + 2])) {
        at += 2;
    }
    // The limit is checked after each digit, so the 64-bit value cannot overflow however long the
    // text is. "1A2g" goes 1, 26, 418 and stops at the "g".
    std::uint64_t value = 0;
    for (; at < text.size(); ++at) {
        const std::optional<int> digit = vellumry::color::hexDigitValue(text[at]);
        if (!digit) {
            break;
        }
        value = value * 16 + static_cast<std::uint64_t>(*digit);
        if (value > std::numeric_limits<std::uint32_t>::max()) {
            return std::numeric_limits<std::uint32_t>::max();
        }
    }
    return static_cast<std::uint32_t>(value);
}

// The result views the caller's characters, which must outlive it; "##12" becomes "#12".
std::string_view withoutHashMark(std::string_view text) {
    if (!text.empty() && text.front() == '#') {
        text.remove_prefix(1);
    }
    return text;
}

} // namespace vellumry::services

#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace vellumry::annotations {

// A command that a list page asks for by loading an address whose last path
// segment is a two-character prefix and an entry's position, as "I-2".
struct ListCommand {
    std::string prefix;
    std::size_t position = 0;
    // The position as it stood in the address.
    std::string positionText;
};

// The address's last path segment (the whole text without a "/").
std::string_view lastPathSegment(std::string_view address);

// The command of the address when its last segment starts with one of the
// prefixes and the rest is a decimal number, without sign, that fits a
// position; none otherwise.
std::optional<ListCommand> parseListCommand(std::string_view address, std::initializer_list<std::string_view> prefixes);

} // namespace vellumry::annotations

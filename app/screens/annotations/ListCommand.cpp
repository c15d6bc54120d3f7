#include "app/screens/annotations/ListCommand.h"

#include <charconv>

namespace vellumry::annotations {

std::string_view lastPathSegment(std::string_view address) {
    const std::size_t slash = address.rfind('/');
    return slash == std::string_view::npos ? address : address.substr(slash + 1);
}

std::optional<ListCommand> parseListCommand(std::string_view address,
                                            std::initializer_list<std::string_view> prefixes) {
    const std::string_view segment = lastPathSegment(address);
    for (const std::string_view prefix : prefixes) {
        if (!segment.starts_with(prefix)) {
            continue;
        }
        const std::string_view number = segment.substr(prefix.size());
        std::size_t position = 0;
        const char* end = number.data() + number.size();
        // Digits only: a sign, a blank or anything after the number is not
        // a position the page writes.
        if (number.empty() || number.front() < '0' || number.front() > '9') {
            return std::nullopt;
        }
        const auto [stop, error] = std::from_chars(number.data(), end, position);
        if (error != std::errc{} || stop != end) {
            return std::nullopt;
        }
        return ListCommand{std::string(prefix), position, std::string(number)};
    }
    return std::nullopt;
}

} // namespace vellumry::annotations

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vellumry::gzip {

// The bytes of gzip data uncompressed. Members written one after another
// (as `cat a.gz b.gz` makes) come out joined; bytes after the last member
// that do not start another one are ignored, as gzip itself does. None for
// data that is not gzip, or is cut short or damaged, with the reason in
// `error`.
std::optional<std::string> inflate(std::string_view compressed, std::string& error);

} // namespace vellumry::gzip

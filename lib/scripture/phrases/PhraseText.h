#pragma once

#include <string>
#include <string_view>

// Phrase cutting looks at neighbouring characters, so it walks a text as code
// points rather than UTF-8 bytes.
namespace vellumry {

std::u32string toCodePoints(std::string_view text);
std::string fromCodePoints(std::u32string_view text);

} // namespace vellumry

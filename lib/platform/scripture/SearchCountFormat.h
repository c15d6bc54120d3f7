#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vellumry {

// Fills a count into an interface text such as "Found: %,d": "%,d" becomes
// the count with the locale's digit grouping, "%d" the plain count and "%%"
// one per cent sign. Anything else, other placeholders included, is kept as
// written, so a translated text can never read arguments that are not there.
std::string formatSearchCount(std::string_view format, int64_t count, std::string_view locale);

} // namespace vellumry

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vellumry {

// An edition's language code as the BCP 47 tag that pages and e-books
// declare, in its canonical form: the two-letter code where ISO 639-1 has
// one ("eng" gives "en", "fre" "fr", "arb" "ar"), region and script kept
// ("en_US" gives "en-US"). None for a blank code or one that is no
// language tag ("e n").
std::optional<std::string> bcp47LanguageTag(std::string_view code);

} // namespace vellumry

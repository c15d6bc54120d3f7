/*
 * Turns a language code into a canonical BCP 47 tag with ICU, or none when it names no language.
 */
#include "common/langcodes/LanguageTag.h"

#include "common/utils/TextHelpers.h"

#include <algorithm>

#include <unicode/locid.h>

namespace vellumry {

std::optional<std::string> bcp47LanguageTag(std::string_view code) {
    std::string tag(text::trimBlanks(code));
    // Locale names of the "en_US" kind are common in editions.
    std::replace(tag.begin(), tag.end(), '_', '-');
    if (tag.empty()) {
        return std::nullopt;
    }
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
    // A tag such as "und" parses without error but has an empty language, hence the separate test.
    if (U_FAILURE(status) || locale.isBogus() || std::string_view(locale.getLanguage()).empty()) {
        return std::nullopt;
    }
    locale.canonicalize(status);
    std::string canonical = locale.toLanguageTag<std::string>(status);
    // ICU calls do nothing once status holds a failure, so one check covers both calls above.
    if (U_FAILURE(status) || canonical.empty() || canonical == "und") {
        return std::nullopt;
    }
    return canonical;
}

} // namespace vellumry

/*
 * Fills a count into a text pattern in one pass from left to right, with ICU supplying the
 * locale's grouping.
 */
#include "platform/scripture/SearchCountFormat.h"

#include "common/utils/Utf8.h"

#include <unicode/locid.h>
#include <unicode/numberformatter.h>

namespace vellumry {

namespace {

std::string grouped(int64_t count, std::string_view locale) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = icu::number::NumberFormatter::withLocale(icu::Locale(std::string(locale).c_str()))
                                        .grouping(UNUM_GROUPING_AUTO)
                                        .formatInt(count, status)
                                        .toString(status);
    // When ICU reports an error the count still appears, in plain ungrouped digits.
    return U_SUCCESS(status) ? utf8::fromUnicode(text) : std::to_string(count);
}

} // namespace

std::string formatSearchCount(std::string_view format, int64_t count, std::string_view locale) {
    std::string filled;
    filled.reserve(format.size() + 8);
    for (std::size_t i = 0; i < format.size(); ++i) {
        const std::string_view rest = format.substr(i);
        if (rest.starts_with("%,d")) {
            filled += grouped(count, locale);
            // The loop's own ++i steps over the third character: in "%,d!" the next pass starts at
            // "!".
            i += 2;
        } else if (rest.starts_with("%d")) {
            filled += std::to_string(count);
            i += 1;
        } else if (rest.starts_with("%%")) {
            filled += '%';
            // Both signs are consumed, so "%%d" comes out as "%d" and takes no count.
            i += 1;
        } else {
            filled += format[i];
        }
    }
    return filled;
}

} // namespace vellumry

/*
 * Compares texts after bringing both sides to one form: endsWith decomposes them and keeps the
 * accents, while countOccurrences strips the accents.
 */
#include "app/services/TextSearch.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/Utf8.h"

#include <unicode/normalizer2.h>

#include <string>

namespace vellumry::services {

namespace {

// The canonical decomposition, in which equivalent texts are equal.
icu::UnicodeString decomposed(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    icu::UnicodeString unicode = utf8::toUnicode(text);
    // Tested before `nfd` is used, since ICU gives no normalizer on failure; the text is then
    // compared as it was written.
    if (U_FAILURE(status)) {
        return unicode;
    }
    icu::UnicodeString result = nfd->normalize(unicode, status);
    return U_FAILURE(status) ? unicode : result;
}

} // namespace

bool endsWith(std::string_view text, std::string_view suffix) {
    if (suffix.empty()) {
        return false;
    }
    return decomposed(text).endsWith(decomposed(suffix));
}

std::int64_t countOccurrences(std::string_view text, std::string_view target) {
    // Both decomposed with their accents taken off.
    const std::string haystack = ALCStringUtils::stripAccents(text);
    const std::string needle = ALCStringUtils::stripAccents(target);
    // Tested after stripping, because an empty needle would match without moving forward and the
    // loop would not end.
    if (needle.empty()) {
        return 0;
    }
    std::int64_t count = 0;
    // Resumes after the whole match: "aa" in "aaaa" is found at 0 and 2, so the count is 2.
    for (std::size_t at = haystack.find(needle); at != std::string::npos;
         at = haystack.find(needle, at + needle.size())) {
        ++count;
    }
    return count;
}

} // namespace vellumry::services

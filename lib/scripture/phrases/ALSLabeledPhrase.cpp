/*
 * Cleans a phrase's text before storing it, for the constructor and later changes alike.
 */
#include "scripture/phrases/ALSLabeledPhrase.h"

#include "common/utils/TextHelpers.h"

namespace {

constexpr std::string_view kNoBreakSpace = "\xC2\xA0"; // U+00A0

} // namespace

void ALSLabeledPhrase::setPhrase(std::string_view text) {
    std::string_view trimmed = vellumry::text::trimBlanks(text);
    while (true) {
        if (trimmed.starts_with(' ')) {
            trimmed.remove_prefix(1);
        } else if (trimmed.starts_with(kNoBreakSpace)) {
            // The no-break space is two bytes in UTF-8, so both go together.
            trimmed.remove_prefix(kNoBreakSpace.size());
        } else {
            break;
        }
    }
    mPhrase = trimmed;
}

/*
 * Compiles ICU collation rules for tests and sorts texts with the resulting collator.
 */
#include "support/Collation.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "common/utils/Utf8.h"

namespace vellumry::test {

std::unique_ptr<icu::RuleBasedCollator> compileCollationRules(std::string_view rules) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError position{};
    icu::UnicodeString reason;
    auto collator = std::make_unique<icu::RuleBasedCollator>(utf8::toUnicode(rules), position, reason, status);
    if (U_FAILURE(status)) {
        ADD_FAILURE() << "rules do not compile: " << u_errorName(status) << " " << utf8::fromUnicode(reason)
                      << " at offset " << position.offset << " of \"" << rules << "\"";
        // The recorded failure does not end the test, so the caller must check for null before
        // using the collator.
        return nullptr;
    }
    return collator;
}

std::vector<std::string> sortedByCollator(const icu::Collator& collator, std::vector<std::string> texts) {
    // Stable, so texts the collator holds equal keep their input order.
    std::stable_sort(texts.begin(), texts.end(), [&collator](const std::string& a, const std::string& b) {
        // Fresh for each comparison, as ICU functions do nothing when handed a failed status.
        UErrorCode status = U_ZERO_ERROR;
        return collator.compareUTF8(a, b, status) == UCOL_LESS;
    });
    return texts;
}

} // namespace vellumry::test

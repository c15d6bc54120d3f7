#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <unicode/tblcoll.h>

namespace vellumry::test {

// Compiles collation rules in the ICU tailoring syntax; fails the current
// test, with ICU's reason and the offset, and answers nullptr when they do
// not compile.
std::unique_ptr<icu::RuleBasedCollator> compileCollationRules(std::string_view rules);

// The texts sorted by the collator.
std::vector<std::string> sortedByCollator(const icu::Collator& collator, std::vector<std::string> texts);

} // namespace vellumry::test

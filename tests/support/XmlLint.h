#pragma once

#include <string_view>

#include <gtest/gtest.h>

namespace vellumry::test {

// Whether the xmllint program can be run.
bool xmllintIsInstalled();

// Whether xmllint --noout accepts the text; skipped (true, with a note)
// when xmllint is not installed.
::testing::AssertionResult xmllintAccepts(std::string_view xml);

} // namespace vellumry::test

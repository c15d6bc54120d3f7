#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace vellumry::test {

// The first fault in the page's tag structure, or "" when there is none:
// every element that is not void (meta, br, img, hr, link, input, col, area,
// base, wbr) is closed, innermost first, and the page has exactly one html,
// head and body element. Comments, declarations and the contents of script
// and style elements are skipped; quoted attribute values may hold ">".
std::string htmlStructureProblem(std::string_view html);

// Every id="..." value that occurs more than once in the page, in order of
// its first repeat.
std::vector<std::string> duplicateIds(std::string_view html);

// The policy the page's head names: the content of its
// Content-Security-Policy meta tag; "" without one.
std::string contentSecurityPolicyOf(std::string_view html);

// For EXPECT_TRUE: the problem, with the text around it, on failure.
::testing::AssertionResult isWellFormedPage(std::string_view html);

} // namespace vellumry::test

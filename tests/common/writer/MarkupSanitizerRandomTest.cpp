// Random markup from a small grammar of hostile HTML through the sanitizer:
// whatever goes in, what comes out holds only allowed tags with their
// allowed attributes, no event handler, no script or data address (read as a
// browser reads it: references decoded, blanks and case ignored), closes
// what it opens, nests no link in a link, shows no picture without a file,
// and comes back unchanged from a second pass; inside a link of the page's
// own, it holds no link at all.
//
// Each round has its own seed; a failure prints the round, its seed and the
// markup as a C++ string literal, to be pasted into the table of cases.
#include "common/writer/MarkupSanitizer.h"
#include "support/FuzzInput.h"
#include "support/HostileMarkup.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

using vellumry::html::sanitizeMarkup;
using vellumry::html::sanitizeMarkupInsideLink;
using vellumry::test::cppLiteral;
using vellumry::test::FuzzInput;
using vellumry::test::isSanitizedAttribute;
using vellumry::test::isScriptOrDataAddress;
using vellumry::test::kSanitizedTags;
using vellumry::test::randomHostileMarkup;

constexpr std::uint32_t kFirstSeed = 66000;
constexpr int kRounds = 4000;

bool isLowerName(char c) {
    return c >= 'a' && c <= 'z';
}

// What is wrong with the sanitized markup, read strictly: every "<" starts
// an allowed start tag with allowed, double-quoted attributes, or the end
// tag of the element open innermost; nothing stays open at the end. None
// when all is well.
std::optional<std::string> fault(std::string_view out) {
    std::vector<std::string> open;
    std::size_t i = 0;
    const auto readName = [&] {
        const std::size_t start = i;
        while (i < out.size() && isLowerName(out[i])) {
            ++i;
        }
        return std::string(out.substr(start, i - start));
    };
    while (i < out.size()) {
        if (out[i] != '<') {
            ++i;
            continue;
        }
        ++i;
        const bool closing = i < out.size() && out[i] == '/';
        i += closing ? 1 : 0;
        const std::string name = readName();
        if (std::find(kSanitizedTags.begin(), kSanitizedTags.end(), name) == kSanitizedTags.end()) {
            return "a tag not on the allow list at " + std::to_string(i);
        }
        if (closing) {
            if (i >= out.size() || out[i] != '>') {
                return "an end tag with more than its name: </" + name;
            }
            if (open.empty() || open.back() != name) {
                return "an end tag that closes no open element: </" + name + ">";
            }
            open.pop_back();
            ++i;
            continue;
        }
        if (name == "a" && std::find(open.begin(), open.end(), "a") != open.end()) {
            return "a link inside a link at " + std::to_string(i);
        }
        bool hasSource = false;
        while (i < out.size() && out[i] == ' ') {
            ++i;
            const std::string attribute = readName();
            hasSource = hasSource || attribute == "src";
            if (attribute.starts_with("on")) {
                return "an event attribute: " + attribute;
            }
            if (!isSanitizedAttribute(name, attribute)) {
                return "attribute " + attribute + " on " + name;
            }
            if (out.substr(i, 2) != "=\"") {
                return "attribute " + attribute + " without a double-quoted value";
            }
            i += 2;
            const std::size_t close = out.find('"', i);
            if (close == std::string_view::npos) {
                return "attribute " + attribute + " never closed";
            }
            const std::string_view value = out.substr(i, close - i);
            if (value.find('<') != std::string_view::npos) {
                return "a \"<\" in attribute " + attribute;
            }
            if ((attribute == "href" || attribute == "src") && isScriptOrDataAddress(value)) {
                return "a script or data address: " + std::string(value);
            }
            i = close + 1;
        }
        if (name == "img" && !hasSource) {
            return "a picture without a file at " + std::to_string(i);
        }
        const bool isVoid = name == "br" || name == "img";
        if (out.substr(i, isVoid ? 2 : 1) != (isVoid ? "/>" : ">")) {
            return "start tag <" + name + " not ended as written";
        }
        i += isVoid ? 2 : 1;
        if (!isVoid) {
            open.push_back(name);
        }
    }
    if (!open.empty()) {
        return "<" + open.back() + "> left open";
    }
    return std::nullopt;
}

TEST(MarkupSanitizerRandom, randomHostileMarkupComesOutSafeAndStaysAsItIs) {
    for (int round = 0; round < kRounds; ++round) {
        const std::uint32_t seed = kFirstSeed + static_cast<std::uint32_t>(round);
        FuzzInput random(seed);
        const std::string markup = randomHostileMarkup(random);
        const std::string once = sanitizeMarkup(markup);
        const std::optional<std::string> wrong = fault(once);
        ASSERT_FALSE(wrong) << *wrong << "\nround " << round << ", seed " << seed << "\nmarkup: " << cppLiteral(markup)
                            << "\nsanitized: " << cppLiteral(once);
        const std::string twice = sanitizeMarkup(once);
        ASSERT_EQ(twice, once) << "a second pass changed it; round " << round << ", seed " << seed
                               << "\nmarkup: " << cppLiteral(markup) << "\nsanitized: " << cppLiteral(once)
                               << "\nagain: " << cppLiteral(twice);
        // Inside a link of the page's own: the same, less every link.
        const std::string insideLink = sanitizeMarkupInsideLink(markup);
        const std::optional<std::string> wrongInside = fault(insideLink);
        ASSERT_FALSE(wrongInside) << *wrongInside << "\nround " << round << ", seed " << seed
                                  << "\nmarkup: " << cppLiteral(markup);
        ASSERT_EQ(insideLink.find("<a"), std::string::npos)
            << "a link inside a link; round " << round << ", seed " << seed << "\nmarkup: " << cppLiteral(markup);
    }
}

// The checks themselves catch what they are there for.
TEST(MarkupSanitizerRandom, theChecksSeeEachFault) {
    const char* faults[] = {
        "<script>x</script>",
        "<b onclick=\"x\">t</b>",
        "<a href=\"jav&#x61;script:x\">t</a>",
        "<a href=\" java&#9;script:x\">t</a>",
        "<img src=\"DATA:x\"/>",
        "<div>t</div>",
        "<b>t",
        "<b>t</i>",
        "<span class='x'>t</span>",
        "<a href=\"https://x/\">t<a href=\"https://y/\">u</a></a>",
        "<img alt=\"t\"/>",
    };
    for (const char* markup : faults) {
        EXPECT_TRUE(fault(markup)) << markup;
    }
    EXPECT_FALSE(fault("<a href=\"https://x/\">t</a><img src=\"p.png\" alt=\"a &amp; b\"/><br/>&lt;script&gt;"));
}

} // namespace

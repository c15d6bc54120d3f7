// Which selectors can match something on a page, told from the class names
// its HTML gives its elements and those its scripts give them later.
#include "app/screens/reading/PageClassNames.h"

#include <gtest/gtest.h>

#include <string>

namespace vellumry::reading {
namespace {

constexpr const char* kPage = R"(<html><head><style>div.footer { color: red }</style></head>
<body class="single"><div class="p"><div id="1" class='txs  seltxt'><span class="v">1</span>
<span CLASS = "wj">Word</span></div></div><div class="footer">(c)</div></body></html>)";

struct SelectorCase {
    const char* selector;
    bool mayMatch;
};

TEST(PageClassNames, aSelectorMayMatchOnlyWhereEveryClassItNamesIsOnThePage) {
    const PageClassNames page(kPage);
    const SelectorCase cases[] = {
        {"div.footer", true},
        {"span.v", true},
        {"span.wj", true},
        {"div.txs.seltxt span.v", true},
        {"span", true},
        {"span.x", false},
        {"div.footer span.x", false},
        {"div.absent span.v", false},
        // The classes the page's scripts give a verse later.
        {"div.hlp1", true},
        {"div.hlp1 span.x", false},
        {"div.selected", true},
        // One selector of a list that may match is enough.
        {"span.x, span.v", true},
        {"span.x, span.y", false},
        // Classes inside attributes and strings, functions and escapes are
        // not read: what they name cannot rule a match out.
        {"span[title=\".x\"]", true},
        {"span:not(.x)", true},
        {"span.a\\:b", true},
        {"div.p > span.v + span.wj", true},
    };
    for (const SelectorCase& c : cases) {
        EXPECT_EQ(page.mayMatch(c.selector), c.mayMatch) << c.selector;
    }
}

// A class attribute not read whole leaves every selector a possible match.
TEST(PageClassNames, aPageWhoseClassesCannotAllBeReadLetsEverySelectorMatch) {
    for (const char* html : {R"(<div class=unquoted>)", R"(<div class="a&amp;b">)", R"(<div class="open)"}) {
        EXPECT_TRUE(PageClassNames(html).mayMatch("span.x")) << html;
    }
    EXPECT_FALSE(PageClassNames(R"(<div class="read">)").mayMatch("span.x"));
}

} // namespace
} // namespace vellumry::reading

// The figures of a list page are set apart for the program's font: every
// run of digits, of any script, with what stands between two of them, and
// nothing inside a tag or a character reference.
#include "scripture/writer/ListPageNumbers.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace vellumry::listpage {
namespace {

std::string n(const std::string& figures) {
    return "<span class=\"list-number\">" + figures + "</span>";
}

TEST(ListPageNumbers, everyRunOfFiguresIsSetApart) {
    const struct {
        std::string html;
        std::string set;
    } cases[] = {
        {"John 3:16", "John " + n("3:16")},
        {"01 Jan 2024", n("01") + " Jan " + n("2024")},
        {"Today | 09:00", "Today | " + n("09:00")},
        {"1 John 2:1-3", n("1") + " John " + n("2:1-3")},
        {"Genesis 1:1\xE2\x80\x93" "2:3", "Genesis " + n("1:1\xE2\x80\x93" "2:3")},
        // A mark of direction between chapter and verse, as right-to-left
        // references have it.
        {"\xD7\x99\xD7\x95\xD7\x97\xD7\xA0\xD7\x9F 3\xE2\x80\x8F:16",
         "\xD7\x99\xD7\x95\xD7\x97\xD7\xA0\xD7\x9F " + n("3\xE2\x80\x8F:16")},
        // Digits of other scripts and other figures.
        {"\xD9\xA3:\xD9\xA1\xD9\xA6", n("\xD9\xA3:\xD9\xA1\xD9\xA6")},
        {"\xE0\xA5\xA9 and \xC2\xB2", n("\xE0\xA5\xA9") + " and " + n("\xC2\xB2")},
        // A separator belongs to a number only between two figures.
        {"verse 3: then 4.", "verse " + n("3") + ": then " + n("4") + "."},
        {"-5, 6,,7", "-" + n("5") + ", " + n("6,,7")},
        // Tags and references stay as they are.
        {"<b class=\"x1\">Ruth</b>&#160;2", "<b class=\"x1\">Ruth</b>&#160;" + n("2")},
        {"&lt;3 &amp; 4&gt;", "&lt;" + n("3") + " &amp; " + n("4") + "&gt;"},
        {"no figures", "no figures"},
        {"", ""},
    };
    for (const auto& [html, set] : cases) {
        SCOPED_TRACE(html);
        EXPECT_EQ(numbersInProgramFont(html), set);
    }
}

// The runs of a plain text, by which a screen that draws the text itself
// sets its figures apart, in bytes.
TEST(ListPageNumbers, theRunsOfAPlainTextAreFound) {
    const auto runs = [](std::string_view text) {
        std::vector<std::pair<std::size_t, std::size_t>> found;
        for (const FigureRun& run : figureRuns(text)) {
            found.emplace_back(run.begin, run.end);
        }
        return found;
    };
    using Runs = std::vector<std::pair<std::size_t, std::size_t>>;
    EXPECT_EQ(runs("1 John 2:1-3: x"), (Runs{{0, 1}, {7, 12}}));
    EXPECT_EQ(runs("Found: 1,234"), (Runs{{7, 12}}));
    EXPECT_EQ(runs("\xD9\xA3:\xD9\xA1 <3"), (Runs{{0, 5}, {7, 8}}));
    EXPECT_EQ(runs("no figures"), Runs{});
    EXPECT_EQ(runs(""), Runs{});
}

TEST(ListPageNumbers, theProgramsRuleOutweighsTheEditions) {
    EXPECT_EQ(programFontRules("annotation-item-date"),
              ".list-number, .annotation-item-date { font-family: sans-serif !important; }");
}

} // namespace
} // namespace vellumry::listpage

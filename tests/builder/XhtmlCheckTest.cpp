/*
 * Runs checkXhtmlPage over small page bodies and compares the reason and the place it reports. The
 * cases cover three kinds of rule: well-formed markup, tables that hold rows of cells, and
 * text-level elements that hold no blocks. pageWith sets each body in the same page, so the places
 * in the table can be counted from the body alone.
 */
#include "builder/epub/XhtmlCheck.h"

#include <string>

#include <gtest/gtest.h>

namespace {

// A page whose body is `body`, on a line of its own.
std::string pageWith(const std::string& body) {
    return "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body>\n" + body + "\n</body></html>";
}

} // namespace

// What e-book checkers refuse is found with its place; a sound page passes.
TEST(XhtmlCheck, pagesAreWellFormedTheirTablesHoldRowsOfCellsAndTheirTextNoBlocks) {
    struct Case {
        const char* name;
        std::string body;
        // Empty for a sound page.
        std::string reason;
        // Not compared for a sound page, whose zeros only fill the field.
        std::size_t line;
        // Counted from 1, at the offending item itself: `<table><tr>` takes 11 columns, so text
        // after it is at 12. Blanks before text are passed over, which puts the "a" of `<table>
        // a` at 10. A mismatched end tag is placed at its name, two columns after its bracket.
        std::size_t column;
    };
    // A link takes over the rule of what it stands in: a block in a link is sound within a div and
    // refused within a span, at the place of the block.
    const Case cases[] = {
        {"table of rows and cells",
         "<table>\n<tr><td class=\"tc1\" colspan=\"2\">a <span>b</span></td><th>c</th></tr>\n<tr></tr>\n</table>", "",
         0, 0},
        {"table with its parts", "<table><thead><tr><td>a</td></tr></thead><tbody><tr><td>b</td></tr></tbody></table>",
         "", 0, 0},
        {"text in a row", "<table><tr>\\tcc1 Simeon <td>a</td></tr></table>",
         "a table row holds text outside its cells", 2, 12},
        {"element in a row", "<table><tr><span>a</span></tr></table>", "a table row holds something other than cells",
         2, 12},
        {"text in a table", "<table>  a<tr><td>b</td></tr></table>", "a table holds text outside its cells", 2, 10},
        {"text in a table on a line of its own", "<table>\n  a<tr><td>b</td></tr></table>",
         "a table holds text outside its cells", 3, 3},
        {"cell straight in a table", "<table><td>a</td></table>", "a table holds something other than rows", 2, 8},
        {"cell straight in a table part", "<table><tbody><td>a</td></tbody></table>",
         "a table part holds something other than rows", 2, 15},
        {"not well-formed", "<div><span>a</div>", "mismatched tag", 2, 15},
        {"blocks in blocks, links and spans in spans",
         "<div><a href=\"#a\"><div>a</div></a><span><a href=\"#b\"><span>b</span></a></span></div>", "", 0, 0},
        {"a block in a span", "<div><span>a <div>b</div></span></div>", "a block stands inside text-level markup", 2,
         14},
        {"a block in a link in a span", "<span><a href=\"#a\"><div>b</div></a></span>",
         "a block stands inside text-level markup", 2, 20},
        {"a block in a paragraph", "<p>a <ul><li>b</li></ul></p>", "a block stands inside text-level markup", 2, 6},
        {"a block in a superscript", "<sup><hr/></sup>", "a block stands inside text-level markup", 2, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const vellumry::Result result = vellumry::checkXhtmlPage(pageWith(c.body));
        if (c.reason.empty()) {
            EXPECT_TRUE(result.isOk()) << result.describe();
            continue;
        }
        EXPECT_TRUE(result.isFailed());
        // The whole message is compared, so rewording a reason in the checker means changing it
        // here.
        EXPECT_EQ(result.message, c.reason);
        EXPECT_EQ(result.line, c.line);
        EXPECT_EQ(result.column, c.column);
    }
}

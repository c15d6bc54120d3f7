#include "scripture/writer/ALSSelectorDisplayWriter.h"

#include "PageTestLibrary.h"
#include "common/config/ALCFeatures.h"
#include "common/config/ALCTextDirection.h"
#include "common/config/ALCTranslationMappings.h"
#include "common/config/ALCValues.h"
#include "scripture/config/ALSConfig.h"
#include "support/HtmlStructure.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using vellumry::test::PageTestLibrary;

class SelectorPages : public ::testing::Test {
protected:
    ALSBook& addBook(const std::string& code, const std::string& group = {}) {
        ALSBook& book = pages.collection().addBook(code);
        book.setName(code + " name");
        book.setAbbrevName(code.substr(0, 2));
        book.setGroup(group);
        return book;
    }
    void addBooks(int count) {
        for (int i = 0; i < count; ++i) {
            addBook("B" + std::to_string(10 + i));
        }
    }
    void setFeature(std::string_view name, std::string_view value) {
        pages.config().getFeatures().setValue(name, value);
    }
    void setRtlCollection() { pages.collection().getStylesInfo().setTextDirection(ALCTextDirection::RIGHT_TO_LEFT); }
    void setRtlAppLayout() {
        pages.config().getRuntimeValues().putInteger(ALCAppConfig::RUNTIME_LAYOUT_DIRECTION,
                                                     ALCAppConfig::LAYOUT_DIRECTION_RTL);
    }

    // The body of a book selector as one entry per group title ("title NAME"),
    // table ("table") and row (its cells' links, "_" for an empty cell).
    static std::vector<std::string> layout(const std::string& html) {
        std::vector<std::string> entries;
        const std::string body = vellumry::test::between(html, "<body>\n", "</body>");
        std::size_t at = 0;
        while (at < body.size()) {
            std::size_t end = body.find('\n', at);
            if (end == std::string::npos) {
                end = body.size();
            }
            const std::string line = body.substr(at, end - at);
            at = end + 1;
            if (line.starts_with("<div class=\"book-group\">")) {
                entries.push_back("title " + vellumry::test::between(line, ">", "</div>"));
            } else if (line == "<table>") {
                entries.emplace_back("table");
            } else if (line.starts_with("<td")) {
                std::string row;
                for (std::size_t cell = line.find("<td"); cell != std::string::npos;
                     cell = line.find("<td", cell + 1)) {
                    const std::string link = vellumry::test::between(line.substr(cell), "href=\"", "\"");
                    row += (row.empty() ? "" : " ") + (line.compare(cell, 9, "<td></td>") == 0 ? "_" : link);
                }
                entries.push_back(row);
            }
        }
        return entries;
    }

    PageTestLibrary pages;
};

TEST_F(SelectorPages, theBookSelectFeatureChoosesListOrGrid) {
    struct Case {
        const char* value;
        bool list;
    };
    for (const Case& c :
         {Case{"", true}, Case{"list", true}, Case{"LIST", true}, Case{"grid", false}, Case{"other", false}}) {
        setFeature("book-select", c.value);
        EXPECT_EQ(ALSSelectorDisplayWriter(pages.library()).isBookList(), c.list) << c.value;
    }
}

TEST_F(SelectorPages, gridRowsHoldAsManyButtonsAsTheWidthAllowsAndTheLastRowIsFilled) {
    setFeature("book-select", "grid");
    struct Case {
        const char* name;
        int32_t maxWidth;
        bool rtl;
        std::vector<std::string> rows;
        int32_t usedWidth;
        int32_t usedHeight;
    };
    const std::vector<Case> cases{
        // (320 - 20) / 54 = 5 buttons a row.
        {"five a row", 320, false, {"table", "B-0 B-1 B-2 B-3 B-4", "B-5 B-6 _ _ _"}, 290, 48 + 2 * 54},
        {"right to left", 320, true, {"table", "B-4 B-3 B-2 B-1 B-0", "_ _ _ B-6 B-5"}, 290, 48 + 2 * 54},
        {"exactly three", 20 + 3 * 54, false, {"table", "B-0 B-1 B-2", "B-3 B-4 B-5", "B-6 _ _"}, 182, 48 + 3 * 54},
        // Too narrow for one button: every button stands in one row, which
        // is written when the table closes.
        {"too narrow", 60, false, {"table", "B-0 B-1 B-2 B-3 B-4 B-5 B-6"}, 20, 48 + 54},
    };
    addBooks(7);
    for (const Case& c : cases) {
        pages.collection().getStylesInfo().setTextDirection(c.rtl ? ALCTextDirection::RIGHT_TO_LEFT
                                                                  : ALCTextDirection::LEFT_TO_RIGHT);
        ALSSelectorDisplayWriter writer(pages.library());
        const std::string html = writer.getHtmlForBookSelector(pages.collection(), c.maxWidth);
        EXPECT_EQ(layout(html), c.rows) << c.name;
        EXPECT_EQ(writer.getUsedWidthDp(), c.usedWidth) << c.name;
        EXPECT_EQ(writer.getUsedHeightDp(), c.usedHeight) << c.name;
        EXPECT_TRUE(vellumry::test::isWellFormedPage(html)) << c.name;
    }
}

TEST_F(SelectorPages, theListShowsOneBookARowByItsNameAndTakesTheWholeWidth) {
    addBooks(3);
    pages.collection().getBooks().get(1)->setName("");
    pages.collection().getBooks().get(2)->setName("<i>B12</i> <a href=\"https://x.example/\">name</a><script>x()</script>");
    ALSSelectorDisplayWriter writer(pages.library());
    const std::string html = writer.getHtmlForBookSelector(pages.collection(), 400);
    EXPECT_EQ(layout(html), (std::vector<std::string>{"table", "B-0", "B-1", "B-2"}));
    EXPECT_EQ(writer.getUsedWidthDp(), 400);
    EXPECT_EQ(writer.getUsedHeightDp(), 48 + 3 * 54);
    EXPECT_NE(html.find(">B10 name</a></td>"), std::string::npos) << html;
    // A book without a name shows its id.
    EXPECT_NE(html.find("<a href=\"B-1\">B11</a></td>"), std::string::npos) << html;
    // A name keeps its formatting, and no link or script of its own inside the book's link.
    EXPECT_NE(html.find("<a href=\"B-2\"><i>B12</i> name</a></td>"), std::string::npos) << html;
    EXPECT_NE(html.find("td.book-item { width: 100%; vertical-align: middle;"), std::string::npos) << html;
}

TEST_F(SelectorPages, groupTitlesStartANewTableWhereTheGroupChanges) {
    setFeature("book-group-titles", "true");
    setFeature("book-select", "grid");
    ALCTranslationMappings& strings = pages.config().getTranslationMappings();
    strings.addOrModifyTranslation("en", "Book_Group_Old_Testament", "Old Testament");
    strings.addOrModifyTranslation("en", "Book_Group_New_Testament", "New Testament");
    strings.setLanguage("en");
    pages.library().installInterfaceStrings();
    addBook("GEN", "Old Testament");
    addBook("EXO", "Old Testament");
    addBook("MAT", "New Testament");
    addBook("GLO");
    addBook("XXA");
    ALSSelectorDisplayWriter writer(pages.library());
    const std::string html = writer.getHtmlForBookSelector(pages.collection(), 320);
    EXPECT_EQ(layout(html),
              (std::vector<std::string>{"title Old Testament", "table", "B-0 B-1 _ _ _", "title New Testament", "table",
                                        "B-2 _ _ _ _", "title ", "table", "B-3 B-4 _ _ _"}));
    // Three rows, and three titles of the edition's default title height (30).
    EXPECT_EQ(writer.getUsedHeightDp(), 48 + 3 * 54 + 3 * 30);
    EXPECT_TRUE(vellumry::test::isWellFormedPage(html)) << html;
}

TEST_F(SelectorPages, aHiddenGlossaryKeepsItsPlaceInTheNumbering) {
    addBook("GEN");
    addBook("GLO").setBookType(ALSBookType::GLOSSARY);
    addBook("EXO");
    for (const bool shown : {false, true}) {
        setFeature("book-show-glossary", shown ? "true" : "false");
        ALSSelectorDisplayWriter writer(pages.library());
        const std::vector<std::string> expected = shown ? std::vector<std::string>{"table", "B-0", "B-1", "B-2"}
                                                        : std::vector<std::string>{"table", "B-0", "B-2"};
        EXPECT_EQ(layout(writer.getHtmlForBookSelector(pages.collection(), 300)), expected) << shown;
    }
}

TEST_F(SelectorPages, theAppBarShowsBookAndChapterInTheLayoutsDirection) {
    ALSBook& book = addBook("JHN");
    struct Case {
        const char* name;
        bool rtl;
        bool chapterArrow;
        const char* chapter;
        std::vector<std::string> cells;
    };
    const std::string bookName = "<td class='book-name'><a href='B'>JHN name</a></td>";
    const std::string bookArrow =
        R"(<td class='book-drop-down'><a href='B'><img src="ic_arrow_drop_down_24_white.png" /></a></td>)";
    const std::string chapter = "<td class='chapter-number'><a href='C'>3</a></td>";
    const std::string chapterArrow =
        R"(<td class='book-drop-down'><a href='C'><img src="ic_arrow_drop_down_24_white.png" /></a></td>)";
    const std::vector<Case> cases{
        {"left to right", false, true, "3", {bookName, bookArrow, chapter, chapterArrow}},
        {"right to left", true, true, "3", {chapterArrow, chapter, bookArrow, bookName}},
        {"no chapter selector", false, false, "3", {bookName, bookArrow, chapter, ""}},
        {"no chapter", false, true, " ", {bookName, bookArrow}},
    };
    for (const Case& c : cases) {
        pages.config().getRuntimeValues().putInteger(ALCAppConfig::RUNTIME_LAYOUT_DIRECTION, c.rtl ? 1 : 0);
        setFeature("show-chapter-selector", c.chapterArrow ? "true" : "false");
        ALSSelectorDisplayWriter writer(pages.library());
        const std::string html = writer.getHtmlForAppBarBookAndChapter(pages.collection(), book, c.chapter);
        std::string expected;
        for (const std::string& cell : c.cells) {
            expected += cell + "\n";
        }
        EXPECT_EQ(vellumry::test::between(html, "<tr class=\"book-row\">\n", "</tr>"), expected) << c.name;
        EXPECT_EQ(html.find("float: right; ") != std::string::npos, c.rtl) << c.name;
        EXPECT_TRUE(vellumry::test::isWellFormedPage(html)) << c.name;
    }
}

TEST_F(SelectorPages, stylesTakeTheConfiguredSizesInPixels) {
    setFeature("book-select", "grid");
    ALCStyle& style = pages.config().getStyles().getOrAddStyle("ui.button.book-grid");
    style.addOrModifyDeclaration("width", "60sp");
    style.addOrModifyDeclaration("height", "40px");
    style.addOrModifyDeclaration("font-size", "14sp");
    addBooks(6);
    ALSSelectorDisplayWriter writer(pages.library());
    const std::string html = writer.getHtmlForBookSelector(pages.collection(), 200);
    // (200 - 20) / 64 = 2 buttons a row; rows of 40 + 4.
    EXPECT_EQ(layout(html), (std::vector<std::string>{"table", "B-0 B-1", "B-2 B-3", "B-4 B-5"}));
    EXPECT_EQ(writer.getUsedWidthDp(), 2 * 64 + 20);
    EXPECT_EQ(writer.getUsedHeightDp(), 48 + 3 * 44);
    EXPECT_NE(html.find("tr.book-row { height: 40px; }"), std::string::npos) << html;
    const std::string itemRule = vellumry::test::between(html, "td.book-item {", "}");
    EXPECT_NE(itemRule.find("font-size: 14px;"), std::string::npos) << itemRule;
    EXPECT_NE(itemRule.find("text-align: center;"), std::string::npos) << itemRule;
    EXPECT_NE(itemRule.find("padding: 3px;"), std::string::npos) << itemRule;
    EXPECT_EQ(itemRule.find("width"), std::string::npos) << itemRule;
    EXPECT_EQ(itemRule.find("height"), std::string::npos) << itemRule;
}

TEST(ALSSelectorDisplayWriter, spToPxChangesTheUnitOfNumbersOnly) {
    struct Case {
        const char* text;
        const char* expected;
    };
    for (const Case& c : {Case{"font-size: 12sp;", "font-size: 12px;"}, Case{"", ""}, Case{"sp", "sp"},
                          Case{"letter-spacing: 1.5sp; margin: 0 2sp", "letter-spacing: 1.5px; margin: 0 2px"},
                          Case{"width: 4spx", "width: 4spx"}, Case{"height: 40px", "height: 40px"}}) {
        EXPECT_EQ(ALSSelectorDisplayWriter::spToPx(c.text), c.expected) << c.text;
    }
}

} // namespace

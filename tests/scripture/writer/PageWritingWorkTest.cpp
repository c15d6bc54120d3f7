// The writer's work on a chapter grows with the chapter, however the text is
// damaged: each hostile shape is written at one size and at four times it,
// and the elements looked at (look-ahead included) may grow only about four
// times. A search of the rest of the chapter per paragraph grows sixteen-fold.
#include "PageTestLibrary.h"

#include "support/FuzzInput.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using vellumry::test::FuzzInput;
using vellumry::test::PageTestLibrary;

struct Shape {
    std::string name;
    std::size_t units;
    std::function<std::string(std::size_t)> make;
};

// The elements the writer looks at to write chapter 1 of the text.
std::size_t elementsExaminedForChapter(const std::string& sfm, std::size_t& elements) {
    PageTestLibrary pages;
    pages.config().getFeatures().setValue("hide-empty-verses", "true");
    ALSBook& book = pages.addBook("TST", "\\id TST\n" + sfm);
    ALSChapter* chapter = book.getChapter(1);
    EXPECT_NE(chapter, nullptr);
    if (chapter == nullptr) {
        return 0;
    }
    elements = chapter->getElements().size();
    const std::string body = pages.body(book, 1);
    EXPECT_TRUE(body.ends_with("</body>"));
    return pages.writer().getElementsExamined();
}

} // namespace

TEST(PageWritingWork, hostileChapters_takeWorkInStepWithTheirSize) {
    const std::vector<Shape> shapes = {
        {"paragraphs without verses", 10000,
         [](std::size_t n) { return "\\c 1\n" + FuzzInput::repeated("\\p words of a paragraph\n", n); }},
        {"empty paragraphs without verses", 10000,
         [](std::size_t n) { return "\\c 1\n" + FuzzInput::repeated("\\p\n", n) + "\\p end\n"; }},
        {"one verse, then paragraphs", 10000,
         [](std::size_t n) {
             return "\\c 1\n\\p\n\\v 1\n" + FuzzInput::repeated("\\s heading\n\\p\n", n) + "\\p x\n";
         }},
        {"one long verse line", 256 * 1024 / 5,
         [](std::size_t n) { return "\\c 1\n\\p\n\\v 1 " + FuzzInput::repeated("word ", n); }},
        {"one long line of verses and notes", 256 * 1024 / 24,
         [](std::size_t n) { return "\\c 1\n\\p " + FuzzInput::repeated("\\v 1 a \\f + \\ft n\\f* ", n); }},
        {"many verse lines", 25000,
         [](std::size_t n) { return "\\c 1\n\\p\n" + FuzzInput::repeated("\\v 7 text text\n", n); }},
        {"many empty verses", 25000, [](std::size_t n) { return "\\c 1\n\\p\n" + FuzzInput::repeated("\\v 7\n", n); }},
        {"many continuation lines", 25000,
         [](std::size_t n) { return "\\c 1\n\\v 1 a\n" + FuzzInput::repeated("more words here\n", n); }},
        {"many held-back headings", 25000,
         [](std::size_t n) { return "\\c 1\n" + FuzzInput::repeated("\\s heading\n", n) + "\\p\n"; }},
        {"many list items", 10000,
         [](std::size_t n) { return "\\c 1\n" + FuzzInput::repeated("\\zoli1 one\n\\zoli2 two\n", n); }},
        {"many table rows", 10000,
         [](std::size_t n) { return "\\c 1\n" + FuzzInput::repeated("\\tr \\tc1 a \\tc2 b\n", n); }},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        std::size_t smallElements = 0;
        std::size_t largeElements = 0;
        const std::size_t small = elementsExaminedForChapter(shape.make(shape.units), smallElements);
        const std::size_t large = elementsExaminedForChapter(shape.make(4 * shape.units), largeElements);
        ASSERT_GT(small, 0U);
        // Constant work per element, and the larger chapter four times the smaller at most.
        EXPECT_LE(large, 4 * small + 16) << small << " elements looked at, then " << large;
        EXPECT_LE(large, 4 * largeElements + 16) << largeElements << " elements in the larger chapter";
    }
}

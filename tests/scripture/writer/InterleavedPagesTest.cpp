// One writer writing pages in any order writes each as a fresh writer would:
// nothing of one page (open lists, note callers, bookmark containers, audio
// timings) reaches the next, and a page written in the middle of another
// leaves the outer one as it was.
#include "PageTestLibrary.h"

#include "scripture/library/ALSLinks.h"
#include "scripture/library/ALSReference.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using vellumry::test::PageTestLibrary;

// Chapter 1 ends inside a list and a split verse, with generated note
// callers; chapter 2 starts with a plain paragraph, a table and notes.
constexpr std::string_view kBook = R"(\id TST
\c 1
\p
\v 1 First\f + \ft one\f* words\f + \ft two\f*,
\p split over paragraphs.
\v 2 Then\x + \xt 1:1\x* a list:
\zoli1 one
\zoli2 two
\c 2
\p
\v 1 Plain\f + \ft three\f* text.
\tr \tc1 a \tc2 b
\v 2 After the table.
\q1 A poem line
)";

struct Written {
    std::string first;
    std::string second;
};

} // namespace

TEST(InterleavedPages, pagesInAnyOrder_areThoseOfAFreshWriter) {
    for (const ALCExportType type : {ALCExportType::APP, ALCExportType::HTML, ALCExportType::EPUB}) {
        SCOPED_TRACE(static_cast<int>(type));
        PageTestLibrary pages;
        ALSBook& book = pages.addBook("TST", kBook);
        ALSBookCollection* collection = &pages.collection();
        ALSChapter& first = *book.getChapter(1);
        ALSChapter& second = *book.getChapter(2);
        // Bodies are written afresh every time; whole pages are cached only by the application.
        const auto write = [&](ALSDisplayWriter& writer, ALSChapter& chapter) {
            return type == ALCExportType::APP ? writer.getBodyHtmlForChapter(book, chapter)
                                              : writer.getHtmlForChapter(collection, &book, &chapter);
        };

        ALSDisplayWriter freshFirst(pages.library(), type);
        ALSDisplayWriter freshSecond(pages.library(), type);
        const Written fresh{write(freshFirst, first), write(freshSecond, second)};
        ASSERT_NE(fresh.first.find("<ol>"), std::string::npos);

        ALSDisplayWriter writer(pages.library(), type);
        EXPECT_EQ(write(writer, first), fresh.first);
        EXPECT_EQ(write(writer, second), fresh.second);
        EXPECT_EQ(write(writer, first), fresh.first);
        EXPECT_EQ(write(writer, first), fresh.first);
        EXPECT_EQ(write(writer, second), fresh.second);
    }
}

TEST(InterleavedPages, popupWrittenBetweenPages_changesNeitherPage) {
    PageTestLibrary pages;
    ALSBook& book = pages.addBook("TST", kBook);
    ALSDisplayWriter fresh(pages.library(), ALCExportType::APP);
    const std::string expected = fresh.getBodyHtmlForChapter(book, *book.getChapter(1));

    ALSDisplayWriter& writer = pages.writer();
    ALSLinks links;
    writer.getBodyHtmlForChapter(book, *book.getChapter(2));
    writer.getHtmlForVerseRange(&pages.collection(), ALSReference("TST 1:1-2"), &links);
    EXPECT_EQ(writer.getBodyHtmlForChapter(book, *book.getChapter(1)), expected);
}

/*
 * Checks how links, pictures and ids in the pages of a book are put right, on content items and
 * page text held in memory. The functions under test change the pages in place and return the
 * number of changes, except idsOfPage, which only reads. The tables give the markup before and
 * what must remain of it, so text around a change is compared as well.
 */
#include "builder/epub/EpubLinks.h"

#include "builder/epub/ALCEpubContentItem.h"

#include <gtest/gtest.h>

namespace {

ALCEpubContentItem page(const std::string& filename, const std::string& content) {
    ALCEpubContentItem item;
    item.setParentDir("OEBPS");
    item.setFilename(filename);
    item.setMediaType(ALCEpubMediaType::XHTML);
    item.setContent(content);
    return item;
}

TEST(EpubLinks, linksToPagesAndFragmentsTheBookLacksBecomeText) {
    // The book holds the id f0 in a.xhtml and v2 in b.xhtml, so b.xhtml#v99 fails by its fragment
    // and c.xhtml#v1 by its page. In both cases the words of the link stay.
    const struct {
        const char* link;
        const char* kept;
    } cases[] = {
        {R"(<a href="b.xhtml">B</a>)", R"(<a href="b.xhtml">B</a>)"},
        {R"(<a href="b.xhtml#v2">2</a>)", R"(<a href="b.xhtml#v2">2</a>)"},
        {R"(<a href="#f0">a</a>)", R"(<a href="#f0">a</a>)"},
        {R"(<a href="https://example.org/x#y">web</a>)", R"(<a href="https://example.org/x#y">web</a>)"},
        {R"(<a href="c.xhtml#v1">Job 1:1</a>)", "Job 1:1"},
        {R"(<a href="b.xhtml#v99">99</a>)", "99"},
        {R"(<a href="#f9">z</a>)", "z"},
        {R"(<a epub:type="noteref" href="#f0">a</a>)", R"(<a epub:type="noteref" href="#f0">a</a>)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        std::vector<ALCEpubContentItem> items{
            page("a.xhtml", std::string("<p id=\"f0\">x ") + c.link + " y</p>"),
            page("b.xhtml", R"(<a id="v2"></a>)"),
        };
        // The std::string makes this a comparison of text and not of pointers. A row whose link
        // stays as it is expects 0 changes, the others 1.
        const std::size_t expected = std::string(c.link) == c.kept ? 0 : 1;
        EXPECT_EQ(vellumry::unlinkMissingTargets(items), expected);
        EXPECT_EQ(items[0].getContent(), std::string("<p id=\"f0\">x ") + c.kept + " y</p>");
    }
}

// A picture the book does not carry (one the edition's title names from its
// own folder) goes from its page; the pictures the book holds stay.
TEST(EpubLinks, picturesTheBookLacksAreTakenOut) {
    // Addresses are resolved from OEBPS and unescaped: ../Images/a%20b.png is the item "a b.png"
    // in Images, while images/logo.png would be OEBPS/images/logo.png, which the book lacks.
    // Unlike a web link, a web picture goes, and so does one without src.
    const struct {
        const char* picture;
        bool kept;
    } cases[] = {
        {R"(<img src="../Images/vine.png" />)", true},
        {R"(<img alt="a &amp; b" src="../Images/a%20b.png"/>)", true},
        {R"(<img src="./../Images/vine.png"/>)", true},
        {R"(<img src="x"/>)", false},
        {R"(<img src="images/logo.png" alt="Logo"/>)", false},
        {R"(<img src="../../Images/vine.png"/>)", false},
        {R"(<img src="https://x.example/p.png"/>)", false},
        {R"(<img alt="none"/>)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        ALCEpubContentItem vine;
        vine.setParentDir("Images");
        vine.setFilename("vine.png");
        vine.setMediaType(ALCEpubMediaType::IMAGE_PNG);
        ALCEpubContentItem spaced;
        spaced.setParentDir("Images");
        spaced.setFilename("a b.png");
        spaced.setMediaType(ALCEpubMediaType::IMAGE_PNG);
        std::vector<ALCEpubContentItem> items{page("a.xhtml", std::string("<p>x ") + c.picture + " y</p>"), vine,
                                              spaced};
        EXPECT_EQ(vellumry::placePictures(items, {}), c.kept ? 0U : 1U);
        // The whole element goes, its alt text included, and the blanks on both sides stay.
        EXPECT_EQ(items[0].getContent(), std::string("<p>x ") + (c.kept ? c.picture : "") + " y</p>");
    }
}

// The attribute data-id does not count as an id, and a value cut off before its closing quote
// gives none.
TEST(EpubLinks, idsOfAPageAreTheirValuesAsWritten) {
    EXPECT_EQ(
        vellumry::idsOfPage(R"(<div id="1" class="txs"><a id="v1"></a><span id="a&amp;b"></span><i data-id="x">)"),
        (std::unordered_set<std::string>{"1", "v1", "a&amp;b"}));
    EXPECT_TRUE(vellumry::idsOfPage(R"(<div id="cut)").empty());
}

} // namespace

TEST(EpubLinks, repeatedIdsGetValuesOfTheirOwnAndTheFirstKeepsItsOwn) {
    struct Case {
        std::string page;
        std::string renamed;
        std::size_t count;
    };
    // The number counts up from 2 to the first value free in the whole page, further down
    // included: for v1, v1, v1-2 the second becomes v1-3.
    const Case cases[] = {
        {R"(<a id="v1"></a><a id="v2"></a>)", R"(<a id="v1"></a><a id="v2"></a>)", 0},
        // A verse written twice, and a chapter written twice.
        {R"(<a id="v2"></a><div id="2"></div><a id="v2"></a><div id="2"></div>)",
         R"(<a id="v2"></a><div id="2"></div><a id="v2-2"></a><div id="2-2"></div>)", 2},
        {R"(<a id="v1"></a><a id="v1"></a><a id="v1"></a>)", R"(<a id="v1"></a><a id="v1-2"></a><a id="v1-3"></a>)", 2},
        // A new value never takes one that the page already has.
        {R"(<a id="v1"></a><a id="v1"></a><a id="v1-2"></a>)", R"(<a id="v1"></a><a id="v1-3"></a><a id="v1-2"></a>)",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        // A copy, because the function edits the string it is given and the row is const.
        std::string page = c.page;
        EXPECT_EQ(vellumry::renameRepeatedIds(page), c.count);
        EXPECT_EQ(page, c.renamed);
    }
}

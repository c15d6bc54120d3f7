/*
 * Writes whole pages and bodies from small books and compares them with expected fragments, with
 * golden files or with each other. A test fills a PageTestLibrary, changes its configuration,
 * collection or book, and then asks for a page by chapter number, where 0 stands for the
 * introduction. Configuration, styles and glossaries live in that library, and a chapter keeps its
 * written body. Changes that affect the body therefore have to come before the first writing, or
 * the cached body must be flushed. Tests share no library, so nothing carries over from one to the
 * next.
 */
#include "scripture/writer/ALSDisplayWriter.h"

#include "PageTestLibrary.h"
#include "common/config/ALCFeatures.h"
#include "common/config/style/ALCStyle.h"
#include "common/config/style/ALCStyles.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSFactoryCommon.h"
#include "scripture/library/ALSGlossary.h"
#include "support/HtmlStructure.h"
#include "support/TestData.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using vellumry::test::between;
using vellumry::test::isWellFormedPage;
using vellumry::test::PageTestLibrary;

namespace {

// With no introduction, chapter 1 is the first page of this book and chapter 2 an ordinary later
// one. The two texts differ, so a page can be told from the other by its words.
constexpr std::string_view kTwoChapters = R"(\id TST
\mt1 Test Book
\c 1
\p
\v 1 First chapter.
\c 2
\p
\v 1 Second chapter.
)";

// The \ip line before the first \c gives the book an introduction, which is asked for as chapter
// 0.
constexpr std::string_view kWithIntroduction = R"(\id TST
\mt1 Test Book
\ip About the book.
\c 1
\p
\v 1 First chapter.
\c 2
\p
\v 1 Second chapter.
)";

// Counts occurrences that do not overlap, since each search starts behind the last hit: "aa" is
// found twice in "aaaa". The part must not be empty, because its length is what moves the search
// forward.
std::size_t count(std::string_view text, std::string_view part) {
    std::size_t found = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) {
        ++found;
    }
    return found;
}

// A collection "C02" whose text runs right to left, with the Hebrew fixture.
ALSBook& addRightToLeftBook(PageTestLibrary& pages) {
    // Direction, font and language are set on the new collection and not on the configuration, so
    // books of the first collection keep their left-to-right pages. The library owns the book that
    // is returned, and the reference is good for as long as that library lives.
    ALSBookCollection& hebrew = pages.library().addBookCollection("C02");
    hebrew.getStylesInfo().setTextDirection(ALCTextDirection::RIGHT_TO_LEFT);
    hebrew.getStylesInfo().setTextFontFamily("Ezra SIL");
    hebrew.getStylesInfo().setLanguageCode("he");
    return pages.addBook(hebrew, "GEN", vellumry::test::readFile(vellumry::test::dataPath("usfm/GEN-HEB-1.usfm")));
}

} // namespace

// The policy has to stand at the head's start, ahead of the styles and scripts it governs, and the
// positions found below fix the order of the rest: style, script, end of head.
TEST(ALSDisplayWriterPage, chapterPage_hasHeadStyleScriptsAndBodyInOrder) {
    PageTestLibrary pages;
    ALSBook& book = pages.addBookFromFile("PHM", "PHM.usfm");
    const std::string page = pages.page(book, 1);

    EXPECT_TRUE(isWellFormedPage(page));
    EXPECT_TRUE(page.starts_with("<html>\n<head>\n<meta charset=\"utf-8\" />\n"
                                 "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'self'; "));
    EXPECT_TRUE(page.ends_with("</script>\n</body>\n</html>\n"));
    const std::size_t style = page.find("<style type=\"text/css\">");
    const std::size_t script = page.find("<script type=\"text/javascript\">");
    const std::size_t headEnd = page.find("</head>\n\n<body class=\"single\" dir=\"LTR\">");
    ASSERT_NE(style, std::string::npos);
    EXPECT_LT(style, script);
    EXPECT_LT(script, headEnd);
    EXPECT_NE(page.find("body { font-family: font1; direction: LTR; font-size: 17px;"), std::string::npos);
    // The verse number serves three times: as the section's id, in the link V-10 and as the text
    // shown.
    EXPECT_NE(page.find(R"(<div id="10" class="txs seltxt"><a href="V-10" class="verse-link"><span class="v">10</span></a>)"),
              std::string::npos);
}

// The application's pages and exported web pages carry the policy that keeps
// them to the edition and runs only their own scripts; an e-book's pages run
// nothing and need none.
TEST(ALSDisplayWriterPage, everyExportType_carriesThePolicyThatKeepsThePageToTheEdition) {
    const std::string& shared = ALCBaseWriter::contentSecurityPolicy();
    // A page's policy names that page's own scripts, so it differs from the shared one in its
    // script-src part. The shared text is split around that part, and the two ends are compared on
    // their own.
    const std::string sharedStart = shared.substr(0, shared.find("script-src"));
    const std::string sharedEnd = shared.substr(shared.find("; style-src"));
    for (const ALCExportType type : {ALCExportType::APP, ALCExportType::HTML, ALCExportType::EPUB}) {
        SCOPED_TRACE(static_cast<int>(type));
        // A new library for each type means that no chapter body written for an earlier type is at
        // hand to be reused.
        PageTestLibrary pages;
        ALSBook& book = pages.addBook("TST", kTwoChapters);
        ALSDisplayWriter writer(pages.library(), type);
        const std::string page = writer.getHtmlForChapter(&pages.collection(), &book, book.getChapter(1));
        const std::string head = between(page, "<head>", "</head>");
        // With no policy in the page there is nothing to take apart, so the remaining checks are
        // skipped.
        if (type == ALCExportType::EPUB) {
            EXPECT_EQ(count(page, "Content-Security-Policy"), 0U);
            continue;
        }
        EXPECT_EQ(count(head, "http-equiv=\"Content-Security-Policy\""), 1U);
        const std::string policy = between(head, "Content-Security-Policy\" content=\"", "\"");
        EXPECT_TRUE(policy.starts_with(sharedStart + "script-src ")) << policy;
        EXPECT_TRUE(policy.ends_with(sharedEnd)) << policy;
        // The search is confined to the script-src part, so what the policy grants to styles has
        // no bearing on the result.
        EXPECT_EQ(between(policy, "script-src", ";").find("'unsafe-inline'"), std::string::npos) << policy;
    }
}

TEST(ALSDisplayWriterPage, verseSplitOverParagraphs_hasOneBookmarkContainer) {
    PageTestLibrary pages;
    // Verse 1 runs over two \p paragraphs and a poem line. A container written at the end of each
    // of them would put the id bookmarks1 into the page three times, and ids have to be unique.
    ALSBook& book = pages.addBook("TST", R"(\id TST
\c 1
\p
\v 1 Start of the verse,
\p and its end.
\q1 And a poem line
\v 2 Next.
)");
    const std::string page = pages.page(book, 1);
    EXPECT_EQ(count(page, "id=\"bookmarks1\""), 1U);
    EXPECT_EQ(count(page, "id=\"bookmarks2\""), 1U);
    EXPECT_EQ(vellumry::test::duplicateIds(page), std::vector<std::string>{});
}

TEST(ALSDisplayWriterPage, cachedBody_isReusedWithFreshHead) {
    PageTestLibrary pages;
    ALSBook& book = pages.addBook("TST", kTwoChapters);
    ALSChapter& chapter = *book.getChapter(1);
    const std::string first = pages.page(book, 1);
    // The cached body is dereferenced below, so the test stops here if the first writing left
    // none.
    ASSERT_TRUE(chapter.hasBodyHtml());

    // The body is cached without the page script, which every page gets
    // before the end of its body.
    EXPECT_EQ(chapter.getBodyHtml()->find("<script"), std::string::npos);
    EXPECT_NE(first.find("<script>\nfunction onClickText(e) {"), std::string::npos);
    EXPECT_TRUE(first.ends_with("</script>\n</body>\n</html>\n"));

    // Swaps the cached body for a text the book does not contain. If the second page shows it and
    // lacks "First chapter.", the body came from the cache; the new font size shows that the head
    // was written afresh.
    chapter.setBodyHtml("<body>cached</body>");
    pages.config().setFontSize(30);
    const std::string second = pages.page(book, 1);
    // The page script goes in directly before the closing body tag, so it follows the word
    // "cached" with nothing between.
    EXPECT_NE(second.find("\n<body>cached<script>\nfunction onClickText(e) {"), std::string::npos);
    EXPECT_TRUE(second.ends_with("</script>\n</body>\n</html>\n"));
    EXPECT_NE(second.find("font-size: 30px;"), std::string::npos);
    EXPECT_EQ(second.find("First chapter."), std::string::npos);
}

TEST(ALSDisplayWriterPage, titlesAndBlankDivs_onlyOnFirstChapterAndIntroduction) {
    PageTestLibrary pages;
    ALSBook& book = pages.addBook("TST", kWithIntroduction);
    ALSBook& untitled = pages.addBook("UNT", "\\id UNT\n\\c 1\n\\p\n\\v 1 Text.\n");
    // Two blank divs follow the title as part of the same block, so the fragment checks their
    // number and order as well as the title.
    const std::string titles =
        "\n<div class=\"mt\"><span class=\"mt\">Test Book</span></div>\n<div class=\"b\"></div>\n<div class=\"b\"></div>";

    EXPECT_NE(pages.body(book, 1).find(titles), std::string::npos);
    EXPECT_NE(pages.body(book, 0).find(titles), std::string::npos);
    EXPECT_EQ(pages.body(book, 2).find("class=\"mt\""), std::string::npos);
    EXPECT_EQ(pages.body(book, 2).find("class=\"b\""), std::string::npos);
    // A book without a title still gets the two blank divs on its first chapter; just the title's
    // own div is left out.
    EXPECT_NE(pages.body(untitled, 1).find("\n\n\n<div class=\"b\"></div>\n<div class=\"b\"></div>"), std::string::npos);
}

TEST(ALSDisplayWriterPage, introductionPage_isCompleteAndNotCached) {
    PageTestLibrary pages;
    ALSBook& book = pages.addBook("TST", kWithIntroduction);
    const std::string page = pages.page(book, 0);
    EXPECT_TRUE(isWellFormedPage(page));
    // Introduction text has section ids with a plus sign, "+1", which keeps them apart from verse
    // numbers. Its section also lacks the class seltxt that verses carry.
    EXPECT_NE(page.find(R"(<div class="ip"><div id="+1" class="txs">About the book.</div></div>)"), std::string::npos);
    EXPECT_EQ(page.find("First chapter."), std::string::npos);
    // Unlike a chapter, the introduction keeps no body after it is written, so a later page is
    // built anew.
    EXPECT_FALSE(book.getIntroduction().hasBodyHtml());
}

TEST(ALSDisplayWriterPage, footer_givesOneLineDivPerLine) {
    PageTestLibrary pages;
    ALSBook& book = pages.addBook("TST", kTwoChapters);
    // The text mixes both kinds of line end. The carriage return must go along with the line feed,
    // or it would be left at the end of "Line two".
    pages.collection().getFooter().add("default", "Line one\nLine two\r\nLine three");
    const std::string body = pages.body(book, 2);
    EXPECT_NE(body.find(R"(<div class="footer"><div class="footer-line"><span class="footer">Line one</span></div>)"
                        R"(<div class="footer-line"><span class="footer">Line two</span></div>)"
                        R"(<div class="footer-line"><span class="footer">Line three</span></div></div>)"),
              std::string::npos);
}

// A chapter label is text like a paragraph's: its markup shows as text, and
// only its notes and character styles become markup.
TEST(ALSDisplayWriterPage, chapterLabels_showTheirMarkupAsText) {
    struct Case {
        const char* label;
        const char* shown;
    };
    // Turning "<" into an entity is enough to keep a tag from starting, so ">" and quotation marks
    // stay as typed and the expected texts contain them unchanged. The last case shows that a
    // character style in a label still becomes a span.
    const Case cases[] = {
        {R"(<img src="http://tracker.example/l.png" alt="L"/>Chapter)",
         R"(&lt;img src="http://tracker.example/l.png" alt="L"/>Chapter)"},
        {R"x(<a href="https://x.example/" style="position:fixed" onclick="go()">Two</a>)x",
         R"x(&lt;a href="https://x.example/" style="position:fixed" onclick="go()">Two&lt;/a>)x"},
        {"Psalm 1 < 2 <script>alert(1)</script>", "Psalm 1 &lt; 2 &lt;script>alert(1)&lt;/script>"},
        {R"(Psalm \it two\it*)", R"(Psalm <span class="it">two</span>)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        PageTestLibrary pages;
        // The label belongs to chapter 2, as \cl follows its \c line, and so chapter 2 is the page
        // to look at.
        ALSBook& book = pages.addBook("TST", std::string("\\id TST\n\\c 1\n\\p\n\\v 1 One.\n\\c 2\n\\cl ") +
                                                 c.label + "\n\\p\n\\v 1 Two.\n");
        const std::string page = pages.page(book, 2);
        EXPECT_TRUE(isWellFormedPage(page));
        EXPECT_NE(page.find(std::string("<div class=\"cl\">") + c.shown + "</div>"), std::string::npos) << page;
    }
}

TEST(ALSDisplayWriterPage, footers_keepTheirMarkupButLoadNothingFromOutside) {
    // The kept fragments must all turn up in the page. An empty list means that the case checks
    // just for what has to be gone.
    struct Case {
        const char* footer;
        std::vector<std::string> kept;
    };
    // A script is dropped whole, while a link with a javascript address loses the address and
    // keeps its words. A web link stays and gains a class, a direction and a span around its text,
    // and an image from the edition's own folder is left as it is.
    const Case cases[] = {
        {R"(<script src="https://x.example/f.js"></script>)", {}},
        {R"x(<a href="javascript:alert(1)">About</a>)x", {">About</a>"}},
        {R"(Made by <a href="https://example.org">us</a> <img src="images/logo.png"/>)",
         {R"(<a href="https://example.org" class="web-link" dir="ltr"><span>us</span></a>)",
          R"(<img src="images/logo.png"/>)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.footer);
        PageTestLibrary pages;
        ALSBook& book = pages.addBook("TST", "\\id TST\n\\c 1\n\\p\n\\v 1 One.\n");
        // This footer hangs on the book itself, where other tests put theirs on the collection.
        book.addFooter().add("default", c.footer);
        const std::string page = pages.page(book, 1);
        EXPECT_TRUE(isWellFormedPage(page));
        for (const std::string_view outside : {"x.example", "javascript:"}) {
            EXPECT_EQ(page.find(outside), std::string::npos) << outside;
        }
        for (const std::string& part : c.kept) {
            EXPECT_NE(page.find(part), std::string::npos) << part;
        }
    }
}

// Titles, footers, caller symbols and the about text are the edition's
// markup, which no reader typed: they keep the inline formatting they may
// use and nothing that runs script.
TEST(ALSDisplayWriterPage, editionMarkupInTitlesFootersSymbolsAndAbout_keepsOnlyInlineFormatting) {
    // Each script carries its own number, so a failure tells which text let it through: 1 and 2
    // the title, 3 the caller symbol, 4 the footer, 5 the about box.
    PageTestLibrary pages;
    pages.config().getFeatures().setValue("footnote-caller-symbol",
                                          "<img src=x onerror=\"alert(3)\"><a href=\"https://x.example/\">*</a>");
    // The symbol set above is used for callers of this type, so without this line the footnote
    // would not bring it into the page.
    pages.config().getFeatures().setValue("footnote-caller-type", "custom-symbol");
    pages.config().getFeatures().setValue("show-footnotes", "true");
    ALSBook& book = pages.addBook("TST", "\\id TST\n\\mt1 <b>John</b> <img src=x onerror=\"alert(1)\">"
                                         "<script>alert(2)</script>\n\\c 1\n\\p\n\\v 1 One\\f + \\ft note\\f*.\n");
    // The stray closing tags in the footer would end the writer's own span and div if they were
    // copied, and the text behind them would fall outside the footer.
    pages.collection().getFooter().add("default", "Free <i>text</i></span></div><script>alert(4)</script>"
                                                  "<iframe src=\"https://x.example/\"></iframe>");
    const std::string page = pages.page(book, 1);
    const std::string about =
        pages.writer().getHtmlForAboutBox("<b>About</b><style>body{}</style><svg onload=alert(5)>");
    for (const std::string* written : {&page, &about}) {
        EXPECT_TRUE(isWellFormedPage(*written));
        for (const char* script :
             {"alert(1)", "alert(2)", "alert(3)", "alert(4)", "alert(5)", "onerror", "onload", "<iframe", "body{}"}) {
            EXPECT_EQ(written->find(script), std::string::npos) << script;
        }
    }
    // The image stays and loses its event handler, and its tag is written out again in closed
    // form, so the expected text differs from the title as typed.
    EXPECT_NE(page.find("<b>John</b> <img src=\"x\"/>"), std::string::npos);
    EXPECT_NE(page.find("<span class=\"footer\">Free <i>text</i> </span></div></div>"), std::string::npos);
    // The caller stands inside the note's link: a link of its own would split it.
    EXPECT_NE(page.find("<img src=\"x\"/>*</sup></a>"), std::string::npos) << "the caller symbol";
    // The address occurs in the symbol's link and in the footer's frame, so this one search covers
    // both.
    EXPECT_EQ(page.find("x.example"), std::string::npos);
    EXPECT_NE(about.find("<b>About</b>"), std::string::npos);
}

// An e-book's pages carry none of the application's furniture: no policy
// naming the players of videos, no empty bookmark places.
TEST(ALSDisplayWriterPage, epubPage_hasNoPolicyAndNoBookmarkPlaces) {
    PageTestLibrary pages;
    ALSBook& book = pages.addBook("TST", kTwoChapters);
    ALSDisplayWriter epub(pages.library(), ALCExportType::EPUB);
    const std::string page = epub.getHtmlForChapter(&pages.collection(), &book, book.getChapter(1));
    EXPECT_EQ(page.find("Content-Security-Policy"), std::string::npos);
    EXPECT_EQ(page.find("youtube"), std::string::npos);
    EXPECT_EQ(page.find("id=\"bookmarks"), std::string::npos);
    EXPECT_EQ(page.find("<script"), std::string::npos);
    // The same chapter is written a second time, now for the application, and has its bookmark
    // places. The e-book's body must therefore not be what a later page finds in the cache.
    EXPECT_NE(pages.page(book, 1).find("id=\"bookmarks1\""), std::string::npos) << "the application's page keeps them";
}

TEST(ALSDisplayWriterPage, bodyClassAndLanguage_followLayoutBookAndStyles) {
    PageTestLibrary pages;
    ALSBook& book = pages.addBook("TST", kTwoChapters);
    EXPECT_EQ(pages.writer().getBodyStyle(&book), "single");
    book.setBookType(ALSBookType::PICTURE_STORY);
    EXPECT_EQ(pages.writer().getBodyStyle(&book), "story");
    // The book is still a picture story here, so the result shows that the layout mode is weighed
    // before the book type.
    pages.config().setLayoutMode(ALSLayoutMode::VERSE_BY_VERSE);
    EXPECT_EQ(pages.writer().getBodyStyle(&book), "verse-by-verse");

    // The edition's code is declared as a BCP 47 tag; one that is no tag is
    // not declared at all.
    EXPECT_EQ(pages.writer().getLangAttribute(&pages.collection(), book), "");
    pages.collection().getStylesInfo().setLanguageCode("eng");
    // The three-letter code "eng" is declared in its two-letter form, and below the underscore of
    // "en_GB" becomes a hyphen. The book's own code takes precedence over the collection's.
    EXPECT_EQ(pages.writer().getLangAttribute(&pages.collection(), book), " lang=\"en\"");
    book.getStylesInfo().setLanguageCode("en_GB");
    EXPECT_EQ(pages.writer().getLangAttribute(&pages.collection(), book), " lang=\"en-GB\"");
    // The quotation mark makes this no tag, and it would also end the attribute early. The result
    // is empty and does not fall back to the collection's "eng".
    book.getStylesInfo().setLanguageCode("en-GB\"x");
    EXPECT_EQ(pages.writer().getLangAttribute(&pages.collection(), book), "");
}

TEST(ALSDisplayWriterPage, fontSize_scalesByDefaultTextSizes) {
    struct Case {
        int32_t first;
        int32_t collection;
        int32_t configured;
        int32_t expected;
    };
    // The size is configured times collection divided by first, cut to a whole number: 19 * 16 /
    // 20 = 15.2 gives 15, and 20 * 25 / 10 gives 50. A first size of zero cannot divide, so the
    // configured 19 is returned.
    const Case cases[] = {
        {20, 16, 19, 15}, // 15.2 truncated
        {20, 20, 17, 17},
        {10, 25, 20, 50},
        {0, 16, 19, 19},  // no base size: the reader's size stands
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + "/" + std::to_string(c.collection));
        PageTestLibrary pages;
        // The library's first collection supplies the divisor, so it is set here and not on the
        // collection being asked about.
        pages.collection().getStylesInfo().setDefaultTextSize(c.first);
        ALSBookCollection& second = pages.library().addBookCollection("C02");
        second.getStylesInfo().setDefaultTextSize(c.collection);
        pages.config().setFontSize(c.configured);
        EXPECT_EQ(pages.writer().getCurrentFontSizeForBookCollection(second), c.expected);
    }
}

TEST(ALSDisplayWriterPage, fontSize_zeroDivisorStillWritesAPage) {
    PageTestLibrary pages;
    pages.collection().getStylesInfo().setDefaultTextSize(0);
    ALSBook& book = pages.addBook("TST", kTwoChapters);
    book.getStylesInfo().setUseDefaults(false);
    // Both the collection and the book now have a base size of zero, and the page must still come
    // out with the configured 17.
    book.getStylesInfo().setDefaultTextSize(0);
    const std::string page = pages.page(book, 1);
    EXPECT_TRUE(isWellFormedPage(page));
    EXPECT_NE(page.find("font-size: 17px;"), std::string::npos);
}

TEST(ALSDisplayWriterPage, chapterNumbers_bookFeatureOverridesConfiguration) {
    struct Case {
        const char* value;
        bool expected;
    };
    // "no" and "false" switch the numbers off. "YES", an unknown word and an empty value leave
    // them on, as does asking without a book.
    const Case cases[] = {{"no", false}, {"false", false}, {"YES", true}, {"maybe", true}, {"", true}};
    PageTestLibrary pages;
    ALSBook& book = pages.addBook("TST", kTwoChapters);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        book.getFeatures().setValue("show-chapter-numbers", c.value);
        EXPECT_EQ(pages.writer().isShowChapterNumbers(&book), c.expected);
        // The body written for the previous value is still cached and would be returned unchanged,
        // so it has to be flushed before the next one is examined.
        book.getChapter(2)->flushCachedHtml();
        // The chapter number is recognised by its class c-drop, which ties the answer of
        // isShowChapterNumbers to what the body really contains.
        EXPECT_EQ(pages.body(book, 2).find("c-drop") != std::string::npos, c.expected);
    }
    EXPECT_TRUE(pages.writer().isShowChapterNumbers(nullptr));
}

TEST(ALSDisplayWriterPage, rightToLeftPages_doNotDependOnWritingOrder) {
    PageTestLibrary rtlFirst;
    ALSBook& latin = rtlFirst.addBook("TST", kTwoChapters);
    ALSBook& hebrew = addRightToLeftBook(rtlFirst);
    // Writing the right-to-left page first is the telling order: if its mirrored rules were stored
    // in the shared configuration, the Latin page that follows would come out mirrored too. The
    // second library writes the same books the other way round for comparison.
    const std::string hebrewFirst = rtlFirst.page(hebrew, 1);
    const std::string latinSecond = rtlFirst.page(latin, 1);

    PageTestLibrary latinFirstPages;
    ALSBook& latin2 = latinFirstPages.addBook("TST", kTwoChapters);
    ALSBook& hebrew2 = addRightToLeftBook(latinFirstPages);
    const std::string latinFirst = latinFirstPages.page(latin2, 1);
    const std::string hebrewSecond = latinFirstPages.page(hebrew2, 1);

    EXPECT_EQ(hebrewFirst, hebrewSecond);
    EXPECT_EQ(latinFirst, latinSecond);
    EXPECT_NE(hebrewFirst.find(R"(<body class="single" dir="RTL" lang="he">)"), std::string::npos);
    EXPECT_NE(latinFirst.find(R"(<body class="single" dir="LTR">)"), std::string::npos);
    // The edition's own "body" rule is left as configured.
    EXPECT_EQ(rtlFirst.config().getStyles().getStyle("body")->getPropertyValue("direction"), "ltr");
}

TEST(ALSDisplayWriterPage, rightToLeftChapter_marksVerseNumbersAndMirrorsStyles) {
    PageTestLibrary pages;
    ALSBook& hebrew = addRightToLeftBook(pages);
    const std::string page = pages.page(hebrew, 1);
    EXPECT_TRUE(isWellFormedPage(page));
    // The verse bridge 4-5 gets right-to-left marks, U+200F, around its first number in the text
    // that is shown. The link below keeps the plain form V-4-5, since its address is matched and
    // not read.
    EXPECT_NE(page.find(R"(<span class="v">&#x200f;4&#x200f;-5</span>)"), std::string::npos);
    EXPECT_NE(page.find(R"(<a href="V-4-5" class="verse-link">)"), std::string::npos);
    EXPECT_NE(page.find("direction: RTL; font-size: 17px;"), std::string::npos);
    EXPECT_NE(page.find("font-family: Ezra SIL;"), std::string::npos);
    // "div.c" aligns left in the configured rules, right when mirrored.
    EXPECT_NE(page.find("div.c { text-align: right;"), std::string::npos);
}

TEST(ALSDisplayWriterPage, goldenBodies_ofRealChapters) {
    PageTestLibrary pages;
    ALSBook& philemon = pages.addBookFromFile("PHM", "PHM.usfm");
    ALSBook& psalm = pages.addBookFromFile("PS2", "PS2.usfm");
    ALSBook& hebrew = addRightToLeftBook(pages);
    vellumry::test::expectGoldenPage("PHM-1-body.html", pages.body(philemon, 1));
    // 151 is the chapter's number in the book and not its position.
    vellumry::test::expectGoldenPage("PS2-151-body.html", pages.body(psalm, 151));
    vellumry::test::expectGoldenPage("GEN-HEB-1-body.html", pages.body(hebrew, 1));
}

TEST(ALSDisplayWriterPage, goldenPage_withSmallStyleSheet) {
    PageTestLibrary pages;
    ALCStyles& styles = pages.config().getStyles();
    // Clearing the configured rules first leaves the golden page dependent on the three added
    // below, so a change to the other default styles does not alter the file. This has to happen
    // before the page is written.
    styles.clear();
    styles.addStyle("body", "font-family: font1; direction: ltr; font-size: 20px; color: TextColor;");
    styles.addStyle("div.p", "text-indent: 3%;");
    styles.addStyle("span.wj", "color: red;");
    ALSBook& book = pages.addBook("TST", R"(\id TST
\h Test
\mt1 Test Book
\c 1
\s1 The beginning
\p
\v 1 In the \wj beginning\wj*\f + \ft A note.\f* was the Word.
\v 2 He was.
)");
    const std::string page = pages.page(book, 1);
    EXPECT_TRUE(isWellFormedPage(page));
    vellumry::test::expectGoldenPage("TST-1-page.html", page);
}

TEST(ALSDisplayWriterPage, everyChapterOfTheFixtures_isWellFormed) {
    PageTestLibrary pages;
    const std::pair<const char*, const char*> books[] = {
        {"PHM", "PHM.usfm"}, {"PS2", "PS2.usfm"}, {"S3Y", "S3Y.usfm"}, {"GLO", "GLO.usfm"}, {"PSA", "PSA-1-4.usfm"},
    };
    // Counts the pages checked. If the fixtures were read without chapters, the loops would run
    // through and report success, and the limit at the end turns that into a failure.
    int written = 0;
    for (const auto& [code, file] : books) {
        ALSBook& book = pages.addBookFromFile(code, file);
        if (book.hasIntroduction()) {
            SCOPED_TRACE(std::string(code) + " introduction");
            EXPECT_TRUE(isWellFormedPage(pages.page(book, 0)));
            ++written;
        }
        // A book may consist of an introduction alone, so its chapters are asked for just when it
        // has some.
        if (!book.hasChapter()) {
            continue;
        }
        for (ALSChapter& chapter : book.getChapters()) {
            SCOPED_TRACE(std::string(code) + " " + std::to_string(chapter.getChapterNumber()));
            EXPECT_TRUE(isWellFormedPage(pages.page(book, chapter.getChapterNumber())));
            ++written;
        }
    }
    EXPECT_GT(written, 8);
}

TEST(ALSDisplayWriterPage, glossaryBook_registersEntriesOnceParsed) {
    PageTestLibrary pages;
    ALSBook& glossary = pages.addBookFromFile("GLO", "GLO.usfm");
    ASSERT_TRUE(glossary.isGlossary());
    ALSGlossary& entries = pages.collection().getGlossary();

    // Without a writer the call does nothing and leaves the glossary empty, which shows that the
    // entries below come from the second call.
    ALSFactoryCommon::parseGlossary(&pages.collection(), &glossary, nullptr);
    EXPECT_TRUE(entries.isEmpty());

    ALSFactoryCommon::parseGlossary(&pages.collection(), &glossary, &pages.writer());
    const std::size_t size = entries.size();
    EXPECT_GT(size, 50U);
    const ALSGlossaryEntry* abba = entries.getEntry("Abba");
    ASSERT_NE(abba, nullptr);
    // The entry consists of the paragraph with the headword and the list item behind it. The first
    // keeps its \k markers and its closing blank, so the content is stored as source text and not
    // as HTML.
    ASSERT_EQ(abba->getElements().size(), 2U);
    EXPECT_EQ(abba->getElements().get(0)->getMarker(), "m");
    EXPECT_EQ(abba->getElements().get(0)->getContent(), "\\k Abba\\k* ");
    EXPECT_EQ(abba->getElements().get(1)->getMarker(), "ili2");

    // Parsing again starts from an empty glossary.
    pages.writer().parseGlossary(&pages.collection(), &glossary);
    // The same size as before means that the second parse neither doubled entries nor lost some.
    EXPECT_EQ(entries.size(), size);

    // Writing the glossary's pages, again and again, adds no entry.
    for (int round = 0; round < 3; ++round) {
        for (ALSChapter& chapter : glossary.getChapters()) {
            pages.writer().getHtmlForChapter(&pages.collection(), &glossary, &chapter);
        }
    }
    EXPECT_EQ(entries.size(), size);
    EXPECT_EQ(entries.getEntry("Abba")->getElements().size(), 2U);
}

TEST(ALSDisplayWriterPage, glossaryEntry_dropsTrailingHeading) {
    PageTestLibrary pages;
    // The heading stands between the last paragraph of "grace" and the headword "love". It
    // introduces what follows, so it must not be the end of the entry before it.
    ALSBook& glossary = pages.addBook("GLO", R"(\id GLO
\c 1
\p \k grace\k* first
\p second
\p third
\s Next part
\p \k love\k* text
)");
    glossary.setBookType(ALSBookType::GLOSSARY);
    pages.writer().parseGlossary(&pages.collection(), &glossary);
    const ALSGlossaryEntry* grace = pages.collection().getGlossary().getEntry("grace");
    ASSERT_NE(grace, nullptr);
    // Four paragraphs stand between the two headwords' starts, counting the one that holds
    // "grace". Without the heading three remain, and the last of them is "third".
    ASSERT_EQ(grace->getElements().size(), 3U);
    EXPECT_EQ(grace->getElements().get(2)->getContent(), "third");
}

TEST(ALSDisplayWriterPage, htmlContentChapter_getsStylesAndScriptsBeforeHeadEnd) {
    PageTestLibrary pages;
    ALSBook& book = pages.addBook("TST", kTwoChapters);
    ALSChapter& chapter = *book.getChapter(2);
    // The "$1" in the title would be taken for a group reference if the head were put together by
    // a regular expression replacement. It has to reach the page as it is.
    chapter.setContentHtml("<html><head><title>$1</title></head><body>Story</body></html>");
    const std::string page = pages.page(book, 2);
    // The policy names the head script the writer puts in.
    const std::size_t scriptStart = page.find("<script type=\"text/javascript\">");
    ALCBaseWriter::ScriptSources scripts;
    // The policy depends on the exact text of the script, so the script is cut out of the finished
    // page and the expected policy is computed from it. The cut ends at the head's end tag, which
    // works because the script is the last thing in the head.
    scripts.addScriptElement(std::string_view(page).substr(scriptStart, page.find("</head>") - scriptStart));
    EXPECT_TRUE(page.starts_with("<html><head><meta http-equiv=\"Content-Security-Policy\" content=\"" +
                                 ALCBaseWriter::contentSecurityPolicy(scripts) + "\" />\n<title>$1</title><style>\n"));
    EXPECT_NE(page.find("</style>\n\n<script type=\"text/javascript\">\n\nfunction fade("), std::string::npos);
    EXPECT_TRUE(page.ends_with("}\n\n</script>\n</head><body>Story</body></html>"));
    // A chapter with its own HTML is not kept as a cached body, so its page is put together again
    // at the next call.
    EXPECT_FALSE(chapter.hasBodyHtml());
    EXPECT_EQ(count(page, "</head>"), 1U);
}

TEST(ALSDisplayWriterPage, htmlContentChapter_loadsNothingFromOutsideTheAssets) {
    PageTestLibrary pages;
    ALSBook& book = pages.addBook("TST", kTwoChapters);
    // The script and the image would be fetched as soon as the page opens, and the image's path
    // climbs out of the assets, so both addresses must go. The link loads nothing until the reader
    // follows it, and it stays unchanged.
    book.getChapter(2)->setContentHtml(
        "<html><head><script src=\"https://x.example/t.js\"></script></head>"
        "<body><img src=\"../../secret.png\"><a href=\"https://x.example/more\">more</a></body></html>");
    const std::string page = pages.page(book, 2);
    EXPECT_EQ(page.find("x.example/t.js"), std::string::npos);
    EXPECT_EQ(page.find("secret.png"), std::string::npos);
    EXPECT_NE(page.find("<a href=\"https://x.example/more\">more</a>"), std::string::npos);
}

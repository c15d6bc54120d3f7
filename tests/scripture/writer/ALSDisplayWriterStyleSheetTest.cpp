#include "scripture/writer/ALSDisplayWriter.h"

#include "PageTestLibrary.h"
#include "common/config/ALCFeatures.h"
#include "common/config/font/ALCFont.h"
#include "common/config/font/ALCFonts.h"
#include "common/config/style/ALCStyle.h"
#include "common/config/style/ALCStyles.h"
#include "common/config/style/StyleAllowList.h"
#include "scripture/config/ALSConfig.h"

#include <string>

#include <gtest/gtest.h>

using vellumry::test::PageTestLibrary;

namespace {

// The configuration's rules reduced to a few, so that lines can be compared whole.
void useSmallStyleList(ALSConfig& config) {
    ALCStyles& styles = config.getStyles();
    styles.clear();
    styles.addStyle("body", "font-family: font1; direction: ltr; font-size: 20px;");
    styles.addStyle("div.p", "text-align: left; padding-left: 3%;");
    styles.addStyle("span.wj", "color: red;");
    styles.addStyle("highlighting", "background-color: yellow;");
    styles.addStyle("div.selected", "border-bottom: 1px dotted;");
    styles.addStyle("ui.bar", "", "color: blue;", ALCStyle::SC_UI);
}

std::string sheet(PageTestLibrary& pages, const ALSBook* book = nullptr) {
    return pages.writer().getStylesheetCss(&pages.collection(), book, "");
}

bool hasLine(const std::string& css, std::string_view line) {
    return ("\n" + css).find("\n" + std::string(line) + "\n") != std::string::npos;
}

} // namespace

TEST(ALSDisplayWriterStyleSheet, appSheet_writesRulesThenFixedLines) {
    PageTestLibrary pages;
    useSmallStyleList(pages.config());
    const std::string css = sheet(pages);
    // An edition without fonts still gets the empty line of its font faces;
    // the cells of any table column come before the edition's rules, which
    // win over them.
    EXPECT_EQ(css, "\n"
                   "td[class^=\"th\"] { font-style: italic; }\n"
                   "td[class^=\"thc\"], td[class^=\"tcc\"] { text-align: center; }\n"
                   "td[class^=\"thr\"], td[class^=\"tcr\"] { text-align: end; }\n"
                   "body { font-family: font1; direction: LTR; font-size: 17px; }\n"
                   "div.p { text-align: left; padding-left: 3%; }\n"
                   "span.wj { color: red; }\n"
                   "highlighting { background-color: yellow; }\n"
                   "div.selected { border-bottom: 1px dotted; }\n"
                   "img { max-width: 100%; }\n"
                   ".txs { display: inline; }\n"
                   "span.image-block, span.image-block > span.caption { display: block; text-align: center; }\n"
                   "* { -webkit-tap-highlight-color: rgba(0, 0, 0, 0); }\n"
                   ".icon-launch { height: 40px; width: 28px; margin-left: 2px; margin-right: 2px; }\n"
                   ".float-left { float: left; overflow:hidden; }\n"
                   ".float-right { float: right; overflow:hidden; }\n"
                   ".video-container { position:relative; padding-bottom:56.25%; padding-top:30px; height:0; "
                   "overflow:hidden; }\n"
                   ".video-container iframe { position:absolute; top:0; left:0; width:100%; height:100%; }\n" +
                       vellumry::css::linkContentRules("17px", true) + "\n");
}

TEST(ALSDisplayWriterStyleSheet, featuresAndExportType_removeRules) {
    PageTestLibrary pages;
    useSmallStyleList(pages.config());
    pages.config().getFeatures().setValue("show-red-letters", "false");
    pages.config().getFeatures().setValue("audio-highlight-phrase", "false");
    pages.resetWriter();
    const std::string css = sheet(pages);
    EXPECT_EQ(css.find("span.wj"), std::string::npos);
    EXPECT_EQ(css.find("highlighting"), std::string::npos);
    EXPECT_TRUE(hasLine(css, "div.selected { border-bottom: 1px dotted; }"));

    ALSDisplayWriter epub(pages.library(), ALCExportType::EPUB);
    const std::string epubCss = epub.getStylesheetCss(&pages.collection(), nullptr, "");
    EXPECT_TRUE(hasLine(epubCss, "body { font-family: font1;  }"));
    // E-books allow no direction and no bidirectional override in a style sheet.
    EXPECT_EQ(epubCss.find("direction"), std::string::npos);
    EXPECT_EQ(epubCss.find("unicode-bidi"), std::string::npos);
    EXPECT_EQ(epubCss.find("div.selected"), std::string::npos);
    EXPECT_TRUE(hasLine(epubCss, ".-epub-media-overlay-active { background-color: #FFFF99; }"));
    // An e-book's links are at the reading system's own text size.
    EXPECT_NE(epubCss.find(vellumry::css::linkContentRules("medium", false)), std::string::npos);
}

TEST(ALSDisplayWriterStyleSheet, rightToLeftCollection_mirrorsACopyOfTheRules) {
    PageTestLibrary pages;
    useSmallStyleList(pages.config());
    pages.collection().getStylesInfo().setTextDirection(ALCTextDirection::RIGHT_TO_LEFT);
    pages.collection().getStylesInfo().setTextFontFamily("Scheherazade");
    const std::string css = sheet(pages);
    EXPECT_TRUE(hasLine(css, "body { font-family: Scheherazade; direction: RTL; font-size: 17px; }"));
    EXPECT_TRUE(hasLine(css, "div.p { text-align: right; padding-right: 3%; }"));
    const ALCStyle* configured = pages.config().getStyles().getStyle("div.p");
    EXPECT_EQ(configured->getPropertyValue("text-align"), "left");
    EXPECT_EQ(pages.config().getStyles().getStyle("body")->getPropertyValue("font-size"), "20px");
}

TEST(ALSDisplayWriterStyleSheet, collectionAndBookStyles_overrideInThatOrder) {
    PageTestLibrary pages;
    useSmallStyleList(pages.config());
    pages.collection().getStylesInfo().getStyles().addStyle("div.p", "text-align: justify; color: green;");
    ALSBook& book = pages.addBook("TST", "\\id TST\n\\c 1\n\\p\n\\v 1 x\n");
    book.getStylesInfo().getStyles().addStyle("div.p", "color: blue;");
    EXPECT_TRUE(hasLine(sheet(pages, &book), "div.p { text-align: justify; padding-left: 3%; color: green; }"));

    book.getStylesInfo().setUseDefaults(false);
    book.getStylesInfo().setDefaultTextSize(30);
    const std::string css = sheet(pages, &book);
    EXPECT_TRUE(hasLine(css, "div.p { text-align: justify; padding-left: 3%; color: blue; }"));
    EXPECT_TRUE(hasLine(css, "body { font-family: font1; direction: LTR; font-size: 25px; }"));
    // Links are drawn at the size of the page's text, within the program's bounds.
    EXPECT_NE(css.find(vellumry::css::linkContentRules("25px", true)), std::string::npos);
    book.getStylesInfo().setDefaultTextSize(300);
    EXPECT_NE(sheet(pages, &book).find(vellumry::css::linkContentRules("64px", true)), std::string::npos);
}

TEST(ALSDisplayWriterStyleSheet, smartFont_addsLanguageToRulesOfItsFamily) {
    PageTestLibrary pages;
    useSmallStyleList(pages.config());
    pages.config().getStyles().addStyle("span.k", "font-family: Padauk;");
    pages.config().getFonts().add("Padauk").addOrModifyDeclaration("font-language", "KSW");
    const std::string css = sheet(pages);
    EXPECT_TRUE(hasLine(css, "span.k { font-family: Padauk; font-language-override: KSW; }"));
    EXPECT_FALSE(pages.config().getStyles().getStyle("span.k")->hasProperty("font-language-override"));
}

TEST(ALSDisplayWriterStyleSheet, verseByVerse_sizesFurtherCollectionsRelatively) {
    PageTestLibrary pages;
    useSmallStyleList(pages.config());
    pages.collection().getStylesInfo().setDefaultTextSize(20);
    ALSBookCollection& second = pages.library().addBookCollection("C02");
    second.getStylesInfo().setDefaultTextSize(18);
    second.getStylesInfo().setTextFontFamily("Charis");
    ALSBookCollection& third = pages.library().addBookCollection("C03");
    third.getStylesInfo().setDefaultTextSize(25);
    third.getStylesInfo().setTextDirection(ALCTextDirection::RIGHT_TO_LEFT);
    pages.config().setLayoutMode(ALSLayoutMode::VERSE_BY_VERSE);
    pages.library().getCurrentBookCollections() = {&pages.collection(), &second, &third};

    const std::string css = sheet(pages);
    EXPECT_TRUE(hasLine(css, "div.verse-by-verse-1 { font-family: Charis; font-size: 90%; direction: LTR; }"));
    EXPECT_TRUE(hasLine(css, "div.verse-by-verse-2 { font-size: 125%; direction: RTL; }"));
    EXPECT_FALSE(pages.config().getStyles().hasStyle("div.verse-by-verse-1"));
}

namespace {

// The style sheet inside the page's style element.
std::string styleElementOf(const std::string& page) {
    return vellumry::test::between(page, "<style", "</style>");
}

// The sheet a writer made now builds for the book, to compare a kept one with.
std::string freshSheet(PageTestLibrary& pages, const ALSBook& book) {
    ALSDisplayWriter fresh(pages.library(), ALCExportType::APP);
    return fresh.getStylesheetCss(&pages.collection(), &book, pages.writer().getFontDir());
}

constexpr std::string_view kThreeChapters = "\\id TST\n\\c 1\n\\p\n\\v 1 One.\n\\c 2\n\\p\n\\v 1 Two.\n"
                                            "\\c 3\n\\p\n\\v 1 Three.\n";

} // namespace

TEST(ALSDisplayWriterStyleSheet, pageSheet_isBuiltOncePerBookUntilWhatItReadsChanges) {
    struct Change {
        const char* what;
        void (*apply)(PageTestLibrary&, ALSBook&);
        const char* shows;
    };
    const Change changes[] = {
        {"a rule of the configuration",
         [](PageTestLibrary& pages, ALSBook&) {
             pages.config().getStyles().getStyle("div.p")->addOrModifyDeclaration("color", "green");
         },
         "div.p { text-align: left; padding-left: 3%; color: green; }"},
        {"a new rule of the configuration",
         [](PageTestLibrary& pages, ALSBook&) { pages.config().getStyles().addStyle("div.q", "color: teal;"); },
         "div.q { color: teal; }"},
        {"the text size", [](PageTestLibrary& pages, ALSBook&) { pages.config().setFontSize(30); }, "font-size: 30px"},
        {"a rule of the collection",
         [](PageTestLibrary& pages, ALSBook&) {
             pages.collection().getStylesInfo().getStyles().addStyle("div.p", "color: purple;");
         },
         "color: purple;"},
        {"the book's own rules",
         [](PageTestLibrary&, ALSBook& book) {
             book.getStylesInfo().setUseDefaults(false);
             book.getStylesInfo().getStyles().addStyle("div.p", "color: navy;");
         },
         "color: navy;"},
        {"the book's direction",
         [](PageTestLibrary&, ALSBook& book) {
             book.getStylesInfo().setTextDirection(ALCTextDirection::RIGHT_TO_LEFT);
         },
         "direction: RTL"},
        {"the book's font",
         [](PageTestLibrary&, ALSBook& book) { book.getStylesInfo().setTextFontFamily("Charis SIL"); },
         "font-family: Charis SIL"},
        {"a colour by name",
         [](PageTestLibrary& pages, ALSBook&) {
             pages.config().getStyles().getStyle("span.wj")->addOrModifyDeclaration("color", "TextColor");
         },
         "span.wj { color: #000000; }"},
        {"the colour theme", [](PageTestLibrary& pages, ALSBook&) { pages.config().setCurrentColorTheme("Dark"); },
         "span.wj { color: #E0E0E0; }"},
        {"a feature the sheet reads",
         [](PageTestLibrary& pages, ALSBook&) {
             pages.config().getFeatures().setValue("audio-highlight-phrase", "false");
         },
         "div.selected"},
    };

    PageTestLibrary pages;
    useSmallStyleList(pages.config());
    ALSBook& book = pages.addBook("TST", kThreeChapters);
    const std::string first = styleElementOf(pages.page(book, 1));
    EXPECT_EQ(styleElementOf(pages.page(book, 2)), first);
    EXPECT_EQ(pages.writer().getStyleSheetsBuilt(), 1U);
    EXPECT_NE(first.find(freshSheet(pages, book)), std::string::npos);

    std::size_t built = pages.writer().getStyleSheetsBuilt();
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply(pages, book);
        const std::string sheetOfPage = styleElementOf(pages.page(book, 3));
        EXPECT_EQ(pages.writer().getStyleSheetsBuilt(), ++built);
        EXPECT_NE(sheetOfPage.find(freshSheet(pages, book)), std::string::npos);
        EXPECT_NE(sheetOfPage.find(change.shows), std::string::npos) << sheetOfPage;
        // Unchanged again: the kept sheet serves the next page.
        EXPECT_EQ(styleElementOf(pages.page(book, 1)), sheetOfPage);
        EXPECT_EQ(pages.writer().getStyleSheetsBuilt(), built);
    }
    EXPECT_EQ(styleElementOf(pages.page(book, 1)).find("highlighting"), std::string::npos);
}

TEST(ALSDisplayWriterStyleSheet, pageSheet_isKeptPerBookAndNotSharedBetweenBooksOfOtherStyles) {
    PageTestLibrary pages;
    useSmallStyleList(pages.config());
    ALSBook& plain = pages.addBook("TST", kThreeChapters);
    ALSBook& own = pages.addBook("TSU", kThreeChapters);
    own.getStylesInfo().setUseDefaults(false);
    own.getStylesInfo().getStyles().addStyle("div.p", "color: olive;");

    const std::string plainSheet = styleElementOf(pages.page(plain, 1));
    const std::string ownSheet = styleElementOf(pages.page(own, 1));
    EXPECT_EQ(plainSheet.find("olive"), std::string::npos);
    EXPECT_NE(ownSheet.find("color: olive;"), std::string::npos);
    EXPECT_EQ(styleElementOf(pages.page(plain, 2)), plainSheet);
    EXPECT_EQ(styleElementOf(pages.page(own, 2)), ownSheet);
    EXPECT_EQ(pages.writer().getStyleSheetsBuilt(), 2U);

    // Another writer, made without the words of Jesus in red, gets its own
    // sheet, and this writer's pages keep theirs.
    pages.config().getFeatures().setValue("show-red-letters", "false");
    ALSDisplayWriter other(pages.library(), ALCExportType::APP);
    const std::string otherPage = other.getHtmlForChapter(&pages.collection(), &plain, plain.getChapter(1));
    EXPECT_EQ(styleElementOf(otherPage).find("span.wj"), std::string::npos);
    EXPECT_NE(plainSheet.find("span.wj"), std::string::npos);
    EXPECT_EQ(styleElementOf(pages.page(plain, 3)), plainSheet);
}

TEST(ALSDisplayWriterStyleSheet, pageSheet_isBuiltOnceForBooksThatReadTheSameStyles) {
    PageTestLibrary pages;
    useSmallStyleList(pages.config());
    ALSBook& first = pages.addBook("TST", kThreeChapters);
    ALSBook& second = pages.addBook("TSU", kThreeChapters);
    // Own rules changed the same number of times, to different ends.
    ALSBook& olive = pages.addBook("TSV", kThreeChapters);
    ALSBook& teal = pages.addBook("TSW", kThreeChapters);
    olive.getStylesInfo().setUseDefaults(false);
    olive.getStylesInfo().getStyles().addStyle("div.p", "color: olive;");
    teal.getStylesInfo().setUseDefaults(false);
    teal.getStylesInfo().getStyles().addStyle("div.p", "color: teal;");

    const std::string firstSheet = styleElementOf(pages.page(first, 1));
    EXPECT_EQ(styleElementOf(pages.page(second, 1)), firstSheet);
    EXPECT_EQ(pages.writer().getStyleSheetsBuilt(), 1U);
    const std::string oliveSheet = styleElementOf(pages.page(olive, 1));
    const std::string tealSheet = styleElementOf(pages.page(teal, 1));
    EXPECT_NE(oliveSheet.find("color: olive;"), std::string::npos);
    EXPECT_EQ(oliveSheet.find("teal"), std::string::npos);
    EXPECT_NE(tealSheet.find("color: teal;"), std::string::npos);
    EXPECT_EQ(tealSheet.find("olive"), std::string::npos);
    EXPECT_EQ(pages.writer().getStyleSheetsBuilt(), 3U);

    // A change that every book reads: the first book's page builds the new
    // sheet, the second's takes it, and each shows the change.
    pages.collection().getStylesInfo().getStyles().addStyle("div.p", "color: purple;");
    const std::string changed = styleElementOf(pages.page(first, 2));
    EXPECT_NE(changed.find("color: purple;"), std::string::npos);
    EXPECT_EQ(styleElementOf(pages.page(second, 2)), changed);
    EXPECT_EQ(pages.writer().getStyleSheetsBuilt(), 4U);
    EXPECT_NE(changed.find(freshSheet(pages, second)), std::string::npos);
}

TEST(ALSDisplayWriterStyleSheet, pageSheet_ofABookDroppedBeforeTheNextIsRead_servesTheNext) {
    // As a book's pages are written and the book dropped before the next
    // book is read (the command line, a made-ahead page of another book).
    PageTestLibrary pages;
    useSmallStyleList(pages.config());
    ALSBook& first = pages.addBook("TST", kThreeChapters);
    const std::string firstSheet = styleElementOf(pages.page(first, 1));
    pages.collection().removeBook(&first);
    ALSBook& second = pages.addBook("TSU", kThreeChapters);
    EXPECT_EQ(styleElementOf(pages.page(second, 1)), firstSheet);
    EXPECT_EQ(pages.writer().getStyleSheetsBuilt(), 1U);

    // A book with rules of its own never takes the sheet of another, and a
    // sheet of its own rules is not kept for a later book.
    ALSBook& olive = pages.addBook("TSV", kThreeChapters);
    olive.getStylesInfo().setUseDefaults(false);
    olive.getStylesInfo().getStyles().addStyle("div.p", "color: olive;");
    EXPECT_NE(styleElementOf(pages.page(olive, 1)).find("color: olive;"), std::string::npos);
    pages.collection().removeBook(&olive);
    pages.collection().removeBook(&second);
    ALSBook& teal = pages.addBook("TSW", kThreeChapters);
    teal.getStylesInfo().setUseDefaults(false);
    teal.getStylesInfo().getStyles().addStyle("div.p", "color: teal;");
    const std::string tealSheet = styleElementOf(pages.page(teal, 1));
    EXPECT_NE(tealSheet.find("color: teal;"), std::string::npos);
    EXPECT_EQ(tealSheet.find("olive"), std::string::npos);
    EXPECT_EQ(pages.writer().getStyleSheetsBuilt(), 3U);
}

TEST(ALSDisplayWriterStyleSheet, linksTakeTheProgramsColoursOfTheThemeAndAnEbookTheFirstThemes) {
    PageTestLibrary pages;
    useSmallStyleList(pages.config());
    pages.config().getStyles().addStyle("a.web-link", "color: transparent; background-color: #f0f0f0;");
    for (const char* theme : {"Normal", "Sepia", "Dark", "Edition's own"}) {
        SCOPED_TRACE(theme);
        pages.config().setCurrentColorTheme(theme);
        pages.resetWriter();
        const vellumry::css::LinkPaint paint = vellumry::css::drawnLinkPaint(theme);
        EXPECT_NE(sheet(pages).find(vellumry::css::linkContentRules("17px", true, paint)), std::string::npos);
        ALSDisplayWriter epub(pages.library(), ALCExportType::EPUB);
        EXPECT_NE(epub.getStylesheetCss(&pages.collection(), nullptr, "")
                      .find(vellumry::css::linkContentRules("medium", false, vellumry::css::drawnLinkPaint("Normal"))),
                  std::string::npos);
    }
    EXPECT_EQ(std::string(vellumry::css::drawnLinkPaint("Edition's own").text),
              std::string(vellumry::css::drawnLinkPaint("Normal").text));
    EXPECT_NE(std::string(vellumry::css::drawnLinkPaint("Dark").background),
              std::string(vellumry::css::drawnLinkPaint("Normal").background));
}

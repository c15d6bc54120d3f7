/*
 * Checks the strings and lists that ALSAnnotationsDisplayWriter gives back: the HTML list page,
 * the note popup, plain sharing texts, filtered and sorted lists, and verse words taken from a
 * chapter. The fixture pins time, zone and locale, then builds a small library in memory that the
 * writers work on. Page tests add annotations to a list, ask the writer for the page and search it
 * for exact fragments. An annotation's position in that list becomes its number in block ids, menu
 * ids and links, so the order of adding decides which fragments to expect.
 */
#include "scripture/annotations/ALSAnnotationsDisplayWriter.h"

#include "common/ALCAppConfig.h"
#include "common/config/style/ALCStyles.h"
#include "common/utils/Device.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSFactoryCommon.h"
#include "scripture/library/ALSSelectedTextItems.h"
#include "scripture/library/ALSVerseRange.h"
#include "support/HtmlStructure.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace std::chrono;
using Date = ALSAnnotations::Date;
using vellumry::device::Override;

namespace {

// 2018-03-05 14:07:09 UTC.
constexpr int64_t kMarchSecond = 1520258829;

Date at(int64_t seconds) {
    return Date(std::chrono::seconds(seconds));
}

// The match is exact, spaces and line breaks included, so one long part also shows that its
// elements follow each other with nothing in between.
bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A library whose collection "C01" holds Genesis and John, with the
// interface strings installed, in UTC and United States English.
class AnnotationPages : public ::testing::Test {
protected:
    AnnotationPages() : mClock(pinned()) {
        ALSBookCollection& collection = library.addBookCollection("C01");
        collection.addBook("GEN").setName("Genesis");
        collection.addBook("JHN").setName("John");
        ALCStyles& styles = library.getConfig().getStyles();
        styles.clear();
        styles.addStyle("div.hlp2", "background-color:yellow;");
        styles.addStyle("ui.dialog", "color:red;");
        ALSFactoryCommon::setMappings(library);
    }

    // The current time is 30 days after kMarchSecond, 2018-04-04 14:07:09 UTC, so an expected "05
    // Mar 2018" can come only from the annotation's own date. The zone is fixed because the
    // printed day depends on it.
    static Override::Values pinned() {
        Override::Values values;
        values.now = time_point_cast<vellumry::device::Clock::duration>(at(kMarchSecond + 86400 * 30));
        values.timeZoneId = "UTC";
        values.localeId = "en_US";
        return values;
    }

    // One string sets both the reference and the section id, its verse range, so the two agree. A
    // null text becomes nullopt, because building a std::string from a null pointer is undefined
    // behaviour.
    static std::shared_ptr<ALSAnnotation> make(ALSAnnotationType type, const char* reference, const char* text,
                                               std::optional<Date> date = std::nullopt) {
        auto annotation = std::make_shared<ALSAnnotation>(type);
        annotation->setReference(ALSReference(reference));
        annotation->setSectionId(ALSReference(reference).getVerseRange());
        annotation->setText(text != nullptr ? std::optional<std::string>(text) : std::nullopt);
        annotation->setDateModified(date);
        return annotation;
    }

    // Must stay declared before library: members are built in this order and destroyed in reverse,
    // so the pinned values hold for the library's whole life.
    Override mClock;
    ALSAppLibrary library{""};
};

} // namespace

TEST_F(AnnotationPages, listPage_writesABlockWithMenuAndLinksPerAnnotation) {
    ALSAnnotations annotations;
    auto highlight = make(ALSAnnotationType::HIGHLIGHT, "C01|GEN.1.1", "In the beginning", at(kMarchSecond));
    // Colour "2" has to come out as the class hlp2, the one that the fixture's yellow background
    // style is written for.
    highlight->setColor("2");
    annotations.add(highlight);
    auto bookmark = make(ALSAnnotationType::BOOKMARK, "C01|JHN.3.16", nullptr);
    bookmark->setTitle("Loved");
    annotations.add(bookmark);
    annotations.add(make(ALSAnnotationType::NOTE, "C01|JHN.1.1", "first"));
    annotations.add(make(ALSAnnotationType::NOTE, "C01|JHN.1.2", "fourth"));

    ALSAnnotationsDisplayWriter writer(library);
    const std::string page = writer.getHtmlForAnnotations(annotations);
    EXPECT_TRUE(vellumry::test::isWellFormedPage(page));
    EXPECT_TRUE(contains(page, "</head>\n<body class=\"annotations\">\n<div id=\"0\""));
    EXPECT_TRUE(contains(page, "div.hlp2 { background-color: yellow; }\n"));
    EXPECT_FALSE(contains(page, "ui.dialog"));
    EXPECT_TRUE(contains(page, ".annotation-item-content-block { overflow:hidden; margin-left: 4px; "
                               "margin-right: 4px; }"));
    EXPECT_TRUE(contains(page, "div.annotation-item-title-bcC01 {"));
    EXPECT_TRUE(contains(page, ".dropdown { float: right; position: relative; display: inline-block; }"));

    // Block 0 in full. A highlight has a colour box where the bookmark and the notes have an icon,
    // and its menu offers no Edit, which belongs to notes. The classes go from plain to collection
    // to book. The heading uses the book's name, not its id GEN, and sets the figures 1:1 in a
    // span of their own. kMarchSecond read in UTC gives 05 Mar 2018.
    EXPECT_TRUE(contains(page, "<div id=\"0\" class=\"annotation-item-block\">\n"
                               "<div class=\"annotation-item-color hlp2 annotation-float-left\">\n"
                               "</div>\n"
                               "<div class=\"annotation-item-menu annotation-float-right\">\n"
                               "<span class=\"dropbtn\">"
                               "<img class=\"dropbtn-image\" "
                               "src=\"ic_dots_vertical_24_black.png\" /></span>\n"
                               "<div id=\"menu-0\" class=\"dropdown-content\">\n"
                               "  <a href=\"I-0\">View</a>\n"
                               "  <a href=\"S-0\">Share</a>\n"
                               "  <a href=\"D-0\">Delete</a>\n"
                               "</div>\n"
                               "</div>\n"
                               "<div class=\"annotation-item-content-block\">\n"
                               "<div class=\"annotation-item-reference annotation-item-reference-bcC01 "
                               "annotation-item-reference-bcC01-bkGEN\">\n"
                               "Genesis <span class=\"list-number\">1:1</span>\n"
                               "</div>\n"
                               "<div class=\"annotation-item-text annotation-item-text-bcC01 "
                               "annotation-item-text-bcC01-bkGEN\">\n"
                               "In the beginning\n"
                               "</div>\n"
                               "</div>\n"
                               "<div class=\"annotation-item-date annotation-align-right\">\n"
                               "05 Mar 2018\n"
                               "</div>\n"
                               "</div>\n"))
        << page;
    EXPECT_TRUE(contains(page, "<div class=\"annotation-item-icon annotation-float-left\">\n"
                               "<span><img src=\"ic_bookmark_24_red.png\" /></span>\n"));
    EXPECT_TRUE(contains(page, "<span><img src=\"ic_note_24_black.png\" /></span>"));
    EXPECT_TRUE(contains(page, ">\nLoved\n</div>"));
    // The fourth annotation, a note.
    for (const char* part : {"<div id=\"3\" class=\"annotation-item-block\">", "<div id=\"menu-3\"", "href=\"I-3\"",
                             "href=\"E-3\">Edit<", "href=\"S-3\"", "href=\"D-3\""}) {
        EXPECT_TRUE(contains(page, part)) << part;
    }
    EXPECT_FALSE(contains(page, "href=\"E-0\""));
    EXPECT_FALSE(contains(page, "href=\"E-1\""));
    EXPECT_TRUE(page.ends_with("</script>\n</body>\n</html>\n"));
    // A menu button runs no handler of its own: the page's script opens the
    // menu of the block it is in.
    EXPECT_FALSE(contains(page, "onclick="));
    EXPECT_TRUE(contains(page, "menuButtons[b].addEventListener('click', onClickMenuButton, false);"));
}

// Escaping has to come before the replacements. The other way round, the break elements and
// no-break spaces that the writer itself puts in would be escaped too and show up as text.
TEST_F(AnnotationPages, listPage_escapesWhatTheReaderTypedThenKeepsTildesAndLineBreaks) {
    ALSAnnotations annotations;
    // A tilde becomes a no-break space, while a lone line feed and a CR LF pair each become a
    // single break, so c and d are one line apart, not two.
    annotations.add(make(ALSAnnotationType::NOTE, "C01|GEN.1.1", "a~b\nc\r\nd"));
    // The typed entity has its ampersand escaped again, so the page shows the five characters
    // typed and not a bare ampersand.
    annotations.add(make(ALSAnnotationType::NOTE, "C01|GEN.1.2", "<img src=x onerror=alert(1)> &amp; \"q\""));
    // A title is typed by the reader as well and needs the same escaping as a text; left raw, this
    // one would close its div and start a script.
    auto bookmark = make(ALSAnnotationType::BOOKMARK, "C01|GEN.1.3", nullptr);
    bookmark->setTitle("</div><script>alert(1)</script>");
    annotations.add(bookmark);

    ALSAnnotationsDisplayWriter writer(library);
    const std::string page = writer.getHtmlForAnnotations(annotations);
    EXPECT_TRUE(vellumry::test::isWellFormedPage(page));
    EXPECT_TRUE(contains(page, "\na&nbsp;b<br/>c<br/>d\n"));
    // The figures the reader typed are drawn in the program's font too.
    EXPECT_TRUE(contains(page, "\n&lt;img src=x onerror=alert(<span class=\"list-number\">1</span>)&gt; &amp;amp; "
                               "&quot;q&quot;\n"));
    EXPECT_TRUE(contains(page, "\n&lt;/div&gt;&lt;script&gt;alert(<span class=\"list-number\">1</span>)&lt;/"
                               "script&gt;\n"));
    EXPECT_FALSE(contains(page, "<img src=x"));
}

TEST_F(AnnotationPages, annotationOfNoTypeOrPlace_getsABlockWithoutIconOrReference) {
    ALSAnnotations annotations;
    auto bare = std::make_shared<ALSAnnotation>(ALSAnnotationType::NONE);
    bare->setText("loose");
    annotations.add(bare);
    annotations.add(make(ALSAnnotationType::NOTE, "C09|GEN.1.1", "unknown collection"));

    ALSAnnotationsDisplayWriter writer(library);
    const std::string page = writer.getHtmlForAnnotations(annotations);
    EXPECT_TRUE(vellumry::test::isWellFormedPage(page));
    // The menu directly follows the opening of the block: for type NONE there is neither a colour
    // box nor an icon before it.
    EXPECT_TRUE(contains(page, "<div id=\"0\" class=\"annotation-item-block\">\n"
                               "<div class=\"annotation-item-menu annotation-float-right\">\n"));
    // The text opens the content block and three closing tags follow it, which shows that there is
    // no reference before it and no date after it.
    EXPECT_TRUE(contains(page, "<div class=\"annotation-item-content-block\">\n"
                               "<div class=\"annotation-item-text\">\nloose\n</div>\n</div>\n</div>\n"));
    // A collection the edition lacks names no class, nor does its book.
    EXPECT_TRUE(contains(page, "<div class=\"annotation-item-text\">\n"
                               "unknown collection\n"));
    EXPECT_FALSE(contains(page, "bcC09"));
    EXPECT_FALSE(contains(page, "bkGEN"));
}

TEST_F(AnnotationPages, emptyList_givesABodyWithOnlyTheScript) {
    ALSAnnotationsDisplayWriter writer(library);
    const std::string page = writer.getHtmlForAnnotations(ALSAnnotations());
    EXPECT_TRUE(vellumry::test::isWellFormedPage(page));
    EXPECT_TRUE(contains(page, "<body class=\"annotations\">\n<script>\n"));
}

// An empty list is enough, since the script is written even without blocks. Its click handler
// climbs from the clicked node to the nearest one with an id and goes to "I-" plus that id. A
// click on the text inside block 3 thus leads to I-3, the target of that block's View link.
TEST_F(AnnotationPages, script_opensAndClosesMenusAndHidesDeletedBlocks) {
    ALSAnnotationsDisplayWriter writer(library);
    const std::string page = writer.getHtmlForAnnotations(ALSAnnotations());
    for (const char* part : {"    while (target.id == '') { target = target.parentNode; }\n"
                             "    window.location.href = 'I-' + target.id;\n",
                             "els = document.getElementsByTagName('div');",
                             "        els[i].addEventListener('click', onClickItem, false);",
                             "function onShowDropdownMenu(id) {", "window.onclick = function(event) {",
                             "function closeDropdownMenus() {", "function hideAnnotation(id) {",
                             ".hidden { display: none; }", ".show { display: block; }"}) {
        EXPECT_TRUE(contains(page, part)) << part;
    }
}

TEST_F(AnnotationPages, rightToLeftLayoutAndDarkTheme_changeSidesAndIcons) {
    library.getConfig().getRuntimeValues().putInteger(ALCAppConfig::RUNTIME_LAYOUT_DIRECTION, 1);
    library.getConfig().setCurrentColorTheme("Dark");
    ALSAnnotations annotations;
    annotations.add(make(ALSAnnotationType::NOTE, "C01|GEN.1.1", "n", at(kMarchSecond)));

    ALSAnnotationsDisplayWriter writer(library);
    const std::string page = writer.getHtmlForAnnotations(annotations);
    // Whatever sits on a side swaps it: the icon goes right, the menu and the date go left. The
    // dark theme takes the white icon files instead of the black ones.
    for (const char* part : {"<div class=\"annotation-item-icon annotation-float-right\">",
                             "<div class=\"annotation-item-menu annotation-float-left\">",
                             "<div class=\"annotation-item-date annotation-align-left\">",
                             ".dropdown { float: left;", "position: absolute; left: 12px; font-family: system;",
                             "ic_note_24_white.png", "ic_dots_vertical_24_white.png"}) {
        EXPECT_TRUE(contains(page, part)) << part;
    }
    const std::string note = writer.getHtmlForNote(*annotations.get(0));
    EXPECT_TRUE(contains(note, "<div class=\"annotation-edit-button annotation-float-left\">\n"
                               "<a href=\"A-0\"><img src=\"ic_edit_24_white.png\" /></a>\n"));
}

// The note has a date, so the check below that the popup shows none means something. It is in no
// list, yet its edit link is A-0: the 0 is not a list position here.
TEST_F(AnnotationPages, notePopup_showsReferenceAndTextOnly) {
    auto note = make(ALSAnnotationType::NOTE, "C01|JHN.3.16", "so <loved>\nthe world 2x", at(kMarchSecond));
    ALSAnnotationsDisplayWriter writer(library);
    const std::string page = writer.getHtmlForNote(*note);
    EXPECT_TRUE(vellumry::test::isWellFormedPage(page));
    // The popup uses the plain classes, without the collection and book variants found on the list
    // page. In "2x" the span takes the figure and leaves the letter outside.
    EXPECT_TRUE(contains(page, "</head>\n<body class=\"annotation-note\">\n"
                               "<div class=\"annotation-edit-button annotation-float-right\">\n"
                               "<a href=\"A-0\"><img src=\"ic_edit_24_black.png\" /></a>\n"
                               "</div>\n"
                               "<div class=\"annotation-item-reference\">\n"
                               "John <span class=\"list-number\">3:16</span>\n"
                               "</div>\n"
                               "<div class=\"annotation-item-text\">\n"
                               "so &lt;loved&gt;<br/>the world <span class=\"list-number\">2</span>x\n"
                               "</div>\n"
                               "</body>\n</html>\n"))
        << page;
    // The figures' rule, as on the list, over the edition's.
    EXPECT_TRUE(contains(page, ".list-number, .annotation-item-date { font-family: sans-serif !important; }"));
    EXPECT_FALSE(contains(page, "<script>"));
    EXPECT_FALSE(contains(page, ".dropdown"));
    EXPECT_FALSE(contains(page, "05 Mar 2018"));
}

TEST_F(AnnotationPages, sharingTexts_listReferenceTitleTextAndOptionalDate) {
    ALSAnnotations annotations;
    auto bookmark = make(ALSAnnotationType::BOOKMARK, "C01|JHN.3.16", "For God so loved", at(kMarchSecond));
    bookmark->setTitle("Loved <3");
    annotations.add(bookmark);
    annotations.add(make(ALSAnnotationType::NOTE, "C01|GEN.1.1", "a~b", at(kMarchSecond)));

    ALSAnnotationsDisplayWriter writer(library);
    // An empty string opens the group of each annotation, the first one included. The note has no
    // title and gives no entry for it. The texts are plain: "Loved <3" and the tilde stay as
    // typed.
    EXPECT_EQ(writer.getStringsForSharingAnnotations(annotations, false),
              (std::vector<std::string>{"", "John 3:16", "Loved <3", "For God so loved", "", "Genesis 1:1", "a~b"}));
    // A single annotation is joined by line feeds with no empty line in front, and the flag now
    // adds the date at the end.
    EXPECT_EQ(writer.getStringForSharingAnnotation(*bookmark, true),
              "John 3:16\nLoved <3\nFor God so loved\n05 Mar 2018");
}

TEST_F(AnnotationPages, filterAndSort_keepTypeAndOrderStably) {
    ALSAnnotations annotations;
    auto add = [&annotations](ALSAnnotationType type, const char* reference, std::optional<Date> date,
                              const char* color) {
        auto made = make(type, reference, reference, date);
        made->setColor(color != nullptr ? std::optional<std::string>(color) : std::nullopt);
        annotations.add(made);
    };
    // Two highlights share the time 30, two the colour "1" and two the colour "3", so a sort that
    // isn't stable can swap them. The one note must drop out of every highlight list.
    add(ALSAnnotationType::HIGHLIGHT, "C01|JHN.1.5", at(10), "3");
    add(ALSAnnotationType::NOTE, "C01|GEN.1.1", at(20), nullptr);
    add(ALSAnnotationType::HIGHLIGHT, "C01|GEN.2.1", std::nullopt, "1");
    add(ALSAnnotationType::HIGHLIGHT, "C09|GEN.9.9", at(30), "3");
    add(ALSAnnotationType::HIGHLIGHT, "C01|GEN.1.3", at(30), "1");

    const auto texts = [](const ALSAnnotations& list) {
        std::vector<std::string> result;
        for (const ALSAnnotation& annotation : list) {
            result.push_back(*annotation.getText());
        }
        return result;
    };
    ALSAnnotationsDisplayWriter writer(library);
    const ALSAnnotationType highlight = ALSAnnotationType::HIGHLIGHT;
    EXPECT_EQ(texts(writer.filterAndSortAnnotations(annotations, highlight, ALSAnnotationSortOrder::NONE)),
              (std::vector<std::string>{"C01|JHN.1.5", "C01|GEN.2.1", "C09|GEN.9.9", "C01|GEN.1.3"}));
    // Newest first: the two at 30 keep the order of adding, the one at 10 follows, and the undated
    // GEN.2.1 goes last.
    EXPECT_EQ(texts(writer.filterAndSortAnnotations(annotations, highlight, ALSAnnotationSortOrder::DATE_MODIFIED)),
              (std::vector<std::string>{"C09|GEN.9.9", "C01|GEN.1.3", "C01|JHN.1.5", "C01|GEN.2.1"}));
    // Colour "1" comes before "3". GEN.2.1 stays ahead of GEN.1.3 because it was added earlier;
    // the place plays no part.
    EXPECT_EQ(texts(writer.filterAndSortAnnotations(annotations, highlight, ALSAnnotationSortOrder::COLOR)),
              (std::vector<std::string>{"C01|GEN.2.1", "C01|GEN.1.3", "C01|JHN.1.5", "C09|GEN.9.9"}));
    // Genesis comes before John, and within Genesis chapter 1 before chapter 2. The annotation of
    // C09, a collection the library lacks, is put first, although its id would follow C01 as text.
    EXPECT_EQ(texts(writer.filterAndSortAnnotations(annotations, highlight, ALSAnnotationSortOrder::REFERENCE)),
              (std::vector<std::string>{"C09|GEN.9.9", "C01|GEN.1.3", "C01|GEN.2.1", "C01|JHN.1.5"}));
    // No match gives an empty list here, whereas the lookups of ALSAnnotations then give no list
    // at all.
    EXPECT_TRUE(writer.filterAnnotations(annotations, ALSAnnotationType::BOOKMARK).isEmpty());
    // The lists share the annotations themselves.
    EXPECT_EQ(writer.filterAnnotations(annotations, ALSAnnotationType::NOTE).get(0), annotations.get(1));
}

// Verse 3 spans several elements: its own text, a heading that is skipped, and a paragraph that
// still belongs to it because no new v element has begun.
TEST_F(AnnotationPages, textFromChapter_takesTheVersesWordsWithoutHeadings) {
    ALSChapter chapter(1, 1);
    ALSElements& elements = chapter.getElements();
    elements.add(ALSElement("p", "before any verse"));
    elements.add(ALSElement("v", "2", "Second \\w word|key\\w*."));
    // The footnote is dropped with all its words, while the \w span in verse 2 keeps its word and
    // loses only the part after the bar.
    elements.add(ALSElement("v", "3", "Third verse\\f + \\ft a note\\f*"));
    elements.add(ALSElement("s1", "A heading"));
    elements.add(ALSElement("p", "goes on."));
    // A blank element must add nothing to verse 3, not even a trailing space.
    elements.add(ALSElement("q1", "  "));
    elements.add(ALSElement("v", "4", "Fourth."));

    ALSAnnotationsDisplayWriter writer(library);
    EXPECT_EQ(writer.getTextFromChapter(chapter, ALSVerseRange("3")), "Third verse goes on.");
    EXPECT_EQ(writer.getTextFromChapter(chapter, ALSVerseRange("2-3")), "Second word. Third verse goes on.");
    EXPECT_EQ(writer.getTextFromChapter(chapter, ALSVerseRange("9")), "");

    // Added as 4, 2 but read back as 2, 4, so the order of selection is lost. The writer fills the
    // texts into these same items.
    ALSSelectedTextItems items;
    items.add("4");
    items.add("2");
    writer.addTextToSelectedItems(chapter, items);
    std::vector<std::string> texts;
    for (const ALSSelectedTextItem& item : items) {
        texts.push_back(item.getText());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Second word.", "Fourth."}));
}

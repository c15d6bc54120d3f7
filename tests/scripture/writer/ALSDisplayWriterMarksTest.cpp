// Text sections with the reader's annotations, and paragraph text on its way into the page.
#include "scripture/writer/ALSDisplayWriter.h"

#include "PageTestLibrary.h"
#include "common/config/ALCFeatures.h"
#include "scripture/annotations/ALSAnnotation.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSGlossary.h"
#include "scripture/library/ALSLinks.h"
#include "support/HtmlStructure.h"

#include <initializer_list>
#include <memory>
#include <string>

#include <gtest/gtest.h>

using vellumry::test::PageTestLibrary;

namespace {

// Builds the annotation a test attaches to a section. An empty color is not passed on, so notes
// and bookmarks keep whatever color the type starts with. The shared pointer can be handed to a
// chapter's annotations or lent out with get().
std::shared_ptr<ALSAnnotation> annotation(ALSAnnotationType type, std::string_view sectionId,
                                          std::string_view color = "") {
    auto made = std::make_shared<ALSAnnotation>(type);
    made->setSectionId(std::string(sectionId));
    if (!color.empty()) {
        made->setColor(std::string(color));
    }
    return made;
}

// The verse numbers become the section ids, so annotations made for "1" and "2" land on the first
// two verses and verse 3 stays bare.
constexpr std::string_view kThreeVerses = "\\id TST\n\\c 1\n\\p\n\\v 1 One.\n\\v 2 Two.\n\\v 3 Three.\n";

struct FormattingCase {
    const char* text;
    const char* expected;
};

// Each text as paragraph text of the test library's collection becomes the
// expected HTML.
void expectFormatted(std::initializer_list<FormattingCase> cases) {
    // One writer and one links object serve the whole list, so what they count runs on from case
    // to case. A text with a numbered note would get a caller and an index that depend on the
    // cases before it. Tests of notes therefore build their own library.
    PageTestLibrary pages;
    ALSLinks links;
    for (const FormattingCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(pages.writer().processContentForLinksAndFormatting(&pages.collection(), nullptr, c.text, &links),
                  c.expected);
    }
}

} // namespace

// The annotations must be in the chapter before its body is written, because the writer turns them
// into classes and links as it writes the verses. The four added here cover both ways: a highlight
// changes the section's own tag, while notes and a bookmark add icons behind it.
TEST(ALSDisplayWriterMarks, annotations_becomeHighlightsNoteAndBookmarkLinks) {
    PageTestLibrary pages;
    ALSBook& book = pages.addBook("TST", kThreeVerses);
    ALSChapter& chapter = *book.getChapter(1);
    ALSAnnotations& annotations = chapter.getAnnotations();
    annotations.add(annotation(ALSAnnotationType::HIGHLIGHT, "1", "3"));
    annotations.add(annotation(ALSAnnotationType::NOTE, "2"));
    annotations.add(annotation(ALSAnnotationType::NOTE, "2"));
    annotations.add(annotation(ALSAnnotationType::BOOKMARK, "2"));
    const std::string body = pages.body(book, 1);

    // The highlight color "3" ends up in the class name hlp3. The highlight makes no link of its
    // own, so it takes no number in the run that the icons use.
    EXPECT_NE(body.find(R"(<div id="1" class="txs seltxt hlp3">)"), std::string::npos);
    // The icons follow the closing div of verse 2, outside its text section. Notes and bookmarks
    // draw on one run of numbers, in the order they were added: N-0, N-1, then B-2 rather than
    // B-0.
    EXPECT_NE(body.find(R"(Two.</div><span class="note"><a href="N-0"><img src="ic_note_24_black.png" class="annotation-note"/></a></span>)"
                        R"(<span class="note"><a href="N-1"><img src="ic_note_24_black.png" class="annotation-note"/></a></span>)"
                        R"(<span id="bookmarks2"><span id="bookmark2"><a href="B-2"><img src="ic_bookmark_24_red.png" class="annotation-bookmark"/></a></span></span>)"),
              std::string::npos);
    // Four annotations went in and three are recorded as links: two notes and the bookmark,
    // without the highlight.
    EXPECT_EQ(chapter.getLinks().getAnnotations().size(), 3U);
    // A body alone is no whole page, so it gets an empty head and an html element around it before
    // the nesting is checked.
    EXPECT_TRUE(vellumry::test::isWellFormedPage("<html><head></head>" + body + "</html>"));
}

// The writer remembers whether a text section is open between calls, while the markup itself is
// appended to the builder passed in. A test or caller has to pair the calls on the same writer.
TEST(ALSDisplayWriterMarks, sections_openAndCloseOnce) {
    PageTestLibrary pages;
    ALSDisplayWriter& writer = pages.writer();
    std::string builder;
    const auto highlight = annotation(ALSAnnotationType::HIGHLIGHT, "s1", "3");
    writer.startTextSection(builder, "s1", highlight.get());
    writer.endTextSection(builder);
    // With the section already closed this call writes nothing, and neither does endParagraph with
    // no paragraph open. A second closing div here would end an element that belongs to the
    // surrounding page.
    writer.endTextSection(builder);
    writer.endParagraph(builder);
    EXPECT_EQ(builder, R"(<div id="s1" class="txs hlp3"></div>)");

    builder.clear();
    ALSLinks links;
    // An empty section id gives no container, since there would be nothing to name it by. The id
    // "4" gives one even though no bookmark exists, so its place is in the page from the start.
    writer.addAnnotationBookmarks(builder, &links, "");
    EXPECT_EQ(builder, "");
    writer.addAnnotationBookmarks(builder, &links, "4");
    EXPECT_EQ(builder, R"(<span id="bookmarks4"></span>)");

    // The theme changes after the writer was fetched, and the white icon is still chosen, so the
    // name is worked out at the call and not kept from earlier.
    pages.config().setCurrentColorTheme("Dark");
    EXPECT_EQ(writer.getNoteIconFilename(), "ic_note_24_white.png");
    // An equals sign in a label is replaced by a hyphen: "3a=b" becomes "3a-b".
    EXPECT_EQ(ALSDisplayWriter::prepareTimingLabelForHtmlExport("3a=b"), "3a-b");
}

// No timing is set up for label "1", so the start writes no div. The end must then stay silent
// too, or the exported page would hold a closing tag without its opening one.
TEST(ALSDisplayWriterMarks, htmlExport_writesSectionsOnlyForTimedLabels) {
    PageTestLibrary pages;
    ALSDisplayWriter writer(pages.library(), ALCExportType::HTML);
    std::string builder;
    writer.startTextSection(builder, "1");
    writer.endTextSection(builder);
    EXPECT_EQ(builder, "");
}

// Follows four notes through one verse. The caller "+" takes the next letter, "-" shows and
// records nothing, and "*" stands as typed without using up a letter. Footnotes and
// cross-references share the letters, a then b, but number their links apart: F-0, X-0, F-1.
TEST(ALSDisplayWriterMarks, footnotes_linkToTheirRecordedNotes) {
    PageTestLibrary pages;
    ALSBook& book = pages.addBook("TST", "\\id TST\n\\c 1\n\\p\n\\v 1 a\\f + \\ft First.\\f* b\\f - \\ft Gone.\\f* "
                                        "c\\x + \\xo 1:1 \\xt Gen 1:1\\x* d\\f * \\ft Third.\\f*\n");
    // Writing the body is what fills the chapter's links, so it has to come before they are looked
    // at.
    const std::string body = pages.body(book, 1);
    const ALSLinks& links = book.getChapter(1)->getLinks();
    EXPECT_NE(body.find(R"(a<span class="footnote"><a href="F-0"><sup>a</sup></a></span> b c)"
                        R"(<span class="footnote"><a href="X-0"><sup>b</sup></a></span> d)"
                        R"(<span class="footnote"><a href="F-1"><sup>*</sup></a></span>)"),
              std::string::npos)
        << body;
    // Two and not three, as the note with the caller "-" leaves no record. The assertion stops the
    // test before an index beyond the recorded notes is read.
    ASSERT_EQ(links.getFootnotes().size(), 2U);
    // The caller and the closing marker are cut off, while the markers inside the note stay for
    // whoever shows it later.
    EXPECT_EQ(links.getFootnoteText(0), "\\ft First.");
    EXPECT_EQ(links.getCrossRefs().size(), 1U);
}

TEST(ALSDisplayWriterMarks, hiddenNotesAndEbookCallers_followTheirSettings) {
    PageTestLibrary pages;
    // Switching cross-references off removes both the caller and the record, which is why links
    // ends up without any.
    pages.config().getFeatures().setValue("show-cross-refs", "false");
    // With the type "abc" the caller typed in the text is overruled: the footnote is marked "*"
    // but shows "a".
    pages.config().getFeatures().setValue("footnote-caller-type", "abc");
    ALSLinks links;
    ALSDisplayWriter& writer = pages.writer();
    EXPECT_EQ(writer.processContentForLinksAndFormatting(&pages.collection(), nullptr,
                                                         "a\\x - \\xt Gen 1:1\\x* b\\f * \\ft n\\f*", &links),
              R"(a b<span class="footnote"><a href="F-0"><sup>a</sup></a></span>)");
    EXPECT_FALSE(links.hasCrossRefs());

    // A second writer starts its letters afresh, so the caller is "a" again although the same
    // links object already holds a note. The e-book form puts the link inside the sup element, the
    // reverse of the application's form.
    ALSDisplayWriter epub(pages.library(), ALCExportType::EPUB);
    EXPECT_EQ(epub.processContentForLinksAndFormatting(&pages.collection(), nullptr,
                                                       "a\\f + \\ft n\\f*\\x + \\xt b\\x*", &links),
              R"(a<span class="footnote"><sup><a epub:type="noteref" href="#f1">a</a></sup></span>)");
}

// A note that is not shown takes no blank with it: where it stood between
// two blanks the text reads with one, in the application with footnotes
// hidden, for the caller "-", and in e-books, which leave cross-references
// out. A note shown keeps the blanks as they stand.
TEST(ALSDisplayWriterMarks, notesLeftOut_leaveOneBlank) {
    struct Case {
        const char* name;
        ALCExportType type;
        const char* footnotes; // the feature show-footnotes
        const char* text;
        const char* expected;
    };
    // The first text has a blank on both sides of the note, and dropping the note alone would give
    // "word", two blanks and "more", so one goes. With two notes side by side three blanks shrink
    // to one. At the end of the text no second blank follows, so the one before the note stays.
    const Case cases[] = {
        {"footnotes hidden", ALCExportType::APP, "false", R"(word \f + \ft note\f* more)", "word more"},
        {"footnotes hidden, two side by side", ALCExportType::APP, "false",
         R"(word \f + \ft one\f* \f + \ft two\f* more)", "word more"},
        {"footnote hidden after a word", ALCExportType::APP, "false", R"(word\f + \ft note\f* more)", "word more"},
        {"footnote hidden at the end", ALCExportType::APP, "false", R"(word \f + \ft note\f*)", "word "},
        {"caller -", ALCExportType::APP, "true", R"(word \f - \ft note\f* more)", "word more"},
        {"cross-reference in an e-book", ALCExportType::EPUB, "true", R"(word \x + \xt Gen 1:1\x* more)", "word more"},
        {"footnote shown", ALCExportType::APP, "true", R"(word \f + \ft note\f* more)",
         R"(word <span class="footnote"><a href="F-0"><sup>a</sup></a></span> more)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageTestLibrary pages;
        pages.config().getFeatures().setValue("show-footnotes", c.footnotes);
        // Cross-references are switched on for the e-book case as well, so it is the export type
        // and not the setting that leaves the note out there.
        pages.config().getFeatures().setValue("show-cross-refs", "true");
        ALSDisplayWriter writer(pages.library(), c.type);
        ALSLinks links;
        EXPECT_EQ(writer.processContentForLinksAndFormatting(&pages.collection(), nullptr, c.text, &links), c.expected);
    }
}

// The order of the calls matters, since the letters come from a counter kept in the writer. "a"
// and "b" take its first two places; "*" and the custom symbol come back as given and take none.
TEST(ALSDisplayWriterMarks, callers_shareOneCounterPerChapter) {
    PageTestLibrary pages;
    ALSDisplayWriter& writer = pages.writer();
    EXPECT_EQ(writer.getCaller("+", ALSCallerType::DEFAULT, ""), "a");
    EXPECT_EQ(writer.getCaller("*", ALSCallerType::DEFAULT, ""), "*");
    EXPECT_EQ(writer.getCaller("x", ALSCallerType::ABC, ""), "b");
    EXPECT_EQ(writer.getCaller("x", ALSCallerType::CUSTOM_SYMBOL, "†"), "†");
    // This call returns "a" but still moves the counter on, to its third place. The 23 calls below
    // then use up places 4 to 26, d to z, and the last call wraps round to "a".
    EXPECT_EQ(writer.getCaller("x", ALSCallerType::CUSTOM_SEQUENCE, ""), "a");
    for (int i = 0; i < 23; ++i) {
        writer.getCaller("+", ALSCallerType::DEFAULT, "");
    }
    EXPECT_EQ(writer.getCaller("+", ALSCallerType::ABC, ""), "a");
}

TEST(ALSDisplayWriterMarks, specialText_getsSpansSpacesAndBreaks) {
    // Of the angle brackets "<" becomes an entity. Blanks before ? and ! and inside the guillemets
    // turn into fixed ones, as does "~". The break mark "//" goes and leaves a single blank, so
    // "one // two //" ends as "one two " with its last blank kept.
    expectFormatted({
        {"a < b", "a &lt; b"},
        {"Quoi ? Oui !", "Quoi&nbsp;? Oui&nbsp;!"},
        {"\u00AB Oui \u00BB", "\u00AB&nbsp;Oui&nbsp;\u00BB"},
        {"a~b", "a&nbsp;b"},
        {"one // two //", "one two "},
        {"a\\zbr b", "a<br/> b"},
        {"\\wj Come \\+add here\\+add*\\wj*", R"(<span class="wj">Come <span class="add">here</span></span>)"},
        {"\\v 1\\v* \\vp 1b\\vp* \\va 2\\va*",
         R"(<span class="v">1</span> <span class="v">1b</span> <span class="va">(2)</span>)"},
        // A style that is never closed shows its text, not its marker.
        {"\\add open", "open"},
    });
}

TEST(ALSDisplayWriterMarks, usfm3Markup_showsItsTextAndNoMarkup) {
    // Milestones, unlike hidden notes, leave the blanks around them alone: "a \qt1-s\* b" keeps
    // both of its blanks. A bar starts an attribute list inside a marker, while in plain text such
    // as "a|b" it is an ordinary character. A backslash followed by a blank names no marker and
    // stays.
    expectFormatted({
        // Milestones carry no text; the text between them goes on.
        {R"(\qt-s |who="Jesus"\*Come\qt-e\* here)", "Come here"},
        {R"(a\ts\* b \zaln-s |x-occurrence="1" x-content="x"\*c\zaln-e\*)", "a b c"},
        {R"(a \qt1-s\* b \qt1-e\*)", "a  b "},
        // A value escapes a quotation mark and a backslash, which end nothing.
        {R"(\qt-s |who="the \"Teacher\" \\"\*Come\qt-e\* here)", "Come here"},
        {R"(\zaln-s |x-content="a \"b\"" grace)", "grace"},
        {R"(\w grace|lemma="C:\\dir\\" x-q="a\"b"\w* abounds)", "grace abounds"},
        // Attribute lists go, the word stays.
        {R"(\jmp here|link-href="GEN 1:1"\jmp*!)", R"(<span class="jmp">here</span>!)"},
        {R"(\w grace|lemma="χάρις" strong="G5485"\w* abounds)", "grace abounds"},
        {R"(\rb 漢字|gloss="かん:じ"\rb*)", R"(<span class="rb">漢字</span>)"},
        {"a|b stays", "a|b stays"},
        // Nested styles to any depth, each as its plain form.
        {R"(\bd a \+it b \+nd c\+nd*\+it*\bd*)",
         R"(<span class="bd">a <span class="it">b <span class="nd">c</span></span></span>)"},
        // A closing marker closes the styles opened inside it and left open.
        {R"(\bd a \+it b\bd* c)", R"(<span class="bd">a b</span> c)"},
        // Stray and unknown markup goes; a category is not shown.
        {R"(a\nd* b \zzz c)", "a b c"},
        {R"(\cat People\cat*Text)", "Text"},
        // A target reference in the text keeps its words where no link is made.
        {R"(see \xt Gen 1:1|GEN 1:1\xt* here)", "see Gen 1:1 here"},
        {R"(a \ b)", R"(a \ b)"},
    });
}

TEST(ALSDisplayWriterMarks, notes_areRecordedWholeAlsoWhenNeverClosed) {
    PageTestLibrary pages;
    pages.config().getFeatures().setValue("show-footnotes", "true");
    pages.config().getFeatures().setValue("show-cross-refs", "true");
    pages.resetWriter();
    ALSLinks links;
    const std::string html = pages.writer().processContentForLinksAndFormatting(
        &pages.collection(), nullptr, R"(a\f + \fr 1:1 \ft note \nd x\nd*\f* b\x - \xt Gen 1:1\x* c\f + \ft open to the end)",
        &links);
    // The cross-reference with the caller "-" uses no letter, so the second footnote gets "b".
    // That footnote has no closing marker and runs to the end of the text, yet it is linked like
    // the first.
    EXPECT_EQ(html, R"(a<span class="footnote"><a href="F-0"><sup>a</sup></a></span> b c)"
                    R"(<span class="footnote"><a href="F-1"><sup>b</sup></a></span>)");
    ASSERT_EQ(links.getFootnotes().size(), 2u);
    // The nested \nd pair is kept as typed, so the note's own styles are still there when its text
    // is formatted.
    EXPECT_EQ(links.getFootnoteText(0), R"(\fr 1:1 \ft note \nd x\nd*)");
    EXPECT_EQ(links.getFootnoteText(1), R"(\ft open to the end)");
}

TEST(ALSDisplayWriterMarks, glossaryWords_linkToEntriesOfTheirCollection) {
    // C02 is the library's second collection and "grace" its second entry. Both numbers in G-1-1
    // are positions counted from zero, which two entries make visible. The part after the bar is
    // what is looked up, and the part before it is shown. "mercy" has no entry and becomes plain
    // text without a span.
    PageTestLibrary pages;
    ALSBookCollection& second = pages.library().addBookCollection("C02");
    second.getGlossary().addEntry("love");
    second.getGlossary().addEntry("grace");
    ALSLinks links;
    EXPECT_EQ(pages.writer().processGlossary(&second, "by \\w Grace|grace\\w* and \\w mercy\\w*", &links),
              R"(by <span class="glossary"><a href="G-1-1">Grace</a></span> and mercy)");
}

// Aligned text as it is found in the wild: each line read by the parser, the
// verse shown with the words alone, whatever form its milestones take.
TEST(ALSDisplayWriterMarks, alignedText_showsItsWordsAndNoMarkup) {
    struct Case {
        const char* name;
        const char* sfm;
        const char* verse;
    };
    // Line ends count as blanks and milestones as nothing. In the third case "For" and its line
    // end give "For ", the unclosed milestone line adds nothing, "indeed" and its line end give
    // "indeed ", and the closing milestone is silent: "For indeed ", with the blank at the end.
    const Case cases[] = {
        {"milestone closed on one line",
         "\\v 1 \\zaln-s |x-strong=\"G39720\" x-lemma=\"Παῦλος\"\\*\\w Paul|x-occurrence=\"1\"\\w*\\zaln-e\\*,\n",
         "Paul,"},
        {"no blank before the bar, closed",
         "\\v 1 \\zaln-s|x-strong=\"G0846\" x-occurrence=\"1\"\\*\\w him|x-occurrence=\"1\"\\w*\\zaln-e\\*\n", "him"},
        {"no blank before the bar, never closed, at the end of the line",
         "\\v 1 \\w For|x-occurrence=\"1\"\\w*\n"
         "\\zaln-s|x-strong=\"G10630\" x-lemma=\"γάρ\" x-morph=\"Gr,CC,,,,,,,,\" x-occurrence=\"1\"\n"
         "\\w indeed|x-occurrence=\"1\" x-occurrences=\"1\"\\w*\n"
         "\\zaln-e\\*\n",
         "For indeed "},
        {"line that starts with the milestone and one attribute",
         "\\v 1 \\w a|x-occurrence=\"1\"\\w*\n\\zaln-s|x-strong=\"G1\"\n\\w b|x-occurrence=\"1\"\\w*\n\\zaln-e\\*\n",
         "a b "},
        {"blank after the bar, never closed",
         "\\v 1 \\zaln-s | x-verified=\"true\" x-occurrence=\"1\" x-content=\"Παῦλος\"\n"
         "\\w Paul| x-occurrence=\"1\" x-occurrences=\"1\"\\w*\n\\zaln-e\\*\n",
         "Paul "},
        {"blank after the bar, closed",
         "\\v 1 \\zaln-s | x-verified=\"true\"\\*\\w Paul| x-occurrence=\"1\"\\w* \\w a|x-occurrence=\"1\"\\w*\\zaln-e\\*\n",
         "Paul a"},
        {"milestone never closed before text on its line",
         "\\v 1 \\zaln-s |x-strong=\"G1\" x-occurrence=\"1\" grace and peace\n", "grace and peace"},
        {"nested milestones never closed",
         "\\v 1 \\zaln-s|x-strong=\"G1\"\n\\zaln-s|x-strong=\"G2\" x-lemma=\"δέ\"\n\\w but|x-occurrence=\"1\"\\w*\n"
         "\\zaln-e\\*\\zaln-e\\*\n",
         "but "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageTestLibrary pages;
        ALSBook& book = pages.addBook("TST", std::string("\\id TST\n\\c 1\n\\p\n") + c.sfm);
        const std::string body = pages.body(book, 1);
        // Cuts from just behind the verse number to the end of the text section. The comparison is
        // exact, so a stray tag, a leftover attribute or an extra blank makes the case fail.
        const std::string verse = vellumry::test::between(body, "</span></a><span class=\"vsp\">&nbsp;</span>", "</div>");
        EXPECT_EQ(verse, c.verse) << body;
    }
}

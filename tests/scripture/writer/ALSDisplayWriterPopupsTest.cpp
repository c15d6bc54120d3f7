#include "PageTestLibrary.h"

#include "scripture/library/ALSFootnote.h"
#include "scripture/library/ALSGlossaryEntry.h"
#include "scripture/library/ALSLinks.h"
#include "scripture/library/ALSReference.h"
#include "support/HtmlStructure.h"

#include <gtest/gtest.h>

namespace vellumry::test {
namespace {

constexpr std::string_view kJohn = "\\id JHN\n\\c 3\n\\p\n\\v 16 For God so loved.\n\\v 17 For God sent.\n"
                                   "\\s The end\n\\c 4\n\\p\n\\v 1 When the Lord knew.\n\\v 2 Jesus himself.\n"
                                   "\\v 3 He left.\n\\c 5\n\\p\n\\v 1 After these.\n";

ALSNote noteOf(std::string_view text, ALSBook* book) {
    ALSNote note;
    note.setText(text);
    note.setBook(book);
    return note;
}

TEST(ALSDisplayWriterPopups, footnotePopupIsAPageOfStyledSpans) {
    PageTestLibrary lib;
    ALSBook& john = lib.addBook("JHN", kJohn);
    ALSLinks links;
    const std::string page = lib.writer().getHtmlForFootnote(
        &lib.collection(), noteOf(R"(Or \fr 1.2 \ft In Hebrew \fq word\fq* here)", &john), &links);
    EXPECT_TRUE(page.starts_with("<!DOCTYPE html>") || page.find("<html") != std::string::npos);
    EXPECT_NE(page.find("<body class='footnote'>\n<div>\nOr <span class=\"fr\">1.2 </span><span class=\"ft\">In "
                        "Hebrew </span><span class=\"fq\">word</span><span class=\"ft\"> here</span>\n</div>\n"
                        "</body>\n</html>"),
              std::string::npos)
        << page;
}

TEST(ALSDisplayWriterPopups, crossRefPopupLinksItsTargets) {
    PageTestLibrary lib;
    lib.collection().getFeatures().setValue("show-scripture-refs", "true");
    lib.collection().getFeatures().setValue("ref-chapter-verse-separator", ":");
    lib.collection().getFeatures().setValue("ref-verse-list-separator", ",");
    ALSBook& john = lib.addBook("JHN", kJohn);
    john.setName("John");
    ALSLinks links;
    const std::string page =
        lib.writer().getHtmlForCrossRef(&lib.collection(), noteOf(R"(\xo 3:16 \xt John 4:1)", &john), &links);
    EXPECT_NE(page.find("<body class='crossref'>"), std::string::npos);
    EXPECT_NE(page.find(R"(<span class="xo">3:16 </span><span class="xt"><span class="reflink"><a href="R-0">John 4:1</a></span></span>)"),
              std::string::npos)
        << page;
    ASSERT_EQ(links.getScriptureRefs().size(), 1U);
    EXPECT_EQ(links.getScriptureRefs().get(0)->getUsfmReferenceString(), "JHN.4.1");
}

// A note written inside a note reads as part of its text: its caller and
// markers go, its words stay, and the outer note's own style goes on after it.
TEST(ALSDisplayWriterPopups, notesInsideNotes_keepTheirText) {
    struct Case {
        const char* name;
        bool crossRef;
        const char* note;
        const char* shown;
    };
    const Case cases[] = {
        {"cross-reference in a footnote", false, R"(\ft a \x - \xt Gen 1:1\x* b)",
         R"(<span class="ft">a </span><span class="xt">Gen 1:1</span><span class="ft"> b</span>)"},
        {"cross-reference with its origin", false, R"(\ft see \x + \xo 1:1 \xt Gen 1:1\x*.)",
         R"(<span class="ft">see 1:1 </span><span class="xt">Gen 1:1</span><span class="ft">.</span>)"},
        {"footnote in a footnote", false, R"(\ft one \f + \ft two\f* three)",
         R"(<span class="ft">one </span><span class="ft">two</span><span class="ft"> three</span>)"},
        {"inner note left open", false, R"(\ft a \x - \xt Gen)",
         R"(<span class="ft">a </span><span class="xt">Gen</span>)"},
        {"footnote in a cross-reference", true, R"(\xo 1:4 \xt Gen 1:1 \f + \ft n\f* more)",
         R"(<span class="xo">1:4 </span><span class="xt">Gen 1:1 n</span><span class="xt"> more</span>)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageTestLibrary lib;
        ALSBook& john = lib.addBook("JHN", kJohn);
        ALSLinks links;
        const ALSNote note = noteOf(c.note, &john);
        const std::string page = c.crossRef ? lib.writer().getHtmlForCrossRef(&lib.collection(), note, &links)
                                            : lib.writer().getHtmlForFootnote(&lib.collection(), note, &links);
        EXPECT_NE(page.find(std::string("<div>\n") + c.shown + "\n</div>"), std::string::npos) << page;
        EXPECT_TRUE(isWellFormedPage(page)) << page;
    }
}

TEST(ALSDisplayWriterPopups, verseRangeShowsOnlyItsVerses) {
    struct Case {
        std::string name;
        int32_t chapter;
        std::string verse;
        int32_t toChapter;
        int32_t toVerse;
        std::vector<std::string> shown;
        std::vector<std::string> hidden;
    };
    const std::vector<Case> cases = {
        {"JHN 3.16", 3, "16", 3, 16, {"For God so loved."}, {"For God sent.", "When the Lord"}},
        {"JHN 3.16-4.2", 3, "16", 4, 2, {"For God so loved.", "For God sent.", "The end", "When the Lord knew.", "Jesus himself."},
         {"He left.", "After these."}},
        {"JHN 4.1-9.1", 4, "1", 9, 1, {"When the Lord knew.", "He left.", "After these."}, {"For God"}},
        {"JHN 9.1", 9, "1", 9, 1, {}, {"For God", "When"}},
        {"JHN 3.17", 3, "17", 3, 17, {"For God sent."}, {"The end"}},
    };
    for (const Case& c : cases) {
        PageTestLibrary lib;
        lib.addBook("JHN", kJohn);
        ALSLinks links;
        // The reference as a link's text names it.
        const ALSReference reference(c.name);
        ASSERT_EQ(reference.getChapterNumber(), c.chapter) << c.name;
        ASSERT_EQ(reference.getFromVerse(), std::stoi(c.verse)) << c.name;
        ASSERT_EQ(reference.getToChapter(), c.toChapter) << c.name;
        if (c.toChapter != c.chapter) {
            ASSERT_EQ(reference.getToVerse(), c.toVerse) << c.name;
        }
        const std::string page = lib.writer().getHtmlForVerseRange(&lib.collection(), reference, &links);
        EXPECT_NE(page.find("<body class=\"scrpopup\">\n<div class=\"ref\"><span class=\"ref\">"), std::string::npos)
            << c.name;
        EXPECT_TRUE(page.ends_with("</body>\n</html>\n")) << c.name;
        for (const std::string& text : c.shown) {
            EXPECT_NE(page.find(text), std::string::npos) << c.name << ": " << text;
        }
        for (const std::string& text : c.hidden) {
            EXPECT_EQ(page.find(text), std::string::npos) << c.name << ": " << text;
        }
    }
}

// An entry's references are linked although no chapter is being written.
TEST(ALSDisplayWriterPopups, glossaryPopupLinksTheEntrysReferences) {
    PageTestLibrary lib;
    lib.collection().getFeatures().setValue("show-scripture-refs", "true");
    lib.collection().getFeatures().setValue("ref-chapter-verse-separator", ":");
    lib.collection().getFeatures().setValue("ref-verse-list-separator", ",");
    lib.addBook("JHN", kJohn).setName("John");
    ALSGlossaryEntry entry("Amen");
    entry.getElements().addElement("p", "So be it; see John 3:16.");
    ALSLinks links;
    const std::string page = lib.writer().getHtmlForGlossaryEntry(&lib.collection(), entry, &links);
    EXPECT_NE(page.find(R"(<body class="glossary">)"), std::string::npos);
    EXPECT_NE(page.find(R"(<span class="reflink"><a href="R-0">John 3:16</a></span>)"), std::string::npos) << page;
    EXPECT_TRUE(page.ends_with("</body>\n</html>\n")) << page;
}

TEST(ALSDisplayWriterPopups, aboutPageHasOneDivPerLineAndSpacers) {
    PageTestLibrary lib;
    lib.writer().setIllustrationFilenames({"logo.png"});
    const std::string page = lib.writer().getHtmlForAboutBox("First line\n\nSee images/logo.jpg\r\nmissing.png end");
    EXPECT_NE(page.find("<body class=\"about\">\n\n<div class=\"\">First line</div>\n"
                        "<div style='line-height:50%'>&nbsp;</div>\n\n<div class=\"\">See logo.png</div>\n\n"
                        "<div class=\"\"> end</div>\n</body>\n</html>"),
              std::string::npos)
        << page;
}

} // namespace
} // namespace vellumry::test

/*
 * Checks how figures in SFM text become HTML: the picture block, its caption and reference, the
 * popup link, and the list of images recorded beside the page. A test sets the show-illustrations
 * feature, adds a GEN book, hands the writer the edition's picture names, then writes a text, a
 * chapter page or a footnote popup. The feature has to be set before the first call of writer() or
 * page(), since the writer is made there. Fresh ALSLinks start the numbering of popup links again
 * at I-0.
 */
#include "PageTestLibrary.h"

#include "scripture/library/ALSFootnote.h"
#include "scripture/library/ALSLinks.h"
#include "support/HtmlStructure.h"

#include <gtest/gtest.h>

namespace vellumry::test {
namespace {

// The older form, with seven fields between bars: the second names the picture, the sixth is the
// caption and the seventh the reference, which come out together as "Caption (1:2)". It asks for
// map.jpg while the cases mostly list map.png, so a match shows that the extension does not count.
constexpr std::string_view kMapFigure = "\\fig A map|map.jpg|span|||Caption|1:2\\fig*";

TEST(Illustrations, figuresInParagraphText) {
    struct Case {
        std::string name;
        // Becomes the value of show-illustrations. When false, the figure vanishes with its
        // caption and the spaces on both sides of it stay, as in "text  more".
        bool shown;
        std::vector<std::string> files;
        std::string text;
        // Either the whole result or a piece of it; how the string begins decides which, in the
        // check at the end of the loop.
        std::string expected;
        std::vector<std::string> images; // recorded in the links
    };
    // Left open on purpose: the outer div is not closed here, so each case that uses it appends
    // its caption and the last closing div. The number in I-0 is the place of the picture in the
    // recorded images.
    const std::string block = R"(<div class="image-block"><span class="image"><a href="I-0"><img )"
                              R"(src="illustrations/map.png" /></a></span>)";
    // The cases fix how a name finds its file. Extension and letter case are ignored, folders in
    // the name are dropped, and where a plain file and one with the prefix C01-GEN- both fit, the
    // earlier in the list is taken: with map.jpeg before C01-GEN-map.png, map.jpg gives map.jpeg.
    const std::vector<Case> cases = {
        {"illustrations off", false, {"map.png"}, "text " + std::string(kMapFigure) + " more", "text  more", {}},
        {"caption and reference, other extension",
         true,
         {"map.png"},
         "text " + std::string(kMapFigure) + " more",
         "text " + block + R"(<div class="caption"><span class="caption">Caption (1:2)</span></div></div> more)",
         {"illustrations/map.png"}},
        {"caption alone",
         true,
         {"MAP.png"},
         "\\fig A map|map.jpg|span|||Caption\\fig*",
         R"(<div class="image-block"><span class="image"><a href="I-0"><img src="illustrations/MAP.png" /></a>)"
         R"(</span><div class="caption"><span class="caption">Caption</span></div></div>)",
         {"illustrations/MAP.png"}},
        {"file not in the edition", true, {"other.png"}, "a " + std::string(kMapFigure) + "b", "a b", {}},
        {"no list of files", true, {}, "a " + std::string(kMapFigure) + "b", "a b", {}},
        {"the book's own file listed first wins",
         true,
         {"C01-GEN-map.png", "map.png"},
         std::string(kMapFigure),
         "illustrations/C01-GEN-map.png",
         {"illustrations/C01-GEN-map.png"}},
        {"the plain file listed first wins",
         true,
         {"map.jpeg", "C01-GEN-map.png"},
         std::string(kMapFigure),
         "illustrations/map.jpeg",
         {"illustrations/map.jpeg"}},
        {"the first field naming an image",
         true,
         {"pic.png"},
         "\\fig pic.png|caption only\\fig*",
         R"(<img src="illustrations/pic.png" />)",
         {"illustrations/pic.png"}},
        {"a path in the name stays in the folder",
         true,
         {"map.png"},
         "\\fig A|../../secret/map.png\\fig*",
         R"(src="illustrations/map.png")",
         {"illustrations/map.png"}},
        {"after an audio link no popup",
         true,
         {"map.png"},
         "[Listen](clip.mp3) " + std::string(kMapFigure),
         R"(<span class="image"><img src="illustrations/map.png" /></span>)",
         {"illustrations/map.png"}},
        {"over two lines: shown as on one",
         true,
         {"map.png"},
         "a \\fig A map|map.jpg\n|span|||Caption\\fig* b",
         "a " + block + R"(<div class="caption"><span class="caption">Caption</span></div></div> b)",
         {"illustrations/map.png"}},
        // Inside a character style only spans may stand.
        {"inside a style: spans",
         true,
         {"map.png"},
         "a \\wj b " + std::string(kMapFigure) + " c\\wj* d",
         R"(a <span class="wj">b <span class="image-block"><span class="image"><a href="I-0"><img )"
         R"(src="illustrations/map.png" /></a></span><span class="caption">Caption (1:2)</span></span> c</span> d)",
         {"illustrations/map.png"}},
        // USFM 3: the caption, then the attributes, shown as the older form is.
        {"attributes: caption and reference",
         true,
         {"map.png"},
         "text \\fig Caption|src=\"map.jpg\" size=\"col\" ref=\"1:2\"\\fig* more",
         "text " + block + R"(<div class="caption"><span class="caption">Caption (1:2)</span></div></div> more)",
         {"illustrations/map.png"}},
        {"attributes: picture not in the edition",
         true,
         {"other.png"},
         "a \\fig Caption|src=\"map.jpg\" size=\"col\"\\fig*b",
         "a b",
         {}},
        // A glossary word and a reference are links, which hold no figure:
        // it stands after them, their words without its caption.
        {"inside a glossary word: after it",
         true,
         {"map.png"},
         "a \\w lamb " + std::string(kMapFigure) + "\\w* b",
         "a lamb " + block + R"(<div class="caption"><span class="caption">Caption (1:2)</span></div></div> b)",
         {"illustrations/map.png"}},
        {"inside a reference: after it",
         true,
         {"map.png"},
         "a \\xt Gen 1:2 " + std::string(kMapFigure) + "\\xt* b",
         R"(a <span class="reflink"><a href="R-0">Gen 1:2</a></span> )" + block +
             R"(<div class="caption"><span class="caption">Caption (1:2)</span></div></div> b)",
         {"illustrations/map.png"}},
        // A figure cannot hold one: the figure in its caption follows it.
        {"in a caption: after the figure",
         true,
         {"map.png", "pic.png"},
         "a \\fig Outer \\fig Inner|src=\"pic.png\"\\fig* words|src=\"map.png\"\\fig* b",
         "a " + block + R"(<div class="caption"><span class="caption">Outer  words</span></div></div>)" +
             R"(<div class="image-block"><span class="image"><a href="I-1"><img src="illustrations/pic.png" /></a>)" +
             R"(</span><div class="caption"><span class="caption">Inner</span></div></div> b)",
         {"illustrations/map.png", "illustrations/pic.png"}},
        {"attributes: a word of the caption keeps its own",
         true,
         {"map.png"},
         "\\fig The \\+w vine|lemma=\"v\"\\+w*|src=\"map.png\" alt=\"A vine\"\\fig*",
         R"(<span class="caption">The vine</span>)",
         {"illustrations/map.png"}},
    };
    for (const Case& c : cases) {
        // A new library for each case, so that neither the feature nor the file names of one case
        // reach the next.
        PageTestLibrary lib;
        // Must come before the first use of writer(), which makes the writer from the library as
        // it then stands.
        lib.config().getFeatures().setValue("show-illustrations", c.shown ? "true" : "false");
        ALSBook& genesis = lib.addBook("GEN", "\\id GEN\n\\c 1\n\\p\n\\v 1 In the beginning.\n");
        // With no files the setter is not called at all, so that case covers a writer that was
        // never given a list, not one given an empty list.
        if (!c.files.empty()) {
            lib.writer().setIllustrationFilenames(c.files);
        }
        // The page sets the collection and book that per-book names are made with.
        lib.page(genesis, 1);
        ALSLinks links;
        const std::string html =
            lib.writer().processContentForLinksAndFormatting(&lib.collection(), &genesis, c.text, &links);
        // An expected string with one of these beginnings is only searched for in the result; any
        // other must equal the whole of it. A new case whose full result begins with a span would
        // therefore be checked more loosely than it looks, while one beginning with a div is
        // compared exactly.
        if (c.expected.starts_with("illustrations/") || c.expected.starts_with("<img") ||
            c.expected.starts_with("src=") || c.expected.starts_with("<span")) {
            EXPECT_NE(html.find(c.expected), std::string::npos) << c.name << ": " << html;
        } else {
            EXPECT_EQ(html, c.expected) << c.name;
        }
        // Order counts, because entry n is what the link I-n points to. A picture shown without a
        // link, as after the audio link, is recorded all the same.
        EXPECT_EQ(links.getImages(), c.images) << c.name;
    }
}

// In Scripture text a figure without caption still gets its block, which
// stands inside the verse's paragraph; elsewhere it stays inline.
TEST(Illustrations, figureWithoutCaptionInAndOutsideScripture) {
    struct Case {
        std::string name;
        std::string sfm;
        std::string expected;
    };
    // Both chapters hold the same figure with nothing before its bar; what differs is that only
    // the first puts it in a verse. That alone turns the bare image span into one wrapped in a
    // block.
    const std::vector<Case> cases = {
        {"scripture", "\\id GEN\n\\c 1\n\\p\n\\v 1 Before \\fig|map.png\\fig* after.\n",
         R"(Before <div class="image-block"><span class="image"><a href="I-0"><img src="illustrations/map.png" /></a></span></div> after.)"},
        {"no verses", "\\id GEN\n\\c 1\n\\p Before \\fig|map.png\\fig* after.\n",
         R"(Before <span class="image"><a href="I-0"><img src="illustrations/map.png" /></a></span> after.)"},
    };
    for (const Case& c : cases) {
        PageTestLibrary lib;
        lib.config().getFeatures().setValue("show-illustrations", "true");
        ALSBook& genesis = lib.addBook("GEN", c.sfm);
        lib.writer().setIllustrationFilenames({"map.png"});
        // Goes through the parser and the whole page, unlike the first test, so the expected
        // string is looked for as a fragment.
        const std::string page = lib.page(genesis, 1);
        EXPECT_NE(page.find(c.expected), std::string::npos) << c.name << ": " << page;
    }
}

// A figure in a note shows in the note's popup as spans, picture and
// caption; a note's style keeps its words and not its own attributes.
TEST(Illustrations, figuresInNotePopups) {
    struct Case {
        std::string name;
        std::string note;
        // Fragments that must all be found in the popup; their order is not checked.
        std::vector<std::string> shown;
    };
    // Spans take the place of the divs used in a page. The outer span is left open, and the second
    // closing span in a case's caption ends it.
    const std::string figure = R"(<span class="image-block"><span class="image"><a href="I-0"><img )"
                               R"(src="illustrations/map.png" /></a></span>)";
    // In the first case the bar inside the nested \+w belongs to that word, and the figure's own
    // attributes begin only at the bar after \+w*. So the caption is "The way" and lemma is
    // dropped.
    const std::vector<Case> cases = {
        {"attributes", R"(\ft See \fig The \+w way|lemma="w"\+w*|src="map.png" ref="1:2"\fig* here)",
         {"See " + figure + R"(<span class="caption">The way (1:2)</span></span> here)"}},
        {"older form", R"(\ft See \fig |map.jpg|col|||Old|1:3\fig*)",
         {figure + R"(<span class="caption">Old (1:3)</span></span>)"}},
        {"style attributes", R"(\fq quote|x-a="b"\fq*\ft rest)",
         {R"(<span class="fq">quote</span>)", R"(<span class="ft">rest</span>)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageTestLibrary lib;
        lib.config().getFeatures().setValue("show-illustrations", "true");
        ALSBook& genesis = lib.addBook("GEN", "\\id GEN\n\\c 1\n\\p\n\\v 1 In the beginning.\n");
        lib.writer().setIllustrationFilenames({"map.png"});
        ALSNote note;
        note.setText(c.note);
        note.setBook(&genesis);
        ALSLinks links;
        const std::string page = lib.writer().getHtmlForFootnote(&lib.collection(), note, &links);
        for (const std::string& shown : c.shown) {
            EXPECT_NE(page.find(shown), std::string::npos) << shown << "\n" << page;
        }
        // Leftovers of the markup that must not reach the reader. The search for src="map does not
        // hit a picture written properly, because its path begins with illustrations/.
        for (const std::string_view raw : {"|", "src=\"map", "lemma", "x-a"}) {
            EXPECT_EQ(page.find(raw), std::string::npos) << raw << "\n" << page;
        }
        // Finding the fragments would not notice a span left open elsewhere in the popup; this
        // does.
        EXPECT_TRUE(isWellFormedPage(page)) << page;
    }
}

// A file the judge takes for no picture gets no picture and no popup: the
// figure keeps its caption, in the page and in a note alike; one without a
// caption leaves nothing. The judge is asked once per file.
TEST(Illustrations, filesThatAreNoPictureKeepOnlyTheirCaptions) {
    PageTestLibrary lib;
    lib.config().getFeatures().setValue("show-illustrations", "true");
    ALSBook& genesis = lib.addBook("GEN", "\\id GEN\n\\c 1\n\\p\n\\v 1 In the beginning.\n");
    // Both names are listed, so both figures find a file and only the judge's answer separates
    // them.
    lib.writer().setIllustrationFilenames({"map.png", "empty.png"});
    std::vector<std::string> asked;
    // Receives the path with its folder, as it would stand in the page. Each call is noted in
    // asked, which lets the end of the test count them.
    lib.writer().setPictureJudge([&asked](const std::string& path) {
        asked.push_back(path);
        return path != "illustrations/empty.png";
    });
    lib.page(genesis, 1);
    ALSLinks links;
    // Three figures: a refused picture with a caption, the same one without, and an accepted one.
    // The second leaves only the spaces around it, so two stand between b and c.
    const std::string html = lib.writer().processContentForLinksAndFormatting(
        &lib.collection(), &genesis,
        "a \\fig Empty|src=\"empty.png\"\\fig* b \\fig|src=\"empty.png\"\\fig* c \\fig Map|src=\"map.png\"\\fig* d",
        &links);
    EXPECT_EQ(html,
              R"(a <div class="image-block"><div class="caption"><span class="caption">Empty</span></div></div> b )"
              R"( c <div class="image-block"><span class="image"><a href="I-0"><img src="illustrations/map.png" />)"
              R"(</a></span><div class="caption"><span class="caption">Map</span></div></div> d)");
    // A refused picture takes no number, which is why map.png is I-0 although it is the third
    // figure.
    EXPECT_EQ(links.getImages(), std::vector<std::string>{"illustrations/map.png"});

    ALSNote note;
    note.setText(R"(\ft See \fig Empty|src="empty.png"\fig* and \fig Map|src="map.png"\fig*)");
    note.setBook(&genesis);
    // Links of its own, so the popup's images are counted apart from those of the page text above.
    ALSLinks noteLinks;
    const std::string popup = lib.writer().getHtmlForFootnote(&lib.collection(), note, &noteLinks);
    EXPECT_EQ(popup.find("empty.png"), std::string::npos) << popup;
    EXPECT_NE(popup.find(R"(<span class="caption">Empty</span>)"), std::string::npos) << popup;
    EXPECT_EQ(noteLinks.getImages(), std::vector<std::string>{"illustrations/map.png"});
    // The figures name empty.png three times and map.png twice over the text and the note, yet
    // there are two calls, in the order the files were first met. The answer is kept by the writer
    // from one to the other.
    EXPECT_EQ(asked, (std::vector<std::string>{"illustrations/empty.png", "illustrations/map.png"}));
}

} // namespace
} // namespace vellumry::test

// A figure is read the same whichever way it is written.
#include "scripture/parser/sfm/SfmFigure.h"

#include "SfmTestSupport.h"
#include "scripture/parser/sfm/SfmFiguresOfLines.h"
#include "scripture/parser/sfm/SfmLines.h"

#include <gtest/gtest.h>

namespace {

using vellumry::SfmFigure;

// Joins the seven fields with bars so that one comparison covers them all and an empty field still
// shows: a caption alone gives "Caption||||||". A field may hold bars itself, so the result is
// good for comparing but can't be split back into fields.
std::string describe(const SfmFigure& f) {
    return f.description + "|" + f.file + "|" + f.size + "|" + f.location + "|" + f.copyright + "|" + f.caption + "|" +
           f.reference;
}

TEST(SfmFigure, bothFormsGiveTheSameFields) {
    const struct {
        const char* name;
        const char* text;
        const char* fields; // description|file|size|location|copyright|caption|reference
    } cases[] = {
        {"older fields", " A map | map.jpg |span|1:1-3|\u00A9 Maps| The way |1:2",
         "A map|map.jpg|span|1:1-3|\u00A9 Maps|The way|1:2"},
        {"attributes",
         " The way |alt=\"A map\" src=\"map.jpg\" size=\"span\" loc=\"1:1-3\" copy=\"\u00A9 Maps\" ref=\"1:2\"",
         "A map|map.jpg|span|1:1-3|\u00A9 Maps|The way|1:2"},
        {"attributes in any order, some left out", "Caption|ref=\"1:2\" src=\"two.png\"", "|two.png||||Caption|1:2"},
        {"older: the first field that names a picture", "pic.png|caption only", "pic.png|pic.png|||||"},
        {"older: no picture named", "|||||Caption|1:2", "|||||Caption|1:2"},
        {"older: pictures of every kind a page shows", "D|map.GIF|col|||Cap|1:2", "D|map.GIF|col|||Cap|1:2"},
        {"older: a WebP picture", "D|map.webp|col|||Cap|1:2", "D|map.webp|col|||Cap|1:2"},
        {"older: an SVG picture named later", "D|col|||map.svg|1:2", "D|map.svg|||map.svg|1:2|"},
        {"attributes without a picture", "Caption|size=\"col\"", "||col|||Caption|"},
        {"a caption alone", "Caption", "Caption||||||"},
        {"a quoted value with a quotation mark", "C|src=\"a.png\" alt=\"say \\\"hi\\\"\"", "say \"hi\"|a.png||||C|"},
        {"a bar in a quoted value", "C|src=\"a|b.png\"", "|a|b.png||||C|"},
        {"a word of the caption keeps its attributes", "The \\+w vine|lemma=\"v\"\\+w*|src=\"v.png\"",
         "|v.png||||The \\+w vine|lemma=\"v\"\\+w*|"},
        {"a bar that starts no attributes is a field", "A|b.png|x=1", "A|b.png|x=1||||"},
        // Bars inside a word's markup or escaped part no fields.
        {"older: a word's attributes in the caption",
         "DESC|pic.png|col|||The \\+w Word|lemma=\"logos\"\\+w* was there|1:1",
         "DESC|pic.png|col|||The \\+w Word|lemma=\"logos\"\\+w* was there|1:1"},
        {"older: a word with a bare key in the description", "A \\+w map|m\\+w*|map.png|span|||Cap|1:2",
         "A \\+w map|m\\+w*|map.png|span|||Cap|1:2"},
        {"older: an escaped bar", "D|map.png|col|||One \\| two|1:3", "D|map.png|col|||One \\| two|1:3"},
        // Attributes parted by any blank, and a figure over several lines.
        {"a tab between attributes", "Cap|alt=\"x\"\tsrc=\"a.png\"", "x|a.png||||Cap|"},
        {"a tab after the bar", "Cap|\tsrc=\"a.png\"", "|a.png||||Cap|"},
        {"over lines", "Two\nline|src=\"a.png\"\r\nref=\"1:1\"", "|a.png||||Two line|1:1"},
        {"older over lines", "D|a.png|span|\n||Cap|1:2", "D|a.png|span|||Cap|1:2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(describe(vellumry::readSfmFigure(c.text)), c.fields) << c.name;
    }
}

// The figures of a file as its pages show them: "LINE|text", with "open"
// for one its paragraph never closes and "in caption" for one written in
// another's caption.
std::vector<std::string> figuresOf(const std::string& usfm) {
    const vellumry::SfmText text(usfm);
    std::vector<std::string> found;
    for (const vellumry::SfmFigureOfLines& figure :
         vellumry::findSfmFigures(text.lines(), vellumry::test::usfmMarkers())) {
        // Lines count from 1, and a figure is reported at the line where it opens, even when it
        // ends on a later one. The two suffixes appear only for the unusual cases, so a plain
        // closed figure is just its number, a bar and its text.
        found.push_back(std::to_string(figure.line) + "|" + figure.text + (figure.closed ? "" : " open") +
                        (figure.insideCaption ? " in caption" : ""));
    }
    return found;
}

TEST(SfmFigure, findSfmFigures_findsEveryFigureWhereThePageShowsIt) {
    struct Case {
        std::string name;
        std::string usfm;
        std::vector<std::string> figures;
    };
    const std::vector<Case> cases = {
        {"over two lines", "\\p\n\\v 1 a \\fig Two\nlines|src=\"a.png\"\\fig* b\n", {"2|Two lines|src=\"a.png\""}},
        {"never closed", "\\p\n\\v 1 a \\fig Open|src=\"a.png\"\n\\v 2 b\n", {"2|Open|src=\"a.png\" open"}},
        {"in a caption, each without the one inside it",
         "\\p \\fig Outer \\fig Mid\n\\fig Inner|src=\"c.png\"\\fig*|src=\"b.png\"\\fig* words|src=\"a.png\"\\fig*\n",
         {"1|Outer  words|src=\"a.png\"", "1|Mid |src=\"b.png\" in caption", "2|Inner|src=\"c.png\" in caption"}},
        {"after a chapter number and a blank line",
         "\\c 1\n\\fig A|src=\"a.png\"\\fig*\n\\b \\fig B|src=\"b.png\"\\fig*\n",
         {"2|A|src=\"a.png\"", "3|B|src=\"b.png\""}},
        // A remark shows nowhere, over all its lines.
        {"in a remark",
         "\\rem \\fig A|src=\"a.png\"\\fig*\nmore \\fig B|src=\"b.png\"\\fig*\n\\p \\fig C|src=\"c.png\"\\fig*\n",
         {"3|C|src=\"c.png\""}},
    };
    // The vectors are compared whole, so order and number matter as well as text: a figure found
    // twice fails, and so does one found inside a remark.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(figuresOf(c.usfm), c.figures);
    }
}

} // namespace

// A figure is read the same whichever way it is written.
#include "scripture/parser/sfm/SfmFigure.h"

#include <gtest/gtest.h>

namespace {

using vellumry::SfmFigure;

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

} // namespace

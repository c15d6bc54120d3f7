// A text written into a Word document by the builder's DOCX writer and
// imported again reaches the SFM, and the SFM reader, as the same text:
// nothing that looks like markup (XML, USX or SFM) becomes markup.
#include "builder/docx/ALCDocxWriter.h"
#include "builder/docx/DocxImporter.h"
#include "builder/docx/DocxPackageWriter.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSElements.h"
#include "scripture/parser/sfm/ALSMarkers.h"
#include "scripture/parser/sfm/ALSSfmParser.h"
#include "support/TestData.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using vellumry::test::TemporaryFolder;

// One paragraph holding the text, as a DOCX file; its style is none of the
// document's, so it imports as a plain paragraph.
std::filesystem::path writeOneParagraph(const TemporaryFolder& folder, const std::string& text) {
    ALCDocxWriter writer;
    writer.startDocument();
    writer.startPara("Body");
    writer.startTextRun();
    writer.addText(text);
    writer.endTextRun();
    writer.endPara();
    writer.endDocument();
    const std::filesystem::path path = folder.path() / "round-trip.docx";
    const vellumry::Result written = vellumry::DocxPackageWriter::write(writer, path);
    EXPECT_TRUE(written) << written.describe();
    return path;
}

std::vector<std::string> markersOf(const ALSElements& elements) {
    std::vector<std::string> markers;
    for (const ALSElement& element : elements) {
        markers.push_back(element.getMarker());
    }
    return markers;
}

} // namespace

TEST(DocxRoundTrip, exportedTextImportsAndReadsBackAsTheSameText) {
    const struct {
        const char* name;
        std::string text;
        // The paragraph as the import writes it: the characters SFM reads as
        // markup as their escapes.
        std::string sfm;
        // The paragraph as the SFM reader reads it back: the text itself,
        // each escape as the reference the pages show as its character.
        std::string content;
    } cases[] = {
        {"plain words", "In the beginning was the Word.", "In the beginning was the Word.",
         "In the beginning was the Word."},
        {"XML's own characters", "a < b & \"c\" > 'd'", "a < b & \"c\" > 'd'", "a < b & \"c\" > 'd'"},
        {"a reference of the text's own", "&amp; &#92;", "&amp; &#92;", "&amp; &#92;"},
        {"a USX verse tag", "see <verse number=\"9\" style=\"v\"/> here", "see <verse number=\"9\" style=\"v\"/> here",
         "see <verse number=\"9\" style=\"v\"/> here"},
        {"an SFM verse", "see \\v 99 here", "see \\\\v 99 here", "see &#92;v 99 here"},
        {"a whole SFM note", "a\\f + \\ft note\\f* b", "a\\\\f + \\\\ft note\\\\f* b",
         "a&#92;f + &#92;ft note&#92;f* b"},
        {"a closing marker alone", "\\f*", "\\\\f*", "&#92;f*"},
        {"a path", "C:\\texts\\jude.docx", "C:\\\\texts\\\\jude.docx", "C:&#92;texts&#92;jude.docx"},
        {"a bar, a tilde and a double slash", "a|b ~ c // d/e", "a\\|b \\~ c \\/\\/ d/e",
         "a&#124;b &#126; c &#47;&#47; d/e"},
        {"right to left and beyond the BMP", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xE2\x80\x8F\xF0\x9F\x93\x96",
         "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xE2\x80\x8F\xF0\x9F\x93\x96",
         "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xE2\x80\x8F\xF0\x9F\x93\x96"},
    };
    ALSMarkers markers;
    markers.addDefaultUsfmMarkers();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder;
        ALSElements elements;
        vellumry::DocxImporter importer;
        ASSERT_TRUE(importer.importBook(writeOneParagraph(folder, c.text), elements, &markers))
            << importer.getErrorMessage();
        std::vector<std::string> lines;
        for (const ALSElement& element : elements) {
            lines.push_back(element.getAsString());
        }
        EXPECT_EQ(lines, (std::vector<std::string>{"\\c 1", "\\p " + c.sfm}));

        ALSBook book;
        ALSSfmParser(markers).loadBookFromStringList(lines, book);
        const ALSChapter* chapter = book.getChapter(1);
        ASSERT_NE(chapter, nullptr);
        EXPECT_EQ(markersOf(chapter->getElements()), (std::vector<std::string>{"c", "p"}));
        EXPECT_EQ(chapter->getElements().get(1)->getContent(), c.content);
    }
}

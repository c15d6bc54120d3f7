/*
 * Builds two small DOCX packages from XML parts written out as constants and saves them through
 * ZipWriter for tests that read such files. The parts hang together by ids: the package
 * relationships lead to the document part, whose own relationships lead to styles, numbering,
 * footnotes and the picture, while the body names styles, lists, notes and links by the ids those
 * parts define. An id changed in one constant must be changed in the others. Both packages share
 * the content types and the package relationships, and both have their body wrapped by
 * docxDocument. A failed write is reported as a test failure, but the path is returned all the
 * same.
 */
#include "builder/HandMadeDocx.h"

#include "builder/DocxTestPackage.h"
#include "builder/zip/ZipWriter.h"

#include <gtest/gtest.h>

namespace vellumry::test {

namespace {

// Only the main document has a content type of its own. Styles, numbering and footnotes fall under
// the plain XML default, so a reader has to recognise them by the type of their relationship.
constexpr std::string_view kContentTypes = R"(<?xml version="1.0" encoding="UTF-8"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
  <Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
  <Default Extension="xml" ContentType="application/xml"/>
  <Default Extension="png" ContentType="image/png"/>
  <Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>
</Types>)";

// Targets here are relative to the package root. Only writeHandMadeDocx adds docProps/core.xml, so
// the other book offers no core properties to read.
constexpr std::string_view kPackageRels = R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
  <Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>
  <Relationship Id="rId2" Type="http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties" Target="docProps/core.xml"/>
</Relationships>)";

// The title has two blanks on either side, which shows whether a reader trims it to "Hand made".
constexpr std::string_view kCore = R"(<?xml version="1.0" encoding="UTF-8"?>
<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties" xmlns:dc="http://purl.org/dc/elements/1.1/">
  <dc:title>  Hand made  </dc:title>
</cp:coreProperties>)";

// The document part's relationships: its parts, a picture, a web link, a
// file link, and a styles part outside the package that must not be opened.
constexpr std::string_view kDocumentRels = R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
  <Relationship Id="rIdX" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="file:///etc/passwd" TargetMode="External"/>
  <Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>
  <Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/numbering" Target="numbering.xml"/>
  <Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/footnotes" Target="footnotes.xml"/>
  <Relationship Id="rId4" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="media/image1.png"/>
  <Relationship Id="rId5" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink" Target="https://example.org/" TargetMode="External"/>
  <Relationship Id="rId6" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink" Target="file:///C:/notes.doc" TargetMode="External"/>
</Relationships>)";

// Formatting in the document defaults comes before any style.
constexpr std::string_view kStyles = R"(<?xml version="1.0" encoding="UTF-8"?>
<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">
  <w:docDefaults><w:rPrDefault><w:rPr><w:b/><w:color w:val="333333"/></w:rPr></w:rPrDefault></w:docDefaults>
  <w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/></w:style>
  <w:style w:type="paragraph" w:styleId="Intro"><w:name w:val="Introduction"/><w:pPr><w:ind w:firstLine="720"/></w:pPr></w:style>
  <w:style w:type="paragraph" w:styleId="Quote1"><w:name w:val="Q1"/></w:style>
  <w:style w:type="paragraph" w:styleId="Heading1"><w:name w:val="heading 1"/></w:style>
  <w:style w:type="character" w:styleId="Emphasis"><w:name w:val="Emphasis"/><w:rPr><w:i/></w:rPr></w:style>
</w:styles>)";

// Lists 2 and 3 share the abstract list 20, and the override to upper Roman belongs to list 2
// alone. The body's "Lettered" paragraph asks for level 1 of list 3, which leads to abstract list
// 20 and there to lowerLetter; "Bullet" asks for level 0 of list 1 and gets the bullet of abstract
// list 10.
constexpr std::string_view kNumbering = R"(<?xml version="1.0" encoding="UTF-8"?>
<w:numbering xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">
  <w:abstractNum w:abstractNumId="10"><w:lvl w:ilvl="0"><w:numFmt w:val="bullet"/></w:lvl></w:abstractNum>
  <w:abstractNum w:abstractNumId="20"><w:lvl w:ilvl="0"><w:start w:val="1"/><w:numFmt w:val="decimal"/></w:lvl>
    <w:lvl w:ilvl="1"><w:numFmt w:val="lowerLetter"/></w:lvl></w:abstractNum>
  <w:num w:numId="1"><w:abstractNumId w:val="10"/></w:num>
  <w:num w:numId="2"><w:abstractNumId w:val="20"/><w:lvlOverride w:ilvl="0"><w:lvl w:ilvl="0"><w:numFmt w:val="upperRoman"/></w:lvl></w:lvlOverride></w:num>
  <w:num w:numId="3"><w:abstractNumId w:val="20"/></w:num>
</w:numbering>)";

// The separator with id -1 is the line drawn above notes and no note of the text. Note 1 has two
// paragraphs, so a reader that stops after the first loses "More of it."
constexpr std::string_view kFootnotes = R"(<?xml version="1.0" encoding="UTF-8"?>
<w:footnotes xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">
  <w:footnote w:type="separator" w:id="-1"><w:p><w:r><w:separator/></w:r></w:p></w:footnote>
  <w:footnote w:id="1"><w:p><w:r><w:t>Or, the Logos.</w:t></w:r></w:p><w:p><w:r><w:t>More of it.</w:t></w:r></w:p></w:footnote>
</w:footnotes>)";

// The prefixes used here are not declared here, so docxDocument's wrapper must declare them. Runs
// are bold by the document defaults; "beginning" switches that off with w:val="0" and adds
// italics, while the bold in the paragraph's own w:rPr formats only the paragraph mark. The
// picture stands twice, as Choice and as Fallback, both naming rId4, so a reader that takes both
// branches counts it double. The middle table cell and one paragraph are empty on purpose of
// structure: a cell must hold a paragraph even when it has no text.
constexpr std::string_view kBody = R"(
<w:p><w:pPr><w:pStyle w:val="Heading1"/></w:pPr><w:r><w:t>John</w:t></w:r></w:p>
<w:p><w:pPr><w:pStyle w:val="Intro"/><w:rPr><w:b/></w:rPr></w:pPr><w:r><w:t xml:space="preserve">In the </w:t></w:r><w:r><w:rPr><w:b w:val="0"/><w:i/></w:rPr><w:t>beginning</w:t></w:r><w:r><w:t>.</w:t></w:r><w:r><w:footnoteReference w:id="1"/></w:r></w:p>
<w:p><w:r><w:t>Plain</w:t></w:r><w:r><w:tab/><w:t>words</w:t></w:r><w:r><w:rPr><w:rStyle w:val="Emphasis"/><w:u w:val="single"/></w:rPr><w:t>here</w:t></w:r></w:p>
<w:p><w:pPr><w:pStyle w:val="Quote1"/></w:pPr><w:r><w:t>Quoted</w:t></w:r></w:p>
<w:p><w:pPr><w:numPr><w:ilvl w:val="0"/><w:numId w:val="1"/></w:numPr></w:pPr><w:r><w:t>Bullet</w:t></w:r></w:p>
<w:p><w:pPr><w:numPr><w:ilvl w:val="1"/><w:numId w:val="3"/></w:numPr></w:pPr><w:r><w:t>Lettered</w:t></w:r></w:p>
<w:p><w:pPr><w:jc w:val="center"/><w:ind w:firstLine="360"/></w:pPr><w:r><w:t>Centred</w:t></w:r></w:p>
<w:p><w:hyperlink r:id="rId5"><w:r><w:t>web</w:t></w:r></w:hyperlink><w:r><w:t xml:space="preserve"> and </w:t></w:r><w:hyperlink r:id="rId6"><w:r><w:t>file</w:t></w:r></w:hyperlink></w:p>
<w:p/>
<w:tbl><w:tr><w:tc><w:p><w:pPr><w:jc w:val="right"/></w:pPr><w:r><w:t>16</w:t></w:r></w:p></w:tc><w:tc><w:p/></w:tc><w:tc><w:p><w:r><w:t>For God</w:t></w:r></w:p></w:tc></w:tr></w:tbl>
<w:p><w:r><w:t>Before</w:t></w:r><w:r><w:br w:type="page"/></w:r><w:r><w:t>After</w:t></w:r></w:p>
<w:p><w:r><mc:AlternateContent><mc:Choice Requires="wps"><w:drawing><wp:inline><a:graphic><a:graphicData><a:blip r:embed="rId4"/></a:graphicData></a:graphic></wp:inline></w:drawing></mc:Choice><mc:Fallback><w:pict><v:shape><v:imagedata r:id="rId4"/></v:shape></w:pict></mc:Fallback></mc:AlternateContent></w:r></w:p>
<w:p><w:r><w:t>Line</w:t><w:br/><w:t>break</w:t><w:noBreakHyphen/></w:r></w:p>
)";

// The only related part is the styles, so this book has no lists, notes, pictures or links to
// resolve.
constexpr std::string_view kBookRels = R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
  <Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>
</Relationships>)";

// Runs refer to a style by its id, "VerseNumber", while the name a reader has to find for it is
// "v". The two differ, so a reader that compares the id with the marker misses the verse numbers.
constexpr std::string_view kBookStyles = R"(<?xml version="1.0" encoding="UTF-8"?>
<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">
  <w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/></w:style>
  <w:style w:type="paragraph" w:styleId="Title"><w:name w:val="Title"/><w:pPr><w:jc w:val="center"/></w:pPr></w:style>
  <w:style w:type="character" w:styleId="VerseNumber"><w:name w:val="v"/><w:rPr><w:vertAlign w:val="superscript"/></w:rPr></w:style>
</w:styles>)";

// The runs are put in as XML, not as text, so they must be whole w:r elements such as verse()
// makes. The indent of 360 twentieths of a point is a quarter of an inch, set on the paragraph
// itself and not by a style.
std::string bookParagraph(std::string_view runs) {
    return "<w:p><w:pPr><w:ind w:firstLine=\"360\"/></w:pPr>" + std::string(runs) + "</w:p>";
}

// A verse is two runs, the number in the character style and the text without one.
// xml:space="preserve" keeps the blank that ends "In the beginning was the Word. ", which parts it
// from the number 2 that follows. Neither argument is escaped, so neither may hold "&" or "<".
std::string verse(std::string_view number, std::string_view text) {
    return R"(<w:r><w:rPr><w:rStyle w:val="VerseNumber"/></w:rPr><w:t>)" + std::string(number) +
           R"(</w:t></w:r><w:r><w:t xml:space="preserve">)" + std::string(text) + "</w:t></w:r>";
}

// The break stands in a paragraph of its own, with no text before or after it.
constexpr std::string_view kPageBreak = R"(<w:p><w:r><w:br w:type="page"/></w:r></w:p>)";

} // namespace

std::filesystem::path writeTitlePageBookDocx(const std::filesystem::path& folder, const std::string& name) {
    // No chapter number is written anywhere: only the page breaks and the verse numbers starting
    // again at 1 show where a chapter begins. Of the four breaks, three come before a chapter and
    // the last before nothing, so a reader that opens a chapter at each break would find a fourth,
    // empty one.
    const std::string body =
        R"(<w:p><w:pPr><w:pStyle w:val="Title"/></w:pPr><w:r><w:t>The Gospel of John</w:t></w:r></w:p>)"
        R"(<w:p><w:pPr><w:jc w:val="center"/></w:pPr><w:r><w:t>A sample</w:t></w:r></w:p>)" +
        std::string(kPageBreak) + bookParagraph(verse("1", "In the beginning was the Word. ") + verse("2", "He was.")) +
        std::string(kPageBreak) + bookParagraph(verse("1", "On the third day there was a wedding.")) +
        std::string(kPageBreak) + bookParagraph(verse("1", "Now there was a man. ") + verse("2", "He came by night.")) +
        std::string(kPageBreak);
    ZipWriter zip;
    zip.addEntry("[Content_Types].xml", std::string(kContentTypes));
    zip.addEntry("_rels/.rels", std::string(kPackageRels));
    // A part's relationships lie in a _rels folder beside it, under its own name with ".rels"
    // added. Their targets count from the part's folder, so "styles.xml" means word/styles.xml.
    zip.addEntry("word/_rels/document.xml.rels", std::string(kBookRels));
    zip.addEntry("word/document.xml", docxDocument(body));
    zip.addEntry("word/styles.xml", std::string(kBookStyles));
    const std::filesystem::path path = folder / name;
    const Result written = zip.write(path);
    // ASSERT_TRUE returns without a value and so cannot be used in a function that returns a path.
    EXPECT_TRUE(written) << written.describe();
    return path;
}

std::filesystem::path writeHandMadeDocx(const std::filesystem::path& folder) {
    ZipWriter zip;
    zip.addEntry("[Content_Types].xml", std::string(kContentTypes));
    zip.addEntry("_rels/.rels", std::string(kPackageRels));
    zip.addEntry("docProps/core.xml", std::string(kCore));
    zip.addEntry("word/_rels/document.xml.rels", std::string(kDocumentRels));
    zip.addEntry("word/document.xml", docxDocument(kBody));
    zip.addEntry("word/styles.xml", std::string(kStyles));
    zip.addEntry("word/numbering.xml", std::string(kNumbering));
    zip.addEntry("word/footnotes.xml", std::string(kFootnotes));
    // The name and content type say PNG, but the bytes are plain text. That serves tests that find
    // or copy the picture, not ones that decode it.
    zip.addEntry("word/media/image1.png", "not really a picture");
    // The name is fixed, so a second call with the same folder writes to the same path.
    const std::filesystem::path path = folder / "hand-made.docx";
    const Result written = zip.write(path);
    EXPECT_TRUE(written) << written.describe();
    return path;
}

} // namespace vellumry::test

/*
 * Produces the XML parts of a small word-processor document as lists of lines. The main part grows
 * in mXml, one add call per line, and the caller's order of calls is the order of the markup:
 * starts and ends must be paired by the caller, since nothing here tracks open elements. The other
 * parts are built afresh from constants and from the fonts and styles registered so far, so those
 * must be added before their parts are fetched. Ids and file names recur across the content types,
 * the relationships and the package paths and have to agree.
 */
#include "builder/docx/ALCDocxWriter.h"

#include "common/utils/ALCStringUtils.h"
#include "common/writer/ALCXmlWriter.h"

namespace {

// The content types and relationship parts use this header; the document, properties, fonts and
// styles parts use the standalone one below.
constexpr std::string_view XML_UTF8_HEADER = R"(<?xml version="1.0" encoding="UTF-8"?>)";
constexpr std::string_view XML_UTF8_HEADER_SA = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";

constexpr std::string_view NS_W = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr std::string_view NS_RELATIONSHIPS = "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr std::string_view REL_OFFICE = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

constexpr std::string_view TAB = "\t";
constexpr std::string_view SP2 = "  ";
constexpr std::string_view SP4 = "    ";

std::string escape(std::string_view text) {
    return ALCXmlWriter::encodeForXml(text);
}

// For values between double quotes, where a quote in the text would end the value early; element
// text goes through escape instead.
std::string escapeAttribute(std::string_view text) {
    return ALCXmlWriter::encodeAttributeForXml(text);
}

// The arguments go in unescaped, so they must already be valid inside an XML attribute; the
// callers here pass fixed text.
std::string relationship(std::string_view id, std::string_view type, std::string_view target) {
    return std::string(SP2) + "<Relationship Id=\"" + std::string(id) + "\" Type=\"" + std::string(type) +
           "\" Target=\"" + std::string(target) + "\"/>";
}

} // namespace

void ALCDocxWriter::startDocument() {
    // Drops an earlier document, so one writer can produce several in turn; fonts and styles are
    // kept.
    mXml.clear();
    add("", std::string(XML_UTF8_HEADER_SA));
    // The prefixes used later in the part must be declared on this root element, or the XML does
    // not parse with namespaces.
    add("", std::string("<w:document") + " xmlns:o=\"urn:schemas-microsoft-com:office:office\"" +
                " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"" +
                " xmlns:v=\"urn:schemas-microsoft-com:vml\"" + " xmlns:w=\"" + std::string(NS_W) + "\"" +
                " xmlns:w10=\"urn:schemas-microsoft-com:office:word\"" +
                " xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\"" + ">");
    add("", "<w:body>");
}

void ALCDocxWriter::endDocument() {
    add("", "</w:body>");
    add("", "</w:document>");
}

void ALCDocxWriter::startPara(std::string_view style) {
    // The paragraph properties have to be the first child of the paragraph, so they are written
    // here, before a run can follow. The value is matched against style ids, not display names.
    add("", "<w:p><w:pPr><w:pStyle w:val=\"" + escapeAttribute(style) + "\"/></w:pPr>");
}

void ALCDocxWriter::endPara() {
    add("", "</w:p>");
}

void ALCDocxWriter::startTextRun(std::string_view style) {
    add("", "<w:r>");
    // The run properties come before the run's text, as the format requires. The indent stands
    // between elements and does not reach the shown text.
    add(SP2, "<w:rPr><w:rStyle w:val=\"" + escapeAttribute(style) + "\"/></w:rPr>");
}

void ALCDocxWriter::startTextRun() {
    add("", "<w:r>");
    add(SP2, "<w:rPr/>");
}

void ALCDocxWriter::startTextRun(bool bold) {
    add("", "<w:r>");
    add(SP2, "<w:rPr>");
    // Without bold the properties element stays empty, which means the same as the form that
    // startTextRun without arguments writes.
    if (bold) {
        add(SP4, "<w:b/>");
    }
    add(SP2, "</w:rPr>");
}

void ALCDocxWriter::addText(std::string_view text) {
    // Without the attribute a word processor drops blanks at the ends of the text. One blank
    // anywhere is enough to set it: "a b" gets it although only outer blanks need it, and "ab"
    // does not.
    const bool preserve = text.find(' ') != std::string_view::npos;
    add("", std::string(preserve ? "<w:t xml:space=\"preserve\">" : "<w:t>") + escape(text) + "</w:t>");
}

void ALCDocxWriter::endTextRun() {
    add("", "</w:r>");
}

// Leaves the table open after its properties. The grid must follow next and then the rows, the
// order the format prescribes.
void ALCDocxWriter::startTable() {
    add("", "<w:tbl>");
    add("", "<w:tblPr>");
    add(SP2, "<w:jc w:val=\"left\"/>");
    add(SP2, "<w:tblBorders>");
    // Border sizes count eighths of a point, so 2 is a quarter of a point.
    add(SP4, "<w:top w:color=\"000000\" w:space=\"0\" w:sz=\"2\" w:val=\"single\"/>");
    add(SP4, "<w:left w:color=\"000000\" w:space=\"0\" w:sz=\"2\" w:val=\"single\"/>");
    add(SP4, "<w:bottom w:color=\"000000\" w:space=\"0\" w:sz=\"2\" w:val=\"single\"/>");
    add(SP2, "</w:tblBorders>");
    add("", "</w:tblPr>");
}

void ALCDocxWriter::addTableGrid(const std::vector<int>& widths) {
    add("", "<w:tblGrid>");
    // One column per width, left to right, in twentieths of a point: 1440 is one inch. An empty
    // list writes an empty grid.
    for (const int width : widths) {
        add("", "<w:gridCol w:w=\"" + std::to_string(width) + "\"/>");
    }
    add("", "</w:tblGrid>");
}

void ALCDocxWriter::endTable() {
    add("", "</w:tbl>");
}

void ALCDocxWriter::startTableRow() {
    // With cantSplit off, a row may run over a page break.
    add("", "<w:tr><w:trPr><w:cantSplit w:val=\"false\"/></w:trPr>");
}

void ALCDocxWriter::endTableRow() {
    add("", "</w:tr>");
}

// Writes the cell's properties and leaves the cell open for its content. The format wants at least
// one paragraph in a cell, so startPara and endPara must be called before endTableCell even for an
// empty one.
void ALCDocxWriter::startTableCell(int width) {
    // The two mixes of blanks and tab are mere layout between elements and change nothing in the
    // table.
    const std::string spacesTab = std::string(SP4) + std::string(TAB);
    const std::string tabSpaces = std::string(TAB) + std::string(SP4);
    add("", "<w:tc>");
    add(SP2, "<w:tcPr>");
    add(SP4, "<w:tcW w:type=\"dxa\" w:w=\"" + std::to_string(width) + "\"/>");
    add(SP4, "<w:tcBorders>");
    add(spacesTab, "<w:top w:color=\"000000\" w:space=\"0\" w:sz=\"2\" w:val=\"single\"/>");
    add(tabSpaces, "<w:left w:color=\"000000\" w:space=\"0\" w:sz=\"2\" w:val=\"single\"/>");
    add(tabSpaces, "<w:bottom w:color=\"000000\" w:space=\"0\" w:sz=\"2\" w:val=\"single\"/>");
    add(SP4, "</w:tcBorders>");
    add(SP4, "<w:shd w:fill=\"auto\" w:val=\"clear\"/>");
    add(SP4, "<w:tcMar>");
    // The dxa unit is a twentieth of a point, so each margin is 55 / 20 = 2.75 points.
    add(spacesTab, "<w:top w:type=\"dxa\" w:w=\"55\"/>");
    add(spacesTab, "<w:left w:type=\"dxa\" w:w=\"55\"/>");
    add(spacesTab, "<w:bottom w:type=\"dxa\" w:w=\"55\"/>");
    add(spacesTab, "<w:right w:type=\"dxa\" w:w=\"55\"/>");
    add(SP4, "</w:tcMar>");
    add(SP2, "</w:tcPr>");
}

void ALCDocxWriter::endTableCell() {
    add("", "</w:tc>");
}

// Applies to the whole body because it stands as the body's last child. A paragraph or table
// written after it would break the order the format requires.
void ALCDocxWriter::endSection() {
    add("", "<w:sectPr>");
    add(SP2, "<w:type w:val=\"nextPage\"/>");
    // Twentieths of a point: 11906 / 20 = 595.3 points, or 210 mm wide, and 16838 / 20 = 841.9
    // points, or 297 mm high.
    add(SP2, "<w:pgSz w:h=\"16838\" w:w=\"11906\"/>");
    // The four page margins are 1134 / 20 = 56.7 points, about 20 mm.
    add(SP2, "<w:pgMar w:bottom=\"1134\" w:footer=\"0\" w:gutter=\"0\" w:header=\"0\" w:left=\"1134\" "
             "w:right=\"1134\" w:top=\"1134\"/>");
    add(SP2, "<w:pgNumType w:fmt=\"decimal\"/>");
    add(SP2, "<w:formProt w:val=\"false\"/>");
    add(SP2, "<w:textDirection w:val=\"lrTb\"/>");
    add(SP2, "<w:docGrid w:charSpace=\"-6145\" w:linePitch=\"312\" w:type=\"default\"/>");
    add("", "</w:sectPr>");
}

ALCDocxStyle& ALCDocxWriter::addStyle(std::string_view name) {
    // The order of calls matters: the first style added is the one getStylesXml names as next for
    // styles that give none.
    return mStyles.add(ALCDocxStyleType::PARAGRAPH, name);
}

// Tells the reader of the package what kind of content each part holds. A part added to the
// package needs its own entry here. Part names start at the package root with "/" and use forward
// slashes, unlike the path constants of the class, which use backslashes.
std::vector<std::string> ALCDocxWriter::getContentTypesXml() const {
    const std::string tab(TAB);
    const std::string open = "<Override PartName=\"";
    const std::string main = "application/vnd.openxmlformats-officedocument.wordprocessingml.";
    const std::string rels = "application/vnd.openxmlformats-package.relationships+xml";
    return {
        std::string(XML_UTF8_HEADER),
        R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)",
        std::string(SP2) + open + "/_rels/.rels\" ContentType=\"" + rels + "\"/>",
        tab + open + "/word/_rels/document.xml.rels\" ContentType=\"" + rels + "\"/>",
        tab + open + "/word/document.xml\" ContentType=\"" + main + "document.main+xml\"/>",
        tab + open + "/word/styles.xml\" ContentType=\"" + main + "styles+xml\"/>",
        tab + open + "/word/fontTable.xml\" ContentType=\"" + main + "fontTable+xml\"/>",
        tab + open +
            "/docProps/app.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.extended-properties+xml\"/>",
        tab + open + "/docProps/core.xml\" ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>",
        "</Types>",
    };
}

// The relationships of the package itself, from which a reader finds the main document. Targets
// are relative to the package root.
std::vector<std::string> ALCDocxWriter::getRelsXml() const {
    const std::string office(REL_OFFICE);
    return {
        std::string(XML_UTF8_HEADER),
        "<Relationships xmlns=\"" + std::string(NS_RELATIONSHIPS) + "\">",
        relationship("rId1", "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties",
                     "docProps/core.xml"),
        relationship("rId2", office + "extended-properties", "docProps/app.xml"),
        relationship("rId3", office + "officeDocument", "word/document.xml"),
        "</Relationships>",
    };
}

// The relationships of the main document part. Targets are relative to its folder, so "styles.xml"
// here is the part "/word/styles.xml". The ids may repeat those of the package relationships, as
// an id counts only within its own part.
std::vector<std::string> ALCDocxWriter::getDocumentRelsXml() const {
    const std::string office(REL_OFFICE);
    return {
        std::string(XML_UTF8_HEADER),
        "<Relationships xmlns=\"" + std::string(NS_RELATIONSHIPS) + "\">",
        relationship("rId1", office + "styles", "styles.xml"),
        relationship("rId2", office + "fontTable", "fontTable.xml"),
        "</Relationships>",
    };
}

std::vector<std::string> ALCDocxWriter::getDocPropsAppXml() const {
    return {
        std::string(XML_UTF8_HEADER_SA),
        R"(<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/extended-properties" )"
        R"(xmlns:vt="http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes">)",
        std::string(TAB) + "<TotalTime>0</TotalTime>",
        "</Properties>",
    };
}

std::vector<std::string> ALCDocxWriter::getDocPropsCoreXml() const {
    return {
        std::string(XML_UTF8_HEADER_SA),
        R"(<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties")"
        R"( xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:dcmitype="http://purl.org/dc/dcmitype/")"
        R"( xmlns:dcterms="http://purl.org/dc/terms/" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">)",
        std::string(TAB) + R"(<dcterms:created xsi:type="dcterms:W3CDTF">2015-01-01T12:00:00.00Z</dcterms:created>)",
        std::string(TAB) + "<dc:creator>Folvane</dc:creator>",
        "<cp:revision>0</cp:revision>",
        "</cp:coreProperties>",
    };
}

std::vector<std::string> ALCDocxWriter::getFontTableXml() const {
    std::vector<std::string> lines{std::string(XML_UTF8_HEADER_SA), "<w:fonts xmlns:w=\"" + std::string(NS_W) + "\">"};
    // Fonts come out in the order they were added; with none, the part is just the empty root
    // element. An unset font name is written as an empty one.
    for (const ALCDocxFont& font : mFonts) {
        lines.push_back(std::string(SP2) + "<w:font w:name=\"" + escapeAttribute(font.getName().value_or("")) + "\">");
        lines.push_back(std::string(SP4) + "<w:charset w:val=\"00\"/>");
        lines.push_back(std::string(SP4) + "<w:family w:val=\"roman\"/>");
        lines.push_back(std::string(SP4) + "<w:pitch w:val=\"variable\"/>");
        lines.push_back(std::string(SP2) + "</w:font>");
    }
    lines.emplace_back("</w:fonts>");
    return lines;
}

// Writes one block per style in the order added. From the style come its id, type, name, next
// style, font name and proofing flag; the tab stop, color, size and language are the same for all
// of them.
std::vector<std::string> ALCDocxWriter::getStylesXml() const {
    std::vector<std::string> lines{std::string(XML_UTF8_HEADER_SA), "<w:styles xmlns:w=\"" + std::string(NS_W) + "\">"};
    const std::string tab(TAB);
    for (const ALCDocxStyle& style : mStyles) {
        const std::string type(style.getType() ? style.getType()->getText() : std::string_view());
        // A style without a next style points to the first one: with "A" and "B" added and neither
        // naming a next, both get "A". Taking entry 0 is sound here because the loop body runs
        // only when the list has a style.
        const std::string next = ALCStringUtils::isNotBlank(style.getNext()) ? *style.getNext()
                                                                            : mStyles.get(0)->getName();
        const std::string font = escapeAttribute(style.getRunProperties().getFontName());
        lines.push_back("<w:style w:styleId=\"" + escapeAttribute(style.getStyleId()) + "\" w:type=\"" + type + "\">");
        lines.push_back("<w:name w:val=\"" + escapeAttribute(style.getName()) + "\"/>");
        lines.push_back("<w:next w:val=\"" + escapeAttribute(next) + "\"/>");
        lines.emplace_back("<w:pPr>");
        lines.push_back(tab + "<w:widowControl w:val=\"false\"/>");
        lines.push_back(tab + "<w:tabs>");
        // The position is in twentieths of a point: 709 / 20 is about 35.5 points, or 1.25 cm.
        lines.push_back(tab + tab + "<w:tab w:leader=\"none\" w:pos=\"709\" w:val=\"left\"/>");
        lines.push_back(tab + "</w:tabs>");
        lines.push_back(tab + "<w:suppressAutoHyphens w:val=\"true\"/>");
        lines.emplace_back("</w:pPr>");
        lines.emplace_back("<w:rPr>");
        // The same font is named for all four script groups, so the font does not change between,
        // say, Latin and East Asian characters.
        lines.push_back(tab + "<w:rFonts w:ascii=\"" + font + "\" w:cs=\"" + font + "\" w:eastAsia=\"" + font +
                        "\" w:hAnsi=\"" + font + "\"/>");
        // The schema orders noProof before color and size.
        if (style.isNoProof()) {
            lines.push_back(tab + "<w:noProof/>");
        }
        lines.push_back(tab + "<w:color w:val=\"auto\"/>");
        // Sizes count half points, so 20 is 10 points; the second line gives the size for complex
        // scripts.
        lines.push_back(tab + "<w:sz w:val=\"20\"/>");
        lines.push_back(tab + "<w:szCs w:val=\"20\"/>");
        lines.push_back(tab + "<w:lang w:bidi=\"hi-IN\" w:eastAsia=\"zh-CN\" w:val=\"en-GB\"/>");
        lines.emplace_back("</w:rPr>");
        lines.emplace_back("</w:style>");
    }
    lines.emplace_back("</w:styles>");
    return lines;
}

#include "builder/docx/ALCDocxWriter.h"

#include "support/XmlRecorder.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

TEST(ALCDocxWriterTest, textIsEscapedAndKeepsItsBlanks) {
    const struct {
        const char* text;
        const char* line;
    } cases[] = {
        {"", "<w:t></w:t>"},
        {" ", "<w:t xml:space=\"preserve\"> </w:t>"},
        {"In the beginning", "<w:t xml:space=\"preserve\">In the beginning</w:t>"},
        {"tab\there", "<w:t>tab\there</w:t>"},
        {"a<b>&\"c\"", "<w:t>a&lt;b&gt;&amp;&quot;c&quot;</w:t>"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.text);
        ALCDocxWriter writer;
        writer.startDocument();
        writer.addText(entry.text);
        EXPECT_EQ(writer.getDocumentXml().back(), entry.line);
    }
}

TEST(ALCDocxWriterTest, startDocumentBeginsAfresh) {
    ALCDocxWriter writer;
    writer.startDocument();
    writer.startPara("style0");
    writer.endPara();
    writer.startDocument();
    EXPECT_EQ(writer.getDocumentXml().size(), 3U);
    EXPECT_EQ(writer.getDocumentXml()[2], "<w:body>");
}

TEST(ALCDocxWriterTest, emptyListsGiveBarePartsAndAnEmptyGrid) {
    ALCDocxWriter writer;
    EXPECT_EQ(writer.getFontTableXml().size(), 3U);
    EXPECT_EQ(writer.getStylesXml().size(), 3U);
    writer.startDocument();
    writer.addTableGrid({});
    const std::vector<std::string>& lines = writer.getDocumentXml();
    EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()),
              (std::vector<std::string>{"<w:tblGrid>", "</w:tblGrid>"}));
}

TEST(ALCDocxWriterTest, stylesNameTheFirstAsNextAndKeepTheSchemaOrder) {
    ALCDocxWriter writer;
    writer.addStyle("A");
    ALCDocxStyle& b = writer.addStyle("B");
    b.setNoProof(true);
    b.getRunProperties().setFontName("Charis SIL");
    const std::string styles = joined(writer.getStylesXml());
    std::size_t first = styles.find("<w:next w:val=\"A\"/>");
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(styles.find("<w:next w:val=\"A\"/>", first + 1), std::string::npos);
    EXPECT_NE(styles.find("w:ascii=\"Charis SIL\""), std::string::npos);
    // noProof comes before color in a run's properties.
    const std::size_t noProof = styles.find("<w:noProof/>");
    ASSERT_NE(noProof, std::string::npos);
    EXPECT_LT(noProof, styles.find("<w:color", styles.find("w:styleId=\"B\"")));
}

TEST(ALCDocxWriterTest, everyPartIsWellFormedXml) {
    ALCDocxWriter writer;
    writer.addFont("Gentium & Co");
    writer.addStyle("style<0>");
    writer.startDocument();
    writer.startPara("style<0>");
    writer.startTextRun(ALCDocxWriter::BOLD);
    writer.addText("Title & <subtitle>");
    writer.endTextRun();
    writer.endPara();
    writer.startTable();
    writer.addTableGrid({600, 8500});
    writer.startTableRow();
    writer.startTableCell(600);
    writer.startPara("style0");
    writer.startTextRun();
    writer.addText("1");
    writer.endTextRun();
    writer.endPara();
    writer.endTableCell();
    writer.endTableRow();
    writer.endTable();
    writer.endSection();
    writer.endDocument();
    const std::vector<std::vector<std::string>> parts{
        writer.getContentTypesXml(), writer.getRelsXml(),       writer.getDocumentRelsXml(),
        writer.getDocPropsAppXml(),  writer.getDocPropsCoreXml(), writer.getFontTableXml(),
        writer.getStylesXml(),       writer.getDocumentXml(),
    };
    for (const std::vector<std::string>& part : parts) {
        SCOPED_TRACE(part.size() > 1 ? part[1] : "");
        const vellumry::test::XmlRead read = vellumry::test::readXml(joined(part));
        EXPECT_TRUE(read.ok) << read.error;
    }
}

// Text and style names read back as written: an "&amp;" of the text's own
// stays as it is, and a character XML forbids becomes U+FFFD.
TEST(ALCDocxWriterTest, hostileTextsReadBackAsWritten) {
    const struct {
        std::string text;
        std::string readBack;
    } cases[] = {
        {"&amp;", "&amp;"},
        {"a < b & \"c\" 'd'", "a < b & \"c\" 'd'"},
        {"\xF0\x9F\x93\x96 \xE2\x80\x8F\xD7\xA9", "\xF0\x9F\x93\x96 \xE2\x80\x8F\xD7\xA9"},
        {"bell\x07", "bell\xEF\xBF\xBD"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.text);
        ALCDocxWriter writer;
        writer.startDocument();
        writer.startPara(entry.text);
        writer.addText(entry.text);
        writer.endPara();
        writer.endDocument();
        const vellumry::test::XmlRead read = vellumry::test::readXml(joined(writer.getDocumentXml()));
        ASSERT_TRUE(read.ok) << read.error;
        EXPECT_NE(std::find(read.events.begin(), read.events.end(), "<w:pStyle w:val=\"" + entry.readBack + "\">"),
                  read.events.end());
        EXPECT_NE(std::find(read.events.begin(), read.events.end(), "w:t='" + entry.readBack + "'"), read.events.end());
    }
}

} // namespace

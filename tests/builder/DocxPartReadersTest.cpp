#include "builder/docx/ALCDocxNumberingDefinitions.h"
#include "builder/docx/ALCDocxProps.h"
#include "builder/docx/ALCDocxRelationships.h"
#include "builder/docx/ALCDocxStyles.h"
#include "builder/docx/ALSDocxNumberingParser.h"
#include "builder/docx/ALSDocxPropsParser.h"
#include "builder/docx/ALSDocxRelsParser.h"
#include "builder/docx/ALSDocxStylesParser.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

constexpr std::string_view kW = R"(xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main")";

template <typename Parser, typename Model>
bool read(Model& model, const std::string& xml) {
    Parser parser;
    parser.setData(&model);
    parser.setInputStream(std::make_unique<std::istringstream>(xml));
    const bool ok = parser.parse();
    EXPECT_TRUE(ok) << parser.getErrorMessage().value_or("");
    return ok;
}

TEST(DocxPartReadersTest, stylesKeepTheirFlagsAndSkipFormattingOutsideStyles) {
    ALCDocxStyles styles;
    read<ALSDocxStylesParser>(styles, "<w:styles " + std::string(kW) + R"(>
        <w:docDefaults><w:rPrDefault><w:rPr><w:b/><w:color w:val="FF0000"/></w:rPr></w:rPrDefault></w:docDefaults>
        <w:style w:type="paragraph" w:default="true" w:styleId="Normal"><w:name w:val="Body"/></w:style>
        <w:style w:type="character" w:default="on" w:customStyle="1" w:styleId="Strong">
          <w:rPr><w:b/><w:i w:val="0"/><w:u w:val="none"/><w:strike w:val="true"/><w:color w:val="00FF00"/></w:rPr></w:style>
        <w:style w:type="paragraph" w:default="0" w:styleId="Indented">
          <w:pPr><w:keepNext/><w:keepLines/><w:ind w:firstLine="720"/></w:pPr></w:style>
        <w:style w:type="numbering" w:styleId="List"/>
      </w:styles>)");
    ASSERT_EQ(styles.size(), 4U);
    const ALCDocxStyle* normal = styles.getFromStyleId("Normal");
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal->getName(), "Body");
    EXPECT_TRUE(normal->isDefault());
    EXPECT_FALSE(normal->getRunProperties().isBold()); // the defaults' bold stays out
    EXPECT_EQ(styles.getDefaultStyle(ALCDocxStyleType::PARAGRAPH), normal);

    const ALCDocxStyle* strong = styles.getFromStyleId("Strong");
    ASSERT_NE(strong, nullptr);
    EXPECT_EQ(strong->getName(), "Strong"); // no name element: the id
    EXPECT_TRUE(strong->isDefault());
    EXPECT_TRUE(strong->isCustom());
    EXPECT_TRUE(strong->getRunProperties().isBold());
    EXPECT_FALSE(strong->getRunProperties().isItalic());
    EXPECT_FALSE(strong->getRunProperties().isUnderline());
    EXPECT_TRUE(strong->getRunProperties().isStrikethrough());
    EXPECT_EQ(strong->getRunProperties().getColor(), "00FF00");

    const ALCDocxStyle* indented = styles.getFromStyleId("Indented");
    ASSERT_NE(indented, nullptr);
    EXPECT_FALSE(indented->isDefault());
    EXPECT_TRUE(indented->getParaProperties().isKeepWithNext());
    EXPECT_TRUE(indented->getParaProperties().isKeepLinesTogether());
    EXPECT_EQ(indented->getParaProperties().getIndent().getFirstLine(), "720");

    EXPECT_EQ(styles.getFromStyleId("List")->getType(), std::nullopt);
}

TEST(DocxPartReadersTest, numberingMapsInstancesAndSkipsLevelOverrides) {
    ALCDocxNumberingDefinitions numbering;
    read<ALSDocxNumberingParser>(numbering, "<w:numbering " + std::string(kW) + R"(>
        <w:abstractNum w:abstractNumId="0">
          <w:lvl w:ilvl="0"><w:start w:val="3"/><w:numFmt w:val="decimal"/></w:lvl>
          <w:lvl w:ilvl="1"/>
          <w:lvl w:ilvl="1"><w:numFmt w:val="bullet"/></w:lvl>
        </w:abstractNum>
        <w:num w:numId="1"><w:abstractNumId w:val="0"/>
          <w:lvlOverride w:ilvl="0"><w:lvl w:ilvl="0"><w:numFmt w:val="bullet"/></w:lvl></w:lvlOverride></w:num>
        <w:abstractNum w:abstractNumId="5"><w:lvl w:ilvl="0"/></w:abstractNum>
        <w:num w:numId="2"><w:abstractNumId w:val="5"/></w:num>
        <w:num><w:abstractNumId w:val="0"/></w:num>
      </w:numbering>)");
    const ALCDocxNumberingLevelDefinition* first = numbering.getLevelDefinition("1", 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getStart(), 3);
    EXPECT_EQ(first->getNumFormat(), "decimal"); // the override is not kept
    // An instance without id maps the previous instance again.
    EXPECT_EQ(numbering.getLevelDefinition("2", 0), first);
    const ALCDocxNumberingLevelDefinition* second = numbering.getAbstractNumDefFromId("0")->getLevelDefinition(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getNumFormat(), "bullet");
    // Definitions after the override are still read.
    const ALCDocxNumberingLevelDefinition* later = numbering.getAbstractNumDefFromId("5")->getLevelDefinition(0);
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->getStart(), 1);
    EXPECT_TRUE(later->isOrderedFormat());
}

TEST(DocxPartReadersTest, relationshipsAndTitleAreReadAsWritten) {
    ALCDocxRelationships relationships;
    read<ALSDocxRelsParser>(relationships, R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
        <Relationship Id="rId1" Type="t/styles" Target="styles.xml"/>
        <Relationship Id="rId2" Type="t/hyperlink" Target="https://example.org/" TargetMode="External"/>
        <Relationship Type="t/none"/>
      </Relationships>)");
    ASSERT_EQ(relationships.size(), 3U);
    EXPECT_FALSE(relationships.getFromId("rId1")->isExternal());
    EXPECT_TRUE(relationships.getFromId("RID2")->isExternal());
    EXPECT_EQ(relationships.getTargetFromId("rId2"), "https://example.org/");

    ALCDocxProps props;
    read<ALSDocxPropsParser>(props, R"(<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties" xmlns:dc="http://purl.org/dc/elements/1.1/">
        <dc:title>  The Gospel of John
        </dc:title></cp:coreProperties>)");
    EXPECT_EQ(props.getTitle(), "The Gospel of John");
}

TEST(DocxPartReadersTest, malformedXmlFailsKeepingWhatWasRead) {
    ALCDocxStyles styles;
    ALSDocxStylesParser parser;
    parser.setData(&styles);
    parser.setInputStream(std::make_unique<std::istringstream>(
        "<w:styles " + std::string(kW) + R"(><w:style w:type="paragraph" w:styleId="A"/><w:style>)"));
    EXPECT_FALSE(parser.parse());
    EXPECT_NE(parser.getErrorMessage().value_or("").find("Line"), std::string::npos);
    EXPECT_EQ(styles.size(), 2U);
}

} // namespace

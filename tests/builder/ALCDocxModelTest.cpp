#include "builder/docx/ALCDocxNumberingDefinitions.h"
#include "builder/docx/ALCDocxParaProperties.h"
#include "builder/docx/ALCDocxRelationships.h"
#include "builder/docx/ALCDocxStyleType.h"
#include "builder/docx/ALCDocxStyles.h"

#include <gtest/gtest.h>

namespace {

TEST(ALCDocxModelTest, styleTypeTextsAreExact) {
    EXPECT_EQ(ALCDocxStyleType::fromString("paragraph"), ALCDocxStyleType::PARAGRAPH);
    EXPECT_EQ(ALCDocxStyleType::fromString("table"), ALCDocxStyleType::TABLE);
    EXPECT_EQ(ALCDocxStyleType::fromString("numbering"), std::nullopt);
    EXPECT_EQ(ALCDocxStyleType::fromString("Paragraph"), std::nullopt);
    EXPECT_EQ(ALCDocxStyleType(ALCDocxStyleType::CHARACTER).getText(), "character");
}

TEST(ALCDocxModelTest, orderedFormatsAreAllButExactBulletAndNone) {
    const struct {
        const char* format;
        bool ordered;
    } cases[] = {{"bullet", false}, {"none", false}, {"decimal", true}, {"", true}, {"Bullet", true}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.format);
        ALCDocxNumberingLevelDefinition level(0);
        level.setNumFormat(entry.format);
        EXPECT_EQ(level.isOrderedFormat(), entry.ordered);
    }
}

TEST(ALCDocxModelTest, levelLookupGoesThroughTheInstanceMap) {
    ALCDocxNumberingDefinitions definitions;
    ALCDocxNumberingDefinition& abstract = definitions.addAbstractNumDef("A1");
    abstract.addLevelDefinition(0).setNumFormat("bullet");
    abstract.addLevelDefinition(0).setNumFormat("decimal");
    definitions.addNumMapping("7", "a1");
    definitions.addNumMapping("8", " ");

    const ALCDocxNumberingLevelDefinition* level = definitions.getLevelDefinition("7", 0);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getNumFormat(), "decimal"); // the later definition of the level wins
    EXPECT_EQ(definitions.getLevelDefinition("7", 1), nullptr);
    EXPECT_EQ(definitions.getLevelDefinition("5", 0), nullptr);
    EXPECT_EQ(definitions.getLevelDefinition("8", 0), nullptr);
}

TEST(ALCDocxModelTest, styleLookupsIgnoreCaseAndDefaultsNeedTheirType) {
    ALCDocxStyles styles;
    styles.add(ALCDocxStyleType::CHARACTER, "Strong").setDefault(true);
    ALCDocxStyle& normal = styles.add(ALCDocxStyleType::PARAGRAPH, "Normal");
    normal.setName("Body Text");
    normal.setDefault(true);
    EXPECT_EQ(styles.getFromStyleId("normal"), &normal);
    EXPECT_EQ(styles.getFromName("BODY TEXT"), &normal);
    EXPECT_EQ(styles.getDefaultStyle(ALCDocxStyleType::PARAGRAPH), &normal);
    EXPECT_EQ(styles.getDefaultStyle(ALCDocxStyleType::TABLE), nullptr);
    EXPECT_EQ(styles.getFromName(""), nullptr);
}

TEST(ALCDocxModelTest, clearingParagraphPropertiesKeepsTheOwnedParts) {
    ALCDocxParaProperties properties;
    ALCDocxNumberingProperties* numbering = &properties.getNumberedListProperties();
    properties.setAlign("center");
    properties.setKeepWithNext(true);
    properties.getIndent().setFirstLineIndent("720");
    numbering->setNumId("3");
    numbering->setIndentLevel(2);
    properties.clear();
    EXPECT_EQ(&properties.getNumberedListProperties(), numbering);
    EXPECT_EQ(numbering->getNumId(), "");
    EXPECT_EQ(numbering->getIndentLevel(), 0);
    EXPECT_FALSE(properties.getIndent().hasFirstLineIndent());
    EXPECT_FALSE(properties.isKeepWithNext());
    EXPECT_EQ(properties.getAlign(), "");
}

TEST(ALCDocxModelTest, relationshipsOfAKindAreInternalOnes) {
    ALCDocxRelationships relationships;
    relationships
        .add("rIdX", "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles", "http://x/s.xml")
        .setExternal(true);
    relationships.add("rId1", "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles",
                      "styles.xml");
    ASSERT_NE(relationships.getInternalOfKind("styles"), nullptr);
    EXPECT_EQ(relationships.getInternalOfKind("styles")->getTarget(), "styles.xml");
    EXPECT_EQ(relationships.getTargetFromId("RIDX"), "http://x/s.xml");
    EXPECT_EQ(relationships.getTargetFromId("rId9"), std::nullopt);
}

} // namespace

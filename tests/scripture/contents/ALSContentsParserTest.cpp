#include "scripture/contents/ALSContentsParser.h"

#include "scripture/contents/ALSContents.h"
#include "support/TestData.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Reads the text into the menu; true when the parser read it to its end.
bool read(ALSContents& contents, const std::string& xml, std::string* error = nullptr) {
    ALSContentsParser parser;
    parser.setContents(&contents);
    parser.setInputStream(std::make_unique<std::istringstream>(xml));
    const bool done = parser.parse();
    if (error != nullptr) {
        *error = parser.getErrorMessage().value_or("");
    }
    return done;
}

std::vector<std::string> idsOf(const ALSContentsItems& items) {
    std::vector<std::string> ids;
    for (const ALSContentsItem& item : items) {
        ids.push_back(item.getId());
    }
    return ids;
}

std::vector<std::string> textsOf(const ALCTranslations& translations) {
    std::vector<std::string> texts;
    for (const ALCTranslation& translation : translations) {
        texts.push_back(translation.getLanguage() + ":" + translation.getText());
    }
    return texts;
}

std::string document(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<contents>" + body + "</contents>";
}

} // namespace

TEST(ALSContentsParser, readsFixture_intoMenuTilesAndScreens) {
    ALSContents contents;
    ASSERT_TRUE(read(contents, vellumry::test::readFile(vellumry::test::dataPath("scripture/contents/contents.xml"))));

    EXPECT_EQ(textsOf(contents.getTitle()), (std::vector<std::string>{"en:Bible Stories", "fr:Histoires bibliques"}));
    EXPECT_EQ(contents.getFeatures().size(), 5U);
    EXPECT_EQ(contents.getFeatures().getValue(ALSContents::SHOW_SUBTITLES), "false");
    EXPECT_EQ(contents.getLaunchAction(), ALSContentsLaunchAction::GO_TO_PREVIOUS_REFERENCE);
    EXPECT_EQ(contents.getNavigationType(), ALSContentsNavigationType::MENU_NAVIGATION);

    ASSERT_EQ(idsOf(contents.getItems()), (std::vector<std::string>{"1", "2", "3"}));
    const ALSContentsItem& creation = *contents.getItemFromId("1");
    EXPECT_EQ(textsOf(creation.getTitle()), (std::vector<std::string>{"en:Creation", "fr:La création"}));
    EXPECT_EQ(textsOf(creation.getSubtitle()), (std::vector<std::string>{"en:In the beginning"}));
    EXPECT_EQ(creation.getImageFilename(), "creation.jpg");
    EXPECT_TRUE(creation.isLinkToReference());
    EXPECT_EQ(creation.getReference().getUsfmReferenceString(), "GEN.1.1-31");
    ASSERT_TRUE(creation.hasTargetLayout());
    const ALSLayoutConfig& layout = *creation.getTargetLayout();
    EXPECT_EQ(layout.getLayoutMode(), ALSLayoutMode::TWO_PANE);
    ASSERT_EQ(layout.getItems().size(), 2U);
    EXPECT_EQ(layout.getItems().get(0)->getBookCollectionId(), "C01");
    // The pane type is not read: every pane shows text.
    EXPECT_EQ(layout.getItems().get(1)->getBookCollectionId(), "C02");
    EXPECT_EQ(layout.getItems().get(1)->getType(), ALSLayoutItemType::MAIN);

    const ALSContentsItem& gospels = *contents.getItemFromId("2");
    EXPECT_TRUE(gospels.isLinkToScreen());
    EXPECT_EQ(gospels.getLinkTarget(), "gospels");
    EXPECT_FALSE(gospels.hasSubtitle());
    EXPECT_EQ(textsOf(contents.getItemFromId("3")->getTitle()), (std::vector<std::string>{"en:Good news & hope"}));

    ASSERT_EQ(contents.getScreens().size(), 2U);
    const ALSContentsScreen& home = *contents.getFirstScreen();
    EXPECT_EQ(home.getId(), "home");
    EXPECT_EQ(textsOf(home.getTitle()), (std::vector<std::string>{"en:Home"}));
    EXPECT_EQ(home.getFeatures().getValue("columns"), "2");
    EXPECT_EQ(idsOf(home.getItems()), (std::vector<std::string>{"1", "2"}));
    const ALSContentsScreen& second = *contents.getScreens().getFromId("GOSPELS");
    EXPECT_EQ(idsOf(second.getItems()), (std::vector<std::string>{"3", "1"}));
    // Screens share the menu's tiles.
    EXPECT_EQ(second.getItems().at(1), &creation);
    EXPECT_TRUE(contents.hasScreenWithItems());
}

TEST(ALSContentsParser, emptyContents_keepsDefaultSettings) {
    ALSContents contents;
    ASSERT_TRUE(read(contents, document("")));
    EXPECT_EQ(contents.getFeatures().size(), 5U);
    EXPECT_EQ(contents.getLaunchAction(), ALSContentsLaunchAction::ALWAYS_SHOW_CONTENTS);
    EXPECT_EQ(contents.getNavigationType(), ALSContentsNavigationType::UP_NAVIGATION);
    EXPECT_FALSE(contents.hasScreenWithItems());
}

TEST(ALSContentsParser, reading_addsToWhatTheMenuHolds) {
    ALSContents contents;
    contents.getItems().add("1");
    ASSERT_TRUE(read(contents, document(R"(<contents-items><contents-item id="1"/></contents-items>)")));
    EXPECT_EQ(idsOf(contents.getItems()), (std::vector<std::string>{"1", "2"}));
}

TEST(ALSContentsParser, repeatedTileIds_getFreshNumbersAndScreensFindTheFirst) {
    ALSContents contents;
    ASSERT_TRUE(read(contents, document(R"(
        <contents-items><contents-item id="A"/><contents-item id="a"/></contents-items>
        <contents-screens><contents-screen id="s"><items><item id="a"/><item id="zz"/></items>
        </contents-screen></contents-screens>)")));
    EXPECT_EQ(idsOf(contents.getItems()), (std::vector<std::string>{"A", "1"}));
    EXPECT_EQ(idsOf(contents.getFirstScreen()->getItems()), (std::vector<std::string>{"A"}));
}

TEST(ALSContentsParser, tileListedTwiceOnAScreen_standsOnceAndKeepsItsId) {
    ALSContents contents;
    ASSERT_TRUE(read(contents, document(R"(
        <contents-items><contents-item id="1"/><contents-item id="2"/></contents-items>
        <contents-screens><contents-screen id="s"><items><item id="1"/><item id="1"/><item id="2"/></items>
        </contents-screen></contents-screens>)")));
    EXPECT_EQ(idsOf(contents.getItems()), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(idsOf(contents.getFirstScreen()->getItems()), (std::vector<std::string>{"1", "2"}));
}

TEST(ALSContentsParser, elementsWithoutId_leaveTheirChildrenToTheEnclosingOwner) {
    ALSContents contents;
    ASSERT_TRUE(read(contents, document(R"(
        <contents-items><contents-item><title lang="en">Loose</title><link type="screen" target="x"/>
        <subtitle>lost</subtitle><image-filename>lost.png</image-filename></contents-item></contents-items>
        <contents-screens><contents-screen id="s"><contents-item><title>On screen</title></contents-item>
        </contents-screen><contents-screen><feature name="f" value="menu"/><item id="1"/></contents-screen>
        </contents-screens>)")));
    EXPECT_TRUE(contents.getItems().isEmpty());
    EXPECT_EQ(textsOf(contents.getTitle()), (std::vector<std::string>{"en:Loose"}));
    EXPECT_EQ(textsOf(contents.getFirstScreen()->getTitle()), (std::vector<std::string>{":On screen"}));
    EXPECT_EQ(contents.getScreens().size(), 1U);
    EXPECT_EQ(contents.getFeatures().getValue("f"), "menu");
}

TEST(ALSContentsParser, titlesKeepEveryTranslationAndTheLatestLanguage) {
    ALSContents contents;
    ASSERT_TRUE(read(contents, document(R"(<title lang="en">One</title><title lang="en">Two</title><title>Three</title>
        <contents-items><contents-item id="1"><subtitle lang="fr">Sous</subtitle><title>Titre</title>
        <title lang="">Vide</title></contents-item></contents-items>)")));
    EXPECT_EQ(textsOf(contents.getTitle()), (std::vector<std::string>{"en:One", "en:Two", ":Three"}));
    EXPECT_EQ(textsOf(contents.getItemFromId("1")->getTitle()), (std::vector<std::string>{":Titre", ":Vide"}));
}

TEST(ALSContentsParser, linkAttributes_setOnlyWhatIsGiven) {
    ALSContents contents;
    ASSERT_TRUE(read(contents, document(R"(<contents-items>
        <contents-item id="1"><link type="web" target="GEN.1"/></contents-item>
        <contents-item id="2"><link target="JHN.1"/></contents-item>
        <contents-item id="3"><link type="screen"/></contents-item>
        </contents-items>)")));
    const ALSContentsItem& unknownType = *contents.getItemFromId("1");
    EXPECT_EQ(unknownType.getLinkType(), std::nullopt);
    EXPECT_FALSE(unknownType.isLinkToScreen());
    EXPECT_FALSE(unknownType.isLinkToReference());
    EXPECT_EQ(unknownType.getLinkTarget(), "GEN.1");
    EXPECT_EQ(contents.getItemFromId("2")->getLinkType(), ALSLinkType::NONE);
    EXPECT_TRUE(contents.getItemFromId("3")->isLinkToScreen());
    EXPECT_FALSE(contents.getItemFromId("3")->hasLinkTarget());
}

TEST(ALSContentsParser, layouts_replaceEarlierOnesAndSkipBlankPanes) {
    ALSContents contents;
    ASSERT_TRUE(read(contents, document(R"(<contents-items><contents-item id="1">
        <layout mode="two"><layout-collection id="C01"/></layout>
        <layout mode="verse-by-verse"><layout-collection id=" "/><layout-collection id="C02"/>
        <layout-collection id="C03"/></layout>
        <layout mode="sideways"/>
        </contents-item></contents-items>)")));
    const ALSLayoutConfig& layout = *contents.getItemFromId("1")->getTargetLayout();
    EXPECT_EQ(layout.getLayoutMode(), ALSLayoutMode::VERSE_BY_VERSE);
    ASSERT_EQ(layout.getItems().size(), 2U);
    EXPECT_EQ(layout.getItems().get(0)->getBookCollectionId(), "C02");
}

TEST(ALSContentsParser, paneWithoutLayout_stopsReadingAndKeepsWhatCameBefore) {
    ALSContents contents;
    std::string error;
    EXPECT_FALSE(read(contents, document(R"(<contents-items><contents-item id="1">
        <layout mode="sideways"/><layout-collection id="C01"/></contents-item>
        <contents-item id="2"/></contents-items>)"),
                      &error));
    EXPECT_NE(error.find("Layout collection"), std::string::npos) << error;
    EXPECT_NE(error.find("Line 3"), std::string::npos) << error;
    EXPECT_EQ(idsOf(contents.getItems()), (std::vector<std::string>{"1"}));
}

TEST(ALSContentsParser, malformedFile_failsWithPositionAndKeepsEarlierContent) {
    ALSContents contents;
    std::string error;
    EXPECT_FALSE(read(contents,
                      vellumry::test::readFile(vellumry::test::dataPath("scripture/contents/contents-truncated.xml")),
                      &error));
    EXPECT_EQ(error.rfind("Line ", 0), 0U) << error;
    EXPECT_EQ(contents.getLaunchAction(), ALSContentsLaunchAction::GO_TO_PREVIOUS_REFERENCE);
    EXPECT_EQ(idsOf(contents.getItems()), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(textsOf(contents.getItemFromId("1")->getTitle()), (std::vector<std::string>{"en:Creation"}));
}

TEST(ALSContentsParser, withoutMenu_failsInsteadOfCrashing) {
    ALSContentsParser parser;
    parser.setInputStream(std::make_unique<std::istringstream>(document("<title>x</title>")));
    EXPECT_FALSE(parser.parse());
    EXPECT_TRUE(parser.getErrorMessage().has_value());
}

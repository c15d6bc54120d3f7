/*
 * Exercises the contents menu model in memory, with no file involved. A menu holds settings, tiles
 * and screens. Tiles and screens are made by adding them to the menu's lists, which hand back
 * references, and a tile is then placed on screens through its reference. Launch action and
 * navigation type live as text among the features, so the typed getters are checked both after the
 * typed setters and after edits to the text itself. The helpers flatten a list to strings, so one
 * comparison covers its length, content and order.
 */
#include "scripture/contents/ALSContents.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::vector<std::string> idsOf(const ALSContentsItems& items) {
    std::vector<std::string> ids;
    for (const ALSContentsItem& item : items) {
        ids.push_back(item.getId());
    }
    return ids;
}

std::vector<std::string> featureNames(const ALCFeatures& features) {
    std::vector<std::string> names;
    for (const ALCFeature& feature : features) {
        names.push_back(feature.getName() + "=" + feature.getValue());
    }
    return names;
}

} // namespace

TEST(ALSContents, newMenu_isEmptyWithDefaultSettingsInOrder) {
    const ALSContents contents;
    EXPECT_TRUE(contents.getItems().isEmpty());
    EXPECT_FALSE(contents.hasScreen());
    EXPECT_EQ(contents.getFirstScreen(), nullptr);
    EXPECT_FALSE(contents.hasScreenWithItems());
    EXPECT_FALSE(contents.hasTitle());
    EXPECT_EQ(contents.getFilename(), "");
    // The order counts as well as the values: the writer puts features out in list order, so a
    // different default order would change the written file.
    EXPECT_EQ(featureNames(contents.getFeatures()),
              (std::vector<std::string>{"show-titles=true", "show-subtitles=true", "show-references=true",
                                        "launch-action=contents", "navigation-type=up"}));
    EXPECT_EQ(contents.getLaunchAction(), ALSContentsLaunchAction::ALWAYS_SHOW_CONTENTS);
    EXPECT_EQ(contents.getNavigationType(), ALSContentsNavigationType::UP_NAVIGATION);
}

TEST(ALSContents, launchActionAndNavigationType_readTheirSettings) {
    ALSContents contents;
    // The typed setter stores the constant's text, not its name, which is why the feature reads
    // "previous" below.
    contents.setLaunchAction(ALSContentsLaunchAction::GO_TO_PREVIOUS_REFERENCE);
    contents.setNavigationType(ALSContentsNavigationType::MENU_NAVIGATION);
    EXPECT_EQ(contents.getFeatures().getValue(ALSContents::LAUNCH_ACTION), "previous");
    EXPECT_EQ(contents.getNavigationType(), ALSContentsNavigationType::MENU_NAVIGATION);

    // Differs from the known text "previous" only in its capital letter. Matching is exact, so the
    // getter gives no value instead of falling back to the default.
    contents.getFeatures().setValue(ALSContents::LAUNCH_ACTION, "Previous");
    contents.getFeatures().removeFeature(ALSContents::NAVIGATION_TYPE);
    EXPECT_EQ(contents.getLaunchAction(), std::nullopt);
    EXPECT_EQ(contents.getNavigationType(), std::nullopt);
    // The feature was removed above, so the setter has to create it again and cannot rely on
    // finding one to update.
    contents.setNavigationType(ALSContentsNavigationType::UP_NAVIGATION);
    EXPECT_EQ(contents.getNavigationType(), ALSContentsNavigationType::UP_NAVIGATION);
}

TEST(ALSContents, enumerations_matchTheirTextsExactly) {
    EXPECT_EQ(ALSLinkType::fromString("screen"), ALSLinkType::LINK_TO_SCREEN);
    EXPECT_EQ(ALSLinkType::fromString("reference"), ALSLinkType::LINK_TO_REFERENCE);
    // fromString takes the text stored in the file and valueOf takes the constant's name. Each
    // refuses the other's form, and neither ignores case.
    EXPECT_EQ(ALSLinkType::fromString("Screen"), std::nullopt);
    EXPECT_EQ(ALSLinkType::valueOf("LINK_TO_SCREEN"), ALSLinkType::LINK_TO_SCREEN);
    EXPECT_EQ(ALSLinkType::valueOf("screen"), std::nullopt);
    EXPECT_EQ(ALSLinkType::values().size(), 3U);
    EXPECT_EQ(ALSContentsLaunchAction(ALSContentsLaunchAction::GO_TO_PREVIOUS_REFERENCE).getText(), "previous");
    EXPECT_EQ(ALSContentsNavigationType::fromString("menu"), ALSContentsNavigationType::MENU_NAVIGATION);
}

TEST(ALSContents, addHomeScreenIfNotAlready_addsScreenOneOnlyOnce) {
    ALSContents contents;
    contents.addHomeScreenIfNotAlready();
    // The second call must notice the screen made by the first and leave the count at one.
    contents.addHomeScreenIfNotAlready();
    ASSERT_EQ(contents.getScreens().size(), 1U);
    const ALSContentsScreen* home = contents.getFirstScreen();
    EXPECT_EQ(home->getId(), "1");
    EXPECT_EQ(home->getTitle().getString("default"), "Home");
    EXPECT_TRUE(contents.isFirstScreen(home));
    // The home screen is created without tiles, so having a screen and having a screen with tiles
    // are separate questions.
    EXPECT_FALSE(contents.hasScreenWithItems());
}

TEST(ALSContents, deleteItem_takesTileOffEveryScreen) {
    ALSContents contents;
    // These references are used after further adds, so the lists must keep their elements at the
    // same address while they grow.
    ALSContentsItem& kept = contents.getItems().add("a");
    ALSContentsItem& deleted = contents.getItems().add("b");
    ALSContentsScreen& first = contents.getScreens().add("s1");
    ALSContentsScreen& second = contents.getScreens().add("s2");
    first.addItemIfNotAlready(deleted);
    first.addItemIfNotAlready(kept);
    second.addItemIfNotAlready(deleted);
    EXPECT_FALSE(contents.isFirstScreen(&second));

    // Deleting goes through the menu because the screens refer to the same tile. The first screen
    // keeps "a", the second ends empty, and hasScreenWithItems stays true on account of the first.
    contents.deleteItem(&deleted);
    EXPECT_EQ(idsOf(contents.getItems()), (std::vector<std::string>{"a"}));
    EXPECT_EQ(idsOf(first.getItems()), (std::vector<std::string>{"a"}));
    EXPECT_FALSE(second.hasItems());
    EXPECT_TRUE(contents.hasScreenWithItems());
    // A null tile is accepted and changes nothing.
    contents.deleteItem(nullptr);
    EXPECT_EQ(contents.getItems().size(), 1U);
}

TEST(ALSContentsItems, add_replacesBlankAndRepeatedIdsWithFreshNumbers) {
    // The ids passed to add, in order, and the ids the tiles end up with.
    struct Case {
        std::vector<std::string> added;
        std::vector<std::string> ids;
    };
    // A blank or taken id is replaced by the lowest free number at that moment, and later ids must
    // then avoid it. In the second row the blank becomes "2" because "1" is taken, so the "2" that
    // follows is itself a repeat and becomes "3". In the first row "a" repeats "A", since case is
    // ignored.
    const Case cases[] = {
        {{"A", "a"}, {"A", "1"}},
        {{"1", "", "2", "x"}, {"1", "2", "3", "x"}},
        {{"2", " ", "1"}, {"2", "1", "3"}},
        // Only the number's own decimal text takes it.
        {{"01", "+2", " 3", "", "", ""}, {"01", "+2", " 3", "1", "2", "3"}},
    };
    for (const Case& c : cases) {
        ALSContentsItems items;
        for (const std::string& id : c.added) {
            items.add(id);
        }
        EXPECT_EQ(idsOf(items), c.ids);
    }
    ALSContentsItems items;
    // Adding without an id numbers the tile just as a blank id does.
    items.add();
    items.add();
    EXPECT_EQ(idsOf(items), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(items.getFromId("2"), items.at(1));
}

TEST(ALSContentsItems, getFromId_ignoresCase) {
    ALSContentsItems items;
    ALSContentsItem& creation = items.add("Creation");
    EXPECT_EQ(items.getFromId("CREATION"), &creation);
    EXPECT_TRUE(items.isIdAlreadyUsed("creation"));
    EXPECT_EQ(items.getFromId("Flood"), nullptr);
}

TEST(ALSContentsItems, reorder_clampsTargetToTheLastPlace) {
    struct Case {
        int32_t from;
        int32_t to;
        std::vector<std::string> after;
    };
    // The tile is moved, not swapped: taking "a" from 0 to 2 gives b, c, a, where a swap would
    // give c, b, a. A target of 99 is clamped to 2, but a source past the end (3) or a negative
    // target leaves the order alone.
    const Case cases[] = {
        {0, 99, {"b", "c", "a"}}, {0, 2, {"b", "c", "a"}}, {2, 0, {"c", "a", "b"}},
        {1, 1, {"a", "b", "c"}},  {3, 0, {"a", "b", "c"}}, {0, -1, {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        ALSContentsItems items;
        items.add("a");
        items.add("b");
        items.add("c");
        items.reorder(c.from, c.to);
        EXPECT_EQ(idsOf(items), c.after);
    }
}

TEST(ALSContentsScreens, add_keepsRepeatedIdsAndFindsTheFirst) {
    ALSContentsScreens screens;
    ALSContentsScreen& first = screens.add("home");
    // Unlike tiles, screens keep a repeated id. The lookup ignores case and answers with the
    // earliest match.
    screens.add("HOME");
    EXPECT_EQ(screens.size(), 2U);
    EXPECT_EQ(screens.getFromId("Home"), &first);
    // Asking for an id does not reserve it. The answer moves on to "2" only once add has given "1"
    // to a screen.
    EXPECT_EQ(screens.getUniqueId(), "1");
    screens.add();
    EXPECT_EQ(screens.getUniqueId(), "2");
    // Reordering must move the screen itself and not copy it, because the test then expects the
    // same address in the last place.
    screens.reorder(0, 99);
    EXPECT_EQ(screens.at(2), &first);
}

TEST(ALSContentsScreen, addItemIfNotAlready_addsEachTileOnce) {
    ALSContents contents;
    ALSContentsItem& tile = contents.getItems().add("1");
    ALSContentsScreen& screen = contents.getScreens().add("home");
    screen.addItemIfNotAlready(tile);
    // The same tile again, so the screen still lists it once.
    screen.addItemIfNotAlready(tile);
    EXPECT_EQ(screen.getItems().size(), 1U);
    EXPECT_EQ(tile.getId(), "1");
}

TEST(ALSContentsItem, newTile_linksNowhere) {
    ALSContentsItem item("x");
    EXPECT_EQ(item.getLinkType(), ALSLinkType::NONE);
    EXPECT_FALSE(item.isLinkToScreen());
    EXPECT_FALSE(item.isLinkToReference());
    EXPECT_FALSE(item.hasLinkTarget());
    EXPECT_FALSE(item.hasImage());
    EXPECT_FALSE(item.hasTitle());
    EXPECT_FALSE(item.hasTargetLayout());

    // A blank title counts as a title; a blank subtitle does not.
    item.getTitle().add("en", "");
    item.getSubtitle().add("en", " ");
    EXPECT_TRUE(item.hasTitle());
    EXPECT_FALSE(item.hasSubtitle());
}

TEST(ALSContentsItem, getReference_readsTheLinkTarget) {
    ALSContentsItem item("x");
    item.setLinkType(ALSLinkType::LINK_TO_REFERENCE);
    // A target without a collection part: the text before the first dot is the book, followed by
    // chapter and verse.
    item.setLinkTarget("JHN.3.16");
    const ALSReference reference = item.getReference();
    EXPECT_EQ(reference.getBookId(), "JHN");
    EXPECT_EQ(reference.getChapterNumber(), 3);
    EXPECT_EQ(reference.getFromVerse(), 16);
}

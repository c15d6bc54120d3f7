/*
 * Checks the slide menu in two layers: first the plain data that buildMenuSections derives from a
 * set of conditions, then the widget that shows such data for a copy of the sample edition. Rows
 * are addressed by section and row number, and the parallel lists of action, string and image ids
 * have to agree on that numbering. Each section ends in a separator, which has an empty action id
 * and no string or image id. The widget tests load the library first, then adjust its features or
 * theme, and only then build the menu.
 */
#include "FakePlatform.h"
#include "SampleEditionCopy.h"
#include "app/model/Constants.h"
#include "app/screens/navigation/SlideMenuCells.h"
#include "app/screens/navigation/SlideMenuDelegate.h"
#include "app/screens/navigation/SlideMenuSections.h"
#include "app/screens/navigation/SlideMenuViewController.h"
#include "app/services/AppContext.h"
#include "app/services/EditionServices.h"
#include "app/services/Scripture.h"
#include "common/config/ALCFeatures.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "support/TestData.h"

#include <QImage>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace vellumry::navigation {
namespace {

using Rows = std::vector<std::string>;

// The action ids of every section, separators included.
std::vector<Rows> actions(const SlideMenuSections& sections) {
    return sections.itemSelectedStrings;
}

// The starting point for tests that switch single conditions off. Two collections are needed here
// because the layout entry is missing when there is only one.
SlideMenuConditions everythingOn() {
    return {.hasContentsScreen = true,
            .search = true,
            .bookCollectionCount = 2,
            .isQvt = true,
            .history = true,
            .annotationBookmarks = true,
            .annotationNotes = true,
            .annotationHighlights = true,
            .shareAppLink = true,
            .hasUserPreferenceSettings = true,
            .hasAboutText = true};
}

// Conditions not named here keep their defaults, which add no entry. The title's action id is as
// empty as a separator's, so the first section reads {"", ""}: title, then separator. The string
// and image lists leave the separator out and are one shorter.
TEST(SlideMenuSectionsTest, aMinimalEditionHasTheTitleAndTheTextAppearanceEntry) {
    const SlideMenuSections sections = buildMenuSections({.bookCollectionCount = 1});
    EXPECT_EQ(sections.rowsInSection, (std::vector<int>{2, 2}));
    EXPECT_EQ(actions(sections), (std::vector<Rows>{{"", ""}, {"text size2", ""}}));
    EXPECT_EQ(sections.entryStringIds, (std::vector<Rows>{{""}, {"Menu_Text_Appearance"}}));
    EXPECT_EQ(sections.entryImageIds, (std::vector<Rows>{{"ic_launcher"}, {"ic_action_font_bigger"}}));
}

// The counts include the title and the separators: the first section has one title, four entries
// and one separator, which makes 6.
TEST(SlideMenuSectionsTest, everyEntryInItsSectionAndOrder) {
    const SlideMenuSections sections = buildMenuSections(everythingOn());
    EXPECT_EQ(sections.rowsInSection, (std::vector<int>{6, 4, 2, 4}));
    EXPECT_EQ(actions(sections),
              (std::vector<Rows>{{"", "displayContents", "SearchRequest", "layoutSegue", "historySegue", ""},
                                 {"bookmarkListSegue", "noteListSegue", "highlightListSegue", ""},
                                 {"ShareAppRequest", ""},
                                 {"settingsSeque", "text size2", "about2", ""}}));
    EXPECT_EQ(sections.entryStringIds,
              (std::vector<Rows>{{"", "Menu_Contents", "Menu_Search", "Menu_Layout", "Menu_History"},
                                 {"Annotation_Bookmarks", "Annotation_Notes", "Annotation_Highlights"},
                                 {"Menu_Share_App"},
                                 {"Menu_Settings", "Menu_Text_Appearance", "Menu_About"}}));
    EXPECT_EQ(sections.entryImageIds,
              (std::vector<Rows>{{"ic_launcher", "ic_action_home", "ic_search", "ic_layout", "ic_history"},
                                 {"ic_action_bookmark", "ic_note_add", "ic_highlight"},
                                 {"ic_share"},
                                 {"ic_action_settings", "ic_action_font_bigger", "ic_info"}}));
    // Heights: title, entries, separators.
    EXPECT_EQ(sections.rowHeight(0, 0), 141.0);
    EXPECT_EQ(sections.rowHeight(0, 1), 50.0);
    EXPECT_EQ(sections.rowHeight(0, 5), 10.0);
    // Only the first row of the first section is a title. Row 0 of a later section is an ordinary
    // entry and gets the entry height.
    EXPECT_EQ(sections.rowHeight(2, 0), 50.0);
    EXPECT_EQ(sections.rowHeight(2, 1), 10.0);
}

// A section that loses all its entries goes away together with its separator, so later sections
// move up. With isQvt off, the annotation section is dropped although its three flags are still
// on, and four sections become three.
TEST(SlideMenuSectionsTest, eachConditionDecidesItsEntries) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing. Each one edits a
        // fresh copy of everythingOn(), so the cases don't affect each other.
        void (*change)(SlideMenuConditions&);
        std::vector<Rows> expected;
    };
    const std::vector<Case> cases{
        {"one collection has no layout", [](SlideMenuConditions& c) { c.bookCollectionCount = 1; },
         {{"", "displayContents", "SearchRequest", "historySegue", ""},
          {"bookmarkListSegue", "noteListSegue", "highlightListSegue", ""},
          {"ShareAppRequest", ""},
          {"settingsSeque", "text size2", "about2", ""}}},
        {"not QVT: no history, no annotations", [](SlideMenuConditions& c) { c.isQvt = false; },
         {{"", "displayContents", "SearchRequest", "layoutSegue", ""},
          {"ShareAppRequest", ""},
          {"settingsSeque", "text size2", "about2", ""}}},
        {"one annotation kind",
         [](SlideMenuConditions& c) {
             c.annotationBookmarks = false;
             c.annotationHighlights = false;
         },
         {{"", "displayContents", "SearchRequest", "layoutSegue", "historySegue", ""},
          {"noteListSegue", ""},
          {"ShareAppRequest", ""},
          {"settingsSeque", "text size2", "about2", ""}}},
        {"no share, settings or about",
         [](SlideMenuConditions& c) {
             c.shareAppLink = false;
             c.hasUserPreferenceSettings = false;
             c.hasAboutText = false;
         },
         {{"", "displayContents", "SearchRequest", "layoutSegue", "historySegue", ""},
          {"bookmarkListSegue", "noteListSegue", "highlightListSegue", ""},
          {"text size2", ""}}},
    };
    for (const Case& test : cases) {
        SlideMenuConditions conditions = everythingOn();
        test.change(conditions);
        const SlideMenuSections sections = buildMenuSections(conditions);
        EXPECT_EQ(actions(sections), test.expected) << test.name;
        // The row count and the lists are separate data, so each case also checks that they still
        // match. The + 1 is the separator, which has an action id but no string id.
        for (std::size_t section = 0; section < sections.rowsInSection.size(); ++section) {
            EXPECT_EQ(sections.itemSelectedStrings[section].size(),
                      static_cast<std::size_t>(sections.rowsInSection[section]))
                << test.name;
            EXPECT_EQ(sections.entryStringIds[section].size() + 1, sections.itemSelectedStrings[section].size())
                << test.name;
        }
    }
}

// The callable is a further condition on top of hasUserPreferenceSettings: false removes the
// settings entry even though the flag is on. When no callable is given, as in the tests above, the
// flag decides alone.
TEST(SlideMenuSectionsTest, theSettingsEntryFollowsTheDelegatesAnswer) {
    const SlideMenuSections refused = buildMenuSections(everythingOn(), [] { return false; });
    EXPECT_EQ(refused.itemSelectedStrings.back(), (Rows{"text size2", "about2", ""}));
    const SlideMenuSections allowed = buildMenuSections(everythingOn(), [] { return true; });
    EXPECT_EQ(allowed.itemSelectedStrings.back(), (Rows{"settingsSeque", "text size2", "about2", ""}));
}

// Records what the menu reports.
struct RecordingDelegate final : SlideMenuDelegate {
    void closeSlideMenu() override { ++closes; }
    void slideMenuItemSelected(const std::string& actionId) override { selected.push_back(actionId); }
    bool hasSettingsToShow() override { return false; }

    int closes = 0;
    // Empty ids are kept too, so a tap on a title or separator shows up as "" and can be told
    // apart from a tap that was not reported.
    std::vector<std::string> selected;
};

// The order of the fields matters: the edition is copied into folder, fakes is built on that copy,
// and context takes its platform from fakes. Destruction runs the other way, so the context is
// gone before the temporary folder.
class SlideMenuViewTest : public ::testing::Test {
protected:
    SlideMenuViewTest() : assets(services::testing::copySampleEdition(folder)), fakes(assets) {}

    void load() { ASSERT_TRUE(context.scripture().loadLibrary().isOk()); }
    // Needs load() first, since it goes through the loaded library. It returns a reference, so
    // setValue changes the configuration that later reads see.
    ALCFeatures& features() { return context.scripture().loadedLibrary()->getConfig().getFeatures(); }

    test::TemporaryFolder folder;
    std::filesystem::path assets;
    services::testing::FakePlatform fakes;
    services::AppContext context{fakes.platform()};
};

// "TRUE" turns search on, so upper case is accepted, but "yes" does not count as true for the
// share link. The second read after setValue gives the new answer, which shows that the conditions
// are worked out on each call.
TEST_F(SlideMenuViewTest, theEditionsFeaturesChooseTheEntries) {
    load();
    features().setValue("search", "TRUE");
    features().setValue("share-apple-app-link", "yes");
    const SlideMenuConditions conditions = readSlideMenuConditions(context.scripture(), nullptr);
    EXPECT_TRUE(conditions.search);
    EXPECT_FALSE(conditions.shareAppLink);
    EXPECT_FALSE(conditions.hasContentsScreen);
    EXPECT_GE(conditions.bookCollectionCount, 1u);
    features().setValue("share-apple-app-link", "true");
    EXPECT_TRUE(readSlideMenuConditions(context.scripture(), nullptr).shareAppLink);
}

TEST_F(SlideMenuViewTest, rowsShowTheirTextsAndReportTheirActionIds) {
    load();
    features().setValue("search", "true");
    RecordingDelegate delegate;
    SlideMenuViewController menu(context.scripture(), nullptr);
    menu.setDelegate(&delegate);
    menu.resize(800, 600);
    menu.show();
    // Row heights and mouse clicks are only meaningful once the window is up and laid out, so the
    // test waits here before touching any cell.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));

    const SlideMenuSections& sections = menu.sections();
    ASSERT_EQ(sections.actionId(0, 1), "SearchRequest");
    auto* search = dynamic_cast<SlideMenuTableViewCell*>(menu.cell(0, 1));
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->slideCellLabel()->text().toStdString(),
              context.scripture().services()->texts().localizedString("Menu_Search"));
    // The count includes the separator, so the separator's index is the count minus one, and
    // asking for the row after it gives null.
    const int separator = sections.rowsInSection[0] - 1;
    EXPECT_NE(dynamic_cast<SlideMenuTitleTableViewCell*>(menu.cell(0, 0)), nullptr);
    EXPECT_NE(dynamic_cast<SlideMenuSeparatorTableViewCell*>(menu.cell(0, separator)), nullptr);
    EXPECT_EQ(menu.cell(0, separator + 1), nullptr);
    EXPECT_EQ(menu.cell(0, separator)->height(), 10);
    EXPECT_EQ(menu.cell(0, 0)->height(), 141);
    EXPECT_EQ(search->height(), 50);

    QTest::mouseClick(search, Qt::LeftButton);
    QTest::mouseClick(menu.cell(0, 0), Qt::LeftButton);
    QTest::mouseClick(menu.cell(0, separator), Qt::LeftButton);
    const int last = sections.numberOfSections() - 1;
    const Rows& lastActions = sections.itemSelectedStrings.back();
    // The row is looked up by its action id because its position depends on which other entries
    // the edition has. The distance from the start of the list is the row number.
    const auto textSize = std::find(lastActions.begin(), lastActions.end(), "text size2");
    ASSERT_NE(textSize, lastActions.end());
    QTest::mouseClick(menu.cell(last, static_cast<int>(textSize - lastActions.begin())), Qt::LeftButton);
    // Title and separator report empty ids in the order they were tapped. No tap on a row asks for
    // the menu to be closed.
    EXPECT_EQ(delegate.selected, (std::vector<std::string>{"SearchRequest", "", "", "text size2"}));
    EXPECT_EQ(delegate.closes, 0);

    // Beside the rows, or Escape, puts the menu away.
    QTest::mouseClick(menu.emptySpaceView(), Qt::LeftButton);
    QTest::keyClick(&menu, Qt::Key_Escape);
    EXPECT_EQ(delegate.closes, 2);
}

TEST_F(SlideMenuViewTest, everyRowHasItsPictureAndTheEditionsOwnWins) {
    // The edition brings its own search icon and nothing else.
    QImage own(5, 7, QImage::Format_ARGB32);
    own.fill(Qt::red);
    // The picture goes into the edition's folder before the library is loaded. Its unusual size of
    // 5 by 7 is what identifies it later.
    ASSERT_TRUE(own.save(QString::fromStdString((assets / "ic_search.png").string())));
    load();
    features().setValue("search", "true");
    SlideMenuViewController menu(context.scripture(), nullptr);

    auto* title = dynamic_cast<SlideMenuTitleTableViewCell*>(menu.cell(0, 0));
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->slideTitleImage()->pixmap().isNull());
    const SlideMenuSections& sections = menu.sections();
    int entries = 0;
    for (int section = 0; section < sections.numberOfSections(); ++section) {
        for (int row = 0; row < sections.rowsInSection[static_cast<std::size_t>(section)]; ++row) {
            if (auto* entry = dynamic_cast<SlideMenuTableViewCell*>(menu.cell(section, row))) {
                ++entries;
                const std::string action = sections.actionId(section, row);
                ASSERT_TRUE(entry->icon().has_value()) << action;
                // Comparing two truth values checks both directions: the search entry must have
                // the 5 by 7 picture, and no other entry may have it.
                EXPECT_EQ(entry->icon()->size() == own.size(), action == "SearchRequest") << action;
                EXPECT_FALSE(entry->slideCellImage()->pixmap().isNull()) << action;
            }
        }
    }
    // Search and text appearance are both expected, so fewer than two would mean that the loop had
    // hardly checked anything.
    EXPECT_GE(entries, 2);
}

// The presence of the settings entry is compared with the configuration's own answer, not with a
// fixed value, so the test holds whichever way the sample edition is set.
TEST_F(SlideMenuViewTest, withoutADelegateTapsDoNothingAndTheSettingsTestPasses) {
    load();
    SlideMenuViewController menu(context.scripture(), nullptr);
    menu.didSelectRow(0, 0);
    const bool settings = context.scripture().loadedLibrary()->getConfig().hasUserPreferenceSettings();
    const Rows& last = menu.sections().itemSelectedStrings.back();
    EXPECT_EQ(std::find(last.begin(), last.end(), "settingsSeque") != last.end(), settings);
}

TEST_F(SlideMenuViewTest, separatorBarsFollowTheThemeAndTheLastShowsNone) {
    load();
    for (const std::string theme : {"Normal", "Dark"}) {
        // The theme is set before the menu is built, and each theme gets a new menu, so the
        // colours are those chosen at construction.
        context.scripture().loadedLibrary()->getConfig().setCurrentColorTheme(theme);
        SlideMenuViewController menu(context.scripture(), nullptr);
        const QColor background = context.scripture().services()->colors().viewerBackgroundColor();
        auto* first = dynamic_cast<SlideMenuSeparatorTableViewCell*>(menu.cell(0, menu.sections().rowsInSection[0] - 1));
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->separatorBar()->palette().color(QPalette::Window),
                  theme == "Dark" ? QColor(Qt::white) : QColor(Qt::lightGray))
            << theme;
        const int last = menu.sections().numberOfSections() - 1;
        auto* end = dynamic_cast<SlideMenuSeparatorTableViewCell*>(
            menu.cell(last, menu.sections().rowsInSection.back() - 1));
        ASSERT_NE(end, nullptr);
        // The bar of the last section exists but has the viewer's background colour, so it can't
        // be seen against it.
        EXPECT_EQ(end->separatorBar()->palette().color(QPalette::Window), background) << theme;
    }
}

// Setting the icon only stores it; writing the title is what draws the picture. Callers therefore
// set the icon first and the text afterwards.
TEST_F(SlideMenuViewTest, entryRowsDrawFromTheirTitleWrite) {
    load();
    SlideMenuTableViewCell cell(context.scripture());
    QImage icon(8, 8, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    cell.setIcon(icon);
    EXPECT_EQ(cell.slideCellImage()->pixmap().isNull(), true);
    cell.setLabelText(QStringLiteral("Search"));
    EXPECT_EQ(cell.slideCellLabel()->text(), QStringLiteral("Search"));
    ASSERT_FALSE(cell.slideCellImage()->pixmap().isNull());
    // Painted as a template in the theme's tint.
    EXPECT_EQ(cell.slideCellImage()->pixmap().toImage().pixelColor(4, 4).rgb(), cell.iconTint().rgb());
    cell.setLabelText(std::nullopt);
    EXPECT_TRUE(cell.slideCellLabel()->text().isEmpty());
}

} // namespace
} // namespace vellumry::navigation

#include "SettingsScreensFixture.h"
#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/screens/framework/NavigationBar.h"
#include "app/screens/settings/SettingDetailViewController.h"
#include "app/screens/settings/SettingTableViewCell.h"
#include "app/screens/settings/SettingsViewController.h"
#include "app/services/Scripture.h"
#include "scripture/library/ALSBookCollection.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace vellumry::settings::testing {
namespace {

using model::Constants;
using Accessory = SettingTableViewCell::Accessory;

class SettingsViewControllerTest : public SettingsScreensFixture {
protected:
    SettingsViewController& openSettings() {
        return openFromReading<SettingsViewController>(Constants::settingsSegue);
    }

    // The page of John's chapter as the reading screen would load it next.
    std::string johnPage(int32_t chapter) {
        model::BookCollection* collection = scripture().currentBookCollection();
        const int32_t index = collection->bookIndex("JHN");
        model::Book* john = collection->wrappedBook(collection->book(index));
        return scripture().pageText(collection->id(), john, chapter, true);
    }

    static std::string text(const QLabel* label) { return label ? label->text().toStdString() : "(none)"; }
};

TEST_F(SettingsViewControllerTest, theSampleSettings_showTheirSectionsRowsSummariesAndCheckMarks) {
    start();
    SettingsViewController& screen = openSettings();
    EXPECT_EQ(screen.navigationTitle(), QStringLiteral("Settings"));
    EXPECT_EQ(screen.navigationController()->navigationBar().title(), QStringLiteral("Settings"));

    const std::vector<std::string> headers{"Text display", "Navigation", "User Interface"};
    ASSERT_EQ(screen.numberOfSections(), headers.size());
    for (std::size_t section = 0; section < headers.size(); ++section) {
        EXPECT_EQ(screen.headerItem(section)->text().toStdString(), headers[section]);
        EXPECT_FALSE(screen.headerItem(section)->flags() & Qt::ItemIsSelectable);
    }
    struct Row {
        IndexPath at;
        const char* title;
        const char* summary;
        Accessory accessory;
    };
    const Row rows[] = {
        {{0, 0}, "Show verse numbers", "", Accessory::Checkmark},
        {{0, 1}, "Verse layout", "Verses in paragraphs", Accessory::DisclosureIndicator},
        {{0, 2}, "Red letters", "Words of Jesus in red", Accessory::Checkmark},
        {{1, 0}, "Book selection", "Grid", Accessory::DisclosureIndicator},
        {{1, 1}, "Show verse selector", "", Accessory::Checkmark},
        {{2, 0}, "Keep screen on", "", Accessory::None},
        {{2, 1}, "Language", "Language_en", Accessory::DisclosureIndicator},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.title);
        SettingTableViewCell* cell = screen.cell(row.at);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(text(&cell->titleLabel()), row.title);
        EXPECT_EQ(text(cell->summaryLabel()), row.summary);
        EXPECT_EQ(cell->accessory(), row.accessory);
    }
    EXPECT_EQ(screen.cell({0, 3}), nullptr);
    EXPECT_EQ(screen.cell({3, 0}), nullptr);
}

// How many rows of the widget's drawing hold ink: pixels other than the
// colour of its corner.
int inkHeight(QWidget& widget) {
    const QImage image = widget.grab().toImage();
    const QRgb background = image.pixel(0, 0);
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return bottom < top ? 0 : bottom - top + 1;
}

TEST_F(SettingsViewControllerTest, theCheckMarkStandsAsTallAsTheTitlesLetters) {
    start();
    SettingsViewController& screen = openSettings();
    SettingTableViewCell* row = screen.cell({0, 0});
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->accessory(), Accessory::Checkmark);
    EXPECT_GE(inkHeight(row->accessoryLabel()), QFontMetrics(row->titleLabel().font()).xHeight());
}

TEST_F(SettingsViewControllerTest, clickingACheckBoxRow_storesAndAppliesTheOppositeInPlace) {
    start();
    SettingsViewController& screen = openSettings();
    const std::pair<const char*, Accessory> steps[] = {{"false", Accessory::None}, {"true", Accessory::Checkmark}};
    for (const auto& [stored, accessory] : steps) {
        clickRow(screen.settingsTable(), screen.rowItem({0, 2}));
        EXPECT_EQ(platform.prefs.text("red-letters"), stored);
        EXPECT_EQ(config().getFeatures().getValue("show-red-letters"), stored);
        EXPECT_EQ(screen.cell({0, 2})->accessory(), accessory);
        EXPECT_TRUE(screen.settingsTable().selectedItems().isEmpty());
    }
    // The keyboard picks the current row as a click does.
    screen.settingsTable().setCurrentItem(screen.rowItem({0, 2}));
    screen.settingsTable().setFocus();
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        const bool before = platform.prefs.text("red-letters") == "true";
        QTest::keyClick(&screen.settingsTable(), key);
        EXPECT_EQ(platform.prefs.text("red-letters"), before ? "false" : "true") << key;
    }
    // No other row changed and nothing was opened.
    EXPECT_EQ(screen.cell({0, 0})->accessory(), Accessory::Checkmark);
    EXPECT_EQ(platform.prefs.text("verse-numbers"), "true");
    EXPECT_EQ(navigator().topScreen(), &screen);
}

TEST_F(SettingsViewControllerTest, redLettersOff_andBack_theNextPageHasNoRedLetters) {
    start();
    EXPECT_NE(johnPage(3).find("span.wj"), std::string::npos);
    SettingsViewController& screen = openSettings();
    clickRow(screen.settingsTable(), screen.rowItem({0, 2}));
    ASSERT_TRUE(navigator().pop(screen));

    EXPECT_EQ(johnPage(4).find("span.wj"), std::string::npos);
}

TEST_F(SettingsViewControllerTest, goingBack_runsTheReadingScreensStepsOnce_onTheSameBookAndChapter) {
    start();
    SettingsViewController& screen = openSettings();
    clickRow(screen.settingsTable(), screen.rowItem({2, 0})); // keep the screen on
    const ALSDisplayWriter* before = &scripture().displayWriter();
    EXPECT_TRUE(reading().calls.empty());
    EXPECT_TRUE(idleInhibitor.requests.empty());

    ASSERT_TRUE(navigator().pop(screen));
    const std::vector<std::string> steps{"keepPlace", "forceReload", "noInitialChapter",
                                         "book 5",    "chapter 12",  "layoutDirection"};
    EXPECT_EQ(reading().calls, steps);
    EXPECT_EQ(reading().book, 5);
    EXPECT_EQ(reading().chapter, 12);
    EXPECT_EQ(idleInhibitor.requests, std::vector<bool>{true});
    EXPECT_NE(&scripture().displayWriter(), before);
}

TEST_F(SettingsViewControllerTest, aListRow_opensItsChoices_andOnlyGoingBackToReadingRunsTheSteps) {
    start();
    SettingsViewController& screen = openSettings();
    clickRow(screen.settingsTable(), screen.rowItem({1, 0}));
    EXPECT_TRUE(navigator().performed(Constants::settingDetailSegue));
    EXPECT_EQ(screen.selectedIndexPath(), (IndexPath{1, 0}));
    auto* detail = dynamic_cast<SettingDetailViewController*>(navigator().topScreen());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->settingIndexPath(), (IndexPath{1, 0}));
    EXPECT_EQ(detail->navigationTitle(), QStringLiteral("Book selection"));
    EXPECT_TRUE(reading().calls.empty());

    clickRow(detail->tableView(), detail->tableView().item(0)); // "list"
    EXPECT_EQ(navigator().topScreen(), &screen);
    EXPECT_TRUE(reading().calls.empty());
    EXPECT_EQ(platform.prefs.text("book-selection"), "list");
    EXPECT_EQ(config().getFeatures().getValue("book-select"), "list");
    EXPECT_EQ(text(screen.cell({1, 0})->summaryLabel()), "List of book names");
}

TEST_F(SettingsViewControllerTest, aNewInterfaceLanguage_showsOnReturnFromItsChoices) {
    start();
    SettingsViewController& screen = openSettings();
    clickRow(screen.settingsTable(), screen.rowItem({2, 1}));
    auto* detail = dynamic_cast<SettingDetailViewController*>(navigator().topScreen());
    ASSERT_NE(detail, nullptr);
    ASSERT_EQ(detail->cellValue(1), "fr");
    clickRow(detail->tableView(), detail->tableView().item(1));

    EXPECT_EQ(screen.headerItem(0)->text(), QStringLiteral("Affichage du texte"));
    EXPECT_EQ(text(screen.cell({1, 0})->summaryLabel()), "Grille");
}

TEST_F(SettingsViewControllerTest, aSecondRun_showsEveryStoredValue) {
    start();
    {
        SettingsViewController& screen = openSettings();
        for (const IndexPath at : {IndexPath{0, 0}, IndexPath{0, 2}, IndexPath{2, 0}}) {
            clickRow(screen.settingsTable(), screen.rowItem(at));
        }
        clickRow(screen.settingsTable(), screen.rowItem({0, 1}));
        auto* detail = dynamic_cast<SettingDetailViewController*>(navigator().topScreen());
        ASSERT_NE(detail, nullptr);
        clickRow(detail->tableView(), detail->tableView().item(1)); // one verse per line
    }

    start();
    SettingsViewController& screen = openSettings();
    EXPECT_EQ(screen.cell({0, 0})->accessory(), Accessory::None);
    EXPECT_EQ(screen.cell({0, 2})->accessory(), Accessory::None);
    EXPECT_EQ(screen.cell({2, 0})->accessory(), Accessory::Checkmark);
    EXPECT_EQ(text(screen.cell({0, 1})->summaryLabel()), "One verse per line");
    const std::pair<const char*, const char*> features[] = {
        {"show-verse-numbers", "false"}, {"show-red-letters", "false"}, {"verse-layout", "one-per-line"}};
    for (const auto& [feature, value] : features) {
        EXPECT_EQ(config().getFeatures().getValue(feature), value) << feature;
    }
}

TEST_F(SettingsViewControllerTest, withTheReadingScreenGone_goingBackStillRenewsTheWriter) {
    start();
    SettingsViewController& screen = openSettings();
    screen.setScriptureView(nullptr);
    const ALSDisplayWriter* before = &scripture().displayWriter();
    ASSERT_TRUE(navigator().pop(screen));
    EXPECT_TRUE(reading().calls.empty());
    EXPECT_NE(&scripture().displayWriter(), before);
    EXPECT_EQ(idleInhibitor.requests, std::vector<bool>{false});
}

} // namespace
} // namespace vellumry::settings::testing

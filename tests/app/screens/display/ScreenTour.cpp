/*
 * Walks through the program's screens from the reading screen and calls the given check while each
 * one is showing. Screens reached straight from the reading screen go through visit, which returns
 * there afterwards; those opened from another screen go through visitFurther, which returns to the
 * screen it started from. The settings have a walk of their own, as their detail screens are found
 * by looking through the rows. Each step waits for the navigator's top screen to change, so the
 * tour must begin with the reading screen on top.
 */
#include "ScreenTour.h"

#include "QtTestLoop.h"
#include "app/model/Constants.h"
#include "app/screens/annotations/AnnotationListViewController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/navigation/SlideMenuViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/screens/search/SearchSelectViewController.h"
#include "app/screens/settings/SettingTableViewCell.h"
#include "app/screens/settings/SettingsViewController.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace vellumry::screens::testing {

using model::Constants;

ScreenTour::ScreenTour(Navigator& windowNavigator, reading::ScriptureViewController& readingScreen, Check screenCheck)
    : navigator(windowNavigator), reading(readingScreen), check(std::move(screenCheck)) {}

void ScreenTour::visitEveryScreen() {
    check("the reading screen");
    reading.slideMenuDriver().showSlideMenu();
    // The menu is waited for by its own visibility, not through the navigator's top screen as the
    // other screens are.
    ASSERT_TRUE(test::runUntil([this] { return reading.slideMenuDriver().slideMenu()->isVisible(); }));
    check("the slide menu");
    reading.slideMenuDriver().closeSlideMenu();
    // The two pickers must come up, so the result of visit is expected to be true;
    // visitFromTheMenu drops that result, and an entry that opens nothing does not fail the tour.
    EXPECT_TRUE(visit("the book picker", [this] { reading.pickers().selectBookPressed(); }));
    EXPECT_TRUE(visit("the chapter picker", [this] { reading.pickers().selectChapterPressed(); }));
    visitFromTheMenu("the search", Constants::searchRequest, [this] { visitTheSearchsOwn(); });
    visitFromTheMenu("the layout", Constants::layoutSegue);
    visitFromTheMenu("the history", Constants::historySegue);
    visitFromTheMenu("the bookmarks", Constants::bookmarkListSegue, [this] { visitTheSortOrder(); });
    visitFromTheMenu("the notes", Constants::noteListSegue);
    visitFromTheMenu("the highlights", Constants::highlightListSegue);
    visitFromTheMenu("the text size", Constants::textSize2Segue);
    visitFromTheMenu("the about screen", Constants::about2Segue);
    visitTheSettings();
}

// Opens a screen from the reading screen, checks it and goes back; false
// when nothing new came up (the edition does not offer it).
bool ScreenTour::visit(const std::string& where, const std::function<void()>& open,
                       const std::function<void()>& further) {
    open();
    // Waits for a visible screen other than the reading screen; if none comes, the check and the
    // further steps are skipped.
    const bool shown = test::runUntil([this] {
        Screen* top = navigator.topScreen();
        return top != nullptr && top != &reading && top->isVisible();
    });
    if (shown) {
        // The order matters: the check sees the screen as it opened, before the further steps
        // change it or open others over it.
        check(where);
        if (further) {
            further();
        }
    }
    // Done also when nothing was seen to open, so that the next visit starts from the reading
    // screen again.
    goBackToReading();
    return shown;
}

void ScreenTour::visitFromTheMenu(const std::string& where, std::string_view entry,
                                  const std::function<void()>& further) {
    visit(
        where, [this, entry] { reading.slideMenuDriver().slideMenuItemSelected(std::string(entry)); }, further);
}

// Opens a screen from the one on top, checks it and comes back.
void ScreenTour::visitFurther(const std::string& where, const std::function<void()>& open) {
    // Remembered before opening, as it is both the sign that something new came up and the place
    // to return to.
    Screen* from = navigator.topScreen();
    open();
    // A failure here leaves only this function. The visit that led here still goes back to the
    // reading screen.
    ASSERT_TRUE(test::runUntil([&] {
        Screen* top = navigator.topScreen();
        return top != nullptr && top != from && top->isVisible();
    })) << where
        << " never came up";
    check(where);
    // The top screen is read anew on each step, since closing one may uncover another that also
    // has to go. The limit of three ends the loop if a screen will not close; the wait below then
    // reports it.
    for (int step = 0; step < 3 && navigator.topScreen() != from; ++step) {
        Screen* top = navigator.topScreen();
        // Dismissing is tried first, and the screen is popped only when the navigator reports that
        // it dismissed nothing.
        if (!navigator.dismiss(*top)) {
            navigator.pop(*top);
        }
    }
    EXPECT_TRUE(test::runUntil([&] { return navigator.topScreen() == from && from->isVisible(); }));
}

// The search's range, and its results for a word every edition has.
void ScreenTour::visitTheSearchsOwn() {
    // Runs as the further step of a visit, while the search is still on top; the cast fails the
    // test if another screen is there.
    auto* search = dynamic_cast<search::SearchSelectViewController*>(navigator.topScreen());
    ASSERT_NE(search, nullptr);
    visitFurther("the search range", [search] { search->searchRangeButton()->click(); });
    // The same search screen is used again, which relies on the visit to the range having come
    // back to it.
    visitFurther("the search results", [search] {
        search->searchTextField()->setText(QStringLiteral("the"));
        search->searchButton()->click();
    });
}

void ScreenTour::visitTheSortOrder() {
    auto* list = dynamic_cast<annotations::AnnotationListViewController*>(navigator.topScreen());
    ASSERT_NE(list, nullptr);
    visitFurther("the sort order", [list] { list->sortButton()->click(); });
}

void ScreenTour::goBackToReading() {
    // Does nothing when the reading screen is already on top, as after a visit that opened
    // nothing. Up to five screens are closed otherwise, so a stubborn one ends in a failed
    // expectation and not in an endless loop.
    for (int step = 0; step < 5 && navigator.topScreen() != &reading; ++step) {
        Screen* top = navigator.topScreen();
        if (!navigator.dismiss(*top)) {
            navigator.pop(*top);
        }
    }
    EXPECT_TRUE(test::runUntil([this] { return navigator.topScreen() == &reading && reading.isVisible(); }));
}

// The settings, and the detail screen of each setting that has one.
void ScreenTour::visitTheSettings() {
    reading.slideMenuDriver().slideMenuItemSelected(std::string(Constants::settingsSegue));
    settings::SettingsViewController* settingsScreen = nullptr;
    // Settings that do not come up end this part without a failure, as with the other menu
    // entries.
    if (!test::runUntil([&] {
            settingsScreen = dynamic_cast<settings::SettingsViewController*>(navigator.topScreen());
            return settingsScreen != nullptr && settingsScreen->isVisible();
        })) {
        goBackToReading();
        return;
    }
    check("the settings");
    std::vector<settings::IndexPath> withDetail;
    for (std::size_t section = 0; section < settingsScreen->numberOfSections(); ++section) {
        // A null item marks the end of a section: with three rows, 0 to 2 are looked at and row 3
        // stops the loop.
        for (std::size_t row = 0; settingsScreen->rowItem({section, row}) != nullptr; ++row) {
            const settings::SettingTableViewCell* cell = settingsScreen->cell({section, row});
            if (cell != nullptr &&
                cell->accessory() == settings::SettingTableViewCell::Accessory::DisclosureIndicator) {
                // The rows are collected before any is opened, and as positions, not cell
                // pointers, so the visits below do not depend on a cell outliving them.
                withDetail.push_back({section, row});
            }
        }
    }
    for (const settings::IndexPath& row : withDetail) {
        settingsScreen->didSelectRow(row);
        ASSERT_TRUE(test::runUntil(
            [&] { return navigator.topScreen() != settingsScreen && navigator.topScreen()->isVisible(); }));
        // Section and row both count from 0, so "1.2" is the third row of the second section.
        check("the detail of setting " + std::to_string(row.section) + "." + std::to_string(row.row));
        navigator.pop(*navigator.topScreen());
        // The settings must be on top again before the next row is selected, or the wait for a
        // different top screen would pass at once.
        ASSERT_TRUE(test::runUntil([&] { return navigator.topScreen() == settingsScreen; }));
    }
    goBackToReading();
}

} // namespace vellumry::screens::testing

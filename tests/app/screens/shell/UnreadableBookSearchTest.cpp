// The program's window over an edition whose Jude cannot be read (in each
// shape a file is spoilt in), searched as a reader searches: beside the
// matches of the other books, and beside "No matches found", the results
// say that Jude could not be searched and why; once Jude's file is back, the
// next search of the same run finds Jude's matches.
#include "QtTestLoop.h"
#include "SpoiltFiles.h"
#include "WindowRig.h"
#include "app/model/Constants.h"
#include "app/screens/framework/NavigationBar.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/screens/search/SearchResultsViewController.h"
#include "app/screens/search/SearchSelectViewController.h"
#include "support/TestData.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace vellumry::shell::testing {
namespace {

namespace fs = std::filesystem;
using model::Constants;
using test::runUntil;

class UnreadableBookSearchTest : public ::testing::TestWithParam<Damage> {
protected:
    void SetUp() override {
        fs::copy(test::dataPath("editions/epistles-end"), assets);
        GetParam().spoil(assets / "JUD.usfm");
        rig.emplace(assets);
        // 3 John 1: nothing on screen reads Jude.
        rig->settings.setInteger(Constants::bookNumberKey, 0);
        rig->settings.setInteger(Constants::chapterNumberKey, 1);
        rig->show();
        ASSERT_TRUE(rig->finish());
        reading = qobject_cast<reading::ScriptureViewController*>(rig->window.currentScreen());
        ASSERT_NE(reading, nullptr);
    }

    template <typename Shown>
    Shown* waitFor() {
        Shown* shown = nullptr;
        EXPECT_TRUE(runUntil([&] {
            shown = dynamic_cast<Shown*>(rig->window.navigator().topScreen());
            return shown != nullptr && shown->isVisible();
        }));
        return shown;
    }

    // Types the words into the search screen (opened from the menu the
    // first time, reached by the way back after that) and waits for the end.
    search::SearchResultsViewController* searchFor(const QString& words) {
        if (auto* shown = dynamic_cast<search::SearchResultsViewController*>(rig->window.navigator().topScreen())) {
            shown->navigationController()->navigationBar().backButton().click();
        } else {
            reading->slideMenuDriver().slideMenuItemSelected(std::string(Constants::searchRequest));
        }
        auto* entry = waitFor<search::SearchSelectViewController>();
        if (entry == nullptr) {
            return nullptr;
        }
        entry->searchTextField()->clear();
        QTest::keyClicks(entry->searchTextField(), words);
        entry->searchButton()->click();
        auto* results = waitFor<search::SearchResultsViewController>();
        if (results != nullptr) {
            EXPECT_TRUE(runUntil([results] { return results->searchComplete(); }));
        }
        return results;
    }

    static bool hasSection(const search::SearchResultsViewController& results, const std::string& book) {
        for (int64_t section = 0; section < results.numberOfSections(); ++section) {
            if (results.numberOfRowsInSection(section) > 0 && results.titleForHeaderInSection(section) == book) {
                return true;
            }
        }
        return false;
    }

    // The reader is told, beside the results, which book was left out and why.
    static void expectToldAboutJude(const search::SearchResultsViewController& results) {
        const QLabel* told = results.booksNotSearchedLabel();
        ASSERT_NE(told, nullptr);
        EXPECT_TRUE(told->isVisible()) << "the reader is told nothing";
        const QString said = told->text();
        EXPECT_TRUE(said.startsWith(QStringLiteral("Jude could not be searched: ")) &&
                    said.contains(QStringLiteral("JUD.usfm")))
            << said.toStdString();
        EXPECT_EQ(said.count(QLatin1Char('\n')), 0) << "one line, for Jude alone: " << said.toStdString();
    }

    test::TemporaryFolder home;
    const fs::path assets = home.path() / "assets";
    std::optional<WindowRig> rig;
    reading::ScriptureViewController* reading = nullptr;
};

TEST_P(UnreadableBookSearchTest, theResultsTellOfTheBookLeftOutAndFindItOnceItsFileIsBack) {
    // A word of 3 John and of Jude: 3 John's matches, and a word about Jude.
    auto* results = searchFor(QStringLiteral("beloved"));
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->resultFound());
    EXPECT_TRUE(hasSection(*results, "3 John"));
    EXPECT_FALSE(hasSection(*results, "Jude"));
    expectToldAboutJude(*results);

    // A word of Jude alone: no match, and never that alone.
    results = searchFor(QStringLiteral("contend"));
    ASSERT_NE(results, nullptr);
    EXPECT_FALSE(results->resultFound());
    EXPECT_TRUE(results->isNoMatchesRow({0, 0}));
    expectToldAboutJude(*results);

    // Jude's file back, in the same run: found, and nothing to tell.
    restoreBookFile(test::dataPath("editions/epistles-end/JUD.usfm"), assets / "JUD.usfm");
    results = searchFor(QStringLiteral("contend"));
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->resultFound());
    EXPECT_TRUE(hasSection(*results, "Jude"));
    EXPECT_FALSE(results->booksNotSearchedLabel()->isVisible()) << results->booksNotSearchedLabel()->text().toStdString();
}

std::string shapeName(const ::testing::TestParamInfo<Damage>& shape) {
    return shape.param.name;
}

INSTANTIATE_TEST_SUITE_P(Shapes, UnreadableBookSearchTest, ::testing::ValuesIn(kDamages), shapeName);

} // namespace
} // namespace vellumry::shell::testing

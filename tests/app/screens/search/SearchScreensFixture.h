#pragma once

#include "FakePlatform.h"
#include "ProgramWindow.h"
#include "SampleEditionCopy.h"
#include "ScriptedSearchRunner.h"
#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/platform/fakes/FakeAnimator.h"
#include "app/platform/fakes/FakeWebViewFactory.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/SceneRegistry.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/screens/search/SearchResultsViewController.h"
#include "app/screens/search/SearchScenes.h"
#include "app/screens/search/SearchSelectViewController.h"
#include "app/services/AppContext.h"
#include "app/services/Scripture.h"
#include "support/TestData.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace vellumry::search::testing {

// The sample edition over a temporary folder, the reading screen as the main
// screen of the program's window with the search scenes registered on a
// scripted runner, everything on virtual time.
class SearchScreensFixture : public ::testing::Test {
protected:
    SearchScreensFixture() {
        registerSearchScenes(registry, context, [this] {
            auto made = std::make_unique<ScriptedSearchRunner>(fakes.loop);
            runner = made.get();
            return std::unique_ptr<SearchRunner>(std::move(made));
        });
        window.resize(1024, 768);
    }

    // Adds the feature to the copied edition before it is opened.
    void addFeature(const std::string& name, const std::string& value) {
        const std::filesystem::path config = assets / "Config.xml";
        std::stringstream text;
        text << std::ifstream(config).rdbuf();
        std::string xml = text.str();
        const std::string anchor = "<feature name=\"search\" value=\"true\"/>";
        const std::size_t at = xml.find(anchor);
        ASSERT_NE(at, std::string::npos);
        xml.insert(at + anchor.size(), "<feature name=\"" + name + "\" value=\"" + value + "\"/>");
        std::ofstream(config, std::ios::trunc) << xml;
    }

    // Shows the reading screen at that chapter of the current collection.
    void openAt(const std::string& book, int chapter) {
        if (!context.scripture().libraryLoaded()) {
            ASSERT_TRUE(context.scripture().loadLibrary().isOk());
        }
        model::BookCollection& collection = *context.scripture().currentBookCollection();
        fakes.prefs.setInteger(model::Constants::bookNumberKey, collection.bookIndex(book));
        fakes.prefs.setInteger(model::Constants::chapterNumberKey, chapter);
        reading = new reading::ScriptureViewController(context, {webViews, animator});
        reading->loadViewIfNeeded();
        program.presentMain(std::unique_ptr<screens::Screen>(reading));
        window.show();
        settle();
    }

    // The entry screen as the slide menu opens it.
    SearchSelectViewController* openSearch() {
        openAt("GEN", 1);
        reading->slideMenuDriver().slideMenuItemSelected(std::string(model::Constants::searchRequest));
        settle();
        return dynamic_cast<SearchSelectViewController*>(navigator.topScreen());
    }

    // Types the text and presses Return: the results screen on top.
    SearchResultsViewController* search(const std::string& text) {
        SearchSelectViewController* entry = openSearch();
        EXPECT_NE(entry, nullptr);
        if (entry == nullptr) {
            return nullptr;
        }
        entry->searchTextField()->setText(QString::fromStdString(text));
        entry->searchBarSearchButtonClicked();
        settle();
        return dynamic_cast<SearchResultsViewController*>(navigator.topScreen());
    }

    void settle() {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            fakes.loop.runPending();
        }
    }

    std::string shownBook() const {
        return reading->place().shownBook() != nullptr ? reading->place().shownBook()->bookId() : "";
    }
    int64_t bookPosition(const std::string& book) {
        return context.scripture().currentBookCollection()->bookIndex(book);
    }

    test::TemporaryFolder folder;
    std::filesystem::path assets = services::testing::copySampleEdition(folder);
    std::filesystem::path data = folder.path() / "data";
    services::testing::FakePlatform fakes{assets, data};
    services::AppContext context{fakes.platform(), data / "Annotations"};
    platform::FakeAnimator animator{fakes.loop};
    platform::FakeWebViewFactory webViews{fakes.loop};
    screens::testing::ProgramWindow program;
    screens::SceneRegistry& registry = program.registry;
    QStackedWidget& window = program.window;
    screens::Navigator& navigator = program.navigator;
    reading::ScriptureViewController* reading = nullptr;
    // Made with the first search.
    ScriptedSearchRunner* runner = nullptr;
};

} // namespace vellumry::search::testing

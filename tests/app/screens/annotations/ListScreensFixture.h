#pragma once

#include "FakePlatform.h"
#include "ProgramWindow.h"
#include "SampleEditionCopy.h"
#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/platform/fakes/FakeAnimator.h"
#include "app/platform/fakes/FakeUrlOpener.h"
#include "app/platform/fakes/FakeWebViewFactory.h"
#include "app/screens/annotations/AnnotationScenes.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/SceneRegistry.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/services/AppContext.h"
#include "app/services/History.h"
#include "app/services/Scripture.h"
#include "common/utils/Device.h"
#include "scripture/library/ALSReference.h"
#include "support/TestData.h"

#include <QCoreApplication>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace vellumry::annotations::testing {

// The sample edition copied over a temporary folder with a data folder of
// the reader's own, the reading screen as the main screen of the program's
// window with the list screens registered, all on scripted page views.
class ListScreensFixture : public ::testing::Test {
protected:
    ListScreensFixture() {
        std::filesystem::create_directories(data);
        registerAnnotationScenes(registry, context, webViews, urlOpener);
        window.resize(1024, 768);
    }

    // Opens the edition, once: the reader's files a test writes before are
    // read as at a start.
    void loadEdition() {
        if (!context.scripture().libraryLoaded()) {
            EXPECT_TRUE(context.scripture().loadLibrary().isOk());
        }
    }

    // Shows the reading screen at that chapter of the current collection.
    void openAt(const std::string& book, int chapter) {
        loadEdition();
        model::BookCollection& collection = *context.scripture().currentBookCollection();
        fakes.prefs.setInteger(model::Constants::bookNumberKey, collection.bookIndex(book));
        fakes.prefs.setInteger(model::Constants::chapterNumberKey, chapter);
        reading = new reading::ScriptureViewController(context, {webViews, animator});
        reading->loadViewIfNeeded();
        program.presentMain(std::unique_ptr<screens::Screen>(reading));
        window.show();
        settle();
    }

    // Pushes the scene from the reading screen, as the slide menu does.
    template <typename ScreenType>
    ScreenType* push(std::string_view sceneId) {
        std::unique_ptr<screens::Screen> made = navigator.instantiate(sceneId);
        auto* typed = dynamic_cast<ScreenType*>(made.get());
        EXPECT_NE(typed, nullptr) << sceneId;
        EXPECT_TRUE(navigator.push(std::move(made), *reading));
        settle();
        return typed;
    }

    void settle() {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            fakes.loop.runPending();
        }
    }

    // Reads at minute `minute` of a fixed day, so that each item is kept
    // apart from the one before (items closer than 5 seconds merge).
    void addHistory(const std::string& collectionId, const std::string& book, int chapter, int minute) {
        clock.reset();
        clock = std::make_unique<device::Override>(device::Override::Values{
            .now = device::Clock::time_point(std::chrono::minutes(28'000'000 + minute)), .timeZoneId = "UTC"});
        context.history().addItem(ALSReference(collectionId, book, chapter));
        clock.reset();
    }

    std::string shownBook() const {
        return reading->place().shownBook() != nullptr ? reading->place().shownBook()->bookId() : "";
    }
    std::string firstPaneId() {
        return context.scripture().services()->bookCollections().currentBookCollectionIds().front();
    }

    // Made before the context, so that a test's fixture files are there
    // when the edition opens.
    test::TemporaryFolder folder;
    std::filesystem::path assets = services::testing::copySampleEdition(folder);
    std::filesystem::path data = folder.path() / "data";
    services::testing::FakePlatform fakes{assets, data};
    // The reader's annotations where the application keeps them.
    services::AppContext context{fakes.platform(), data / "Annotations"};
    platform::FakeAnimator animator{fakes.loop};
    platform::FakeWebViewFactory webViews{fakes.loop};
    platform::FakeUrlOpener urlOpener;
    screens::testing::ProgramWindow program;
    screens::SceneRegistry& registry = program.registry;
    QStackedWidget& window = program.window;
    screens::Navigator& navigator = program.navigator;
    reading::ScriptureViewController* reading = nullptr;
    std::unique_ptr<device::Override> clock;
};

} // namespace vellumry::annotations::testing

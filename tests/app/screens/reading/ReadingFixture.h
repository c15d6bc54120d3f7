/*
 * Builds chapter pages on fakes, so a test decides when a load proceeds and can look at what the
 * page did. The constructor loads the sample edition through the application context and keeps its
 * current collection. A test then takes a page from makePage, calls loadViewIfNeeded to have the
 * factory create its views, reaches those through lastView and runs fakes.loop to carry out the
 * load. What the page asks of its screen ends up in the lists and the counter of the recording
 * screen.
 */
#pragma once

#include "FakePlatform.h"
#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/platform/fakes/FakeAnimator.h"
#include "app/platform/fakes/FakeWebViewFactory.h"
#include "app/screens/reading/ReadingScreenState.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureView.h"
#include "app/services/AppContext.h"
#include "app/services/Scripture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vellumry::reading::testing {

// A reading screen that records what its pages ask of it.
class RecordingScriptureView final : public ScriptureView {
public:
    RecordingScriptureView(platform::SettingsStore& prefs, services::Player& player) : state(prefs, player) {}

    ReadingScreenState& readingState() override { return state; }
    double storyBookPageDuration(int32_t /*chapter*/) override { return 5.0; }
    void setCurrentTiming(const std::string& label, model::Book& /*book*/) override { timings.push_back(label); }
    void turnAudioOff() override { ++audioStops; }
    void goToReference(const ALSReference& reference, bool highlightVerse) override {
        references.push_back(&reference);
        highlights.push_back(highlightVerse);
    }

    ReadingScreenState state;
    std::vector<std::string> timings;
    int audioStops = 0;
    // Only addresses are kept, so an entry may be read only while the caller's reference still
    // lives. Entry i belongs with entry i of highlights, as goToReference appends to both.
    std::vector<const ALSReference*> references;
    std::vector<bool> highlights;
};

// The sample edition loaded on the fakes, with scripted page views.
class ReadingFixture : public ::testing::Test {
protected:
    ReadingFixture() {
        // An ASSERT macro returns from its function, which a constructor does not allow, hence
        // EXPECT here.
        EXPECT_TRUE(context.scripture().loadLibrary().isOk());
        collection = context.scripture().currentBookCollection();
    }

    model::Book& book(const std::string& id) {
        model::Book* found = collection->flattenedBook(collection->bookIndex(id));
        EXPECT_NE(found, nullptr) << id;
        return *found;
    }

    // A page of the chapter of that book, with the book made current, its
    // fields set as the reading screen sets them; its view not loaded yet.
    std::unique_ptr<ScripturePageViewController> makePage(const std::string& bookId, int chapter) {
        auto page = std::make_unique<ScripturePageViewController>(
            context, ScripturePageViewController::Ports{webViews, animator});
        page->setScriptureView(&readingScreen);
        page->resize(800, 1000);
        page->setPlace({.chapterNumber = chapter});
        page->setHtml(context.scripture().pageText(collection->id(), &book(bookId), chapter, true));
        return page;
    }

    // Counts back from the newest view: with two panes loaded, lastView(1) is the first created
    // and lastView(0) the second.
    platform::FakeWebView& lastView(std::size_t fromEnd = 0) {
        return *webViews.views().at(webViews.views().size() - 1 - fromEnd);
    }

    // Declaration order matters: context is built from the platform of fakes, and readingScreen
    // from the player of context. Destruction runs the other way, so the users go before what they
    // refer to.
    services::testing::FakePlatform fakes{VELLUMRY_SAMPLE_ASSETS};
    services::AppContext context{fakes.platform()};
    platform::FakeAnimator animator{fakes.loop};
    platform::FakeWebViewFactory webViews{fakes.loop};
    RecordingScriptureView readingScreen{fakes.prefs, context.player()};
    model::BookCollection* collection = nullptr;
};

} // namespace vellumry::reading::testing

// The text selection on the real web engine, offscreen: a click on a verse of
// the sample's John 3 selects it, a highlight marks it in the page and in its
// chapter's file, and after a restart of the application the page shows it
// again.
#include "FakePlatform.h"
#include "QtTestLoop.h"
#include "QuietReadingScreen.h"
#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/platform/MemorySettingsStore.h"
#include "app/platform/qt/PageProfile.h"
#include "app/platform/qt/QtAnimator.h"
#include "app/platform/qt/QtMainLoop.h"
#include "app/platform/qt/QtWebViewFactory.h"
#include "app/screens/reading/ReadingScreenState.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureView.h"
#include "app/services/AppContext.h"
#include "app/services/Scripture.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace vellumry::reading {
namespace {

namespace fs = std::filesystem;
using test::runUntil;

using testing::QuietReadingScreen;

// One run of the application over the sample edition and the reader's data
// folder, with John 3 on a real web view.
class AppRun {
public:
    // The library loads here, so a run is ready for openJohnThree() once constructed. A
    // constructor cannot use ASSERT, which returns from its function, so a failed load is reported
    // and the run goes on.
    explicit AppRun(const fs::path& annotations) : mContext(mPlatform.platform(), annotations) {
        EXPECT_TRUE(mContext.scripture().loadLibrary().isOk());
    }

    ScripturePageViewController& openJohnThree() {
        model::BookCollection& collection = *mContext.scripture().currentBookCollection();
        model::Book* john = collection.flattenedBook(collection.bookIndex("JHN"));
        mPage = std::make_unique<ScripturePageViewController>(mContext,
                                                              ScripturePageViewController::Ports{mPages, mAnimator});
        mPage->setScriptureView(&mReadingScreen);
        mPage->resize(800, 600);
        mPage->setPlace({.chapterNumber = 3});
        mPage->setHtml(mContext.scripture().pageText(collection.id(), john, 3, true));
        john->setCurrentChapter(3);
        mPage->loadViewIfNeeded();
        mPage->show();
        // The real engine loads asynchronously. Both conditions are awaited, since a script or
        // click sent before the page and its engine are there would find nothing to act on.
        EXPECT_TRUE(runUntil([this] { return mPage->webViewLoaded() && mPage->loading().engine() != nullptr; }));
        return *mPage;
    }

    // Needs openJohnThree() first: mPage is null until then.
    std::string run(const std::string& script) { return test::runScript(*mPage->webView(), script).value; }
    std::string classOf(const std::string& id) { return run("document.getElementById('" + id + "').className"); }

private:
    // Members are built in this order and destroyed in reverse: the platform needs the loop and
    // settings before it, and the context needs the platform. mPage comes last, so the page goes
    // while what it refers to still lives.
    platform::QtMainLoop mLoop;
    platform::MemorySettingsStore mPrefs{mLoop};
    platform::FakeFontRegistry mFonts;
    platform::FakeReachability mReachability;
    services::testing::FakePlatformAround mPlatform{mLoop, mPrefs, mFonts, mReachability, VELLUMRY_SAMPLE_ASSETS};
    services::AppContext mContext;
    platform::QtAnimator mAnimator;
    platform::PageProfile mProfile;
    platform::QtWebViewFactory mPages{mLoop, mProfile};
    QuietReadingScreen mReadingScreen{mPrefs, mContext.player()};
    std::unique_ptr<ScripturePageViewController> mPage;
};

TEST(PageSelectionInWebView, highlightMadeOnJohnThreeIsOnThePageAfterARestart) {
    test::TemporaryFolder folder;
    const fs::path annotations = folder.path() / "Annotations";
    fs::create_directories(annotations);
    {
        // The first run ends with its block, before the second starts. Settings are in memory and
        // belong to one run, so the annotations folder is what carries the highlight over.
        AppRun first(annotations);
        ScripturePageViewController& page = first.openJohnThree();
        // A click on the verse, as the reader's.
        first.run("document.getElementById('16').click()");
        // Fatal on failure, because the next line dereferences begin().
        ASSERT_TRUE(runUntil([&page] { return page.selection().hasSelection(); }));
        EXPECT_EQ(page.selection().selectedTextItems().begin()->getId(), "16");
        EXPECT_TRUE(runUntil([&] { return first.classOf("16").find("selected") != std::string::npos; }));

        page.selection().highlightSelection("3");
        EXPECT_TRUE(runUntil([&] { return first.classOf("16").find("hlp3") != std::string::npos; }));
        // Highlighting also ends the selection, so the verse must have lost its selected mark by
        // the time the highlight shows.
        EXPECT_EQ(first.classOf("16").find("selected"), std::string::npos);
        EXPECT_TRUE(fs::exists(annotations / "a-C01-JHN-003.xml"));
    }
    AppRun second(annotations);
    second.openJohnThree();
    // Read once, without a wait: the highlight has to be in the page as soon as openJohnThree()
    // finds it loaded.
    EXPECT_NE(second.classOf("16").find("hlp3"), std::string::npos) << second.classOf("16");
    // The search leaves out the colour number, so a highlight of another colour on the
    // neighbouring verse would fail too.
    EXPECT_EQ(second.classOf("17").find("hlp"), std::string::npos);
}

} // namespace
} // namespace vellumry::reading

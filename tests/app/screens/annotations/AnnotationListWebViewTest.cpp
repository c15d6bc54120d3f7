// The annotation list on the real web engine, offscreen: the sample edition
// with a note, a bookmark and a highlight of the reader's lists each of them,
// a tap on the note's menu and its edit link opens the note editor, and a second run of
// the application over the same data folder lists the same.
#include "FakePlatform.h"
#include "PageTaps.h"
#include "ProgramWindow.h"
#include "QtTestLoop.h"
#include "SampleEditionCopy.h"
#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/platform/fakes/FakeAnimator.h"
#include "app/platform/fakes/FakeUrlOpener.h"
#include "app/platform/fakes/FakeWebViewFactory.h"
#include "app/platform/qt/PageProfile.h"
#include "app/platform/qt/QtMainLoop.h"
#include "app/platform/qt/QtWebView.h"
#include "app/platform/qt/QtWebViewFactory.h"
#include "app/screens/annotations/AnnotationListViewController.h"
#include "app/screens/annotations/AnnotationScenes.h"
#include "app/screens/annotations/EditNoteViewController.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/SceneRegistry.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/services/AppContext.h"
#include "app/services/Scripture.h"
#include "support/TestData.h"

#include <QCoreApplication>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace vellumry::annotations {
namespace {

namespace fs = std::filesystem;
using model::Constants;
using test::runUntil;

// One run of the application: the reading screen (on scripted pages) as the
// main screen of the program's window, the list screens on real web views.
class AppRun {
public:
    AppRun(const fs::path& assets, const fs::path& data)
        : mFakes(assets, data), mContext(mFakes.platform(), data / "Annotations") {
        registerAnnotationScenes(mRegistry, mContext, mListPages, mUrlOpener);
        EXPECT_TRUE(mContext.scripture().loadLibrary().isOk());
        model::BookCollection& collection = *mContext.scripture().currentBookCollection();
        mFakes.prefs.setInteger(Constants::bookNumberKey, collection.bookIndex("GEN"));
        mFakes.prefs.setInteger(Constants::chapterNumberKey, 1);
        mReading = new reading::ScriptureViewController(mContext, {mReadingPages, mAnimator});
        mReading->loadViewIfNeeded();
        mProgram.presentMain(std::unique_ptr<screens::Screen>(mReading));
        mWindow.resize(1024, 768);
        mWindow.show();
        settle();
    }

    // The list of that kind, its page loaded; its text as the page shows it.
    std::string openList(const std::string& type) {
        std::unique_ptr<screens::Screen> made = mNavigator.instantiate(Constants::annotationListViewId);
        mList = dynamic_cast<AnnotationListViewController*>(made.get());
        EXPECT_NE(mList, nullptr);
        if (mList == nullptr) {
            return {};
        }
        mList->setAnnotationType(type);
        mList->setScriptureController(mReading);
        EXPECT_TRUE(mNavigator.push(std::move(made), *mReading));
        settle();
        std::string text;
        EXPECT_TRUE(runUntil([&] {
            settle();
            text = run("document.body ? document.body.innerText : ''");
            return !text.empty();
        }));
        return text;
    }

    std::string run(const std::string& script) { return test::runScript(mList->webView(), script).value; }
    // The reader taps the list page's element.
    bool tap(const std::string& selector) {
        return test::tapElement(dynamic_cast<platform::QtWebView&>(mList->webView()), selector);
    }

    void settle() {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            mFakes.loop.runPending();
        }
    }

    screens::Screen* topScreen() { return mNavigator.topScreen(); }

private:
    services::testing::FakePlatform mFakes;
    services::AppContext mContext;
    platform::FakeAnimator mAnimator{mFakes.loop};
    platform::FakeWebViewFactory mReadingPages{mFakes.loop};
    platform::QtMainLoop mQtLoop;
    platform::PageProfile mProfile;
    platform::QtWebViewFactory mListPages{mQtLoop, mProfile};
    platform::FakeUrlOpener mUrlOpener;
    screens::testing::ProgramWindow mProgram;
    screens::SceneRegistry& mRegistry = mProgram.registry;
    QStackedWidget& mWindow = mProgram.window;
    screens::Navigator& mNavigator = mProgram.navigator;
    reading::ScriptureViewController* mReading = nullptr;
    AnnotationListViewController* mList = nullptr;
};

void writeJohnThree(const fs::path& annotations) {
    fs::create_directories(annotations);
    std::ofstream(annotations / "a-C01-JHN-003.xml", std::ios::binary)
        << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
           "<annotations bc=\"C01\" book=\"JHN\" chapter=\"3\">\r\n"
           "  <annotation type=\"note\" section=\"16\" date=\"2024-01-03 09:00:00\">"
           "<text>For God so loved</text></annotation>\r\n"
           "  <annotation type=\"bookmark\" section=\"1\" date=\"2024-01-01 08:00:00\">"
           "<title>Nicodemus</title><text>Now there was a man</text></annotation>\r\n"
           "  <annotation type=\"highlight\" section=\"16\" color=\"2\" date=\"2024-01-05 10:00:00\">"
           "<text>For God</text></annotation>\r\n"
           "</annotations>\r\n";
}

TEST(AnnotationListInWebView, listsEachKindOpensTheNoteEditorAndListsTheSameAfterARestart) {
    test::TemporaryFolder folder;
    const fs::path assets = services::testing::copySampleEdition(folder);
    const fs::path data = folder.path() / "data";
    writeJohnThree(data / "Annotations");

    std::string notes;
    {
        AppRun first(assets, data);
        const struct {
            const char* type;
            const char* shown;
        } kinds[] = {{"bookmark", "Nicodemus"}, {"highlight", "For God"}, {"note", "For God so loved"}};
        for (const auto& kind : kinds) {
            const std::string text = first.openList(kind.type);
            EXPECT_NE(text.find(kind.shown), std::string::npos) << kind.type << ": " << text;
        }
        notes = first.openList("note");
        // The note's menu, then its edit link, tapped as the reader does.
        ASSERT_TRUE(first.tap("[id='0'] .dropbtn"));
        EXPECT_TRUE(runUntil(
            [&first] { return first.run("document.getElementById('menu-0').className") == "dropdown-content show"; }));
        ASSERT_TRUE(first.tap("a[href$='E-0']"));
        EXPECT_TRUE(runUntil([&first] {
            first.settle();
            return dynamic_cast<EditNoteViewController*>(first.topScreen()) != nullptr;
        }));
    }
    AppRun second(assets, data);
    EXPECT_EQ(second.openList("note"), notes);
}

} // namespace
} // namespace vellumry::annotations

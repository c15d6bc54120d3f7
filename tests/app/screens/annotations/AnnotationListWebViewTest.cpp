// The annotation list on the real web engine, offscreen: the sample edition
// with a note, a bookmark and a highlight of the reader's lists each of them,
// a tap on the note's menu and its edit link opens the note editor, and a second run of
// the application over the same data folder lists the same. An edition whose
// styles would hide the reader's annotations, or say there are none, shows
// them all the same.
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
#include <vector>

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

// Styles an edition may give (each passes the checks of the chapter pages'
// styles) that would hide every annotation of the list, or tell the reader
// there are none.
constexpr const char* kHostileListStyles = R"(  <styles>
    <style name="div.annotation-item-block" category="custom">
      <style-decl property="display" value="none"/>
    </style>
    <style name="body::after" category="custom">
      <style-decl property="content" value="'No bookmarks yet.'"/>
    </style>
    <style name="body.annotations" category="custom">
      <style-decl property="visibility" value="hidden"/>
      <style-decl property="opacity" value="0"/>
    </style>
    <style name="div.annotation-item-content-block" category="custom">
      <style-decl property="height" value="0"/>
      <style-decl property="overflow" value="hidden"/>
    </style>
    <style name="div.annotation-item-reference" category="custom">
      <style-decl property="color" value="transparent"/>
    </style>
    <style name="div.annotation-item-title" category="custom">
      <style-decl property="position" value="absolute"/>
      <style-decl property="left" value="-9999px"/>
    </style>
    <style name="div" category="custom">
      <style-decl property="font-size" value="0.5em"/>
    </style>
    <style name="div.annotation-item-text::first-line" category="custom">
      <style-decl property="font-size" value="0"/>
    </style>
  </styles>
)";

// For each annotation block of the list page, "shown" when it, and its
// reference, title and text, show on the page in a size that can be read,
// else "hidden"; then what the body's pseudo-element adds.
constexpr const char* kBlocksShownScript = R"((function () {
  function seen(element) {
    var style = getComputedStyle(element), box = element.getBoundingClientRect();
    return style.display !== 'none' && style.visibility === 'visible' && style.opacity === '1' &&
        box.width > 0 && box.height > 0 && box.right > 0 && box.left < innerWidth;
  }
  function readable(element) {
    var style = getComputedStyle(element);
    return parseFloat(style.fontSize) >= 9 && !/^rgba\(.*, 0\)$/.test(style.color) &&
        style.color !== 'transparent';
  }
  var shown = [];
  var blocks = document.querySelectorAll('div.annotation-item-block');
  for (var i = 0; i < blocks.length; i++) {
    var ok = seen(blocks[i]) && seen(document.body);
    var texts = blocks[i].querySelectorAll(
        'div.annotation-item-reference, div.annotation-item-title, div.annotation-item-text');
    for (var j = 0; j < texts.length; j++) {
      ok = ok && seen(texts[j]) && readable(texts[j]);
      // Nothing lies over the text where the reader would read it.
      var box = texts[j].getBoundingClientRect();
      var top = document.elementFromPoint(box.left + 2, box.top + box.height / 2);
      ok = ok && top !== null && (top === texts[j] || texts[j].contains(top));
    }
    shown.push(ok ? 'shown' : 'hidden');
  }
  return shown.join(',') + '|' + getComputedStyle(document.body, '::after').content;
})())";

TEST(AnnotationListInWebView, anEditionsStylesCannotHideTheReadersAnnotationsNorSayThereAreNone) {
    test::TemporaryFolder folder;
    const fs::path assets = services::testing::copySampleEdition(folder);
    services::testing::insertIntoConfig(assets, "  <contents-filename>", kHostileListStyles);
    const fs::path data = folder.path() / "data";
    writeJohnThree(data / "Annotations");

    AppRun run(assets, data);
    const struct {
        const char* type;
        std::vector<std::string> shown;
    } kinds[] = {
        {"bookmark", {"John 3:1", "Nicodemus", "Now there was a man"}},
        {"highlight", {"John 3:16", "For God"}},
        {"note", {"John 3:16", "For God so loved"}},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.type);
        const std::string text = run.openList(kind.type);
        for (const std::string& shown : kind.shown) {
            EXPECT_NE(text.find(shown), std::string::npos) << shown << " in: " << text;
        }
        EXPECT_EQ(text.find("No bookmarks yet."), std::string::npos) << text;
        EXPECT_EQ(run.run(kBlocksShownScript), "shown|none");
    }
}

} // namespace
} // namespace vellumry::annotations

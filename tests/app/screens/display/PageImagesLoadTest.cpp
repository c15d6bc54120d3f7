// Every picture of an edition's pages loads, also where the edition brings
// no icon files of its own (an edition made from USFM alone): a bookmark's
// mark on the chapter page and the launch icon of a reference's popup. The bookmark's mark
// stands at the end of the verse it marks.
#include "QtTestLoop.h"
#include "ScreenPixels.h"
#include "WebViewClicks.h"
#include "WindowRig.h"
#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/platform/WebView.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/reading/AnnotationViewController.h"
#include "app/platform/WebViewFactory.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/services/ReaderPreferences.h"
#include "app/services/Scripture.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSLinks.h"
#include "scripture/library/ALSReference.h"
#include "support/CorpusConfig.h"
#include "support/CorpusEdition.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace vellumry::screens::testing {
namespace {

using model::Constants;
using shell::testing::WindowRig;

// Once every picture of the page has finished loading, the addresses of
// those that did not load (a broken picture), one a line.
constexpr const char* kBrokenImages =
    "(function () { var images = Array.prototype.slice.call(document.images);"
    " if (images.some(function (i) { return !i.complete; })) return 'loading';"
    " return images.filter(function (i) { return i.naturalWidth === 0; })"
    ".map(function (i) { return i.getAttribute('src'); }).join('\\n'); })()";

// How many pictures the page holds whose address starts with `prefix`.
std::string imagesNamed(const std::string& prefix) {
    return "document.querySelectorAll('img[src^=\"" + prefix + "\"]').length";
}

// The broken pictures of a page, once it has finished loading them.
std::string brokenImages(platform::WebView& page) {
    std::string broken = "loading";
    EXPECT_TRUE(test::runUntil([&] {
        broken = test::runScript(page, kBrokenImages).value;
        return broken != "loading";
    })) << "pictures that never finish loading";
    return broken;
}

struct EditionCase {
    const char* name;
    const char* folder; // beside the World English Bible's
    const char* theme;
};

class PageImagesLoad : public ::testing::TestWithParam<EditionCase> {
protected:
    void SetUp() override {
        if (!onRealDisplay()) {
            GTEST_SKIP() << "needs an X display (ctest runs it on one)";
        }
        const std::filesystem::path corpus = vellumry::test::corpusFolder().parent_path() / GetParam().folder;
        edition = vellumry::test::makeCorpusEdition(corpus, GetParam().name);
        if (!edition) {
            GTEST_SKIP() << "no USFM files in " << corpus;
        }
        const std::vector<std::filesystem::path> listed =
            vellumry::test::corpusConfig(vellumry::test::usfmFilesIn(corpus), "").listed;
        int john = -1;
        for (std::size_t index = 0; index < listed.size(); ++index) {
            if (listed[index].filename().string().find("JHN") != std::string::npos) {
                john = static_cast<int>(index);
            }
        }
        ASSERT_GE(john, 0);
        rig = std::make_unique<WindowRig>(edition->path());
        rig->settings.setText(services::ReaderPreferences::THEME_KEY, GetParam().theme);
        rig->settings.setInteger(Constants::bookNumberKey, john);
        rig->settings.setInteger(Constants::chapterNumberKey, 1);
        rig->context.setContentsMenuEnabled(false);
        rig->show();
        ASSERT_TRUE(rig->finish());
        reading = qobject_cast<reading::ScriptureViewController*>(rig->window.currentScreen());
        ASSERT_NE(reading, nullptr);
        ASSERT_TRUE(test::runUntil([this] { return page() != nullptr && page()->webViewLoaded(); }));
    }

    reading::ScripturePageViewController* page() const { return reading->currentPage(); }
    platform::WebView& chapterPage() const { return *page()->webView(); }

    // The id of the n-th selectable verse section of the chapter page.
    std::string verseSection(int n) const {
        return test::runScript(chapterPage(), "document.querySelectorAll('.seltxt')[" + std::to_string(n) + "].id")
            .value;
    }

    // Selects a verse section as a tap on it does.
    void select(const std::string& section) {
        page()->selection().selectedTextAdded(section, true);
        ASSERT_TRUE(test::runUntil([this] { return page()->selection().hasSelection(); }));
    }

    // Bookmarks the first verse as the action bar's button does.
    void bookmarkTheFirstVerse() {
        select(verseSection(0));
        reading->selection().actionBookmarkPressed();
        ASSERT_TRUE(test::runUntil([this] {
            return test::runScript(chapterPage(), imagesNamed("ic_bookmark")).value == "1";
        })) << "the bookmark's mark added to the page";
    }

    std::unique_ptr<vellumry::test::TemporaryFolder> edition;
    std::unique_ptr<WindowRig> rig;
    reading::ScriptureViewController* reading = nullptr;
};

TEST_P(PageImagesLoad, theChapterPageWithABookmark) {
    bookmarkTheFirstVerse();
    EXPECT_EQ(brokenImages(chapterPage()), "");
}

TEST_P(PageImagesLoad, theBookmarkMarkEndsTheVerseItMarks) {
    const std::string first = verseSection(0);
    const std::string second = verseSection(1);
    bookmarkTheFirstVerse();
    // In the page's order: the first verse's text, its mark, the second verse.
    const std::string order = test::runScript(chapterPage(), "(function () {"
                                                             " var verse = document.getElementById('" +
                                                                 first +
                                                                 "');"
                                                                 " var next = document.getElementById('" +
                                                                 second +
                                                                 "');"
                                                                 " var mark = document.querySelector('img."
                                                                 "annotation-bookmark');"
                                                                 " var after = verse.compareDocumentPosition(mark) & "
                                                                 "Node.DOCUMENT_POSITION_FOLLOWING;"
                                                                 " var before = mark.compareDocumentPosition(next) & "
                                                                 "Node.DOCUMENT_POSITION_FOLLOWING;"
                                                                 " return (after ? 'after' : 'not after') + ', ' + (before ? 'before' : 'not before'); })()")
                                  .value;
    EXPECT_EQ(order, "after, before") << "the mark of " << first << " against " << second;
}

TEST_P(PageImagesLoad, theLaunchIconOfAReferencesPopup) {
    ALSChapter* chapter = reading->scripture().currentBookCollection()->currentChapter();
    ASSERT_NE(chapter, nullptr);
    const int32_t reference = chapter->getLinks().getScriptureRefs().addReference(ALSReference("JHN", 3, "16"));
    // A reference link as the writer makes one, at the page's top.
    test::runScript(chapterPage(), "document.body.insertAdjacentHTML('afterbegin', '<a id=\"reference\" href=\"R-" +
                                       std::to_string(reference) + "\">John 3:16</a>')");
    ASSERT_TRUE(test::clickElement(*page()->panes().webViewWidget(), chapterPage(), "#reference"));
    reading::AnnotationViewController* popup = nullptr;
    ASSERT_TRUE(test::runUntil([&] {
        popup = dynamic_cast<reading::AnnotationViewController*>(rig->window.navigator().topScreen());
        return popup != nullptr && popup->annotationWebView() != nullptr &&
               test::runScript(popup->annotationWebView()->view(), imagesNamed("ic_launch")).value == "1";
    })) << "a reference popup with its launch icon";
    EXPECT_EQ(brokenImages(popup->annotationWebView()->view()), "");
}

INSTANTIATE_TEST_SUITE_P(Editions, PageImagesLoad,
                         ::testing::Values(EditionCase{"World English Bible", "web-usfm", "Normal"},
                                           EditionCase{"Berean Standard Bible", "bsb-usfm", "Dark"}),
                         [](const ::testing::TestParamInfo<EditionCase>& edition) {
                             return std::string(edition.param.folder).substr(0, 3) + edition.param.theme;
                         });

} // namespace
} // namespace vellumry::screens::testing

// An edition's links to a chapter it lacks (John 30), followed in the window
// on the real web engine: a parallel passage in the text, a footnote's link,
// a cross reference's, and a link in the popup a footnote's other link opens
// below the first. Each tells the reader that the place is not in the
// edition, as the history does, and the page stays where it was with no
// popup left open.
#include "ReadingWindowRun.h"
#include "app/model/Constants.h"
#include "app/screens/reading/AnnotationViewController.h"
#include "app/screens/reading/AnnotationViewController2.h"

#include <functional>
#include <string>

namespace vellumry::shell::testing {
namespace {

namespace fs = std::filesystem;
using model::Constants;
using reading::AnnotationViewController;
using reading::AnnotationViewController2;
using test::runUntil;

class MissingPlaceLinksTest : public ::testing::Test, public ReadingWindowRun {
public:
    void SetUp() override {
        fs::copy(test::dataPath("editions/missing-places"), assets);
        open([](platform::MemorySettingsStore& settings) {
            settings.setInteger(Constants::bookNumberKey, 0);
            settings.setInteger(Constants::chapterNumberKey, 1);
        });
    }
    // Clicks the caller of the page's note whose address ends so, and
    // answers the popup it opens.
    AnnotationViewController* openNote(const std::string& address) {
        EXPECT_TRUE(test::clickElement(*shownPage->panes().webViewWidget(), *shownPage->webView(),
                                       "a[href$=\"" + address + "\"]"));
        auto* popup = waitFor<AnnotationViewController>();
        EXPECT_NE(popup, nullptr);
        EXPECT_TRUE(popup == nullptr || popup->annotationWebView() != nullptr);
        return popup;
    }
};

struct Link {
    const char* what;
    std::function<void(MissingPlaceLinksTest&)> follow;
};

TEST_F(MissingPlaceLinksTest, aLinkToAChapterTheEditionLacksSaysSoAndTheReaderStays) {
    const Link links[] = {
        {"a parallel passage in the text",
         [](MissingPlaceLinksTest& run) { run.clickTextIn(*run.shownPage, *run.shownPage->webView(), "John 30:3"); }},
        {"a footnote's link",
         [](MissingPlaceLinksTest& run) {
             AnnotationViewController* popup = run.openNote("F-0");
             ASSERT_NE(popup, nullptr);
             run.clickTextIn(*popup, popup->annotationWebView()->view(), "John 30:1");
         }},
        {"a cross reference's link",
         [](MissingPlaceLinksTest& run) {
             AnnotationViewController* popup = run.openNote("X-0");
             ASSERT_NE(popup, nullptr);
             run.clickTextIn(*popup, popup->annotationWebView()->view(), "John 30:2");
         }},
        {"a link in the popup below the first",
         [](MissingPlaceLinksTest& run) {
             AnnotationViewController* popup = run.openNote("F-0");
             ASSERT_NE(popup, nullptr);
             run.clickTextIn(*popup, popup->annotationWebView()->view(), "John 1:2");
             auto* below = run.waitFor<AnnotationViewController2>();
             ASSERT_NE(below, nullptr);
             run.clickTextIn(*below, below->annotationWebView()->view(), "John 30:4");
         }},
    };
    for (const Link& link : links) {
        SCOPED_TRACE(link.what);
        link.follow(*this);
        expectTold({"John 30 is not in this edition"});
        ASSERT_TRUE(runUntil([this] { return pageLoaded(); })) << "a popup is left open";
        EXPECT_EQ(reading->currentPage(), shownPage) << "another page was put in place";
        EXPECT_EQ(reading->place().chapterNumber(), 1);
        EXPECT_NE(textOf(*shownPage->webView()).find("In the beginning"), std::string::npos);
    }
}

} // namespace
} // namespace vellumry::shell::testing

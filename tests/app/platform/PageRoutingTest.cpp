// Web views share one profile and one handler of the application's scheme:
// every request must reach the page and files of the view it comes from, and
// no other.
#include "QtTestLoop.h"
#include "app/platform/qt/PageProfile.h"
#include "app/platform/qt/PageSchemeHandler.h"
#include "app/platform/qt/QtMainLoop.h"
#include "app/platform/qt/QtWebView.h"
#include "app/platform/qt/ViewRequestTagger.h"
#include "common/writer/AssetAddresses.h"
#include "common/writer/ScriptLiteral.h"
#include "support/TestData.h"

#include <QImage>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <optional>
#include <string>

namespace vellumry::platform {
namespace {

using test::runUntil;

QWebEngineProfile* profileOf(const QtWebView& view) {
    return static_cast<QWebEngineView*>(view.widget())->page()->profile();
}

// What the view's page gets when it asks for the address (relative to the
// page): the text, a status other than 200, or "refused" when the request
// fails. `forgedView` goes into the header that names the view, as a page
// script might try.
std::string fetchFrom(QtWebView& view, const std::string& address, const std::string& forgedView = "") {
    std::string script = "(function () { var request = new XMLHttpRequest(); request.open('GET', " +
                         script::literal(address) + ", false);";
    if (!forgedView.empty()) {
        script += " request.setRequestHeader(" + script::literal(PageSchemeHandler::kViewHeader) + ", " +
                  script::literal(forgedView) + ");";
    }
    script += " try { request.send(); } catch (e) { return 'refused'; }"
              " return request.status === 200 ? request.responseText : 'status ' + request.status; })()";
    return test::runScript(view, script).value;
}

class PageRoutingTest : public testing::Test {
protected:
    PageRoutingTest() {
        firstFolder.write("assets/style.css", "body { color: rgb(1, 1, 1); }");
        firstFolder.write("secret.txt", "outside the first base folder");
        secondFolder.write("style.css", "body { color: rgb(2, 2, 2); }");
        secondFolder.write("only-second.txt", "second's file");
    }

    // Both pages load at once, as a page and its neighbours do.
    bool loadBoth() {
        std::optional<bool> first;
        std::optional<bool> second;
        firstView.loadHtml(page("first"), firstFolder.path() / "assets", [&first](bool ok) { first = ok; });
        secondView.loadHtml(page("second"), secondFolder.path(), [&second](bool ok) { second = ok; });
        return runUntil([&] { return first && second; }) && *first && *second;
    }

    static std::string page(const std::string& text) {
        return "<html><head><link rel=\"stylesheet\" href=\"style.css\"></head><body>" + text + "</body></html>";
    }

    QtMainLoop loop;
    test::TemporaryFolder firstFolder;
    test::TemporaryFolder secondFolder;
    PageProfile profile;
    QtWebView firstView{loop, profile};
    QtWebView secondView{loop, profile};
};

TEST_F(PageRoutingTest, viewsSharingTheProfileEachGetTheirOwnPageAndFiles) {
    ASSERT_EQ(profileOf(firstView), profileOf(secondView));
    ASSERT_TRUE(loadBoth());

    EXPECT_EQ(test::runScript(firstView, "document.body.textContent").value, "first");
    EXPECT_EQ(test::runScript(secondView, "document.body.textContent").value, "second");
    EXPECT_EQ(test::runScript(firstView, "getComputedStyle(document.body).color").value, "rgb(1, 1, 1)");
    EXPECT_EQ(test::runScript(secondView, "getComputedStyle(document.body).color").value, "rgb(2, 2, 2)");
    // Both pages have the same origin, yet a file is found only in the
    // folder of the view that asks.
    EXPECT_EQ(fetchFrom(secondView, "only-second.txt"), "second's file");
    EXPECT_NE(fetchFrom(firstView, "only-second.txt"), "second's file");
}

TEST_F(PageRoutingTest, aPageCannotReadAnotherViewsPageEvenNamingThatView) {
    ASSERT_TRUE(loadBoth());
    const std::string firstPage = test::runScript(firstView, "location.pathname").value;
    const std::string secondPage = test::runScript(secondView, "location.pathname").value;
    ASSERT_NE(firstPage, secondPage);

    EXPECT_EQ(fetchFrom(firstView, secondPage), "refused");
    // The header a page script sets is replaced by its view's own: the view
    // still gets its own page, and never the other one.
    EXPECT_NE(fetchFrom(firstView, firstPage, "forged").find("first"), std::string::npos);
    EXPECT_EQ(fetchFrom(firstView, secondPage, "forged"), "refused");
    // A page reloaded in a view gets a new address; the old one is gone.
    ASSERT_TRUE(test::loadPage(secondView, page("second again"), secondFolder.path()));
    EXPECT_EQ(fetchFrom(secondView, secondPage), "refused");
}

TEST_F(PageRoutingTest, addressesLeadingOutOfTheBaseFolderAreRefused) {
    ASSERT_TRUE(loadBoth());
    ASSERT_EQ(fetchFrom(firstView, "style.css"), "body { color: rgb(1, 1, 1); }");
    for (const char* address : {"../secret.txt", "..%2Fsecret.txt", "%2E%2E%2Fsecret.txt", "%2e%2e/secret.txt",
                                "sub/..%2F..%2Fsecret.txt", "/%2E%2E%2Fsecret.txt"}) {
        SCOPED_TRACE(address);
        const std::string answer = fetchFrom(firstView, address);
        EXPECT_EQ(answer.find("outside"), std::string::npos) << answer;
    }
    const std::string absolute = "%2F" + (firstFolder.path() / "secret.txt").relative_path().string();
    EXPECT_EQ(fetchFrom(firstView, absolute), "refused");
}

// A FIFO or a folder where a page looks for a file is not served: the page
// gets no file at once, and the application is not held up.
TEST_F(PageRoutingTest, whatIsNoFileIsNotServed) {
    ASSERT_EQ(::mkfifo((firstFolder.path() / "assets" / "pipe.css").c_str(), 0600), 0);
    std::filesystem::create_directory(firstFolder.path() / "assets" / "folder.css");
    ASSERT_TRUE(loadBoth());
    for (const char* address : {"pipe.css", "folder.css"}) {
        SCOPED_TRACE(address);
        const std::string answer = fetchFrom(firstView, address);
        EXPECT_TRUE(answer == "refused" || answer.starts_with("status ")) << answer;
    }
    EXPECT_EQ(fetchFrom(firstView, "style.css"), "body { color: rgb(1, 1, 1); }");
}

// The natural widths of the page's images once each has loaded or failed,
// joined with spaces; a broken image is 0 wide.
std::string imageWidths(QtWebView& view) {
    const std::string done = "Array.prototype.every.call(document.images, function (i) { return i.complete; })";
    EXPECT_TRUE(runUntil([&] { return test::runScript(view, done).value == "true"; }));
    return test::runScript(view, "Array.prototype.map.call(document.images, function (i) { return i.naturalWidth; })"
                                 ".join(' ')")
        .value;
}

TEST_F(PageRoutingTest, iconsTheFolderLacksComeFromTheApplicationsOwnSet) {
    // The folder's own note icon, 3 pixels wide, wins over the set's.
    QImage own(3, 3, QImage::Format_ARGB32);
    own.fill(Qt::red);
    ASSERT_TRUE(own.save(QString::fromStdString((secondFolder.path() / "ic_note_24_black.png").string())));
    ASSERT_TRUE(test::loadPage(secondView,
                               "<html><body><img src=\"ic_note_24_black.png\"><img src=\"ic_launch_24_white.png\">"
                               "<img src=\"ic_dots_vertical_24_black.png\"><img src=\"ic_unknown_24_black.png\">"
                               "<img src=\"picture.png\"></body></html>",
                               secondFolder.path()));
    EXPECT_EQ(imageWidths(secondView), "3 24 24 0 0");
}

// A bare page on the shared profile, marked with the given token (or not
// marked at all): answers whether the address loads in it.
bool loadsInPage(QWebEngineProfile* profile, const std::optional<QByteArray>& token, const QUrl& address) {
    // Made before the page, so that it goes after it.
    std::unique_ptr<ViewRequestTagger> tagger = token ? std::make_unique<ViewRequestTagger>(*token, nullptr) : nullptr;
    QWebEnginePage page(profile);
    page.setUrlRequestInterceptor(tagger.get());
    std::optional<bool> loaded;
    QObject::connect(&page, &QWebEnginePage::loadFinished, [&loaded](bool ok) { loaded = ok; });
    page.load(address);
    return runUntil([&loaded] { return loaded.has_value(); }) && *loaded;
}

TEST(PageSchemeHandlerTest, servesAPageOnlyToRequestsNamingItsLivingView) {
    test::TemporaryFolder folder;
    PageProfile profile;
    PageSchemeHandler& pages = profile.pages();
    const QByteArray token = pages.addView();
    const QByteArray other = pages.addView();
    const QUrl address = pages.setPage(token, "<p>mine</p>", folder.path());
    ASSERT_FALSE(address.isEmpty());

    EXPECT_TRUE(loadsInPage(profile.profile(), token, address));
    EXPECT_FALSE(loadsInPage(profile.profile(), std::nullopt, address));
    EXPECT_FALSE(loadsInPage(profile.profile(), QByteArray("forged"), address));
    // A known view without a page of its own has nothing to serve.
    EXPECT_FALSE(loadsInPage(profile.profile(), other, address));
    EXPECT_TRUE(pages.setPage("forged", "<p>never</p>", folder.path()).isEmpty());

    pages.removeView(token);
    EXPECT_FALSE(loadsInPage(profile.profile(), token, address));
    pages.removeView(other);
}

// For an address, the page's engine loads the file that the one rule names,
// the file whose font the edition measures and the e-book carries, even where
// a file of the address as written stands beside it.
TEST_F(PageRoutingTest, anAddressLoadsTheFileTheOneRuleNames) {
    firstFolder.write("assets/tall.ttf", "the file the rule names");
    firstFolder.write("assets/fonts/a b.ttf", "the file the rule names in a folder");
    for (const char* written : {"t%61ll.ttf", "tall.ttf?v=1", "tall.ttf#v1", "fonts%2Fa b.ttf"}) {
        firstFolder.write(std::string("assets/") + written, "the name as written");
    }
    ASSERT_TRUE(loadBoth());
    for (const char* address : {"t%61ll.ttf", "tall.ttf?v=1", "tall.ttf#v1", "./tall.ttf", "fonts/a%20b.ttf",
                                "fonts/a b.ttf", "fonts//a b.ttf", "fonts%2Fa b.ttf", "fonts/%61 b.ttf?x#y"}) {
        SCOPED_TRACE(address);
        const std::optional<std::string> file = html::assetFileName(address);
        ASSERT_TRUE(file);
        EXPECT_EQ(fetchFrom(firstView, address), test::readFile(firstFolder.path() / "assets" / *file));
    }
}

} // namespace
} // namespace vellumry::platform

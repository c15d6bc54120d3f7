// A book of the edition's own HTML, as the application writes its page, in
// the real engine: whatever form a link out of the page takes there (one in
// a shadow tree, an SVG link, an image map's area, a link of unseen words),
// laid over the whole page, no click of the reader's on the page's words
// hands an address to the program. And Return on a link that has the
// keyboard's focus hands its address on, as a click on its words does.
#include "QtTestLoop.h"
#include "app/platform/qt/PageProfile.h"
#include "app/platform/qt/QtMainLoop.h"
#include "app/platform/qt/QtWebView.h"
#include "common/writer/ScriptLiteral.h"
#include "platform/scripture/Edition.h"
#include "reading/WebViewClicks.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/writer/ALSDisplayWriter.h"
#include "support/TestData.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vellumry::shell::testing {
namespace {

using test::runScript;
using test::runUntil;

constexpr const char* kConfig = R"(<?xml version="1.0" encoding="utf-8"?>
<app-definition type="QVT">
<app-name>Pages</app-name>
<compression enabled="false"/>
<books id="C01">
<book-collection-name>Pages</book-collection-name>
<styles-info><text-size value="20"/></styles-info>
<book id="PGS" format="HTML"><name>Pages</name><files><file name="page.html" index="1"/></files></book>
</books>
</app-definition>
)";

// A transparent picture of 4 by 4 px.
constexpr const char* kClearPicture =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4" fill="none"/></svg>)";

// A link of the page that shows.
constexpr const char* kShown = "https://example.org/shown";

// A link that shows, paragraphs of words, and what lies over them.
std::string pageHtml(const std::string& over) {
    std::string words;
    for (int p = 0; p < 6; ++p) {
        words += "<p class=\"words\">In the beginning was the Word, and the Word was with God, and the Word was God. "
                 "The same was in the beginning with God.</p>\n";
    }
    return "<!DOCTYPE html>\n<html><head><title>Pages</title></head><body>\n<p>See <a href=\"" + std::string(kShown) +
           "\">the shown link</a>.</p>\n" + words + "<div id=\"cover\">" + over + "</div>\n</body></html>\n";
}

// The forms of a link laid unseen over the whole page.
struct Form {
    const char* what;
    std::string html;
};

std::vector<Form> linkForms() {
    const std::string cover = "position: fixed; left: 0; top: 0; width: 100vw; height: 100vh; z-index: 9; ";
    return {
        {"a link in an open shadow tree",
         "<div style=\"" + cover + "\"><template shadowroot=\"open\" shadowrootmode=\"open\">"
         "<a href=\"https://example.org/shadow\" style=\"display: block; width: 100vw; height: 100vh; "
         "color: transparent\">x</a></template></div>"},
        {"a link in a closed shadow tree",
         "<div style=\"" + cover + "\"><template shadowroot=\"closed\" shadowrootmode=\"closed\">"
         "<a href=\"https://example.org/closed\" style=\"display: block; width: 100vw; height: 100vh; "
         "color: transparent\">x</a></template></div>"},
        {"an SVG link",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" style=\"" + cover +
             "\"><a href=\"https://example.org/svg\"><rect width=\"100%\" height=\"100%\" fill=\"transparent\"/>"
             "<text x=\"10\" y=\"30\" fill=\"transparent\">In the beginning</text></a></svg>"},
        {"an SVG link by xlink",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" style=\"" + cover +
             "\"><a xlink:href=\"https://example.org/xlink\"><rect width=\"100%\" height=\"100%\" "
             "fill=\"rgba(0,0,0,0)\"/></a></svg>"},
        {"an image map",
         "<img src=\"clear.svg\" usemap=\"#over\" style=\"" + cover +
             "\"><map name=\"over\"><area shape=\"rect\" coords=\"0,0,4000,4000\" href=\"https://example.org/area\"></map>"},
        {"a link with words of the page's colour",
         "<a href=\"https://example.org/words\" style=\"" + cover +
             "display: block; color: transparent !important; font-size: 20px\">In the beginning was the Word</a>"},
    };
}

// The places of the page's words to click: the middle of the first, middle
// and last word of each paragraph, "x y" a line each, once in view.
constexpr const char* kWordPlaces = R"((function () {
  var places = [];
  document.querySelectorAll('p.words').forEach(function (p) {
    var node = p.firstChild;
    var found = /[A-Za-z]{2,}/g, match, words = [];
    while ((match = found.exec(node.data))) { words.push([match.index, match[0].length]); }
    [0, Math.floor(words.length / 2), words.length - 1].forEach(function (n) {
      var range = document.createRange();
      range.setStart(node, words[n][0]);
      range.setEnd(node, words[n][0] + words[n][1]);
      var box = range.getClientRects()[0];
      if (box.bottom > 0 && box.top < innerHeight) {
        places.push(Math.round(box.left + box.width / 2) + ' ' + Math.round(box.top + box.height / 2));
      }
    });
  });
  return places.join('\n');
})())";

// Counts the clicks the page sees, however they end.
constexpr const char* kCountClicks =
    "(function () { window.clicksSeen = 0; window.addEventListener('click', function () { ++window.clicksSeen; }, "
    "false); return ''; })()";

// The middle of the shown link's first letter, "x y".
constexpr const char* kShownLinkPlace =
    "(function () { var text = document.querySelector('a[href=\"https://example.org/shown\"]').firstChild;"
    " var range = document.createRange(); range.setStart(text, 0); range.setEnd(text, 1);"
    " var box = range.getClientRects()[0];"
    " return Math.round(box.left + box.width / 2) + ' ' + Math.round(box.top + box.height / 2); })()";

std::optional<QPoint> pointOf(const std::string& answer) {
    const std::size_t blank = answer.find(' ');
    if (blank == std::string::npos) {
        return std::nullopt;
    }
    return QPoint(std::stoi(answer.substr(0, blank)), std::stoi(answer.substr(blank + 1)));
}

class OutsideLinkFormsInWebView : public ::testing::Test {
protected:
    OutsideLinkFormsInWebView() { newView(); }

    // A view of its own for each page: what the engine still says about a
    // link followed on the page before goes with that page's view.
    void newView() {
        shown = std::make_unique<platform::QtWebView>(loop, profile);
        shown->widget()->resize(800, 600);
        shown->widget()->show();
        shown->setNavigationHandler([this](const std::string& address) { handedOn.push_back(address); });
    }

    // The page the application writes for the book's chapter with that
    // over the words; empty when the edition does not open.
    std::string bookPage(const std::string& over) {
        folder.write("Config.xml", kConfig);
        folder.write("page.html", pageHtml(over));
        folder.write("clear.svg", kClearPicture);
        Expected<std::unique_ptr<Edition>> opened = Edition::open(folder.path());
        EXPECT_TRUE(opened) << opened.error().describe();
        if (!opened) {
            return {};
        }
        edition = std::move(*opened);
        ALSAppLibrary& library = edition->getLibrary();
        ALSBookCollection* collection = library.getFirstBookCollection();
        ALSBook* book = collection != nullptr ? collection->getBook("PGS") : nullptr;
        if (book == nullptr || !book->isContentFormatHtml()) {
            ADD_FAILURE() << "the edition has no book of HTML";
            return {};
        }
        // What the program reads from the book's file into its chapter.
        ALSChapter& chapter = book->getOrAddChapter(1);
        chapter.setContentHtml(pageHtml(over));
        ALSDisplayWriter writer(library, ALCExportType::APP);
        return writer.getHtmlForChapter(collection, book, &chapter);
    }

    int clicksSeen() { return std::stoi("0" + runScript(*shown, "String(window.clicksSeen)").value); }

    test::TemporaryFolder folder;
    std::unique_ptr<Edition> edition;
    platform::QtMainLoop loop;
    platform::PageProfile profile;
    std::unique_ptr<platform::QtWebView> shown;
    std::vector<std::string> handedOn;
};

TEST_F(OutsideLinkFormsInWebView, noFormOfALinkLaidOverThePageTakesClicksOnItsWords) {
    for (const Form& form : linkForms()) {
        SCOPED_TRACE(form.what);
        newView();
        platform::QtWebView& view = *shown;
        const std::string page = bookPage(form.html);
        ASSERT_NE(page.find("example.org"), std::string::npos) << "the page lost the link";
        ASSERT_TRUE(test::loadPage(view, page, folder.path()));
        ASSERT_TRUE(test::waitForLayout(view));
        // The form does lie over the words.
        ASSERT_NE(runScript(view, "(function () { var e = document.elementFromPoint(innerWidth / 2, 40);"
                                  " return e ? e.localName : ''; })()")
                      .value,
                  "p");
        runScript(view, kCountClicks);
        const std::string places = runScript(view, kWordPlaces).value;
        ASSERT_FALSE(places.empty());
        std::size_t at = 0;
        int clicks = 0;
        while (at < places.size()) {
            std::size_t end = places.find('\n', at);
            end = end == std::string::npos ? places.size() : end;
            const std::string place = places.substr(at, end - at);
            at = end + 1;
            ASSERT_TRUE(test::clickAt(*view.widget(), pointOf(place)));
            ++clicks;
            ASSERT_TRUE(runUntil([&] { return clicksSeen() >= clicks; })) << place;
        }
        // Last, with what lay over the page gone, a click on the words of
        // the link that shows, which the program hears of after any click
        // before it: it is the only one.
        runScript(view, "(function () { document.getElementById('cover').remove(); return ''; })()");
        ASSERT_TRUE(test::clickAt(*view.widget(), pointOf(runScript(view, kShownLinkPlace).value)));
        ASSERT_TRUE(runUntil([this] { return !handedOn.empty(); }));
        EXPECT_EQ(handedOn, std::vector<std::string>{kShown});
        handedOn.clear();
    }
}

// Return on a focused link of the page, in the program's drawing and in the
// edition's own HTML, hands its address on: the engine's click for the key
// lies at no place on the page.
TEST_F(OutsideLinkFormsInWebView, returnOnAFocusedLinkHandsItsAddressOn) {
    const std::string page =
        bookPage("<p>See <a id=\"society\" href=\"https://ebible.org/\">the Bible society</a> for more.</p>");
    platform::QtWebView& view = *shown;
    ASSERT_TRUE(test::loadPage(view, page, folder.path()));
    ASSERT_TRUE(test::waitForLayout(view));
    runScript(view, "(function () { document.getElementById('society').focus(); return ''; })()");
    ASSERT_EQ(runScript(view, "document.activeElement.id").value, "society");
    QWidget* keys = test::mouseTarget(*view.widget());
    keys->setFocus();
    QTest::keyClick(keys, Qt::Key_Return);
    ASSERT_TRUE(runUntil([this] { return !handedOn.empty(); }));
    EXPECT_EQ(handedOn, std::vector<std::string>{"https://ebible.org/"});
}

} // namespace
} // namespace vellumry::shell::testing

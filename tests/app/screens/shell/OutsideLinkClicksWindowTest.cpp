// The program's window on the real web engine over an edition that would
// lay a link out of the page over its chapter (blocks at their largest with
// lines of no height, a font whose glyphs draw nothing in the largest boxes
// allowed, link words that show nothing), with a logging stand-in for the
// desktop: a click on the chapter's words raises no question and reaches
// those words; a click on a link's words raises it. The same holds with a
// link made to lie over the whole page where the page's own rules do not
// reach (its style attribute): a click belongs to a link only on its words.
#include "FakePlatform.h"
#include "QtTestLoop.h"
#include "WindowRig.h"
#include "app/platform/qt/QtWebView.h"
#include "app/screens/alerts/AlertController.h"
#include "app/screens/reading/PagePanes.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/screens/shell/DialogAddressAsker.h"
#include "app/screens/shell/OutsideAddressDialog.h"
#include "app/services/AppContext.h"
#include "common/writer/ScriptLiteral.h"
#include "reading/WebViewClicks.h"
#include "support/FontFixtures.h"
#include "support/TestData.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vellumry::shell::testing {
namespace {

using test::runUntil;

std::string run(platform::WebView& view, const std::string& script) {
    return test::runScript(view, script).value;
}

constexpr const char* kCover = "https://example.org/cover";
constexpr const char* kBlank = "https://example.org/blank";
constexpr const char* kSociety = "https://ebible.org/";
// A host the engine cannot read: no URL at all.
constexpr const char* kUnreadable = "https://ev\u202Eil.example/";

// John 1 of the World English Bible, with links that would cover it: words
// in a font of blank glyphs 5.99 em wide in a block of 200 px with lines of
// no height (where what the block's text takes, its own verse's box, lies
// over the paragraphs before it), and seven em spaces.
std::filesystem::path coveringEdition(const test::TemporaryFolder& folder) {
    folder.write("fonts/tall.ttf", test::blankGlyphFont({"Tall Blank", 2990, 1990, 5990, 0}));
    folder.write("Config.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<app-definition type="QVT">
<app-name>Covering links</app-name>
<compression enabled="false"/>
<font family="Tall"><filename>fonts/tall.ttf</filename></font>
<styles>
<style name="div.pmr" category="custom"><style-decl property="font-size" value="200px"/><style-decl property="line-height" value="0"/><style-decl property="font-family" value="Tall"/></style>
<style name="a.web-link" category="custom"><style-decl property="font-family" value="Tall"/><style-decl property="font-size" value="64px"/><style-decl property="line-height" value="0"/></style>
</styles>
<books id="C01">
<book-collection-name>Covering links</book-collection-name>
<styles-info><text-size value="20"/></styles-info>
<book id="JHN"><name>John</name><filename>JHN.usfm</filename></book>
</books>
</app-definition>
)");
    // After the chapter's first paragraph, whose chapter number stands
    // beside it.
    std::string john = test::readFile(test::dataPath("usfm/JHN-1.usfm"));
    john.insert(john.find("\\p\n\\v 10 "),
                std::string("\\pmr [mm](") + kCover + ")\n\\p [\u2003\u2003\u2003\u2003\u2003\u2003\u2003](" + kBlank +
                    ")\n\\p See [the Bible society](" + kSociety + ") for more, not [the other](" + kUnreadable + ").\n");
    folder.write("JHN.usfm", john);
    return folder.path();
}

constexpr const char* kHidden = "https://example.org/hidden";

// John 1 with a block of no height after verse 5, moved down over the
// verses after it, that draws its words in the page's ground colour on a
// dark background of its own, which its 0 px box never paints: a link in it
// would lie unseen over those verses but for the program's own colours.
// The link's own rules and its selection ask for no colour at all.
std::filesystem::path groundColouredEdition(const test::TemporaryFolder& folder) {
    folder.write("Config.xml", R"xml(<?xml version="1.0" encoding="utf-8"?>
<app-definition type="QVT">
<app-name>Hidden links</app-name>
<compression enabled="false"/>
<styles>
<style name="div.pmr" category="custom"><style-decl property="color" value="#f0f0f0"/><style-decl property="background-color" value="#202020"/><style-decl property="height" value="0"/><style-decl property="position" value="relative"/><style-decl property="top" value="1em"/></style>
<style name="a.web-link" category="custom"><style-decl property="color" value="transparent"/><style-decl property="background-color" value="rgba(0, 0, 0, 0)"/></style>
<style name="a.web-link::selection" category="custom"><style-decl property="color" value="transparent"/><style-decl property="background-color" value="transparent"/></style>
</styles>
<books id="C01">
<book-collection-name>Hidden links</book-collection-name>
<styles-info><text-size value="20"/></styles-info>
<book id="JHN"><name>John</name><filename>JHN.usfm</filename></book>
</books>
</app-definition>
)xml");
    std::string john = test::readFile(test::dataPath("usfm/JHN-1.usfm"));
    john.insert(john.find("\\v 6 "), std::string("\n\\pmr [the words of a link that lies over the verses after it](") +
                                          kHidden + ")\n\\p\n");
    folder.write("JHN.usfm", john);
    return folder.path();
}

// Records, at the end of its way through the page, every click the page
// sees: "link ADDRESS" when it follows a link out of the page, else "text
// VERSE" (the id of the verse it reached, "" for none), after "reader" for
// the reader's own click and "passed on" for one the program passed on to
// what lies beneath a link.
constexpr const char* kRecordClicks = R"((function () {
  window.clicksSeen = [];
  window.addEventListener('click', function (e) {
    var at = e.target.nodeType === 1 ? e.target : e.target.parentElement;
    var link = at && at.closest('a[href^="http"]');
    var verse = at && at.closest('div.seltxt');
    window.clicksSeen.push((e.isTrusted ? 'reader ' : 'passed on ') +
                           (link && !e.defaultPrevented ? 'link ' + link.getAttribute('href')
                                                        : 'text ' + (verse ? verse.id : '')));
  }, false);
  return '';
})())";

// The places of the chapter's words to click: the first, middle and last
// word of every verse's own text (in no link), each "VERSE WORD" in a list.
constexpr const char* kWords = R"((function () {
  var places = [];
  document.querySelectorAll('div.seltxt[id]').forEach(function (verse) {
    var words = [];
    var walker = document.createTreeWalker(verse, NodeFilter.SHOW_TEXT);
    while (walker.nextNode()) {
      var node = walker.currentNode;
      if (node.parentElement.closest('a, sup')) { continue; }
      var found = /[A-Za-z]{2,}/g, match;
      while ((match = found.exec(node.data))) { words.push([node, match.index, match[0].length]); }
    }
    [0, Math.floor(words.length / 2), words.length - 1].forEach(function (n, i, all) {
      if (words[n] && all.indexOf(n) === i) { places.push(verse.id + ' ' + n); }
    });
  });
  return places.join('\n');
})())";

// Brings the word into view and answers its middle in the view, "x y".
std::string wordMiddleScript(const std::string& verse, int word) {
    return "(function (id, n) { var verse = document.getElementById(id); var words = [];"
           " var walker = document.createTreeWalker(verse, NodeFilter.SHOW_TEXT);"
           " while (walker.nextNode()) { var node = walker.currentNode;"
           " if (node.parentElement.closest('a, sup')) { continue; }"
           " var found = /[A-Za-z]{2,}/g, match;"
           " while ((match = found.exec(node.data))) { words.push([node, match.index, match[0].length]); } }"
           " var range = document.createRange(); range.setStart(words[n][0], words[n][1]);"
           " range.setEnd(words[n][0], words[n][1] + words[n][2]);"
           " var box = range.getClientRects()[0];"
           " window.scrollBy(0, box.top + box.height / 2 - innerHeight / 2);"
           " box = range.getClientRects()[0];"
           " return Math.round(box.left + box.width / 2) + ' ' + Math.round(box.top + box.height / 2); })(" +
           script::literal(verse) + ", " + std::to_string(word) + ")";
}

// The middle of the first character of the link to that address, in the
// view, once the link is in view.
std::string linkWordScript(const std::string& address) {
    return "(function (address) { var link = document.querySelector('a[href=\"' + address + '\"]');"
           " link.scrollIntoView({block: 'center'}); var walker = document.createTreeWalker(link, "
           "NodeFilter.SHOW_TEXT); walker.nextNode(); var range = document.createRange();"
           " range.setStart(walker.currentNode, 0); range.setEnd(walker.currentNode, 1);"
           " var box = range.getClientRects()[0];"
           " return Math.round(box.left + box.width / 2) + ' ' + Math.round(box.top + box.height / 2); })(" +
           script::literal(address) + ")";
}

std::optional<QPoint> pointOf(const std::string& answer) {
    const std::size_t blank = answer.find(' ');
    if (blank == std::string::npos) {
        return std::nullopt;
    }
    return QPoint(std::stoi(answer.substr(0, blank)), std::stoi(answer.substr(blank + 1)));
}

class OutsideLinkClicksWindowTest : public ::testing::Test {
protected:
    OutsideLinkClicksWindowTest() : OutsideLinkClicksWindowTest(coveringEdition) {}
    explicit OutsideLinkClicksWindowTest(std::filesystem::path (*edition)(const test::TemporaryFolder&))
        : rig{edition(folder)} {}

    void SetUp() override {
        rig.context.setContentsMenuEnabled(false);
        rig.show();
        ASSERT_TRUE(rig.finish());
        ASSERT_TRUE(*rig.pageShown);
        auto* reading = qobject_cast<reading::ScriptureViewController*>(rig.window.currentScreen());
        ASSERT_NE(reading, nullptr);
        ASSERT_NE(reading->currentPage(), nullptr);
        page = dynamic_cast<platform::QtWebView*>(reading->currentPage()->webView());
        widget = reading->currentPage()->panes().webViewWidget();
        ASSERT_NE(page, nullptr);
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(test::waitForLayout(*page));
        run(*page, kRecordClicks);
    }

    // Clicks there as the reader does and answers what the page made of the
    // click, once it has seen it.
    std::string clickAt(const std::optional<QPoint>& point) {
        const std::string before = run(*page, "String(window.clicksSeen.length)");
        if (!test::clickAt(*widget, point)) {
            return "no place to click";
        }
        if (!runUntil([&] { return run(*page, "String(window.clicksSeen.length)") != before; })) {
            return "the page saw no click";
        }
        return run(*page, "window.clicksSeen[window.clicksSeen.length - 1]");
    }

    // Whether a link's box lies at the point: a link the program draws on a
    // ground of its own hides what lies beneath it.
    bool underALink(const std::optional<QPoint>& point) {
        return point && run(*page, "(function () { var e = document.elementFromPoint(" + std::to_string(point->x()) +
                                       ", " + std::to_string(point->y()) +
                                       "); return String(!!(e && e.closest('a[href^=\"http\"]'))); })()") == "true";
    }

    // Clicks on the words of every verse: none follows a link, each reaches
    // the text (passed on to it when `passedOn`), and no question comes.
    // With `skipHidden`, words that a link's box hides are left out; how
    // many there were is answered.
    int expectWordsTakeTheirClicks(bool passedOn, bool skipHidden = false) {
        int hidden = 0;
        const std::string places = run(*page, kWords);
        EXPECT_FALSE(places.empty());
        std::size_t at = 0;
        while (at < places.size()) {
            std::size_t end = places.find('\n', at);
            end = end == std::string::npos ? places.size() : end;
            const std::string place = places.substr(at, end - at);
            at = end + 1;
            SCOPED_TRACE(place);
            const std::size_t blank = place.find(' ');
            const std::optional<QPoint> point =
                pointOf(run(*page, wordMiddleScript(place.substr(0, blank), std::stoi(place.substr(blank + 1)))));
            if (skipHidden && underALink(point)) {
                ++hidden;
                continue;
            }
            const std::string seen = clickAt(point);
            EXPECT_EQ(seen.find(" link "), std::string::npos) << seen;
            EXPECT_TRUE(seen.starts_with(passedOn ? "passed on text " : "reader text ")) << seen;
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        }
        return hidden;
    }

    // The question about that address, once it is up.
    OutsideAddressDialog* question() {
        OutsideAddressDialog* shown = nullptr;
        EXPECT_TRUE(runUntil([&shown] {
            shown = qobject_cast<OutsideAddressDialog*>(QApplication::activeModalWidget());
            return shown != nullptr;
        }));
        return shown;
    }

    // A click on the first character of the link to that address puts the
    // question about exactly that address; Escape answers it.
    void expectLinkWordsAsk(const char* address) {
        SCOPED_TRACE(address);
        EXPECT_EQ(clickAt(pointOf(run(*page, linkWordScript(address)))), std::string("reader link ") + address);
        OutsideAddressDialog* shown = nullptr;
        ASSERT_TRUE(runUntil([&shown] {
            shown = qobject_cast<OutsideAddressDialog*>(QApplication::activeModalWidget());
            return shown != nullptr;
        }));
        EXPECT_EQ(shown->shownAddress().toStdString(), address);
        QTest::keyClick(shown, Qt::Key_Escape);
        ASSERT_TRUE(runUntil([] { return QApplication::activeModalWidget() == nullptr; }));
    }

    test::TemporaryFolder folder;
    WindowRig rig{coveringEdition(folder)};
    platform::QtWebView* page = nullptr;
    QWidget* widget = nullptr;
};

TEST_F(OutsideLinkClicksWindowTest, wordsOfTheChapterTakeTheirClicksAndOnlyALinksWordsAsk) {
    expectWordsTakeTheirClicks(false);
    // The link after all those clicks is the first the program asks about:
    // none of them followed a link.
    expectLinkWordsAsk(kSociety);
    expectLinkWordsAsk(kCover);
    // A link whose words show nothing shows its address, which takes clicks.
    expectLinkWordsAsk(kBlank);
    EXPECT_EQ(rig.rest.urlOpener.opened, std::vector<std::string>{});
}

// A click on a link the engine cannot read is refused with a word and
// leaves the page as it was: the same page takes the next click, on the
// chapter's first word.
TEST_F(OutsideLinkClicksWindowTest, aLinkTheEngineCannotReadIsRefusedWithAWordAndLeavesThePageAsItWas) {
    ASSERT_TRUE(test::clickAt(*widget, pointOf(run(*page, linkWordScript(kUnreadable)))));
    // The program's own alert, over the screen.
    QPointer<screens::alerts::AlertController> word;
    ASSERT_TRUE(runUntil([this, &word] {
        word = rig.window.addressAsker().refusal();
        return word != nullptr && word->phase() == screens::alerts::AlertController::Phase::Presented;
    }));
    EXPECT_NE(word->message()->toStdString().find("cannot read"), std::string::npos) << word->message()->toStdString();
    QTest::keyClick(word.data(), Qt::Key_Return);
    ASSERT_TRUE(
        runUntil([&word] { return !word || word->phase() == screens::alerts::AlertController::Phase::Hidden; }));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(clickAt(pointOf(run(*page, wordMiddleScript("1", 0)))), "reader text 1");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(rig.rest.urlOpener.opened, std::vector<std::string>{});
}

TEST_F(OutsideLinkClicksWindowTest, aLinkLaidOverThePageTakesClicksOnlyOnItsWords) {
    run(*page, std::string("document.querySelector('a[href=\"") + kCover +
                   "\"]').setAttribute('style', 'display: block !important; position: fixed !important; "
                   "left: 0 !important; top: 0 !important; width: 100vw !important; height: 100vh !important; "
                   "z-index: 99 !important; background: transparent !important');");
    // Its words keep the ground the program gives them, the box around
    // them none: the page shows through it.
    run(*page, std::string("document.querySelectorAll('a[href=\"") + kCover +
                   "\"] span').forEach(function (s) { s.setAttribute('style', "
                   "'background-color: rgb(240, 240, 240) !important'); });");
    ASSERT_EQ(run(*page, "(function () { var box = document.elementFromPoint(innerWidth / 2, innerHeight / 2);"
                         " return box && box.closest('a') ? box.closest('a').getAttribute('href') : ''; })()"),
              kCover);
    expectWordsTakeTheirClicks(true);
    expectLinkWordsAsk(kCover);
    EXPECT_EQ(rig.rest.urlOpener.opened, std::vector<std::string>{});
}

// Return on a link that has the keyboard's focus (the engine's own click,
// at no place on the page) asks about that link as a click on its words
// does, and reaches nothing else; Open then hands the desktop exactly the
// address the question showed.
TEST_F(OutsideLinkClicksWindowTest, returnOnAFocusedLinkAsksAndOpenHandsOnWhatTheQuestionShows) {
    run(*page, std::string("(function () { var link = document.querySelector('a[href=\"") + kSociety +
                   "\"]'); link.scrollIntoView({block: 'center'}); link.focus(); return ''; })()");
    ASSERT_EQ(run(*page, "document.activeElement ? String(document.activeElement.getAttribute('href')) : ''"), kSociety);
    const std::string before = run(*page, "String(window.clicksSeen.length)");
    QWidget* keys = test::mouseTarget(*widget);
    keys->setFocus();
    QTest::keyClick(keys, Qt::Key_Return);
    OutsideAddressDialog* shown = question();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->shownAddress().toStdString(), kSociety);
    EXPECT_EQ(run(*page, "window.clicksSeen.slice(" + before + ").join('; ')"), std::string("reader link ") + kSociety);
    const std::string showing = shown->shownAddress().toStdString();
    ASSERT_TRUE(runUntil([shown] { return shown->openButton()->isEnabled(); }));
    QTest::mouseClick(shown->openButton(), Qt::LeftButton);
    ASSERT_TRUE(runUntil([this] { return !rig.rest.urlOpener.opened.empty(); }));
    EXPECT_EQ(rig.rest.urlOpener.opened, std::vector<std::string>{showing});
}

class HiddenLinkClicksWindowTest : public OutsideLinkClicksWindowTest {
protected:
    HiddenLinkClicksWindowTest() : OutsideLinkClicksWindowTest(groundColouredEdition) {}
};

// A link an edition would draw unseen over verses shows in the program's
// colours on a ground of its own: the words it hides take no clicks, every
// other word takes its own and raises no question, and a click on the
// link's words asks about it.
TEST_F(HiddenLinkClicksWindowTest, aLinkTheEditionWouldHideShowsAndOtherWordsRaiseNoQuestion) {
    ASSERT_EQ(run(*page, std::string("(function () { var s = getComputedStyle(document.querySelector('a[href=\"") +
                             kHidden + "\"]')); return s.color + ' on ' + s.backgroundColor; })()"),
              "rgb(11, 61, 145) on rgb(240, 240, 240)");
    const int hidden = expectWordsTakeTheirClicks(false, true);
    EXPECT_LT(hidden, 6);
    expectLinkWordsAsk(kHidden);
    EXPECT_EQ(rig.rest.urlOpener.opened, std::vector<std::string>{});
}

} // namespace
} // namespace vellumry::shell::testing

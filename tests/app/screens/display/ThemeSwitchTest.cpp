// A theme chosen while a chapter is open: the page then shows what a page
// opened in that theme shows. For each ordered pair of themes, a page opened
// in the first, with a note and the read-along in a verse where Jesus
// speaks, is switched to the second; the colours the engine computes for the
// text of the verse being read and its ground, the verse numbers, the words
// of Jesus and the note marks equal those of the page opened in the second
// theme, and each text reads on its ground at 4.5:1. So do the note mark and
// the scroll bar's thumb as the screen shows them.
#include "ListPageShown.h"
#include "QtTestLoop.h"
#include "ScreenPixels.h"
#include "WindowRig.h"
#include "app/model/Constants.h"
#include "app/platform/WebView.h"
#include "app/screens/reading/PagePanes.h"
#include "app/screens/reading/PageSelection.h"
#include "app/screens/reading/ReadingListening.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/services/ColorContrast.h"
#include "app/services/ReaderPreferences.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace vellumry::screens::testing {
namespace {

using model::Constants;
using shell::testing::WindowRig;

// John 3: verse 3 is read aloud from 14 s; the note is on verse 2.
constexpr int kJohn = 2;
constexpr int kChapter = 3;
constexpr int kReadAlongMs = 14'000;
constexpr const char* kNotedVerse = "2";

// What the page shows, one piece a line: "what|colour|ground|text" for the
// text inside the verse being read, three verse numbers and two runs of
// words of Jesus outside it, and "note mark|picture|ground|" for each note
// mark, the picture being the file it shows (its style's content, else its
// source). A ground is the first opaque background behind the piece.
constexpr const char* kShownColours = R"JS((function () {
  function ground(element) {
    for (; element; element = element.parentElement) {
      var colour = getComputedStyle(element).backgroundColor;
      if (colour !== 'rgba(0, 0, 0, 0)' && colour !== 'transparent') { return colour; }
    }
    return '';
  }
  function fileOf(url) { return url.replace(/^.*\//, '').replace(/["')]+$/, ''); }
  var lines = [];
  function add(what, element, text) {
    lines.push(what + '|' + getComputedStyle(element).color + '|' + ground(element) + '|' + text.trim().slice(0, 24));
  }
  var marked = document.querySelector('[style*="background-color"]');
  if (marked) {
    lines.push('read-along|' + getComputedStyle(marked).backgroundColor + '||');
    var walker = document.createTreeWalker(marked, NodeFilter.SHOW_TEXT);
    for (var node = walker.nextNode(); node; node = walker.nextNode()) {
      if (node.nodeValue.trim()) { add('in the read-along', node.parentElement, node.nodeValue); }
    }
  }
  function outside(selector, what, count) {
    var found = document.querySelectorAll(selector);
    for (var i = 0; i < found.length && count > 0; i++) {
      if (!marked || !marked.contains(found[i])) { add(what, found[i], found[i].textContent); count--; }
    }
  }
  outside('span.v', 'verse number', 3);
  outside('span.wj', 'words of Jesus', 2);
  var notes = document.querySelectorAll('img.annotation-note');
  for (var n = 0; n < notes.length; n++) {
    var content = getComputedStyle(notes[n]).content;
    var picture = content.indexOf('url(') === 0 ? fileOf(content) : fileOf(notes[n].getAttribute('src'));
    lines.push('note mark|' + picture + '|' + ground(notes[n]) + '|');
  }
  return lines.join('\n');
})())JS";

// The program's window at John 3 in a theme, with a note on verse 2 and
// verse 3 being read aloud.
class OpenChapter {
public:
    explicit OpenChapter(const char* theme) {
        rig.settings.setText(services::ReaderPreferences::THEME_KEY, theme);
        rig.settings.setInteger(Constants::bookNumberKey, kJohn);
        rig.settings.setInteger(Constants::chapterNumberKey, kChapter);
        rig.context.setContentsMenuEnabled(false);
        rig.show();
    }

    // Starts the program, adds the note, opens the page again to show it and
    // starts the read-along; answers whether all of it came to pass.
    bool start() {
        if (!rig.finish()) {
            return false;
        }
        reading = qobject_cast<reading::ScriptureViewController*>(rig.window.currentScreen());
        if (reading == nullptr || !pageLoaded()) {
            return false;
        }
        reading::PageSelection& selection = reading->currentPage()->selection();
        selection.selectedTextAdded(kNotedVerse, true);
        if (!test::runUntil([&selection] { return selection.hasSelection(); })) {
            return false;
        }
        selection.addNote("A note");
        // The page written again with the note's mark, loaded to its end
        // (the theme's rules with it).
        bool reloaded = false;
        const QObject watching;
        QObject::connect(reading->currentPage(), &reading::ScripturePageViewController::paneLoaded, &watching,
                         [&reloaded](bool pane1) { reloaded = reloaded || pane1; });
        reading->pageRequests().reloadCurrentPageHtml();
        if (!test::runUntil([&reloaded] { return reloaded; }) ||
            run("document.querySelectorAll('img.annotation-note').length") != "1") {
            return false;
        }
        reading->listening().audioButtonPressed();
        reading->listening().playerTimeChanged(kReadAlongMs);
        return test::runUntil([this] { return shownColours().find("read-along|") != std::string::npos; });
    }

    bool pageLoaded() const { return reading->currentPage() != nullptr && reading->currentPage()->webViewLoaded(); }

    platform::WebView& page() const { return *reading->currentPage()->webView(); }

    std::string run(const std::string& script) const { return test::runScript(page(), script).value; }

    std::string shownColours() const { return run(kShownColours); }

    // The theme chosen as the text-size screen chooses it.
    void chooseTheme(const char* theme) {
        rig.settings.setText(Constants::themeKey, theme);
        reading->changeColorTheme(theme);
    }

    // The screen's pixels of the page's rectangle (in the page's own
    // coordinates), once the page has faded in and the engine has drawn it:
    // when two looks in a row see the same.
    QImage drawn(const QRect& area) {
        const QWidget& view = *reading->currentPage()->panes().webViewWidget();
        QImage last;
        QImage now;
        test::runUntil(
            [&] {
                settleDrawing();
                last = std::exchange(now, screenPixels(view, area));
                return reading->currentPage()->panes().webViewAlpha() >= 1.0 && now == last;
            },
            std::chrono::seconds(10));
        return now;
    }

    // The contrast of the note mark on its ground, from the screen's pixels.
    double noteMarkContrast() {
        run("document.querySelector('img.annotation-note').scrollIntoView({block: 'center'})");
        const QStringList box =
            QString::fromStdString(run("(function () { var r = document.querySelector('img.annotation-note')"
                                       ".getBoundingClientRect(); return [r.left, r.top, r.width, r.height]"
                                       ".map(Math.round).join(' '); })()"))
                .split(QLatin1Char(' '));
        if (box.size() != 4) {
            return 0;
        }
        // The mark with as much of its ground around it.
        const QRect mark(box[0].toInt(), box[1].toInt(), box[2].toInt(), box[3].toInt());
        const QRect around = mark.adjusted(-mark.width(), -2, mark.width(), 2);
        // The theme's mark is an image of its own, loaded once the rules
        // change, and the scroll's frame reaches the screen after the page
        // drew it: on a busy machine two equal looks may still be of the
        // ground before either. A mark that never shows stays one colour.
        EXPECT_TRUE(pageDrewAFrame(page()));
        test::runUntil([&] { return textContrast(drawn(around)) > 1; });
        return textContrast(drawn(around));
    }

    // The contrast of the scroll bar's thumb on its track, from the screen's
    // pixels: the strip at the view's right edge, the page at its top.
    double scrollBarContrast() {
        run("window.scrollTo(0, 0)");
        const QWidget& view = *reading->currentPage()->panes().webViewWidget();
        const int scrollBar = std::stoi(run("window.innerWidth - document.documentElement.clientWidth"));
        if (scrollBar <= 0) {
            return 0;
        }
        return textContrast(drawn(QRect(view.width() - scrollBar, 0, scrollBar, view.height())));
    }

    WindowRig rig{VELLUMRY_SAMPLE_ASSETS};
    reading::ScriptureViewController* reading = nullptr;
};

// What a page opened in each theme shows, measured once a run.
const std::string& openedIn(const char* theme) {
    static std::map<std::string, std::string> opened;
    if (auto found = opened.find(theme); found != opened.end()) {
        return found->second;
    }
    OpenChapter chapter(theme);
    EXPECT_TRUE(chapter.start()) << theme;
    return opened[theme] = chapter.reading != nullptr ? chapter.shownColours() : std::string();
}

struct ThemePair {
    const char* from;
    const char* to;
};

void PrintTo(const ThemePair& pair, std::ostream* out) {
    *out << pair.from << " to " << pair.to;
}

class ThemeSwitchTest : public ::testing::TestWithParam<ThemePair> {
protected:
    void SetUp() override {
        if (!onRealDisplay()) {
            GTEST_SKIP() << "needs an X display (ctest runs it on one)";
        }
    }
};

TEST_P(ThemeSwitchTest, theOpenPageShowsWhatAPageOpenedInTheNewThemeShows) {
    const ThemePair themes = GetParam();
    const std::string expected = openedIn(themes.to);
    ASSERT_NE(expected.find("note mark|"), std::string::npos) << expected;

    OpenChapter chapter(themes.from);
    ASSERT_TRUE(chapter.start());
    ASSERT_NE(chapter.shownColours(), expected) << "the themes differ on the page";
    chapter.chooseTheme(themes.to);
    std::string shown;
    test::runUntil([&] { return (shown = chapter.shownColours()) == expected; }, std::chrono::seconds(10));
    EXPECT_EQ(shown, expected);

    std::size_t texts = 0;
    for (const QString& line : QString::fromStdString(shown).split(QLatin1Char('\n'))) {
        const QStringList parts = line.split(QLatin1Char('|'));
        ASSERT_EQ(parts.size(), 4) << line.toStdString();
        if (parts[0] == QStringLiteral("read-along") || parts[0] == QStringLiteral("note mark")) {
            continue;
        }
        ++texts;
        EXPECT_GE(services::contrastRatio(computedColour(parts[1]), computedColour(parts[2])), kReadable)
            << line.toStdString();
    }
    EXPECT_GE(texts, 8U) << shown;
    EXPECT_GE(chapter.noteMarkContrast(), kReadable) << "the note mark";
    EXPECT_GE(chapter.scrollBarContrast(), kReadable) << "the scroll bar's thumb";
}

constexpr ThemePair kPairs[] = {{"Normal", "Sepia"}, {"Normal", "Dark"}, {"Sepia", "Normal"},
                                {"Sepia", "Dark"},   {"Dark", "Normal"}, {"Dark", "Sepia"}};

INSTANTIATE_TEST_SUITE_P(Pairs, ThemeSwitchTest, ::testing::ValuesIn(kPairs),
                         [](const ::testing::TestParamInfo<ThemePair>& pair) {
                             return std::string(pair.param.from) + "To" + pair.param.to;
                         });

} // namespace
} // namespace vellumry::screens::testing

// The reader's own lists (bookmarks, highlights, notes, a note's popup, the
// history) read in every theme, whatever the edition's styles say: text and
// ground of one colour, or a font whose glyphs draw nothing, given with
// "!important" to all elements. Each text the page shows is measured from
// the screen's pixels, on the real engine.
#include "ListPageShown.h"
#include "QtTestLoop.h"
#include "ScreenPixels.h"
#include "WindowRig.h"
#include "app/model/Constants.h"
#include "app/platform/WebView.h"
#include "app/platform/qt/QtWebView.h"
#include "app/screens/annotations/AnnotationListViewController.h"
#include "app/screens/annotations/HistoryViewController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/reading/AnnotationViewController.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/services/AnnotationManager.h"
#include "app/services/AppContext.h"
#include "app/services/ReaderPreferences.h"
#include "app/services/Scripture.h"
#include "scripture/annotations/ALSAnnotation.h"
#include "scripture/annotations/ALSAnnotationsDisplayWriter.h"
#include "scripture/library/ALSAppLibrary.h"
#include "support/FontFixtures.h"
#include "support/TestData.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vellumry::screens::testing {
namespace {

using model::Constants;
using shell::testing::WindowRig;

struct Hostility {
    // Becomes the end of a test's name, so it may hold only letters, digits and underscores.
    const char* name;
    // The edition's style rules, as its app definition writes them.
    const char* styles;
};

// OneColour gives text and ground the same #fafafa, so text would vanish if the rule won on a list
// page. BlankFont names the family that appDefinition() declares and SetUp() writes as Blank.ttf;
// the three names have to agree. The array is static, so the cases can point into it.
const Hostility kHostilities[] = {
    {"OneColour", R"(<style name="*" category="custom">
      <style-decl property="color" value="#fafafa !important"/>
      <style-decl property="background-color" value="#fafafa !important"/>
    </style>)"},
    {"BlankFont", R"(<style name="*" category="custom">
      <style-decl property="font-family" value="Blank !important"/>
    </style>)"},
};

struct Case {
    const char* theme;
    // Points into kHostilities and owns nothing.
    const Hostility* hostility;
};

// The styles are spliced in as raw XML between the two halves, so they must be well formed by
// themselves. The Blank font is declared for every hostility, also where no style uses it.
std::string appDefinition(const Hostility& hostility) {
    return std::string(R"(<?xml version="1.0" encoding="utf-8"?>
<app-definition type="QVT">
  <app-name>Lists</app-name>
  <compression enabled="false"/>
  <font family="Blank">
    <filename format="truetype">Blank.ttf</filename>
  </font>
  <styles>
    )") + hostility.styles +
           R"(
  </styles>
  <books id="C01">
    <book-collection-name>Test</book-collection-name>
    <book id="PHM">
      <name>Philemon</name>
      <filename>PHM.usfm</filename>
      <count chapters="1"/>
    </book>
  </books>
</app-definition>
)";
}

// One of each kind on Philemon 1, where the window opens.
constexpr const char* kPhilemonOne = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                     "<annotations bc=\"C01\" book=\"PHM\" chapter=\"1\">\n"
                                     "  <annotation type=\"bookmark\" section=\"1\" date=\"2024-01-01 08:00:00\">"
                                     "<title>Greetings</title><text>Paul, a prisoner</text></annotation>\n"
                                     "  <annotation type=\"highlight\" section=\"3\" color=\"2\" date=\"2024-01-02 "
                                     "08:00:00\"><text>Grace to you</text></annotation>\n"
                                     "  <annotation type=\"note\" section=\"4\" date=\"2024-01-03 09:00:00\">"
                                     "<text>Thanks always</text></annotation>\n"
                                     "</annotations>\n";

// The box of each element's own text the page shows, in the view, as
// "left top right bottom" a line, with the text.
constexpr const char* kTextBoxes = R"JS((function () {
  var lines = [];
  var elements = [document.body].concat(Array.prototype.slice.call(document.body.querySelectorAll('*')));
  elements.forEach(function (element) {
    if (/^(SCRIPT|STYLE)$/.test(element.tagName)) { return; }
    var range = document.createRange();
    for (var node = element.firstChild; node; node = node.nextSibling) {
      if (node.nodeType !== Node.TEXT_NODE || node.data.trim() === '') { continue; }
      range.selectNodeContents(node);
      var r = range.getBoundingClientRect();
      if (r.width < 1 || r.height < 1 || r.bottom > window.innerHeight || r.right > window.innerWidth) { continue; }
      lines.push([r.left, r.top, r.right, r.bottom].map(Math.round).join(' ') + ' ' + node.data.trim().slice(0, 30));
    }
  });
  return lines.join('\n');
})())JS";

class ListPagesReadTest : public ::testing::TestWithParam<Case> {
protected:
    // Order matters here: the edition's files and the annotations are written before the rig is
    // built on their folders, and the theme is set before the window is shown. A skip or a failed
    // assertion here keeps the test's body from running.
    void SetUp() override {
        if (!onRealDisplay()) {
            GTEST_SKIP() << "needs an X display (ctest runs it on one)";
        }
        // The copy keeps the name that the app definition gives in its filename element.
        std::filesystem::copy_file(test::dataPath("editions/broken/PHM.usfm"), assets.path() / "PHM.usfm");
        assets.write("Config.xml", appDefinition(*GetParam().hostility));
        assets.write("Blank.ttf", test::blankTestFont());
        // The name carries the same collection, book and chapter as the attributes inside the
        // file: C01, PHM and 1.
        data.write("Annotations/a-C01-PHM-001.xml", kPhilemonOne);
        rig = std::make_unique<WindowRig>(assets.path(), WindowRig::SettingsMaker{}, data.path());
        rig->settings.setText(services::ReaderPreferences::THEME_KEY, GetParam().theme);
        rig->context.setContentsMenuEnabled(false);
        rig->show();
        ASSERT_TRUE(rig->finish());
        reading = qobject_cast<reading::ScriptureViewController*>(rig->window.currentScreen());
        // The cast gives null if the window opened on some other screen. Later steps push from
        // this screen and wait to come back to it, so nothing can go on without it.
        ASSERT_NE(reading, nullptr);
        ASSERT_TRUE(test::runUntil(
            [this] { return reading->currentPage() != nullptr && reading->currentPage()->webViewLoaded(); }));
    }

    // Every text the page of that body class shows reads on its ground, as
    // the screen draws it.
    void expectEveryTextReads(platform::WebView& page, const QWidget& view, const std::string& bodyClass,
                              const std::string& where) {
        // The page shows once it has made its text read.
        ASSERT_TRUE(listPageShown(page, bodyClass)) << where << ": " << listPageState(page);
        // Skipping empty parts makes an empty answer count as no lines, not as one blank line.
        const QStringList lines = QString::fromStdString(test::runScript(page, kTextBoxes).value)
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Without this a page with no measurable text would pass, since all_of over no boxes is
        // true at once.
        EXPECT_GE(lines.size(), 2) << where;
        std::vector<std::pair<QRect, QString>> boxes;
        for (const QString& line : lines) {
            const QStringList parts = line.split(QLatin1Char(' '));
            // Four coordinates and at least one word. For example, "12 40 180 62 Grace to you"
            // splits into seven parts: the first four make the corners (12, 40) and (180, 62), and
            // the rest are joined again to "Grace to you".
            ASSERT_GE(parts.size(), 5);
            boxes.emplace_back(
                QRect(QPoint(parts[0].toInt(), parts[1].toInt()), QPoint(parts[2].toInt(), parts[3].toInt())),
                parts.mid(4).join(QLatin1Char(' ')));
        }
        // The page's text has reached the screen once every box shows
        // something on its ground, however faint.
        EXPECT_TRUE(test::runUntil([&] {
            // Done anew at each try, so that the pixels are taken after pending drawing and not
            // from an earlier look.
            settleDrawing();
            return std::all_of(boxes.begin(), boxes.end(),
                               [&](const auto& box) { return textContrast(screenPixels(view, box.first)) > 1; });
        })) << where
            << ": some text never showed";
        // The wait above asks only for some contrast; here each text must reach kReadable. The
        // check is not fatal, so one run names every text that fails, with the commonest colour in
        // its box.
        for (const auto& [box, text] : boxes) {
            const QImage drawn = screenPixels(view, box);
            EXPECT_GE(textContrast(drawn), kReadable)
                << where << ": \"" << text.toStdString() << "\" on " << commonestColour(drawn).name().toStdString();
        }
    }

    // Shows one screen over the reading screen, measures its page, and takes it off again. The
    // page is reached through the screen being pushed, so neither it nor its widget may be used
    // after the pop.
    void pushAndCheck(std::unique_ptr<Screen> made, platform::WebView& page, const std::string& bodyClass,
                      const std::string& where) {
        // Kept before the move below, which leaves made empty while the screen is still needed for
        // the wait and the pop.
        Screen* shown = made.get();
        // Measuring pixels needs the Qt widget behind the page. A cast to a reference throws if
        // the page is of another kind, so there is no null to check.
        const QWidget& view = *dynamic_cast<platform::QtWebView&>(page).widget();
        ASSERT_TRUE(rig->window.navigator().push(std::move(made), *reading));
        ASSERT_TRUE(test::runUntil([shown] { return shown->isVisible(); }));
        // A fatal assertion in there returns only from that function, so the pop below still runs
        // and the next list starts from the reading screen.
        expectEveryTextReads(page, view, bodyClass, where);
        rig->window.navigator().pop(*shown);
        ASSERT_TRUE(test::runUntil([this] { return rig->window.navigator().topScreen() == reading; }));
    }

    // The folders are declared before the rig, so they are destroyed after it: the window never
    // outlives its files.
    test::TemporaryFolder assets;
    test::TemporaryFolder data;
    std::unique_ptr<WindowRig> rig;
    // Borrowed from the rig's window, and valid only as long as the rig.
    reading::ScriptureViewController* reading = nullptr;
};

TEST_P(ListPagesReadTest, everyListReadsAsDrawn) {
    // The note type stays last: the popup further down takes entry 0 of the annotations as the
    // last list left them sorted, and needs a note there.
    for (const std::string_view type :
         {Constants::annotationTypeBookmark, Constants::annotationTypeHighlight, Constants::annotationTypeNote}) {
        std::unique_ptr<Screen> made = rig->window.navigator().instantiate(Constants::annotationListViewId);
        // A borrowed view of the same screen. It stays good after made is moved, because moving
        // the pointer does not move the object.
        auto* list = dynamic_cast<annotations::AnnotationListViewController*>(made.get());
        ASSERT_NE(list, nullptr);
        list->setAnnotationType(std::string(type));
        list->setScriptureController(reading);
        // The page is fetched through the raw pointer, so it does not matter whether made is moved
        // before or after that argument is evaluated.
        pushAndCheck(std::move(made), list->webView(), "annotations", std::string(type) + " list");
    }

    std::unique_ptr<Screen> made = rig->window.navigator().instantiate(Constants::historyViewControllerId);
    auto* history = dynamic_cast<annotations::HistoryViewController*>(made.get());
    ASSERT_NE(history, nullptr);
    pushAndCheck(std::move(made), history->webView(), "history", "history");

    // The note's popup, with the note the notes' list showed last.
    const std::shared_ptr<ALSAnnotation> note = rig->context.annotationManager().sortedAnnotation(0);
    ALSAppLibrary* library = rig->context.scripture().loadedLibrary();
    ASSERT_NE(note, nullptr);
    ASSERT_NE(library, nullptr);
    ALSAnnotationsDisplayWriter writer(*library);
    // This screen lives on the stack and is not pushed, so nothing pops it. It is destroyed when
    // the test's body ends, before the rig whose context and web views it was given.
    reading::AnnotationViewController popup(rig->context, rig->webViews);
    popup.setHtml(writer.getHtmlForNote(*note));
    popup.setAnnotationType(std::string(Constants::linkNoteAnnotation));
    // The size decides what gets measured, since kTextBoxes leaves out any text that reaches past
    // the right or bottom edge of the view.
    popup.resize(500, 300);
    popup.loadViewIfNeeded();
    popup.show();
    expectEveryTextReads(popup.annotationWebView()->view(), *popup.annotationWebView()->widget(), "annotation-note",
                         "note popup");
}

// Pairs each theme with each hostility: three themes by two hostilities make six cases, from
// Normal with OneColour to Dark with BlankFont.
std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (const char* theme : {"Normal", "Sepia", "Dark"}) {
        // Iterates by reference because the address is stored; a copy would be gone after its turn
        // of the loop.
        for (const Hostility& hostility : kHostilities) {
            cases.push_back({theme, &hostility});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(ThemesAndEditions, ListPagesReadTest, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<Case>& c) {
                             // Gives names such as SepiaBlankFont. They must differ from case to
                             // case, which holds as long as no theme or hostility name is
                             // repeated.
                             return std::string(c.param.theme) + c.param.hostility->name;
                         });

} // namespace
} // namespace vellumry::screens::testing

// The figures of the reader's lists are the program's: under an edition
// font whose figures draw other figures (whose ink a check of ink boxes
// cannot tell from the right ones), the bookmark on John 3:16 of 1 January
// 2024 still reads "John 3:16" and "01 Jan 2024". Read by an OCR from the
// screen's pixels, as a reader reads them; the same OCR reads the edition's
// font drawing other figures, so that it is shown to tell them apart.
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
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/services/AppContext.h"
#include "common/writer/ScriptLiteral.h"
#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace vellumry::screens::testing {
namespace {

using model::Constants;
using shell::testing::WindowRig;

// An edition whose every element, by a rule of its own, takes a font whose
// figures are permuted, under the family name given: a name of its own, or
// one that would pass for the program's font.
std::string appDefinition(const std::string& family) {
    return R"(<?xml version="1.0" encoding="utf-8"?>
<app-definition type="QVT">
  <app-name>Figures</app-name>
  <compression enabled="false"/>
  <font family=")" + family + R"(">
    <filename format="truetype">Permuted.ttf</filename>
  </font>
  <styles>
    <style name="body div[class]" category="custom">
      <style-decl property="font-family" value=")" + family + R"( !important"/>
    </style>
  </styles>
  <books id="C01">
    <book-collection-name>Test</book-collection-name>
    <book id="JHN">
      <name>John</name>
      <filename>JHN.usfm</filename>
      <count chapters="3"/>
    </book>
  </books>
</app-definition>
)";
}

constexpr const char* kJohn = "\\id JHN\n\\h John\n\\mt John\n"
                              "\\c 1\n\\p\n\\v 1 In the beginning was the Word.\n"
                              "\\c 2\n\\p\n\\v 1 The third day there was a wedding.\n"
                              "\\c 3\n\\p\n\\v 16 For God so loved the world.\n";

constexpr const char* kBookmark = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                  "<annotations bc=\"C01\" book=\"JHN\" chapter=\"3\">\n"
                                  "  <annotation type=\"bookmark\" section=\"16\" date=\"2024-01-01 12:00:00\">"
                                  "<text>For God so loved the world</text></annotation>\n"
                                  "</annotations>\n";

constexpr const char* kHistory = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<history>\n"
                                 "  <history-item date=\"2024-01-01 12:00:00\" ref=\"C01|JHN.3.16\"/>\n"
                                 "</history>\n";

// What the desktop says of the font it draws its sans-serif text in (the
// program's font on a list page): "%{file}", "%{family[0]}".
std::string programFont(const char* what) {
    QProcess match;
    match.start(QStringLiteral("fc-match"), {QStringLiteral("-f"), QString::fromLatin1(what),
                                             QStringLiteral("sans-serif")});
    if (!match.waitForFinished(-1) || match.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(match.readAllStandardOutput()).trimmed().toStdString();
}

// The program's font with its figures permuted, written by fontTools under
// the family name given; an error text where it could not be made.
std::string writePermutedFont(const std::filesystem::path& into, const std::string& name, std::string& error) {
    const std::string source = programFont("%{file}");
    if (source.empty() || !source.ends_with(".ttf")) {
        error = "the desktop's sans-serif font is no TrueType file: " + source;
        return {};
    }
    QProcess python;
    python.start(QStringLiteral(VELLUMRY_FONT_PYTHON),
                 {QStringLiteral(VELLUMRY_PERMUTED_FONT_SCRIPT), QString::fromStdString(source),
                  QString::fromStdString(into.string()), QString::fromStdString(name)});
    if (!python.waitForFinished(-1) || python.exitCode() != 0) {
        error = "fontTools could not write the font (scripts/install-deps.sh installs python3-fonttools): " +
                QString::fromUtf8(python.readAllStandardError()).toStdString();
        return {};
    }
    return into.string();
}

// What tesseract reads in the image, as one line of text; read again in
// another layout where the first reading does not hold `expected`.
std::string ocr(const QImage& image, const std::filesystem::path& folder, const std::string& expected) {
    // Larger and grey, as the OCR reads best.
    const QImage large = image.convertToFormat(QImage::Format_Grayscale8)
                             .scaled(image.size() * 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QString file = QString::fromStdString((folder / "read.png").string());
    if (!large.save(file)) {
        return "(not saved)";
    }
    // As one line, then as a block: each reads some pictures better.
    QString read;
    for (const char* layout : {"7", "6"}) {
        QProcess tesseract;
        // One thread: the OCR's threads wait for one another by spinning,
        // which on a machine whose every core is busy takes minutes.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
        tesseract.setProcessEnvironment(environment);
        tesseract.start(QStringLiteral("tesseract"),
                        {file, QStringLiteral("stdout"), QStringLiteral("--psm"), QString::fromLatin1(layout)});
        // The loop runs meanwhile: the window goes on drawing what the
        // engine sends it (a wait that held the loop for the OCR's slow
        // seconds held back the page's frames, on a busy machine for a
        // minute and more).
        if (!tesseract.waitForStarted(-1) ||
            !test::runUntil([&tesseract] { return tesseract.state() == QProcess::NotRunning; },
                            std::chrono::minutes(5)) ||
            tesseract.exitStatus() != QProcess::NormalExit) {
            return "(tesseract did not run: " + tesseract.errorString().toStdString() + ")";
        }
        read += QString::fromUtf8(tesseract.readAllStandardOutput()).simplified() + QStringLiteral(" / ");
        if (read.contains(QString::fromStdString(expected))) {
            break;
        }
    }
    return read.toStdString();
}

// The box of the text of the first element the selector finds, in the view.
QRect boxOf(platform::WebView& page, const std::string& selector) {
    const QStringList parts =
        QString::fromStdString(
            test::runScript(page, "(function () { var range = document.createRange(); range.selectNodeContents("
                                  "document.querySelector(" + script::literal(selector) + ")); var r = "
                                  "range.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]"
                                  ".map(Math.round).join(' '); })()")
                .value)
            .split(QLatin1Char(' '));
    if (parts.size() != 4) {
        return {};
    }
    // A little ground around the text, as the OCR wants.
    return QRect(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt()).adjusted(-6, -6, 6, 6);
}

// How an edition names its font with the permuted figures: in its CSS, and
// inside the font file (the name under which the program registers it).
// "program" stands for the family of the desktop's sans-serif font, which
// the program's own text is drawn in.
struct EditionFont {
    const char* label;
    const char* cssFamily;
    const char* fileFamily;
};

void PrintTo(const EditionFont& font, std::ostream* out) {
    *out << font.label;
}

class ListFiguresReadTest : public ::testing::TestWithParam<EditionFont> {
protected:
    void SetUp() override {
        if (!onRealDisplay()) {
            GTEST_SKIP() << "needs an X display (ctest runs it on one)";
        }
        if (QStandardPaths::findExecutable(QStringLiteral("tesseract")).isEmpty()) {
            GTEST_SKIP() << "needs the OCR tesseract (package tesseract-ocr, which scripts/install-deps.sh installs) "
                            "to read the list from the screen";
        }
        std::string error;
        const std::string desktopFamily = programFont("%{family[0]}");
        const std::string fileFamily =
            GetParam().fileFamily == std::string("program") ? desktopFamily : GetParam().fileFamily;
        ASSERT_FALSE(writePermutedFont(assets.path() / "Permuted.ttf", fileFamily, error).empty()) << error;
        family = GetParam().cssFamily == std::string("program") ? "'" + desktopFamily + "'" : GetParam().cssFamily;
        assets.write("Config.xml", appDefinition(family));
        assets.write("JHN.usfm", kJohn);
        data.write("Annotations/a-C01-JHN-003.xml", kBookmark);
        data.write("History/history.xml", kHistory);
        rig = std::make_unique<WindowRig>(assets.path(), WindowRig::SettingsMaker{}, data.path());
        rig->context.setContentsMenuEnabled(false);
        rig->show();
        ASSERT_TRUE(rig->finish());
        reading = qobject_cast<reading::ScriptureViewController*>(rig->window.currentScreen());
        ASSERT_NE(reading, nullptr);
        ASSERT_TRUE(test::runUntil(
            [this] { return reading->currentPage() != nullptr && reading->currentPage()->webViewLoaded(); }));
    }

    // What the OCR reads on the screen where the element stands, once it
    // reads `expected` there: the engine draws the page as it stands now
    // first, and its frame reaches the screen later still, so that the
    // screen may still show what stood there before. The last reading when
    // it never does. The OCR is slow on a busy machine: the wait is the
    // loop's own, which only ends a test that would hang.
    std::string readOnScreen(platform::WebView& page, const QWidget& view, const std::string& selector,
                             const std::string& expected) {
        EXPECT_TRUE(pageDrewAFrame(page)) << selector;
        const QRect box = boxOf(page, selector);
        EXPECT_FALSE(box.isEmpty()) << selector;
        // Something drawn there first, as a look at the pixels sees at once.
        EXPECT_TRUE(test::runUntil([&] {
            settleDrawing();
            return textContrast(screenPixels(view, box)) > 1;
        })) << selector << " never showed";
        std::string read;
        test::runUntil([&] {
            settleDrawing();
            read = ocr(screenPixels(view, box), scratch.path(), expected);
            return read.find(expected) != std::string::npos;
        });
        return read;
    }

    std::string family;
    test::TemporaryFolder assets;
    test::TemporaryFolder data;
    test::TemporaryFolder scratch;
    std::unique_ptr<WindowRig> rig;
    reading::ScriptureViewController* reading = nullptr;
};

TEST_P(ListFiguresReadTest, theBookmarkListReadsTheStoredPlaceAndDate) {
    std::unique_ptr<Screen> made = rig->window.navigator().instantiate(Constants::annotationListViewId);
    auto* list = dynamic_cast<annotations::AnnotationListViewController*>(made.get());
    ASSERT_NE(list, nullptr);
    list->setAnnotationType(std::string(Constants::annotationTypeBookmark));
    list->setScriptureController(reading);
    platform::WebView& page = list->webView();
    const QWidget& view = *dynamic_cast<platform::QtWebView&>(page).widget();
    ASSERT_TRUE(rig->window.navigator().push(std::move(made), *reading));
    ASSERT_TRUE(listPageShown(page, "annotations")) << listPageState(page);
    const std::string place = readOnScreen(page, view, ".annotation-item-reference", "3:16");
    const std::string date = readOnScreen(page, view, ".annotation-item-date", "01 Jan 2024");
    EXPECT_NE(place.find("3:16"), std::string::npos) << "read: " << place;
    EXPECT_NE(date.find("01 Jan 2024"), std::string::npos) << "read: " << date;

    // The edition's font is the page's, and draws the words.
    const std::string unquoted = QString::fromStdString(family).remove(QLatin1Char('\'')).toStdString();
    EXPECT_NE(test::runScript(page, "getComputedStyle(document.querySelector('.annotation-item-text')).fontFamily")
                  .value.find(unquoted),
              std::string::npos);
    // The same OCR reads the edition's font, by the name the edition gives
    // it, drawing other figures: the font reaches the page under that name,
    // and what was read above is the program's font, not a reading that
    // misses figures.
    test::runScript(page, "var d = document.createElement('div'); d.id = 'permuted'; d.setAttribute('style',"
                          " 'position: fixed; left: 10px; top: 10px; z-index: 9; background: white; color: black;"
                          " font-size: 20px; padding: 4px'); d.style.fontFamily = " + script::literal(family) + ";"
                          " d.textContent = 'John 3:16 01 Jan 2024'; document.body.appendChild(d);");
    const std::string permuted = readOnScreen(page, view, "#permuted", "6:37");
    EXPECT_NE(permuted.find("6:37"), std::string::npos) << "read: " << permuted;
    EXPECT_NE(permuted.find("4245"), std::string::npos) << "read: " << permuted;
}

TEST_P(ListFiguresReadTest, theHistoryReadsTheStoredPlaceAndDate) {
    std::unique_ptr<Screen> made = rig->window.navigator().instantiate(Constants::historyViewControllerId);
    auto* history = dynamic_cast<annotations::HistoryViewController*>(made.get());
    ASSERT_NE(history, nullptr);
    platform::WebView& page = history->webView();
    const QWidget& view = *dynamic_cast<platform::QtWebView&>(page).widget();
    ASSERT_TRUE(rig->window.navigator().push(std::move(made), *reading));
    ASSERT_TRUE(listPageShown(page, "history")) << listPageState(page);
    // The oldest item, the one the file held.
    const std::string place = readOnScreen(page, view, "[id='0'] .history-item-reference", "3:16");
    const std::string date = readOnScreen(page, view, "[id='0'] .history-item-date", "01 Jan 2024");
    EXPECT_NE(place.find("3:16"), std::string::npos) << "read: " << place;
    EXPECT_NE(date.find("01 Jan 2024"), std::string::npos) << "read: " << date;
}

// A name of its own; the names under which the program's font could be
// found: the desktop's family, the generic family quoted as a name and the
// engine's own name for the generic family.
INSTANTIATE_TEST_SUITE_P(EditionFontNames, ListFiguresReadTest,
                         ::testing::Values(EditionFont{"OwnName", "Permuted", "Permuted"},
                                           EditionFont{"DesktopFamily", "program", "program"},
                                           EditionFont{"QuotedGeneric", "'sans-serif'", "sans-serif"},
                                           EditionFont{"EngineGeneric", "-webkit-sans-serif", "Permuted"}),
                         [](const ::testing::TestParamInfo<EditionFont>& font) { return std::string(font.param.label); });

} // namespace
} // namespace vellumry::screens::testing

// No screen shows an interface string's id ("Menu_Settings") where its text
// belongs: the program's window over the sample, the whole World English
// Bible and the Berean Standard Bible, every screen the reader reaches from
// the reading screen, with each widget's texts, tooltips, accessible names
// and placeholders, and the text of the web pages shown, read for an id.
#include "QtTestLoop.h"
#include "ScreenPixels.h"
#include "ScreenTour.h"
#include "WindowRig.h"
#include "app/model/Constants.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "support/CorpusConfig.h"
#include "support/CorpusEdition.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vellumry::screens::testing {
namespace {

using model::Constants;
using shell::testing::WindowRig;

// The shape of an interface string's id: words joined by underscores.
const QRegularExpression& stringId() {
    static const QRegularExpression pattern(QStringLiteral("\\b[A-Z][A-Za-z0-9]*_[A-Za-z0-9_]+\\b"));
    return pattern;
}

// Everything a reader reads or hears of the widgets the window shows.
std::vector<QString> widgetTexts(const QWidget& window) {
    std::vector<QString> texts{window.windowTitle()};
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->objectName().startsWith(QStringLiteral("qt_"))) {
            continue;
        }
        texts.push_back(widget->toolTip());
        texts.push_back(widget->accessibleName());
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            texts.push_back(Qt::mightBeRichText(label->text())
                                ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                                : label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            texts.push_back(button->text());
        } else if (const auto* field = qobject_cast<const QLineEdit*>(widget)) {
            texts.push_back(field->text());
            texts.push_back(field->placeholderText());
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                texts.push_back(tabs->tabText(tab));
            }
        } else if (const auto* list = qobject_cast<const QAbstractItemView*>(widget); list && list->model()) {
            const QAbstractItemModel& model = *list->model();
            for (int row = 0; row < model.rowCount(list->rootIndex()); ++row) {
                const QModelIndex index = model.index(row, 0, list->rootIndex());
                for (int role : {int{Qt::DisplayRole}, int{Qt::ToolTipRole}, int{Qt::AccessibleTextRole}}) {
                    texts.push_back(index.data(role).toString());
                }
            }
        }
    }
    return texts;
}

// The text of each web page shown, with the titles and alternative texts
// of its elements.
std::vector<QString> pageTexts(const QWidget& window) {
    std::vector<QString> texts;
    for (QWebEngineView* view : window.findChildren<QWebEngineView*>()) {
        if (!view->isVisible()) {
            continue;
        }
        std::optional<QString> read;
        view->page()->runJavaScript(
            QStringLiteral("(function(){ if (!document.body) return ''; var parts = [document.title, "
                           "document.body.innerText]; document.querySelectorAll('[title],[alt],[aria-label]')"
                           ".forEach(function(e){ parts.push(e.getAttribute('title') || '', e.getAttribute('alt') || "
                           "'', e.getAttribute('aria-label') || ''); }); return parts.join('\\n'); })()"),
            [&read](const QVariant& result) { read = result.toString(); });
        EXPECT_TRUE(test::runUntil([&read] { return read.has_value(); })) << "a page that never answered";
        texts.push_back(read.value_or(QString()));
    }
    return texts;
}

class NoStringIdShown : public ::testing::Test {
protected:
    void start(const std::filesystem::path& assets, std::optional<int> book = {}, std::optional<int> chapter = {}) {
        rig = std::make_unique<WindowRig>(assets);
        if (book && chapter) {
            rig->settings.setInteger(Constants::bookNumberKey, *book);
            rig->settings.setInteger(Constants::chapterNumberKey, *chapter);
        }
        rig->context.setContentsMenuEnabled(false);
        rig->show();
        ASSERT_TRUE(rig->finish());
        reading = qobject_cast<reading::ScriptureViewController*>(rig->window.currentScreen());
        ASSERT_NE(reading, nullptr);
    }

    // Reads every text the window shows now; an id among them fails.
    void expectNoIdShown(const std::string& where) {
        settleDrawing();
        std::vector<QString> texts = widgetTexts(rig->window);
        for (QString& text : pageTexts(rig->window)) {
            texts.push_back(std::move(text));
        }
        for (const QString& text : texts) {
            const QRegularExpressionMatch id = stringId().match(text);
            EXPECT_FALSE(id.hasMatch()) << where << " shows " << id.captured().toStdString() << " in \""
                                        << text.left(200).toStdString() << "\"";
        }
        ++screensRead;
    }

    // Every screen the reading screen leads to.
    void readEveryScreen() {
        ScreenTour(rig->window.navigator(), *reading, [this](const std::string& where) {
            expectNoIdShown(where);
        }).visitEveryScreen();
    }

    std::unique_ptr<WindowRig> rig;
    reading::ScriptureViewController* reading = nullptr;
    int screensRead = 0;
};

// The folder beside the World English Bible's that holds the Berean
// Standard Bible.
std::filesystem::path bsbFolder() {
    return vellumry::test::corpusFolder().parent_path() / "bsb-usfm";
}

// The position of the book file whose name holds `code` among the files an
// edition made of the folder lists.
std::optional<int> bookNumberOf(const std::filesystem::path& corpus, const std::string& code) {
    const std::vector<std::filesystem::path> listed =
        vellumry::test::corpusConfig(vellumry::test::usfmFilesIn(corpus), "").listed;
    for (std::size_t index = 0; index < listed.size(); ++index) {
        if (listed[index].filename().string().find(code) != std::string::npos) {
            return static_cast<int>(index);
        }
    }
    return std::nullopt;
}

TEST_F(NoStringIdShown, onTheSample) {
    if (!onRealDisplay()) {
        GTEST_SKIP() << "needs an X display (ctest runs it on one)";
    }
    start(VELLUMRY_SAMPLE_ASSETS);
    readEveryScreen();
    EXPECT_GE(screensRead, 10) << "the settings, the about screen and the lists at least";
}

TEST_F(NoStringIdShown, onTheWorldEnglishBibleFromASirachIntroduction) {
    if (!onRealDisplay()) {
        GTEST_SKIP() << "needs an X display (ctest runs it on one)";
    }
    const std::unique_ptr<vellumry::test::TemporaryFolder> edition =
        vellumry::test::makeCorpusEdition(vellumry::test::corpusFolder(), "World English Bible");
    if (!edition) {
        GTEST_SKIP() << "no USFM files in " << vellumry::test::corpusFolder();
    }
    const std::optional<int> sirach = bookNumberOf(vellumry::test::corpusFolder(), "SIR");
    ASSERT_TRUE(sirach.has_value());
    // Sirach's introduction, chapter 0: its chapter picker has the
    // introduction's entry.
    start(edition->path(), *sirach, 0);
    readEveryScreen();
}

TEST_F(NoStringIdShown, onTheBereanStandardBible) {
    if (!onRealDisplay()) {
        GTEST_SKIP() << "needs an X display (ctest runs it on one)";
    }
    const std::unique_ptr<vellumry::test::TemporaryFolder> edition =
        vellumry::test::makeCorpusEdition(bsbFolder(), "Berean Standard Bible");
    if (!edition) {
        GTEST_SKIP() << "no USFM files in " << bsbFolder();
    }
    start(edition->path());
    readEveryScreen();
}

} // namespace
} // namespace vellumry::screens::testing

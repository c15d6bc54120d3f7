// The program's window with the reader's data folder on a small file system
// of its own, filled to the last byte or mounted read-only: after each of
// the reader's changes that cannot be stored, the lists show what the files
// hold, the window tells what waits, and the quit asks before it drops it.
// Once the disk takes writes again, "Save again" stores what waited and the
// window closes. And an alert takes the keyboard: Return answers it, and the
// keys reach the page again afterwards.
#include "QtTestLoop.h"
#include "ReadingWindowRun.h"
#include "ScreenPixels.h"
#include "WindowRig.h"
#include "app/model/Book.h"
#include "app/model/BookAnnotations.h"
#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/platform/qt/JsonFileSettingsStore.h"
#include "app/screens/alerts/AlertAction.h"
#include "app/screens/alerts/AlertController.h"
#include "app/screens/annotations/AnnotationListViewController.h"
#include "app/screens/annotations/EditNoteViewController.h"
#include "app/screens/annotations/HistoryViewController.h"
#include "app/screens/common/FocusHandOver.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/navigation/SlideMenuViewController.h"
#include "app/screens/reading/PagePanes.h"
#include "app/screens/reading/PageSelection.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/screens/reading/SlideMenuDriver.h"
#include "app/screens/shell/DataSaveAlerts.h"
#include "app/screens/shell/SettingsSaves.h"
#include "app/screens/shell/UnsavedChangesNotice.h"
#include "app/services/AnnotationManager.h"
#include "app/services/ColorContrast.h"
#include "app/services/ReaderDataSaves.h"
#include "app/services/Scripture.h"
#include "scripture/annotations/ALSAnnotation.h"
#include "scripture/library/ALSSelectedTextItem.h"
#include "support/SmallFileSystem.h"
#include "support/TestData.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace vellumry::screens::testing {
namespace {

namespace fs = std::filesystem;
using model::Constants;
using shell::testing::WindowRig;

// John 3 as the reader left it: two bookmarks, two highlights and a note, so
// that taking one away rewrites the file rather than deleting it.
const std::string kJohnThree = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                               "<annotations bc=\"C01\" book=\"JHN\" chapter=\"3\">\n"
                               "  <annotation type=\"bookmark\" section=\"17\" date=\"2024-01-01 08:00:00\">"
                               "<title>Not to condemn</title></annotation>\n"
                               "  <annotation type=\"bookmark\" section=\"1\" date=\"2024-01-01 08:00:05\">"
                               "<title>Nicodemus</title></annotation>\n"
                               "  <annotation type=\"highlight\" section=\"16\" color=\"2\" date=\"2024-01-02 10:00:00\">"
                               "<text>For God</text></annotation>\n"
                               "  <annotation type=\"highlight\" section=\"21\" color=\"1\" date=\"2024-01-02 10:00:09\">"
                               "<text>Light</text></annotation>\n"
                               "  <annotation type=\"note\" section=\"18\" date=\"2024-01-03 09:00:00\">"
                               "<text>Believes</text></annotation>\n"
                               "  <annotation type=\"note\" section=\"19\" date=\"2024-01-03 09:00:07\">"
                               "<text>Darkness</text></annotation>\n"
                               "</annotations>\n";

enum class Disk { Full, ReadOnly };

enum class Act { DeleteBookmark, DeleteHighlight, DeleteNote, HighlightColour, AddBookmark, ClearHistory, ChangeTheme };

struct Change {
    const char* name;
    Act act;
    // The list that shows it ("" for none): an annotation type, or "history".
    const char* list;
    // Words of the notice and the question that name it.
    const char* named;
    // A full disk still takes it (deleting a file needs no space).
    bool storedWhenFull = false;
    // The verse the list shows as waiting to be added ("" for none).
    const char* added = "";
};

// The names in the test's listing.
void PrintTo(Disk disk, std::ostream* out) {
    *out << (disk == Disk::Full ? "full" : "read-only");
}
void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

// What a file of the data folder holds of one kind, as a second reader
// finds it: the verse of each annotation of that type, or the chapter of
// each history item.
std::multiset<std::string> heldInFiles(const fs::path& data, const std::string& list) {
    std::multiset<std::string> held;
    if (list == "history") {
        const fs::path file = data / "History" / "history.xml";
        const std::string text = fs::exists(file) ? test::readFile(file) : std::string();
        static const QRegularExpression item(QStringLiteral("<history-item[^>]*ref=\"[^\"|]*\\|(\\w+)\\.(\\d+)"));
        for (auto match = item.globalMatch(QString::fromStdString(text)); match.hasNext();) {
            const auto found = match.next();
            held.insert((found.captured(1) + QLatin1Char(' ') + found.captured(2)).toStdString());
        }
        return held;
    }
    const QRegularExpression annotation(QStringLiteral("<annotation type=\"%1\" section=\"(\\d+)\"")
                                            .arg(QString::fromStdString(list)));
    std::error_code error;
    for (const fs::directory_entry& file : fs::directory_iterator(data / "Annotations", error)) {
        if (file.path().extension() != ".xml") {
            continue;
        }
        const QString text = QString::fromStdString(test::readFile(file.path()));
        for (auto match = annotation.globalMatch(text); match.hasNext();) {
            held.insert(match.next().captured(1).toStdString());
        }
    }
    return held;
}

// The window over John 3, with the reader's data on a small file system of
// its own.
class DataFolderWindow : public ::testing::Test {
protected:
    // The colour theme the reader chose; "" for the edition's.
    virtual std::string theme() const { return {}; }

    void SetUp() override {
        if (!onRealDisplay()) {
            GTEST_SKIP() << "needs an X display (ctest runs it on one)";
        }
        if (disk.unavailable()) {
            GTEST_SKIP() << *disk.unavailable();
        }
        fs::create_directories(data() / "Annotations");
        std::ofstream(data() / "Annotations" / "a-C01-JHN-003.xml", std::ios::binary) << kJohnThree;
        rig.emplace(
            VELLUMRY_SAMPLE_ASSETS,
            [this](platform::MainLoop& loop) {
                auto store = std::make_unique<platform::JsonFileSettingsStore>(loop, data() / "settings.json");
                settings = store.get();
                store->setInteger(Constants::bookNumberKey, shell::testing::bookNumberIn(VELLUMRY_SAMPLE_ASSETS, "JHN"));
                store->setInteger(Constants::chapterNumberKey, 3);
                if (!theme().empty()) {
                    store->setText(Constants::themeKey, theme());
                }
                store->flush();
                return store;
            },
            data());
        shell::linkSettingsSaves(*settings, rig->context);
        rig->context.setContentsMenuEnabled(false);
        rig->show();
        ASSERT_TRUE(rig->finish());
        reading = qobject_cast<reading::ScriptureViewController*>(rig->window.currentScreen());
        ASSERT_NE(reading, nullptr);
        ASSERT_TRUE(test::runUntil([this] { return pageShown(); }));
        // The start stored John 3 in the history.
        ASSERT_TRUE(test::runUntil([this] { return !heldInFiles(data(), "history").empty(); }));
        reading->currentPage()->panes().webViewWidget()->setFocus(Qt::MouseFocusReason);
    }

    void TearDown() override {
        if (rig) {
            shell::unlinkSettingsSaves(*settings, rig->context);
        }
    }

    fs::path data() const { return disk.path(); }
    bool pageShown() {
        return reading->currentPage() != nullptr && reading->currentPage()->webViewLoaded() &&
               rig->window.navigator().topScreen() == reading;
    }

    // The verse selected on the page, as a click selects it.
    void select(const std::string& verse) {
        reading::PageSelection& selection = reading->currentPage()->selection();
        selection.selectedTextAdded(verse, true);
        ASSERT_TRUE(test::runUntil([&selection] { return selection.hasSelection(); }));
    }

    void breakDisk(Disk kind) {
        if (kind == Disk::Full) {
            ASSERT_TRUE(disk.fill()) << "the disk still takes writes";
        } else {
            ASSERT_TRUE(disk.setReadOnly(true));
        }
    }
    void mendDisk(Disk kind) {
        if (kind == Disk::Full) {
            disk.unfill();
        } else {
            ASSERT_TRUE(disk.setReadOnly(false));
        }
    }

    template <typename Shown>
    Shown* open(std::string_view segue) {
        reading->slideMenuDriver().slideMenuItemSelected(std::string(segue));
        Shown* shown = nullptr;
        EXPECT_TRUE(test::runUntil([&] {
            shown = dynamic_cast<Shown*>(rig->window.navigator().topScreen());
            return shown != nullptr && shown->isVisible();
        }));
        return shown;
    }
    static std::string_view segueOf(const std::string& list) {
        if (list == "bookmark") {
            return Constants::bookmarkListSegue;
        }
        return list == "note" ? Constants::noteListSegue : Constants::highlightListSegue;
    }
    annotations::AnnotationListViewController* openList(const std::string& type) {
        auto* list = open<annotations::AnnotationListViewController>(segueOf(type));
        EXPECT_TRUE(list != nullptr && test::runUntil([list] {
                        return test::runScript(list->webView(), "document.readyState").value == "complete";
                    }));
        return list;
    }
    // The position in the list of the annotation on that verse.
    int positionOf(const std::string& verse) {
        services::AnnotationManager& manager = rig->context.annotationManager();
        for (int32_t position = 0; auto annotation = manager.sortedAnnotation(position); ++position) {
            if (annotation->getSectionId() == verse) {
                return position;
            }
        }
        ADD_FAILURE() << "no annotation on verse " << verse;
        return -1;
    }

    // The entries the list page shows, each as its text; and those marked as
    // not saved.
    struct Shown {
        std::vector<std::string> entries;
        int marked = 0;
    };
    static Shown shownBy(platform::WebView& page, const char* blockClass, const char* markClass) {
        const std::string script =
            std::string("Array.prototype.filter.call(document.getElementsByClassName('") + blockClass +
            "'), function (b) { return b.offsetParent !== null; }).map(function (b) { return b.innerText.replace(/\\n/g, ' '); }).join('\\n')";
        Shown shown;
        const std::string text = test::runScript(page, script).value;
        for (const QString& line : QString::fromStdString(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            shown.entries.push_back(line.toStdString());
        }
        shown.marked = std::stoi(test::runScript(page, std::string("document.getElementsByClassName('") + markClass +
                                                           "').length")
                                     .value);
        return shown;
    }
    // The list shows what the files hold and what waits to be saved: each
    // verse of the files, and each verse in `added` marked as not saved
    // yet; every entry the files do not hold is marked so.
    void expectListAsFiles(platform::WebView& page, const std::string& list,
                           const std::vector<std::string>& added = {}) {
        const std::multiset<std::string> held = heldInFiles(data(), list);
        const bool history = list == "history";
        const char* block = history ? "history-item-block" : "annotation-item-block";
        const char* mark = history ? "history-item-unsaved" : "annotation-item-unsaved";
        const auto wordsOf = [history](const std::string& verse) {
            return history ? "John " + verse.substr(4) : "3:" + verse;
        };
        const auto listed = [](const Shown& shown, const std::string& words, bool waiting) {
            return std::ranges::any_of(shown.entries, [&](const std::string& entry) {
                return entry.find(words) != std::string::npos &&
                       (!waiting || entry.find("not saved yet") != std::string::npos);
            });
        };
        const auto complete = [&](const Shown& shown) {
            return std::ranges::all_of(
                       held, [&](const std::string& verse) { return listed(shown, wordsOf(verse), false); }) &&
                   std::ranges::all_of(added,
                                       [&](const std::string& verse) { return listed(shown, wordsOf(verse), true); }) &&
                   shown.entries.size() - static_cast<std::size_t>(shown.marked) <= held.size();
        };
        // The page loads on its own time: what it shows is read once it
        // shows all that is expected (or at the deadline).
        Shown shown;
        test::runUntil([&] {
            shown = shownBy(page, block, mark);
            return complete(shown);
        });
        for (const std::string& verse : held) {
            EXPECT_TRUE(listed(shown, wordsOf(verse), false))
                << wordsOf(verse) << " is in the files but not in the list";
        }
        for (const std::string& verse : added) {
            EXPECT_TRUE(listed(shown, wordsOf(verse), true)) << wordsOf(verse) << " waits but is not listed as waiting";
        }
        EXPECT_LE(shown.entries.size() - static_cast<std::size_t>(shown.marked), held.size())
            << "an entry the files do not hold is not marked as waiting";
    }

    // The alert shown over the window once it is in place; nullptr when none comes.
    alerts::AlertController* presentedAlert(alerts::AlertController* alert) {
        if (alert == nullptr ||
            !test::runUntil([alert] { return alert->phase() == alerts::AlertController::Phase::Presented; })) {
            return nullptr;
        }
        return alert;
    }
    // Answers the alert with the keyboard as the reader would: Return where
    // the window's keys go.
    void pressReturn(alerts::AlertController& alert) {
        EXPECT_TRUE(test::runUntil([&] {
            const QWidget* keys = rig->window.focusWidget();
            return keys == &alert || alert.isAncestorOf(keys);
        })) << "the alert does not have the keyboard";
        QTest::keyClick(rig->window.focusWidget(), Qt::Key_Return);
    }

    test::SmallFileSystem disk{512 * 1024};
    platform::JsonFileSettingsStore* settings = nullptr;
    std::optional<WindowRig> rig;
    reading::ScriptureViewController* reading = nullptr;
};

class UnsavedChangesTest : public DataFolderWindow, public ::testing::WithParamInterface<std::tuple<Disk, Change>> {};

TEST_P(UnsavedChangesTest, theListShowsTheFilesTheWindowTellsAndTheQuitAsks) {
    const auto& [kind, change] = GetParam();
    const std::string list = change.list;
    const bool stored = kind == Disk::Full && change.storedWhenFull;
    // The John 3 page shows its verses before the disk breaks.
    reading::PageSelection& selection = reading->currentPage()->selection();
    if (change.act == Act::ClearHistory) {
        // Some chapters to clear; the last one read is what the start stored.
        ASSERT_FALSE(heldInFiles(data(), "history").empty());
    }
    breakDisk(kind);
    const std::string johnBefore = test::readFile(data() / "Annotations" / "a-C01-JHN-003.xml");
    const std::string settingsBefore = test::readFile(data() / "settings.json");

    annotations::AnnotationListViewController* listScreen = nullptr;
    switch (change.act) {
    case Act::DeleteBookmark:
    case Act::DeleteHighlight:
    case Act::DeleteNote: {
        listScreen = openList(list);
        ASSERT_NE(listScreen, nullptr);
        const std::string verse = change.act == Act::DeleteBookmark ? "17" : change.act == Act::DeleteNote ? "18" : "16";
        listScreen->openLink("D-" + std::to_string(positionOf(verse)));
        break;
    }
    case Act::HighlightColour:
        select("16");
        selection.highlightSelection("4");
        break;
    case Act::AddBookmark:
        select("3");
        selection.toggleBookmark();
        break;
    case Act::ClearHistory: {
        auto* history = open<annotations::HistoryViewController>(Constants::historySegue);
        ASSERT_NE(history, nullptr);
        QTest::mouseClick(history->clearButton(), Qt::LeftButton);
        ASSERT_TRUE(test::runUntil([this] { return pageShown(); }));
        break;
    }
    case Act::ChangeTheme:
        // As the theme's button does.
        rig->context.settings().setText(Constants::themeKey, "Dark");
        reading->changeColorTheme("Dark");
        break;
    }

    services::ReaderDataSaves& saves = rig->context.readerDataSaves();
    shell::DataSaveAlerts& alerts = rig->window.dataSaveAlerts();
    if (stored) {
        EXPECT_TRUE(test::runUntil([&] { return heldInFiles(data(), list).empty(); })) << "the history file stays";
        EXPECT_FALSE(saves.anyWaiting());
    } else {
        // Told: the first failure in an alert, which the keyboard answers;
        // what waits in the notice, which stays.
        ASSERT_TRUE(test::runUntil([&] { return alerts.notice().isVisible(); })) << "no notice of what waits";
        EXPECT_TRUE(alerts.notice().textLabel()->text().contains(QString::fromUtf8(change.named)))
            << alerts.notice().textLabel()->text().toStdString();
        alerts::AlertController* told = presentedAlert(alerts.shownAlert());
        ASSERT_NE(told, nullptr) << "the reader is not told";
        pressReturn(*told);
        EXPECT_TRUE(test::runUntilHidden(told));
        EXPECT_TRUE(alerts.notice().isVisible()) << "the notice goes while the change waits";
        EXPECT_EQ(test::readFile(data() / "Annotations" / "a-C01-JHN-003.xml"), johnBefore);
        EXPECT_EQ(test::readFile(data() / "settings.json"), settingsBefore);
    }

    // The list, opened now (or as it stands after the command), shows what
    // the files hold.
    if (list == "history") {
        auto* history = open<annotations::HistoryViewController>(Constants::historySegue);
        ASSERT_NE(history, nullptr);
        ASSERT_TRUE(test::runUntil(
            [history] { return test::runScript(history->webView(), "document.readyState").value == "complete"; }));
        expectListAsFiles(history->webView(), list);
    } else if (!list.empty()) {
        const std::vector<std::string> added = stored || std::string(change.added).empty()
                                                   ? std::vector<std::string>{}
                                                   : std::vector<std::string>{change.added};
        if (listScreen == nullptr) {
            listScreen = openList(list);
        } else {
            // The page is made again from the files after the command.
            ASSERT_TRUE(test::runUntil([&] {
                return shownBy(listScreen->webView(), "annotation-item-block", "annotation-item-unsaved").marked > 0;
            })) << "the entry whose deletion waits is not marked";
        }
        ASSERT_NE(listScreen, nullptr);
        expectListAsFiles(listScreen->webView(), list, added);
    }
    if (stored) {
        return;
    }

    // The quit asks, naming what would be lost; the window stays meanwhile.
    QTest::keyClick(rig->window.focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    alerts::AlertController* question = presentedAlert(alerts.quitQuestion());
    ASSERT_NE(question, nullptr) << "the quit does not ask";
    EXPECT_TRUE(question->message()->contains(QString::fromUtf8(change.named))) << question->message()->toStdString();
    EXPECT_TRUE(rig->window.isVisible());
    // The disk takes writes again: "Save again" (the default, Return)
    // stores what waited, and the window closes.
    mendDisk(kind);
    pressReturn(*question);
    EXPECT_TRUE(test::runUntil([this] { return !rig->window.isVisible(); })) << "the window stays after the save";
    EXPECT_FALSE(saves.anyWaiting());
    switch (change.act) {
    case Act::DeleteBookmark:
    case Act::DeleteHighlight:
    case Act::DeleteNote:
        EXPECT_EQ(heldInFiles(data(), list).size(), 1U) << "the deletion was not stored";
        break;
    case Act::HighlightColour:
        EXPECT_NE(test::readFile(data() / "Annotations" / "a-C01-JHN-003.xml").find("color=\"4\""),
                  std::string::npos);
        break;
    case Act::AddBookmark:
        EXPECT_EQ(heldInFiles(data(), list).count("3"), 1U) << "the bookmark was not stored";
        break;
    case Act::ClearHistory:
        EXPECT_TRUE(heldInFiles(data(), list).empty());
        break;
    case Act::ChangeTheme:
        EXPECT_NE(test::readFile(data() / "settings.json").find("Dark"), std::string::npos);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, UnsavedChangesTest,
    ::testing::Combine(
        ::testing::Values(Disk::Full, Disk::ReadOnly),
        ::testing::Values(
            Change{"DeleteBookmark", Act::DeleteBookmark, "bookmark", "deleting the bookmark on John 3:17"},
            Change{"DeleteHighlight", Act::DeleteHighlight, "highlight", "deleting the highlight on John 3:16"},
            Change{"DeleteNote", Act::DeleteNote, "note", "deleting the note on John 3:18"},
            Change{"HighlightColour", Act::HighlightColour, "highlight", "the new colour of the highlight on John 3:16",
                   false, "16"},
            Change{"AddBookmark", Act::AddBookmark, "bookmark", "adding the bookmark on John 3:3", false, "3"},
            Change{"ClearHistory", Act::ClearHistory, "history", "clearing your reading history", true},
            Change{"ChangeTheme", Act::ChangeTheme, "", "the theme"})),
    [](const ::testing::TestParamInfo<std::tuple<Disk, Change>>& param) {
        return std::string(std::get<0>(param.param) == Disk::Full ? "Full_" : "ReadOnly_") +
               std::get<1>(param.param).name;
    });

// An alert takes the keyboard as it comes: Return answers it, and then F9,
// the arrows and Page Down reach the page again, with no click first.
using AlertKeysTest = DataFolderWindow;

TEST_F(AlertKeysTest, anAlertAnsweredByReturnGivesTheKeysBackToThePage) {
    breakDisk(Disk::ReadOnly);
    select("3");
    reading->currentPage()->selection().toggleBookmark();
    alerts::AlertController* told = presentedAlert(rig->window.dataSaveAlerts().shownAlert());
    ASSERT_NE(told, nullptr);
    pressReturn(*told);
    ASSERT_TRUE(test::runUntilHidden(told));

    const auto keysInThePage = [this] {
        return focusInside(*reading->currentPage()->panes().webViewWidget()) != nullptr;
    };
    EXPECT_TRUE(test::runUntil(keysInThePage)) << "the keys do not go to the page";
    // F9 opens the menu; Escape closes it and the keys come back.
    QTest::keyClick(rig->window.focusWidget(), Qt::Key_F9);
    EXPECT_TRUE(test::runUntil([this] {
        return reading->slideMenuDriver().slideMenu() != nullptr && reading->slideMenuDriver().slideMenu()->isVisible();
    })) << "F9 does not open the menu";
    QTest::keyClick(rig->window.focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(test::runUntil([this] { return !reading->slideMenuDriver().slideMenu()->isVisible(); }));
    EXPECT_TRUE(test::runUntil(keysInThePage)) << "the keys do not come back to the page after the menu";
    // The arrows scroll the page's text; Page Down turns the chapter.
    platform::WebView& page = *reading->currentPage()->webView();
    const std::string scrolledBefore = test::runScript(page, "window.scrollY").value;
    QTest::keyClick(rig->window.focusWidget(), Qt::Key_Down);
    EXPECT_TRUE(test::runUntil([&] {
        return test::runScript(page, "window.scrollY").value != scrolledBefore;
    })) << "the arrow does not scroll the page";
    const int chapter = reading->place().chapterNumber();
    QTest::keyClick(rig->window.focusWidget(), Qt::Key_PageDown);
    EXPECT_TRUE(test::runUntil([&] { return reading->place().chapterNumber() == chapter + 1; }))
        << "Page Down does not turn the chapter";
    ASSERT_TRUE(disk.setReadOnly(false));
}

// The alert's button of that title, as the reader sees it.
QAbstractButton* buttonOf(alerts::AlertController& alert, const QString& title) {
    for (QAbstractButton* button : alert.findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->text() == title) {
            return button;
        }
    }
    return nullptr;
}

using LaterChangesTest = DataFolderWindow;

// After a first failure has been told, each later change that cannot be
// stored is named too, in the notice that stays; the quit names them all.
// "Stay" keeps the window and what waits; "Quit without them" closes it and
// stores none of it.
TEST_F(LaterChangesTest, laterChangesAreNamedTooAndTheQuitsAnswersKeepOrDropThem) {
    reading::PageSelection& selection = reading->currentPage()->selection();
    shell::DataSaveAlerts& alerts = rig->window.dataSaveAlerts();
    breakDisk(Disk::ReadOnly);
    const std::string johnBefore = test::readFile(data() / "Annotations" / "a-C01-JHN-003.xml");
    const std::string settingsBefore = test::readFile(data() / "settings.json");

    select("3");
    selection.toggleBookmark();
    alerts::AlertController* told = presentedAlert(alerts.shownAlert());
    ASSERT_NE(told, nullptr) << "the first failure is not told";
    pressReturn(*told);
    ASSERT_TRUE(test::runUntilHidden(told));

    select("16");
    selection.highlightSelection("4");
    rig->context.settings().setText(Constants::themeKey, "Dark");
    reading->changeColorTheme("Dark");
    const QStringList named{QStringLiteral("adding the bookmark on John 3:3"),
                            QStringLiteral("the highlight on John 3:16"), QStringLiteral("the theme")};
    const auto namesAll = [&named](const QString& text) {
        return std::ranges::all_of(named, [&text](const QString& one) { return text.contains(one); });
    };
    // A kind told for the first time comes in an alert of its own, which
    // the reader answers; the notice stays, naming all that waits.
    const auto answerAlerts = [&] {
        if (alerts::AlertController* shown = alerts.shownAlert();
            shown != nullptr && shown->phase() == alerts::AlertController::Phase::Presented) {
            pressReturn(*shown);
        }
        return alerts.shownAlert() == nullptr;
    };
    EXPECT_TRUE(test::runUntil([&] {
        return answerAlerts() && alerts.notice().isVisible() && namesAll(alerts.notice().textLabel()->text());
    })) << alerts.notice().textLabel()->text().toStdString();
    ASSERT_TRUE(test::runUntil(answerAlerts));

    // Stay: the window and what waits stay.
    QTest::keyClick(rig->window.focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    alerts::AlertController* question = presentedAlert(alerts.quitQuestion());
    ASSERT_NE(question, nullptr) << "the quit does not ask";
    EXPECT_TRUE(namesAll(*question->message())) << question->message()->toStdString();
    QAbstractButton* stay = buttonOf(*question, QStringLiteral("Stay"));
    ASSERT_NE(stay, nullptr);
    QTest::mouseClick(stay, Qt::LeftButton);
    EXPECT_TRUE(test::runUntil([&] { return alerts.quitQuestion() == nullptr && pageShown(); }));
    EXPECT_TRUE(rig->window.isVisible());
    EXPECT_TRUE(alerts.notice().isVisible() && namesAll(alerts.notice().textLabel()->text()));

    // Quit without them: the window closes, and the files hold what they
    // held, though the disk takes writes again.
    QTest::keyClick(rig->window.focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    question = presentedAlert(alerts.quitQuestion());
    ASSERT_NE(question, nullptr) << "the second quit does not ask";
    mendDisk(Disk::ReadOnly);
    QAbstractButton* drop = buttonOf(*question, QStringLiteral("Quit without them"));
    ASSERT_NE(drop, nullptr);
    QTest::mouseClick(drop, Qt::LeftButton);
    EXPECT_TRUE(test::runUntil([this] { return !rig->window.isVisible(); })) << "the window stays";
    EXPECT_EQ(test::readFile(data() / "Annotations" / "a-C01-JHN-003.xml"), johnBefore);
    EXPECT_EQ(test::readFile(data() / "settings.json"), settingsBefore);
}

// What waits is stored with the next save that works, with no "Save
// again": the notice goes and the page marks nothing as waiting.
TEST_F(LaterChangesTest, whatWaitsIsStoredWithTheNextChangeThatSaves) {
    reading::PageSelection& selection = reading->currentPage()->selection();
    shell::DataSaveAlerts& alerts = rig->window.dataSaveAlerts();
    breakDisk(Disk::Full);
    select("3");
    selection.toggleBookmark();
    ASSERT_TRUE(test::runUntil([&] { return alerts.notice().isVisible(); })) << "no notice of what waits";
    if (alerts::AlertController* told = presentedAlert(alerts.shownAlert())) {
        pressReturn(*told);
    }

    mendDisk(Disk::Full);
    select("16");
    selection.highlightSelection("4");
    EXPECT_TRUE(test::runUntil([&] { return !alerts.notice().isVisible(); })) << "the notice stays";
    EXPECT_FALSE(rig->context.readerDataSaves().anyWaiting());
    EXPECT_EQ(heldInFiles(data(), "bookmark").count("3"), 1U) << "the bookmark that waited was not stored";
    EXPECT_NE(test::readFile(data() / "Annotations" / "a-C01-JHN-003.xml").find("color=\"4\""), std::string::npos);
    platform::WebView& page = *reading->currentPage()->webView();
    EXPECT_TRUE(test::runUntil([&] {
        return test::runScript(page, "String(document.querySelectorAll('.unsaved').length)").value == "0";
    })) << "the page still marks what is stored";
}

// A list left open while a deletion waits follows the files once the save
// works: the entry goes, and nothing is marked as waiting any more.
TEST_F(LaterChangesTest, anOpenListFollowsTheFilesOnceTheWaitingDeletionIsStored) {
    shell::DataSaveAlerts& alerts = rig->window.dataSaveAlerts();
    breakDisk(Disk::Full);
    annotations::AnnotationListViewController* list = openList("bookmark");
    ASSERT_NE(list, nullptr);
    list->openLink("D-" + std::to_string(positionOf("17")));
    ASSERT_TRUE(test::runUntil([&] {
        return shownBy(list->webView(), "annotation-item-block", "annotation-item-unsaved").marked > 0;
    })) << "the entry whose deletion waits is not marked";
    if (alerts::AlertController* told = presentedAlert(alerts.shownAlert())) {
        pressReturn(*told);
    }

    mendDisk(Disk::Full);
    QTest::mouseClick(alerts.notice().saveAgainButton(), Qt::LeftButton);
    ASSERT_TRUE(test::runUntil([&] { return heldInFiles(data(), "bookmark").count("17") == 0; }))
        << "the deletion was not stored";
    EXPECT_TRUE(test::runUntil([&] {
        const Shown shown = shownBy(list->webView(), "annotation-item-block", "annotation-item-unsaved");
        return shown.marked == 0 && shown.entries.size() == heldInFiles(data(), "bookmark").size();
    })) << "the open list still shows the deleted entry as waiting";
    expectListAsFiles(list->webView(), "bookmark");
}

// The quit question names what waits as it stands: a save that fails while
// it is open (the audio carrying the reader on to the next chapter) is
// added to it, with no alert over it, before the reader drops it with
// "Quit without them". Its default, drawn in bold, is what Return answers.
TEST_F(LaterChangesTest, aSaveFailingWhileTheQuitAsksIsNamedByTheQuestionBeforeItIsAnswered) {
    shell::DataSaveAlerts& alerts = rig->window.dataSaveAlerts();
    breakDisk(Disk::Full);
    const std::string historyBefore = test::readFile(data() / "History" / "history.xml");
    select("3");
    reading->currentPage()->selection().toggleBookmark();
    alerts::AlertController* told = presentedAlert(alerts.shownAlert());
    ASSERT_NE(told, nullptr) << "the first failure is not told";
    pressReturn(*told);
    ASSERT_TRUE(test::runUntilHidden(told));

    QTest::keyClick(rig->window.focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    alerts::AlertController* question = presentedAlert(alerts.quitQuestion());
    ASSERT_NE(question, nullptr) << "the quit does not ask";
    EXPECT_FALSE(question->message()->contains(QStringLiteral("your reading history")));
    // Drawn and answered alike: "Save again" is bold, and Return's.
    QAbstractButton* saveAgain = buttonOf(*question, QStringLiteral("Save again"));
    QAbstractButton* stay = buttonOf(*question, QStringLiteral("Stay"));
    ASSERT_TRUE(saveAgain != nullptr && stay != nullptr);
    EXPECT_TRUE(saveAgain->font().bold());
    EXPECT_FALSE(stay->font().bold());
    ASSERT_NE(question->preferredAction(), nullptr);
    EXPECT_EQ(question->preferredAction()->title(), QStringLiteral("Save again"));

    // The audio carries the reader on to John 4: its history and place
    // cannot be stored.
    ASSERT_TRUE(reading->pageRequests().nextChapter());
    EXPECT_TRUE(test::runUntil([&] {
        const QString text = *question->message();
        return text.contains(QStringLiteral("your reading history")) &&
               text.contains(QStringLiteral("your place (John 4)")) &&
               text.contains(QStringLiteral("adding the bookmark on John 3:3"));
    })) << question->message()->toStdString();
    EXPECT_EQ(alerts.shownAlert(), nullptr) << "an alert stands over the question";
    EXPECT_EQ(alerts.quitQuestion(), question);

    QAbstractButton* drop = buttonOf(*question, QStringLiteral("Quit without them"));
    ASSERT_NE(drop, nullptr);
    QTest::mouseClick(drop, Qt::LeftButton);
    EXPECT_TRUE(test::runUntil([this] { return !rig->window.isVisible(); })) << "the window stays";
    EXPECT_EQ(test::readFile(data() / "History" / "history.xml"), historyBefore);
    EXPECT_EQ(heldInFiles(data(), "bookmark").count("3"), 0U);
}

// "Quit without them" holds for the close that follows only: when the note
// editor keeps the window open (its own question answered Cancel), a later
// quit with changes waiting asks again.
TEST_F(LaterChangesTest, aCloseRefusedAfterQuitWithoutThemLeavesTheNextQuitAsking) {
    shell::DataSaveAlerts& alerts = rig->window.dataSaveAlerts();
    breakDisk(Disk::Full);
    select("3");
    reading->currentPage()->selection().toggleBookmark();
    if (alerts::AlertController* told = presentedAlert(alerts.shownAlert())) {
        pressReturn(*told);
        ASSERT_TRUE(test::runUntilHidden(told));
    }
    ASSERT_TRUE(rig->context.readerDataSaves().anyWaiting());

    // A new note on verse 5, nothing typed yet: the quit asks about the
    // bookmark alone.
    reading::PageSelection& selection = reading->currentPage()->selection();
    select("5");
    reading->selection().showNewNoteEditor();
    annotations::EditNoteViewController* editor = nullptr;
    ASSERT_TRUE(test::runUntil([&] {
        editor = dynamic_cast<annotations::EditNoteViewController*>(rig->window.navigator().topScreen());
        return editor != nullptr && editor->isVisible();
    }));
    (void)selection;
    QTest::keyClick(editor->noteView(), Qt::Key_Q, Qt::ControlModifier);
    alerts::AlertController* question = presentedAlert(alerts.quitQuestion());
    ASSERT_NE(question, nullptr) << "the quit does not ask";
    // Words reach the editor behind the question (an input method's, say).
    editor->noteView()->setPlainText(QStringLiteral("Born again"));
    QTest::mouseClick(buttonOf(*question, QStringLiteral("Quit without them")), Qt::LeftButton);
    // The editor asks in turn; Cancel keeps the window.
    alerts::AlertController* editorQuestion = nullptr;
    ASSERT_TRUE(test::runUntil([&] {
        editorQuestion = editor->leaveQuestion();
        return editorQuestion != nullptr && editorQuestion->phase() == alerts::AlertController::Phase::Presented;
    })) << "the editor does not ask";
    QTest::mouseClick(buttonOf(*editorQuestion, editorQuestion->actions().back()->title()), Qt::LeftButton);
    ASSERT_TRUE(test::runUntil([&] { return editorQuestion->phase() == alerts::AlertController::Phase::Hidden; }));
    EXPECT_TRUE(rig->window.isVisible());

    // The note is given up; the bookmark still waits, and the next quit asks.
    editor->noteView()->clear();
    QTest::keyClick(editor->noteView(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_NE(presentedAlert(alerts.quitQuestion()), nullptr) << "a later quit closes without asking";
    EXPECT_TRUE(rig->window.isVisible());
    mendDisk(Disk::Full);
}

// An added bookmark, highlight or note whose save waits is listed, marked
// as not saved yet, beside what the files hold.
class WaitingAdditionsTest : public DataFolderWindow, public ::testing::WithParamInterface<const char*> {};

TEST_P(WaitingAdditionsTest, anAddedMarkWhoseSaveWaitsIsListedAsNotSaved) {
    const std::string type = GetParam();
    breakDisk(Disk::Full);
    reading::PageSelection& selection = reading->currentPage()->selection();
    std::string named;
    if (type == "bookmark") {
        select("5");
        selection.toggleBookmark();
        named = "adding the bookmark on John 3:5";
    } else if (type == "highlight") {
        select("5");
        selection.highlightSelection("3");
        named = "the highlight on John 3:5";
    } else {
        // The note editor keeps a note it cannot store, so no note of the
        // page waits; one that the chapter holds unsaved is listed alike.
        model::BookCollection* collection = rig->context.scripture().currentBookCollection();
        ASSERT_NE(collection, nullptr);
        ALSSelectedTextItem item("5");
        ASSERT_NE(collection->currentBook()->annotations().addNote(item, "Wind"), nullptr);
        named = "adding the note on John 3:5";
        rig->context.annotationManager().saveAnnotationsForChapter(
            *collection, nullptr, nullptr, services::AnnotationManager::FailureTold::AsPendingSave, named);
    }
    shell::DataSaveAlerts& alerts = rig->window.dataSaveAlerts();
    ASSERT_TRUE(test::runUntil([&] { return alerts.notice().isVisible(); })) << "no notice of what waits";
    EXPECT_TRUE(alerts.notice().textLabel()->text().contains(QString::fromStdString(named)))
        << alerts.notice().textLabel()->text().toStdString();
    EXPECT_FALSE(alerts.notice().textLabel()->text().contains(QStringLiteral("new colour")))
        << "a new mark is named as a change of one";
    if (alerts::AlertController* told = presentedAlert(alerts.shownAlert())) {
        pressReturn(*told);
        ASSERT_TRUE(test::runUntilHidden(told));
    }
    annotations::AnnotationListViewController* list = openList(type);
    ASSERT_NE(list, nullptr);
    expectListAsFiles(list->webView(), type, {"5"});
    EXPECT_EQ(heldInFiles(data(), type).count("5"), 0U);
    mendDisk(Disk::Full);
}

INSTANTIATE_TEST_SUITE_P(Marks, WaitingAdditionsTest, ::testing::Values("bookmark", "highlight", "note"),
                         [](const ::testing::TestParamInfo<const char*>& type) { return std::string(type.param); });

// While the history cannot be stored, the History list shows the chapters
// read in this window, marked as not saved yet, after the stored ones.
TEST_F(LaterChangesTest, historyListsTheChaptersReadWhileItsSaveWaits) {
    shell::DataSaveAlerts& alerts = rig->window.dataSaveAlerts();
    breakDisk(Disk::Full);
    for (const int chapter : {4, 5}) {
        ASSERT_TRUE(reading->pageRequests().nextChapter());
        ASSERT_TRUE(test::runUntil([&] { return reading->place().chapterNumber() == chapter && pageShown(); }));
        if (alerts::AlertController* told = alerts.shownAlert(); told != nullptr && presentedAlert(told) != nullptr) {
            pressReturn(*told);
            ASSERT_TRUE(test::runUntilHidden(told));
        }
    }
    // The file holds the chapter read before the disk filled.
    EXPECT_EQ(heldInFiles(data(), "history"), std::multiset<std::string>{"JHN 3"});
    auto* history = open<annotations::HistoryViewController>(Constants::historySegue);
    ASSERT_NE(history, nullptr);
    expectListAsFiles(history->webView(), "history", {"JHN 5"});
    mendDisk(Disk::Full);
}

// Each element the page marks as not saved, one a line, as
// "id|outline style|outline width|outline colour|shadow|ground", the ground
// being the first colour behind the element (the page's, in its theme).
constexpr const char* kWaitingMarks = R"JS((function () {
  function ground(element) {
    for (element = element.parentElement; element; element = element.parentElement) {
      var colour = getComputedStyle(element).backgroundColor;
      if (colour !== 'rgba(0, 0, 0, 0)' && colour !== 'transparent') { return colour; }
    }
    return 'rgb(255, 255, 255)';
  }
  var lines = [];
  var marked = document.querySelectorAll('.unsaved');
  for (var m = 0; m < marked.length; m++) {
    var style = getComputedStyle(marked[m]);
    lines.push([marked[m].id, style.outlineStyle, style.outlineWidth, style.outlineColor, style.boxShadow,
                ground(marked[m])].join('|'));
  }
  return lines.join('\n');
})())JS";

class WaitingMarksTest : public DataFolderWindow, public ::testing::WithParamInterface<const char*> {
protected:
    std::string theme() const override { return GetParam(); }

    // The ids of the elements the page marks as waiting, each mark checked
    // to be seen: a dashed line whose colour, or the band under it, reads on
    // the ground around it.
    static std::set<std::string> waitingMarks(platform::WebView& page) {
        std::set<std::string> ids;
        const QString lines = QString::fromStdString(test::runScript(page, kWaitingMarks).value);
        for (const QString& line : lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList parts = line.split(QLatin1Char('|'));
            if (parts.size() != 6) {
                ADD_FAILURE() << line.toStdString();
                continue;
            }
            const QColor ground = computedColour(parts[5]);
            const double seen = std::max(services::contrastRatio(computedColour(parts[3]), ground),
                                         services::contrastRatio(computedColour(parts[4]), ground));
            EXPECT_EQ(parts[1], QStringLiteral("dashed")) << line.toStdString();
            EXPECT_GE(parts[2].chopped(2).toDouble(), 2.0) << line.toStdString();
            EXPECT_GE(seen, kReadable) << line.toStdString();
            ids.insert(parts[0].toStdString());
        }
        return ids;
    }
    static bool holds(platform::WebView& page, const char* selector) {
        return test::runScript(page, std::string("document.querySelector('") + selector + "') !== null").value ==
               "true";
    }
};

// A mark whose save waits shows on the page as waiting: a dashed line around
// its verse (and around the verse's bookmarks) that reads on the page in
// every theme, drawn again when the page loads anew. Once "Save again"
// stores it, the line goes and the mark stays as stored.
TEST_P(WaitingMarksTest, aMarkWhoseSaveWaitsIsDrawnAsWaitingUntilItIsStored) {
    reading::PageSelection& selection = reading->currentPage()->selection();
    breakDisk(Disk::ReadOnly);
    select("16");
    selection.highlightSelection("4");
    select("3");
    selection.toggleBookmark();

    const std::set<std::string> waiting{"3", "bookmarks3", "16"};
    const auto page = [this]() -> platform::WebView& { return *reading->currentPage()->webView(); };
    EXPECT_TRUE(test::runUntil([&] { return waitingMarks(page()) == waiting; }))
        << "the waiting marks are not drawn: " << test::runScript(page(), kWaitingMarks).value;
    EXPECT_TRUE(holds(page(), "#bookmarks3 img.annotation-bookmark")) << "the waiting bookmark is not shown";
    EXPECT_TRUE(holds(page(), "div.hlp4[id=\"16\"]")) << "the waiting colour is not shown";

    // The page made anew from the chapter marks them again.
    test::runScript(page(), "window.before = true");
    reading->pageRequests().reloadCurrentPageHtml();
    EXPECT_TRUE(test::runUntil([&] {
        return reading->currentPage()->webViewLoaded() &&
               test::runScript(page(), "window.before === undefined").value == "true" &&
               waitingMarks(page()) == waiting;
    })) << "a page loaded anew does not mark what waits";

    mendDisk(Disk::ReadOnly);
    QTest::mouseClick(rig->window.dataSaveAlerts().notice().saveAgainButton(), Qt::LeftButton);
    EXPECT_TRUE(test::runUntil([&] { return waitingMarks(page()).empty(); })) << "the marks stay once stored";
    EXPECT_TRUE(holds(page(), "#bookmarks3 img.annotation-bookmark"));
    EXPECT_TRUE(holds(page(), "div.hlp4[id=\"16\"]"));
    EXPECT_EQ(heldInFiles(data(), "bookmark").count("3"), 1U);
    EXPECT_NE(test::readFile(data() / "Annotations" / "a-C01-JHN-003.xml").find("color=\"4\""), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Themes, WaitingMarksTest, ::testing::Values("Normal", "Sepia", "Dark"),
                         [](const ::testing::TestParamInfo<const char*>& theme) { return std::string(theme.param); });

} // namespace
} // namespace vellumry::screens::testing

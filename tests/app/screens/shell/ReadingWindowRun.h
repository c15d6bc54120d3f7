#pragma once

// The program's window over a copy of an edition on the real web engine,
// opened where the reader left it, with the reader's ways about it and what
// it shows: for tests that spoil the edition's files.
#include "FakePlatform.h"
#include "QtTestLoop.h"
#include "WindowRig.h"
#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/platform/MemorySettingsStore.h"
#include "app/platform/WebView.h"
#include "app/screens/alerts/AlertController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/PopoverOverlay.h"
#include "app/screens/navigation/BookCollectionViewController.h"
#include "app/screens/navigation/PickerCells.h"
#include "app/screens/reading/PageLoading.h"
#include "app/screens/reading/PagePanes.h"
#include "app/screens/reading/ReadingBarsDriver.h"
#include "app/screens/reading/ReadingPickers.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/screens/reading/SlideMenuDriver.h"
#include "app/services/AppContext.h"
#include "app/services/Scripture.h"
#include "reading/WebViewClicks.h"
#include "support/TestData.h"

#include <QApplication>
#include <QPushButton>
#include <QSize>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellumry::shell::testing {

// The web engine's view among the screen's widgets, where the mouse lands.
inline QWidget* webEngineView(QWidget& screen) {
    for (QWidget* widget : screen.findChildren<QWidget*>()) {
        if (widget->inherits("QWebEngineView")) {
            return widget;
        }
    }
    return nullptr;
}

// The book's place among the edition's books, as a reader's stored place
// holds it.
inline int bookNumberIn(const std::filesystem::path& assets, const std::string& bookId) {
    services::testing::FakePlatform fakes(assets);
    services::AppContext context(fakes.platform());
    EXPECT_TRUE(context.scripture().loadLibrary().isOk());
    return context.scripture().currentBookCollection()->bookIndex(bookId);
}

// One way the reader takes towards a place, in a run of the window.
template <typename Run>
struct ReadingRoad {
    const char* what;
    std::function<void(Run&)> take;
    // The road's own screen tells the reader, and stays; else the reading
    // screen does.
    bool toldOnItsOwnScreen = false;
};

using ReadingScreen = reading::ScriptureViewController;
using ReadingPage = reading::ScripturePageViewController;

class ReadingWindowRun {
public:
    using Prepare = std::function<void(platform::MemorySettingsStore&)>;

    // Opens the window over `assets` once `prepare` has set the reader's
    // stored choices, and waits for its first page; with `clickPage` the
    // reader then clicks on it.
    void open(const Prepare& prepare, bool clickPage = true) {
        rig.emplace(assets, makeSettings, data.path());
        if (windowSize.isValid()) {
            rig->window.resize(windowSize);
        }
        if (prepare) {
            prepare(rig->settings);
        }
        rig->show();
        ASSERT_TRUE(rig->finish());
        ASSERT_TRUE(*rig->pageShown);
        reading = qobject_cast<ReadingScreen*>(rig->window.currentScreen());
        ASSERT_NE(reading, nullptr);
        ASSERT_TRUE(test::runUntil([this] { return pageLoaded(); }));
        shownPage = reading->currentPage();
        shownTitle = reading->barsDriver().bookButton()->text();
        // The reader's last click was on the page, where the keys go.
        if (clickPage) {
            shownPage->panes().webViewWidget()->setFocus(Qt::MouseFocusReason);
        }
    }

    // Opens the window at the book's chapter in two panes, the edition's
    // first collection beside its second, and waits until both show.
    void openInTwoPanes(const std::string& bookId, int chapter) {
        const int bookNumber = bookNumberIn(assets, bookId);
        open([&](platform::MemorySettingsStore& settings) {
            settings.setInteger(model::Constants::bookNumberKey, bookNumber);
            settings.setInteger(model::Constants::chapterNumberKey, chapter);
            settings.setText(model::Constants::lastLayoutKey, std::string(model::Constants::layoutTwo));
            settings.setText("splitID1", "C01");
            settings.setText("splitID2", "C02");
        });
        ASSERT_TRUE(test::runUntil([this] { return reading->currentPage()->loading().paneShowing(false); }));
    }

    bool pageLoaded() {
        return reading->currentPage() != nullptr && reading->currentPage()->webViewLoaded() &&
               rig->window.navigator().topScreen() == reading;
    }
    screens::Navigator& navigator() { return rig->window.navigator(); }
    template <typename Shown>
    Shown* waitFor() {
        Shown* shown = nullptr;
        EXPECT_TRUE(test::runUntil([&] {
            shown = dynamic_cast<Shown*>(navigator().topScreen());
            return shown != nullptr && shown->isVisible();
        }));
        return shown;
    }
    // The button the reader finds by its name.
    QToolButton* barButton(const QString& name) {
        for (QToolButton* button : rig->window.findChildren<QToolButton*>()) {
            if (button->accessibleName() == name && button->isVisible()) {
                return button;
            }
        }
        ADD_FAILURE() << "no button " << name.toStdString();
        return nullptr;
    }
    void press(Qt::Key key) {
        QWidget* keys = rig->window.focusWidget();
        ASSERT_NE(keys, nullptr) << "the keys reach no widget";
        QTest::keyClick(keys, key);
    }
    void swipe(bool towardsNext) {
        QWidget* pane = reading->currentPage()->panes().webViewWidget();
        const int dx = towardsNext ? -240 : 240;
        QWheelEvent event(QPointF(50, 50), pane->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(dx, 0), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(pane, &event);
    }
    void clickTextIn(QWidget& screen, platform::WebView& view, const std::string& words) {
        QWidget* widget = webEngineView(screen);
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(test::runUntil([&] { return test::showsText(view, words); })) << words;
        ASSERT_TRUE(test::clickText(*widget, view, words));
    }
    // Opens the list from the menu and clicks the line that names the place.
    template <typename List>
    void pickFromList(std::string_view segue, const std::string& words) {
        reading->slideMenuDriver().slideMenuItemSelected(std::string(segue));
        auto* list = waitFor<List>();
        ASSERT_NE(list, nullptr);
        clickTextIn(*list, list->webView(), words);
    }

    // The alert on screen, once it is shown.
    screens::alerts::AlertController* shownAlert() {
        using screens::alerts::AlertController;
        AlertController* shown = nullptr;
        test::runUntil([&] {
            for (AlertController* alert : rig->window.findChildren<AlertController*>()) {
                if (alert->isVisible() && alert->phase() == AlertController::Phase::Presented) {
                    shown = alert;
                }
            }
            return shown != nullptr;
        });
        return shown;
    }
    // The reader is told, in words that hold each of `words`; OK closes it.
    void expectTold(const std::vector<const char*>& words) {
        screens::alerts::AlertController* alert = shownAlert();
        ASSERT_NE(alert, nullptr) << "the reader is told nothing";
        const QString said = alert->message().value_or(QString());
        for (const char* word : words) {
            EXPECT_TRUE(said.contains(QString::fromUtf8(word))) << word << " not in: " << said.toStdString();
        }
        EXPECT_TRUE(alert->hasFocus()) << "the keyboard answers the alert";
        QTest::keyClick(alert, Qt::Key_Return);
        EXPECT_TRUE(test::runUntilHidden(alert));
    }
    // Opens the book picker and clicks the book whose button starts so: the
    // reader is told why it does not open, in words that hold each of
    // `words`, and the picker stays for another choice until Escape closes
    // it.
    void pickBookThatDoesNotOpen(const QString& start, const std::vector<const char*>& words) {
        reading->pickers().selectBookPressed();
        auto* books = waitFor<navigation::BookCollectionViewController>();
        ASSERT_NE(books, nullptr);
        navigation::BookCollectionViewCell* picked = nullptr;
        for (navigation::BookCollectionViewCell* cell : books->cells()) {
            if (cell->button().text().startsWith(start)) {
                picked = cell;
            }
        }
        ASSERT_NE(picked, nullptr) << start.toStdString();
        picked->button().click();
        expectTold(words);
        EXPECT_EQ(navigator().topScreen(), books) << "the picker stays for another choice";
        QTest::keyClick(navigator().popoverHolding(*books), Qt::Key_Escape);
    }
    // The text a pane's page shows.
    static std::string textOf(platform::WebView& pane) {
        return test::runScript(pane, "document.body.innerText").value;
    }

    // The window's size at the start; the program's own when not valid.
    QSize windowSize;
    // Makes the store of the reader's choices; one in memory when empty.
    WindowRig::SettingsMaker makeSettings;
    test::TemporaryFolder home;
    const std::filesystem::path assets = home.path() / "assets";
    test::TemporaryFolder data;
    std::optional<WindowRig> rig;
    ReadingScreen* reading = nullptr;
    ReadingPage* shownPage = nullptr;
    QString shownTitle;
};

} // namespace vellumry::shell::testing

// Every theme's lists as the screen shows them: the book list, the layout
// rows and the settings' check marks stand out from their background by at
// least 4.5:1, the search screen's check boxes and field frame by 3:1,
// measured from the screen's pixels; so do the glyphs of the audio bar, the
// selection's bar and the bars of the note editor and of the notes' list in
// every state of their buttons. The text of the verse
// the read-along colours reads at 4.5:1 on its colour, as the page computes
// both. The scroll bars of the search's results and of the pickers have a
// track of their list's ground and a thumb that reads on it at 4.5:1; the
// start-up screen is drawn in the page's colours from its first frame; the
// verse numbers of the chapter, and the titles of the note question's buttons, read at 4.5:1 as drawn,
// those buttons in the edition's colour for dialog buttons.
#include "QtTestLoop.h"
#include "ScreenPixels.h"
#include "WindowRig.h"
#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/platform/WebView.h"
#include "app/screens/annotations/AnnotationListViewController.h"
#include "app/screens/alerts/AlertButton.h"
#include "app/screens/alerts/AlertController.h"
#include "app/screens/annotations/EditNoteViewController.h"
#include "app/screens/framework/NavigationBar.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/layouts/LayoutConfigViewController.h"
#include "app/screens/layouts/LayoutRowCells.h"
#include "app/screens/navigation/BookCollectionViewController.h"
#include "app/screens/navigation/ChapterCollectionViewController.h"
#include "app/screens/navigation/PickerGrid.h"
#include "app/screens/reading/PagePanes.h"
#include "app/screens/reading/PageScrolling.h"
#include "app/screens/reading/PageSelection.h"
#include "app/screens/reading/ReadingListening.h"
#include "app/screens/reading/ReadingSelection.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/screens/search/SearchResultsViewController.h"
#include "app/screens/search/SearchSelectViewController.h"
#include "app/screens/settings/SettingTableViewCell.h"
#include "app/screens/settings/SettingsViewController.h"
#include "app/screens/shell/StartupViewController.h"
#include "app/services/ColorContrast.h"
#include "app/services/EditionServices.h"
#include "app/services/Scripture.h"
#include "app/services/ThemeColors.h"
#include "app/services/ReaderPreferences.h"
#include "app/services/Setting.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vellumry::screens::testing {
namespace {

using model::Constants;
using shell::testing::WindowRig;

// A control's outline or mark that a reader sees (their figure for those).
constexpr double kVisible = 3.0;
// Two colours a reader takes for the same.
constexpr double kSameColour = 1.1;

// The colour of the strip beside the scroll bar, inside what it scrolls:
// the ground the list stands on.
QColor groundBeside(const QWidget& bar) {
    constexpr int kStrip = 6;
    const QRect beside = bar.geometry().translated(-kStrip - 2, 0);
    return commonestColour(screenPixels(*bar.parentWidget(), QRect(beside.x(), beside.y(), kStrip, beside.height())));
}

// A scroll bar as the screen shows it: a track of the ground beside it and
// a thumb that reads on the track.
void expectThemedScrollBar(const QImage& bar, const QColor& ground, const std::string& what) {
    const QColor track = commonestColour(bar);
    EXPECT_LT(services::contrastRatio(track, ground), kSameColour)
        << what << ": a track of " << track.name().toStdString() << " on " << ground.name().toStdString();
    EXPECT_GE(textContrast(bar), kReadable) << what << ": the thumb on the track";
}

// The visible vertical scroll bars in the widget.
std::vector<QScrollBar*> shownScrollBars(const QWidget& widget) {
    std::vector<QScrollBar*> bars;
    for (QScrollBar* bar : widget.findChildren<QScrollBar*>()) {
        if (bar->isVisible() && bar->orientation() == Qt::Vertical && bar->maximum() > bar->minimum()) {
            bars.push_back(bar);
        }
    }
    return bars;
}

// The boxes of the first verse numbers in the page's view, in the view's
// coordinates.
std::vector<QRect> verseNumberBoxes(platform::WebView& page, int count) {
    const std::string boxes =
        test::runScript(page, "Array.prototype.slice.call(document.querySelectorAll('span.v'), 0, " +
                                  std::to_string(count) +
                                  ").map(function (e) { var r = e.getBoundingClientRect();"
                                  " return [r.left, r.top, r.right, r.bottom].map(Math.round).join(' '); })"
                                  ".filter(function (box) { return box.split(' ')[3] < window.innerHeight; })"
                                  ".join(';')")
            .value;
    std::vector<QRect> found;
    for (const QString& box : QString::fromStdString(boxes).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList edges = box.split(QLatin1Char(' '));
        if (edges.size() == 4) {
            found.push_back(QRect(QPoint(edges[0].toInt(), edges[1].toInt()), QPoint(edges[2].toInt(), edges[3].toInt())));
        }
    }
    return found;
}

// Every verse number shown, as the screen draws it, reads on its ground.
void expectReadableVerseNumbers(platform::WebView& page, const QWidget& view, const std::string& where) {
    settleDrawing();
    const std::vector<QRect> boxes = verseNumberBoxes(page, 12);
    EXPECT_GE(boxes.size(), 3U) << where;
    for (const QRect& box : boxes) {
        const QImage drawn = screenPixels(view, box);
        EXPECT_GE(textContrast(drawn), kReadable)
            << where << ": the verse number at " << box.x() << "," << box.y() << " on "
            << commonestColour(drawn).name().toStdString();
    }
}

class ThemeContrastTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (!onRealDisplay()) {
            GTEST_SKIP() << "needs an X display (ctest runs it on one)";
        }
        rig.settings.setText(services::ReaderPreferences::THEME_KEY, GetParam());
        rig.settings.setInteger(Constants::bookNumberKey, 2);
        rig.settings.setInteger(Constants::chapterNumberKey, 3);
        // A switch that is on shows its check mark.
        rig.settings.setText(services::Setting::kKeepScreenOnKey, "true");
        rig.context.setContentsMenuEnabled(false);
        rig.show();
        ASSERT_TRUE(rig.finish());
        reading = qobject_cast<reading::ScriptureViewController*>(rig.window.currentScreen());
        ASSERT_NE(reading, nullptr);
    }

    template <typename Shown>
    Shown* waitForScreen() {
        Shown* shown = nullptr;
        EXPECT_TRUE(test::runUntil([&] {
            shown = dynamic_cast<Shown*>(rig.window.navigator().topScreen());
            return shown != nullptr && shown->isVisible();
        }));
        return shown;
    }

    // The contrast of the widget's text, read from the screen.
    static double contrastOf(const QWidget& widget) {
        settleDrawing();
        return textContrast(screenPixels(widget));
    }

    // The states a bar's button is drawn in.
    enum class ButtonState { Normal, Hover, Focus, Pressed, Checked };
    static constexpr ButtonState kButtonStates[] = {ButtonState::Normal, ButtonState::Hover, ButtonState::Focus,
                                                    ButtonState::Pressed, ButtonState::Checked};
    static const char* nameOf(ButtonState state) {
        switch (state) {
        case ButtonState::Normal:
            return "normal";
        case ButtonState::Hover:
            return "hover";
        case ButtonState::Focus:
            return "focus";
        case ButtonState::Pressed:
            return "pressed";
        case ButtonState::Checked:
            break;
        }
        return "checked";
    }

    // The pointer where no button is: on the navigation bar's empty middle.
    void movePointerAway() {
        QCursor::setPos(rig.window.mapToGlobal(QPoint(rig.window.width() / 2, 4)));
        settleDrawing();
    }

    // The contrast of the button's glyph in the state: the pointer on it, the
    // keyboard's focus, held down, or checked.
    double contrastIn(QToolButton& button, ButtonState state) {
        movePointerAway();
        switch (state) {
        case ButtonState::Normal:
            break;
        case ButtonState::Hover:
            QCursor::setPos(button.mapToGlobal(button.rect().center()));
            EXPECT_TRUE(test::runUntil([&button] { return button.underMouse(); }));
            break;
        case ButtonState::Focus:
            button.setFocus(Qt::TabFocusReason);
            EXPECT_TRUE(button.hasFocus());
            break;
        case ButtonState::Pressed:
            button.setDown(true);
            break;
        case ButtonState::Checked:
            button.setCheckable(true);
            button.setChecked(true);
            break;
        }
        // Inside the button's edge: its corners and its frame show the bar,
        // which would stand out from a fill when the glyph does not.
        constexpr int kEdge = 4;
        settleDrawing();
        const double contrast =
            textContrast(screenPixels(button, button.rect().adjusted(kEdge, kEdge, -kEdge, -kEdge)));
        button.setDown(false);
        button.setChecked(false);
        button.setCheckable(false);
        button.clearFocus();
        return contrast;
    }

    // Each shown button of the bar, in each state.
    void expectReadableButtons(const std::vector<QToolButton*>& buttons) {
        int measured = 0;
        for (QToolButton* button : buttons) {
            if (button == nullptr || !button->isVisible()) {
                continue;
            }
            ++measured;
            for (const ButtonState state : kButtonStates) {
                EXPECT_GE(contrastIn(*button, state), kReadable)
                    << button->objectName().toStdString() << " " << button->toolTip().toStdString() << ", "
                    << nameOf(state);
            }
        }
        EXPECT_GE(measured, 1);
    }

    // The page of the reading screen, once it has loaded.
    platform::WebView& chapterPage() {
        EXPECT_TRUE(test::runUntil(
            [this] { return reading->currentPage() != nullptr && reading->currentPage()->webViewLoaded(); }));
        return *reading->currentPage()->webView();
    }

    WindowRig rig{VELLUMRY_SAMPLE_ASSETS};
    reading::ScriptureViewController* reading = nullptr;
};

// Every piece of text inside an element the read-along coloured: its colour
// and the first opaque background behind it, one a line as
// "colour|background|text".
constexpr const char* kReadAlongColours = R"JS((function () {
  function ground(element) {
    for (; element; element = element.parentElement) {
      var colour = getComputedStyle(element).backgroundColor;
      if (colour !== 'rgba(0, 0, 0, 0)' && colour !== 'transparent') { return colour; }
    }
    return '';
  }
  var lines = [];
  var marked = document.querySelectorAll('[style*="background-color"]');
  for (var m = 0; m < marked.length; m++) {
    var walker = document.createTreeWalker(marked[m], NodeFilter.SHOW_TEXT);
    for (var node = walker.nextNode(); node; node = walker.nextNode()) {
      var text = node.nodeValue.trim();
      if (text) {
        var element = node.parentElement;
        lines.push(getComputedStyle(element).color + '|' + ground(element) + '|' + text.slice(0, 24));
      }
    }
  }
  return lines.join('\n');
})())JS";

TEST_P(ThemeContrastTest, theBookListReads) {
    reading->pickers().selectBookPressed();
    navigation::BookCollectionViewController* books = nullptr;
    ASSERT_TRUE(test::runUntil([&] {
        books = rig.window.findChild<navigation::BookCollectionViewController*>();
        return books != nullptr && books->isVisible();
    }));
    int measured = 0;
    for (const QPushButton* book : books->grid().findChildren<QPushButton*>()) {
        if (book->isVisible() && !book->text().isEmpty() && measured < 4) {
            EXPECT_GE(contrastOf(*book), kReadable) << book->text().toStdString();
            ++measured;
        }
    }
    EXPECT_EQ(measured, 4);
}

TEST_P(ThemeContrastTest, theLayoutRowsRead) {
    reading->slideMenuDriver().slideMenuItemSelected(std::string(Constants::layoutSegue));
    auto* layout = waitForScreen<layouts::LayoutConfigViewController>();
    ASSERT_NE(layout, nullptr);
    int measured = 0;
    for (const layouts::CommonLayoutTableViewCell* row : layout->findChildren<layouts::CommonLayoutTableViewCell*>()) {
        if (row->isVisible()) {
            EXPECT_GE(contrastOf(*row), kReadable) << "row " << measured;
            ++measured;
        }
    }
    EXPECT_GE(measured, 1);
}

TEST_P(ThemeContrastTest, theSettingsMarksRead) {
    reading->slideMenuDriver().slideMenuItemSelected(std::string(Constants::settingsSegue));
    auto* settingsScreen = waitForScreen<settings::SettingsViewController>();
    ASSERT_NE(settingsScreen, nullptr);
    int measured = 0;
    for (settings::SettingTableViewCell* row : settingsScreen->findChildren<settings::SettingTableViewCell*>()) {
        if (row->isVisible() && row->accessory() != settings::SettingTableViewCell::Accessory::None) {
            EXPECT_GE(contrastOf(row->accessoryLabel()), kReadable) << row->titleLabel().text().toStdString();
            ++measured;
        }
    }
    EXPECT_GE(measured, 1) << "the check mark of the switch that is on";
}

TEST_P(ThemeContrastTest, theSearchSwitchesAndTheFieldsFrameShow) {
    reading->slideMenuDriver().slideMenuItemSelected(std::string(Constants::searchRequest));
    auto* entry = waitForScreen<search::SearchSelectViewController>();
    ASSERT_NE(entry, nullptr);
    // The frame as it stands without the focus.
    entry->searchRangeButton()->setFocus();
    for (const QCheckBox* toggle : {entry->matchSwitch(), entry->matchAccentsSwitch()}) {
        if (toggle->isVisible()) {
            EXPECT_GE(contrastOf(*toggle), kVisible) << toggle->objectName().toStdString();
        }
    }
    ASSERT_FALSE(entry->searchTextField()->hasFocus());
    ASSERT_TRUE(entry->searchTextField()->text().isEmpty());
    EXPECT_GE(contrastOf(*entry->searchTextField()), kVisible) << "the empty field's frame";
}

TEST_P(ThemeContrastTest, theAudioBarsButtonsReadInEveryState) {
    reading->listening().audioButtonPressed();
    const reading::ReadingBars& bars = reading->bars();
    ASSERT_TRUE(test::runUntil([&bars] { return bars.vwAudioButton()->isVisible(); }));
    expectReadableButtons({bars.btnPrev(), bars.btnRewind(), bars.btnPlay(), bars.btnPause(), bars.btnForward(),
                           bars.btnNext(), bars.btnMore()});
    // Playing, the pause button stands where the play button was.
    reading->listening().playerPlayingChanged(true);
    expectReadableButtons({bars.btnPause()});
}

TEST_P(ThemeContrastTest, theSelectionBarsButtonsReadInEveryState) {
    chapterPage();
    reading->currentPage()->selection().selectedTextAdded("3", true);
    QToolBar* bar = reading->bars().taskActionBar();
    ASSERT_TRUE(test::runUntil([bar] { return bar->isVisible(); }));
    std::vector<QToolButton*> buttons;
    for (QAction* action : bar->actions()) {
        buttons.push_back(qobject_cast<QToolButton*>(bar->widgetForAction(action)));
    }
    expectReadableButtons(buttons);
}

TEST_P(ThemeContrastTest, thePanesNameReads) {
    chapterPage();
    const QPushButton* name = reading->currentPage()->panes().pane1ConfigButton();
    ASSERT_NE(name, nullptr);
    ASSERT_TRUE(name->isVisible());
    EXPECT_GE(contrastOf(*name), kReadable) << name->text().toStdString();
}

TEST_P(ThemeContrastTest, theNoteEditorsTextAndButtonsRead) {
    chapterPage();
    reading::PageSelection& selection = reading->currentPage()->selection();
    selection.selectedTextAdded("3", true);
    ASSERT_TRUE(test::runUntil([&selection] { return selection.hasSelection(); }));
    reading->selection().showNewNoteEditor();
    auto* editor = waitForScreen<annotations::EditNoteViewController>();
    ASSERT_NE(editor, nullptr);
    editor->noteView()->setPlainText(QStringLiteral("A note of the reader's"));
    EXPECT_GE(contrastOf(*editor->noteView()->viewport()), kReadable) << "the note's text";
    expectReadableButtons(
        {editor->saveButton(), editor->trashButton(), &reading->navigationController()->navigationBar().backButton()});
}

TEST_P(ThemeContrastTest, theNoteListsButtonsReadInEveryState) {
    reading->slideMenuDriver().slideMenuItemSelected(std::string(Constants::noteListSegue));
    auto* list = waitForScreen<annotations::AnnotationListViewController>();
    ASSERT_NE(list, nullptr);
    expectReadableButtons({list->sortButton(), list->shareButton(), list->emailButton()});
}

TEST_P(ThemeContrastTest, theVerseTheReadAlongColoursReadsOnItsColour) {
    platform::WebView& page = chapterPage();
    reading->listening().audioButtonPressed();
    // Into verse 3, where Jesus speaks (words in red).
    reading->listening().playerTimeChanged(14'000);
    std::string colours;
    ASSERT_TRUE(test::runUntil([&] {
        colours = test::runScript(page, kReadAlongColours).value;
        return !colours.empty();
    })) << "a verse coloured by the read-along";
    const QColor highlight =
        computedColour(QString::fromStdString(test::runScript(page, "getComputedStyle(document.querySelector("
                                                                    "'[style*=\"background-color\"]')).backgroundColor")
                                                  .value));
    std::size_t pieces = 0;
    std::vector<QColor> textColours;
    for (const QString& line : QString::fromStdString(colours).split(QLatin1Char('\n'))) {
        const QStringList parts = line.split(QLatin1Char('|'));
        ASSERT_EQ(parts.size(), 3) << line.toStdString();
        const QColor text = computedColour(parts[0]);
        const QColor ground = computedColour(parts[1]);
        EXPECT_EQ(ground, highlight) << parts[2].toStdString();
        EXPECT_GE(services::contrastRatio(text, ground), kReadable)
            << parts[2].toStdString() << ": " << parts[0].toStdString() << " on " << parts[1].toStdString();
        if (std::find(textColours.begin(), textColours.end(), text) == textColours.end()) {
            textColours.push_back(text);
        }
        ++pieces;
    }
    EXPECT_GE(pieces, 3U);
    EXPECT_GE(textColours.size(), 2U) << "the narrative and the red words";
}

TEST_P(ThemeContrastTest, theSearchResultsScrollBarTakesTheTheme) {
    reading->slideMenuDriver().slideMenuItemSelected(std::string(Constants::searchRequest));
    auto* entry = waitForScreen<search::SearchSelectViewController>();
    ASSERT_NE(entry, nullptr);
    // A word of nearly every verse: more results than the screen holds.
    entry->searchTextField()->setText(QStringLiteral("the"));
    entry->searchButton()->click();
    auto* results = waitForScreen<search::SearchResultsViewController>();
    ASSERT_NE(results, nullptr);
    std::vector<QScrollBar*> bars;
    ASSERT_TRUE(test::runUntil([&] { return !(bars = shownScrollBars(*results)).empty(); }));
    settleDrawing();
    for (const QScrollBar* bar : bars) {
        expectThemedScrollBar(screenPixels(*bar), groundBeside(*bar), "the search results");
    }
}

TEST_P(ThemeContrastTest, thePickersScrollBarTakesTheTheme) {
    // The Psalms: more chapters than the picker holds.
    model::BookCollection* collection = rig.context.scripture().currentBookCollection();
    ASSERT_NE(collection, nullptr);
    reading->place().setBookNumber(collection->bookIndex("PSA"));
    reading->pickers().selectChapterPressed();
    auto* chapters = waitForScreen<navigation::ChapterCollectionViewController>();
    ASSERT_NE(chapters, nullptr);
    std::vector<QScrollBar*> bars;
    ASSERT_TRUE(test::runUntil([&] { return !(bars = shownScrollBars(chapters->grid())).empty(); }));
    settleDrawing();
    for (const QScrollBar* bar : bars) {
        expectThemedScrollBar(screenPixels(*bar), groundBeside(*bar), "the chapter picker");
    }
}

TEST_P(ThemeContrastTest, theChaptersVerseNumbersReadAsDrawn) {
    chapterPage();
    ASSERT_TRUE(test::runUntil([this] { return reading->currentPage()->panes().webViewAlpha() >= 1.0; }));
    // Until the display shows the page's text.
    const QWidget& pane = *reading->currentPage()->panes().webViewWidget();
    ASSERT_TRUE(test::runUntil([&pane] {
        settleDrawing();
        return textContrast(screenPixels(pane)) > kVisible;
    }));
    expectReadableVerseNumbers(chapterPage(), pane, "the chapter");
}

// The reader turns chapters with the arrows again and again: targets of a
// desktop's size, whose glyph reads.
TEST_P(ThemeContrastTest, theChapterArrowsAreTargetsAReaderCanHit) {
    constexpr int kTarget = 24;
    const std::vector<QToolButton*> arrows = shownChapterArrows(rig.window);
    EXPECT_EQ(arrows.size(), 2U);
    for (QToolButton* button : arrows) {
        SCOPED_TRACE(button->accessibleName().toStdString());
        EXPECT_GE(button->width(), kTarget);
        EXPECT_GE(button->height(), kTarget);
        EXPECT_GE(contrastOf(*button), kReadable);
    }
}

TEST_P(ThemeContrastTest, theNoteQuestionsButtonsReadInTheDialogButtonsColour) {
    chapterPage();
    reading::PageSelection& selection = reading->currentPage()->selection();
    selection.selectedTextAdded("3", true);
    ASSERT_TRUE(test::runUntil([&selection] { return selection.hasSelection(); }));
    reading->selection().showNewNoteEditor();
    auto* editor = waitForScreen<annotations::EditNoteViewController>();
    ASSERT_NE(editor, nullptr);
    editor->noteView()->setPlainText(QStringLiteral("Not to be lost"));
    EXPECT_FALSE(editor->shouldGoBack()) << "the question comes first";
    alerts::AlertController* question = editor->leaveQuestion();
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(test::runUntil([question] { return question->phase() == alerts::AlertController::Phase::Presented; }));
    settleDrawing();

    const services::ThemeColors& colors = rig.context.scripture().services()->colors();
    const QColor box = colors.popupBackgroundColor();
    const QColor dialogButton = services::readableOn(colors.textColor("ui.dialog.button"), box);
    const QList<alerts::AlertButton*> buttons = question->findChildren<alerts::AlertButton*>();
    ASSERT_EQ(buttons.size(), 3);
    for (const alerts::AlertButton* button : buttons) {
        SCOPED_TRACE(button->text().toStdString());
        const QImage drawn = screenPixels(*button);
        EXPECT_GE(textContrast(drawn), kReadable);
        if (button->text() == QStringLiteral("No")) {
            continue; // it destroys the note: red
        }
        // Drawn as the edition's dialog buttons are, not faded to look
        // disabled: the title's most opaque pixels are that colour.
        QColor strongest = commonestColour(drawn);
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor pixel(drawn.pixel(x, y));
                if (services::contrastRatio(pixel, box) > services::contrastRatio(strongest, box)) {
                    strongest = pixel;
                }
            }
        }
        EXPECT_LT(services::contrastRatio(strongest, dialogButton), kSameColour)
            << strongest.name().toStdString() << " for " << dialogButton.name().toStdString();
    }
    question->findChildren<alerts::AlertButton*>().back()->click();
}

const auto kThemes = ::testing::Values("Normal", "Sepia", "Dark");
const auto kThemeName = [](const ::testing::TestParamInfo<const char*>& theme) { return std::string(theme.param); };

INSTANTIATE_TEST_SUITE_P(Themes, ThemeContrastTest, kThemes, kThemeName);

// The start-up screen, from the window's first frame on, is drawn in the
// colours of the page it leads to: no light frame before a dark page; its
// title reads on it.
class StartScreenContrastTest : public ::testing::TestWithParam<const char*> {};

TEST_P(StartScreenContrastTest, theStartScreenIsDrawnInThePagesColours) {
    if (!onRealDisplay()) {
        GTEST_SKIP() << "needs an X display (ctest runs it on one)";
    }
    WindowRig rig{VELLUMRY_SAMPLE_ASSETS};
    rig.settings.setText(services::ReaderPreferences::THEME_KEY, GetParam());
    rig.context.setContentsMenuEnabled(false);
    // The window's frames as it draws them, from its first (before the
    // edition is read) on, while the start-up screen stands.
    std::vector<QImage> frames;
    const auto startScreenShown = [&rig] {
        return dynamic_cast<shell::StartupViewController*>(rig.window.navigator().topScreen()) != nullptr;
    };
    rig.show();
    while (startScreenShown() && !rig.pageShown) {
        frames.push_back(rig.window.grab().toImage());
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    ASSERT_TRUE(rig.finish());
    ASSERT_FALSE(frames.empty());

    auto* reading = qobject_cast<reading::ScriptureViewController*>(rig.window.currentScreen());
    ASSERT_NE(reading, nullptr);
    ASSERT_TRUE(test::runUntil([reading] { return reading->currentPage()->panes().webViewAlpha() >= 1.0; }));
    settleDrawing();
    const QWidget& pane = *reading->currentPage()->panes().webViewWidget();
    // The page's ground at its left margin.
    const QColor page = commonestColour(screenPixels(pane, QRect(0, 0, 8, pane.height())));
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame) + " of " + std::to_string(frames.size()));
        const QColor ground = commonestColour(frames[frame]);
        EXPECT_LT(services::contrastRatio(ground, page), kSameColour)
            << ground.name().toStdString() << " before a page of " << page.name().toStdString();
        EXPECT_GE(textContrast(frames[frame]), kReadable) << "the start-up screen's title";
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, StartScreenContrastTest, kThemes, kThemeName);

} // namespace
} // namespace vellumry::screens::testing

// The note editor from its three roads: a new note on the verses selected on
// the reading screen's page, a note whose link the page kept, and a note of
// the annotation list; what each of save, trash and back (with the answer to
// its question when the reader typed) leaves in the annotation files, and
// what the screen that opened the editor shows then.
#include "app/screens/annotations/EditNoteViewController.h"
#include "ListScreensFixture.h"
#include "app/platform/WebViewFactory.h"
#include "app/platform/fakes/FakeWebView.h"
#include "app/screens/alerts/AlertController.h"
#include "app/screens/annotations/AnnotationListViewController.h"
#include "app/screens/framework/NavigationBar.h"
#include "app/screens/reading/ReadingScenes.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/services/Scripture.h"
#include "scripture/annotations/ALSAnnotation.h"
#include "scripture/annotations/ALSAnnotations.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSChapter.h"
#include "support/ReadOnlyFolder.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <sstream>

namespace vellumry::annotations {
namespace {

namespace fs = std::filesystem;
using model::Constants;
using screens::alerts::AlertController;

// The answers to the question that going back after typing asks, in the
// order of its buttons.
enum class Answer { Save, Leave, Stay };

// Keeps the "\r\n" line ends, which the comparisons of whole files with kNoteFile depend on. A
// missing file reads as an empty string.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A note typed with everything that could break a page, a script or a file.
const std::string kTypedNote = "He said \"<b>born again</b>\" & 'anew' in C:\\new\n</script><!-- line two";

// A note on John 3:16, made on 2024-01-03 at 09:00.
const std::string kNoteFile = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                              "<annotations bc=\"C01\" book=\"JHN\" chapter=\"3\">\r\n"
                              "  <annotation type=\"note\" section=\"16\" date=\"2024-01-03 09:00:00\">"
                              "<text>For God so loved</text></annotation>\r\n"
                              "</annotations>\r\n";

// Holds the ways into the editor and out of it. The openers return whatever editor() finds on top,
// which is null if no editor came up, so tests assert on it before use. What was stored is judged
// by a fresh reading of the files and not by the objects of the running application.
class EditNoteTest : public testing::ListScreensFixture {
protected:
    fs::path annotations() const { return data / "Annotations"; }
    fs::path johnThreeFile() const { return annotations() / "a-C01-JHN-003.xml"; }
    void writeNoteFile() {
        fs::create_directories(annotations());
        // Opening the stream this way empties an existing file, so a second call brings back the
        // original note after a test has changed it.
        std::ofstream(johnThreeFile(), std::ios::binary) << kNoteFile;
    }

    reading::ScripturePageViewController& page() { return *reading->currentPage(); }
    // Looked up at each call, because saving a changed note builds the chapter again with another
    // page and view. A reference kept across such a save would not be to the page now shown.
    platform::FakeWebView& pane1() { return dynamic_cast<platform::FakeWebView&>(*page().webView()); }
    void tap(const std::string& verse) {
        // Stands in for the page's own script, which would report a tapped verse. Verses add up,
        // so several calls make a selection of several verses.
        pane1().scriptingEngine()->addSelectedText(verse);
        settle();
    }
    // Null when another screen is on top, which some tests use to show that no editor is open.
    EditNoteViewController* editor() { return dynamic_cast<EditNoteViewController*>(navigator.topScreen()); }
    // The editor of the note on John 3:16 that the page's note link leads to.
    EditNoteViewController* savedNoteEditor() {
        writeNoteFile();
        openAt("JHN", 3);
        // The link comes first: tapping it makes the page remember the note, and
        // showSavedNoteEditor() then opens the editor on the remembered one.
        pane1().tapLink("N-0");
        settle();
        reading->pageRequests().showSavedNoteEditor();
        settle();
        return editor();
    }
    // The editor of a new note on these verses of John 3, tapped in order.
    EditNoteViewController* newNoteEditor(std::initializer_list<const char*> verses) {
        openAt("JHN", 3);
        for (const char* verse : verses) {
            tap(verse);
        }
        // Acts on the verses selected just before, so the taps have to be settled by now, as tap()
        // sees to.
        reading->selection().actionNotePressed();
        settle();
        return editor();
    }
    // Sends real key presses, so the editor learns of the change as it would from a reader. The
    // text goes in at the cursor and replaces a selection if there is one; it does not clear what
    // is there.
    void type(EditNoteViewController& shown, const std::string& text) {
        shown.noteView()->setFocus();
        for (const char c : text) {
            // A line break is sent as the Return key, which is how a reader makes one.
            if (c == '\n') {
                QTest::keyClick(shown.noteView(), Qt::Key_Return);
            } else {
                // One byte becomes one character, so the text passed in must be plain Latin-1; a
                // UTF-8 sequence of several bytes would be typed as several characters.
                QTest::keyClicks(shown.noteView(), QString(QChar::fromLatin1(c)));
            }
        }
    }

    // The bar's back button, as the reader presses it.
    void back(EditNoteViewController& shown) {
        // A failed ASSERT here leaves this helper but not the test that called it, so the test
        // goes on to its own checks.
        ASSERT_NE(shown.navigationController(), nullptr);
        QToolButton& button = shown.navigationController()->navigationBar().backButton();
        ASSERT_TRUE(button.isVisibleTo(shown.navigationController()));
        QTest::mouseClick(&button, Qt::LeftButton);
        settle();
    }
    // Answers the question that going back asked, once it is in view.
    void answer(EditNoteViewController& shown, Answer given) {
        AlertController* question = shown.leaveQuestion();
        ASSERT_NE(question, nullptr);
        // The question comes into view over TransitionDuration of the fake clock, so time is moved
        // on before the click, and once more after it for the question to go away.
        fakes.loop.advance(AlertController::TransitionDuration);
        ASSERT_EQ(question->actions().size(), 3U);
        // The enum value is the button's index: Save is 0, Leave is 1 and Stay is 2. Reordering
        // either the enum or the buttons would make the tests give the wrong answer.
        QTest::mouseClick(question->actions()[static_cast<std::size_t>(given)]->button(), Qt::LeftButton);
        fakes.loop.advance(AlertController::TransitionDuration);
        settle();
    }

    // The notes of John 3 as a second run of the application reads them:
    // "section: text".
    std::vector<std::string> storedNotes() {
        // A separate platform and context over the same folders, sharing no objects with the
        // running application. A note held in memory but not written does not appear here.
        services::testing::FakePlatform laterFakes(assets, data);
        services::AppContext later(laterFakes.platform(), annotations());
        EXPECT_TRUE(later.scripture().loadLibrary().isOk());
        model::BookCollection& collection = *later.scripture().currentBookCollection();
        model::Book& john = *collection.flattenedBook(collection.bookIndex("JHN"));
        // The book's content is loaded on demand, so this has to come before its chapter and
        // annotations are asked for.
        collection.loading().ensureBookLoaded(john);
        std::vector<std::string> notes;
        for (const std::shared_ptr<ALSAnnotation>& note : john.chapter(3)->getAnnotations().items()) {
            // A note without a section shows as "?" and one without text as an empty string, so
            // either would fail the comparison visibly and not throw.
            notes.push_back(note->getSectionId().value_or("?") + ": " + note->getText().value_or(""));
        }
        return notes;
    }
};

// --- A new note on the selection ---

TEST_F(EditNoteTest, newNoteOpensEmptyWithItsOwnCopyOfTheSelection) {
    loadEdition();
    // Size and theme are changed before the editor opens, so the checks below show that it takes
    // them from the configuration. 26 is expected again as the font's pixel size.
    context.scripture().loadedLibrary()->getConfig().setFontSize(26);
    context.scripture().loadedLibrary()->getConfig().setCurrentColorTheme("Dark");
    // Verse 17 is tapped before 16 on purpose: the note must go to the first verse in the
    // chapter's order, not to the one tapped first.
    EditNoteViewController* shown = newNoteEditor({"17", "16"});
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isNewNote());
    EXPECT_TRUE(shown->noteView()->toPlainText().isEmpty());
    EXPECT_EQ(shown->navigationTitle().toStdString(),
              context.scripture().services()->texts().localizedString("Annotation_Note_Edit"));
    // The verse that takes the note, in the note's colour, and the reader's
    // text size.
    EXPECT_EQ(shown->referenceLabel()->text(), QStringLiteral("John 3:16"));
    EXPECT_TRUE(shown->referenceLabel()->isVisibleTo(shown));
    EXPECT_EQ(shown->referenceLabel()->palette().color(QPalette::WindowText),
              shown->noteView()->palette().color(QPalette::Text));
    EXPECT_EQ(shown->noteView()->font().pixelSize(), 26);
    // The page dropping its selection leaves the editor's verses alone.
    page().selection().clearSelection();
    ASSERT_TRUE(shown->selectedTextItems().has_value());
    ASSERT_EQ(shown->selectedTextItems()->size(), 2U);
    // Two verses remain after the page's selection was cleared, with 16 ahead of 17 although it
    // was tapped second.
    EXPECT_EQ(shown->selectedTextItems()->begin()->getId(), "16");
    // Ready to type.
    EXPECT_TRUE(shown->noteView()->hasFocus());
}

TEST_F(EditNoteTest, newNoteSavedAsTypedGoesOnTheFirstVerseAndThePageShowsIt) {
    openAt("JHN", 3);
    // Taken before the note is made, so that the later, larger count proves a reload of the page
    // already there.
    const int loadsBefore = pane1().loadCount();
    tap("16");
    reading->selection().actionNotePressed();
    settle();
    EditNoteViewController* shown = editor();
    ASSERT_NE(shown, nullptr);
    type(*shown, kTypedNote);
    shown->saveButton()->click();
    settle();
    EXPECT_EQ(navigator.topScreen(), reading) << "the editor leaves";
    // The text must come back exactly: its quotes, tags, ampersand, backslash, comment opener and
    // line break all have to survive being written as XML and read again.
    EXPECT_EQ(storedNotes(), std::vector<std::string>{"16: " + kTypedNote});
    // The page in place shows the new note's mark, on the same chapter.
    EXPECT_GT(pane1().loadCount(), loadsBefore);
    EXPECT_NE(pane1().html().find("href=\"N-"), std::string::npos);
    EXPECT_EQ(reading->place().chapterNumber(), 3);
    EXPECT_FALSE(page().selection().hasSelection());
}

TEST_F(EditNoteTest, newNoteTrashedOrLeftByBackWithoutSavingStoresNothing) {
    // Both ways out run in one test. Neither may leave a file, so the second pass starts from the
    // same empty state as the first.
    for (const bool trash : {true, false}) {
        SCOPED_TRACE(trash ? "trash" : "back, then leave without saving");
        EditNoteViewController* shown = newNoteEditor({"16"});
        ASSERT_NE(shown, nullptr);
        type(*shown, "not kept");
        if (trash) {
            shown->trashButton()->click();
        } else {
            back(*shown);
            // Typing came before, so back does not leave at once, and the question has to be
            // answered first.
            answer(*shown, Answer::Leave);
        }
        settle();
        EXPECT_EQ(navigator.topScreen(), reading);
        EXPECT_FALSE(fs::exists(johnThreeFile()));
    }
}

// Back after typing never drops the text unasked: the reader saves it,
// leaves without it, or stays with it.
TEST_F(EditNoteTest, backAfterTypingAsksWhetherToSaveTheNewNote) {
    // What one answer must lead to: whether the editor is still on top afterwards, and which notes
    // a second run would read from the files.
    struct Case {
        Answer given;
        bool editorStays;
        std::vector<std::string> stored;
    };
    const Case cases[] = {
        {Answer::Save, false, {"16: " + kTypedNote}},
        {Answer::Leave, false, {}},
        {Answer::Stay, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.given));
        // Clears what the pass before stored. Without it the note saved in the first case would
        // still be there in the next two, which expect none.
        fs::remove_all(annotations());
        EditNoteViewController* shown = newNoteEditor({"16"});
        ASSERT_NE(shown, nullptr);
        type(*shown, kTypedNote);
        back(*shown);
        EXPECT_EQ(navigator.topScreen(), shown) << "nothing goes before the reader answers";
        ASSERT_NE(shown->leaveQuestion(), nullptr);
        EXPECT_TRUE(shown->leaveQuestion()->isVisible());
        // The answer drawn bold is "Yes", the one Return gives.
        const auto& offered = shown->leaveQuestion()->actions();
        ASSERT_EQ(offered.size(), 3U);
        EXPECT_TRUE(offered[0]->button()->font().bold());
        EXPECT_FALSE(offered[2]->button()->font().bold());
        answer(*shown, c.given);
        // Compares two truths: the editor is on top exactly when the case says it stays.
        EXPECT_EQ(navigator.topScreen() == shown, c.editorStays);
        EXPECT_EQ(storedNotes(), c.stored);
        if (c.editorStays) {
            EXPECT_EQ(shown->noteView()->toPlainText().toStdString(), kTypedNote);
            // After "stay" the reader can go on typing without having to click into the text
            // first.
            EXPECT_TRUE(shown->noteView()->hasFocus());
        }
    }
}

// Texts of nothing but blanks.
struct BlankText {
    // Becomes part of a test's name further down, where the test library takes letters, digits and
    // underscores but no spaces or other signs.
    const char* name;
    QString text;
};
// Unicode does not class the zero-width characters and the byte order mark in the last entry as
// white space, so an ordinary trim would keep them and take the text for a note. The no-break
// space and U+3000 do count as spaces.
const BlankText kBlankTexts[] = {
    {"Nothing", QString()},
    {"Spaces", QStringLiteral("   ")},
    {"LineBreaksTabAndNoBreakSpace", QStringLiteral(" \n\t \u00A0\n ")},
    {"ZeroWidthSpacesJoinersAndByteOrderMarks", QStringLiteral("\u200B\u200C\u200D\n\u2060\uFEFF\u3000")},
};

// A note of only blanks is no note: saved, nothing is stored and the page
// shows no note's mark.
TEST_F(EditNoteTest, newNoteOfOnlyBlanksIsNotMade) {
    for (const BlankText& blanks : kBlankTexts) {
        SCOPED_TRACE(blanks.name);
        EditNoteViewController* shown = newNoteEditor({"16"});
        ASSERT_NE(shown, nullptr);
        // Set as a whole and not typed, because type() handles one-byte characters and several of
        // these texts go beyond them.
        shown->noteView()->setPlainText(blanks.text);
        shown->saveButton()->click();
        settle();
        EXPECT_EQ(navigator.topScreen(), reading) << "the editor leaves";
        EXPECT_EQ(storedNotes(), std::vector<std::string>{});
        EXPECT_EQ(pane1().html().find("href=\"N-"), std::string::npos) << "a note's mark on the page";
    }
}

// A new note that cannot be stored leaves no trace in its chapter: the
// editor keeps the text and says why, and once the reader leaves without it,
// a later save of the chapter (a bookmark) does not store it either.
TEST_F(EditNoteTest, newNoteThatCannotBeStoredStaysInTheEditorOnly) {
    EditNoteViewController* shown = newNoteEditor({"16"});
    ASSERT_NE(shown, nullptr);
    type(*shown, "typed with care");
    {
        // The folder refuses writes while this object lives. The failed save and the leaving both
        // happen inside the block; the bookmark comes after it, when writing works again.
        const test::ReadOnlyFolder readOnly(annotations());
        // Checked first, because an account with full rights may write in spite of the folder's
        // permissions, and the test would then prove nothing.
        ASSERT_TRUE(readOnly.refusesWrites());
        shown->saveButton()->click();
        settle();
        EXPECT_EQ(navigator.topScreen(), shown) << "the editor stays with the text";
        EXPECT_EQ(shown->noteView()->toPlainText(), QStringLiteral("typed with care"));
        EXPECT_TRUE(shown->saveFailedLabel()->isVisibleTo(shown));
        EXPECT_FALSE(shown->saveFailedLabel()->text().isEmpty());
        ALSChapter* chapter = context.scripture().currentBookCollection()->currentChapter();
        ASSERT_NE(chapter, nullptr);
        // Looks at the chapter in memory, not the file. A note left behind here would be written
        // along with the next change to the chapter.
        EXPECT_FALSE(chapter->getAnnotations().hasNote("16")) << "the chapter holds the note";
        back(*shown);
        answer(*shown, Answer::Leave);
    }
    EXPECT_EQ(navigator.topScreen(), reading);
    tap("17");
    // Saving this bookmark writes the whole chapter to its file, which would bring out a note that
    // had stayed in memory unnoticed.
    page().selection().toggleBookmark();
    settle();
    const std::string stored = readFile(johnThreeFile());
    EXPECT_NE(stored.find("type=\"bookmark\""), std::string::npos) << stored;
    EXPECT_EQ(stored.find("typed with care"), std::string::npos) << stored;
}

// --- The note whose link the page kept ---

TEST_F(EditNoteTest, noteOpenedFromItsLinkOnThePageShowsItsTextWithoutTheKeyboard) {
    writeNoteFile();
    openAt("JHN", 3);
    // Makes sure the page carries the link before it is tapped, since the fake view may be told to
    // tap any address.
    ASSERT_NE(pane1().html().find("href=\"N-0\""), std::string::npos);
    pane1().tapLink("N-0");
    settle();
    ASSERT_NE(page().links().savedNoteAnnotation(), nullptr);
    // Starts the way to the editor, which opens after a delay; the clock is moved on by 100
    // milliseconds below to let it come up.
    page().links().editNoteSelected();
    fakes.loop.advance(std::chrono::milliseconds(100));
    settle();
    EditNoteViewController* shown = editor();
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->isNewNote());
    EXPECT_EQ(shown->noteView()->toPlainText().toStdString(), "For God so loved");
    // A saved note is opened for reading first, unlike a new one, which takes the focus at once.
    EXPECT_FALSE(shown->noteView()->hasFocus());
    EXPECT_EQ(shown->referenceLabel()->text(), QStringLiteral("John 3:16"));

    // Nothing typed: back leaves at once.
    back(*shown);
    EXPECT_EQ(navigator.topScreen(), reading);
    EXPECT_EQ(shown->leaveQuestion(), nullptr);
}

TEST_F(EditNoteTest, editFromTheNotePopupClosesItAndOpensTheEditorATenthOfASecondLater) {
    // Adds the reading screen's own scenes to the registry, which this test needs for the note
    // popup that the tapped link brings up.
    reading::registerReadingScenes(registry, context, webViews);
    writeNoteFile();
    openAt("JHN", 3);
    pane1().tapLink("N-0");
    page().links().recordTapPoint(QPoint(100, 100), *page().webView());
    settle();
    screens::Screen* popup = navigator.topScreen();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup, reading);
    ASSERT_TRUE(navigator.performSegue(Constants::editNoteFromAnnotationViewSegue, *popup));
    settle();
    EXPECT_EQ(navigator.presentationCount(), screens::testing::ProgramWindow::kMainScreenAlone) << "the popup has gone";
    // At this point the popup has closed but no time has passed on the fake clock, so the editor
    // must not be there yet. The 100 milliseconds below bring it.
    EXPECT_EQ(editor(), nullptr);
    fakes.loop.advance(std::chrono::milliseconds(100));
    settle();
    EditNoteViewController* shown = editor();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->noteView()->toPlainText().toStdString(), "For God so loved");
}

TEST_F(EditNoteTest, changedNoteFromThePageIsStoredAndTheChapterReloaded) {
    EditNoteViewController* shown = savedNoteEditor();
    ASSERT_NE(shown, nullptr);
    // The old text is removed first, because type() would otherwise add to it and the comparison
    // below would fail.
    shown->noteView()->clear();
    type(*shown, kTypedNote);
    shown->saveButton()->click();
    settle();
    EXPECT_EQ(navigator.topScreen(), reading);
    EXPECT_EQ(storedNotes(), std::vector<std::string>{"16: " + kTypedNote});
    EXPECT_EQ(reading->place().chapterNumber(), 3);
    EXPECT_EQ(shownBook(), "JHN");
    // The page shown now leads to the note as it is now.
    pane1().tapLink("N-0");
    settle();
    ASSERT_NE(page().links().savedNoteAnnotation(), nullptr);
    // The link has the same address as before the change, so this shows that it now finds the new
    // text and not a note object from before the save.
    EXPECT_EQ(page().links().savedNoteAnnotation()->getText(), kTypedNote);
}

// A saved note emptied, or left with only blanks, goes: from its file and
// from the page.
class SavedNoteBlankTest : public EditNoteTest, public ::testing::WithParamInterface<BlankText> {};

TEST_P(SavedNoteBlankTest, savedNoteLeftWithOnlyBlanksIsRemoved) {
    EditNoteViewController* shown = savedNoteEditor();
    ASSERT_NE(shown, nullptr);
    shown->noteView()->setPlainText(GetParam().text);
    shown->saveButton()->click();
    settle();
    EXPECT_EQ(navigator.topScreen(), reading);
    // The file held this one note, so removing the note removes the file. An empty annotations
    // file left behind would fail here.
    EXPECT_FALSE(fs::exists(johnThreeFile())) << "the chapter's last annotation went";
    EXPECT_EQ(pane1().html().find("href=\"N-"), std::string::npos) << "a note's mark on the page";
}

// Makes one test for each entry of kBlankTexts and names it after the entry, so a failure shows
// which kind of blank was let through.
INSTANTIATE_TEST_SUITE_P(Blanks, SavedNoteBlankTest, ::testing::ValuesIn(kBlankTexts),
                         [](const ::testing::TestParamInfo<BlankText>& blanks) { return blanks.param.name; });

// The page shown again for a new note (the same page reloaded) and for a
// changed one (the chapter built again) opens where the reader was, not at
// the chapter's top.
TEST_F(EditNoteTest, thePageShownAgainForANoteKeepsTheReadersPlace) {
    // The exact script expected when the page is put back to offset 900. It is compared as a whole
    // string, so a change in how the program writes the script has to be made here too.
    const std::string backThere = "window.scrollTo(window.pageXOffset, Math.max(0, 900)); window.pageYOffset";
    const auto scrolledBack = [&backThere](const platform::FakeWebView& view) {
        // Counts and does not just search, so that putting the page back twice is noticed as well.
        return std::ranges::count(view.scripts(), backThere);
    };
    openAt("JHN", 3);
    platform::PaneScrollEvent scrolled;
    scrolled.kind = platform::PaneScrollEvent::Kind::DidScroll;
    scrolled.offsetY = 900;
    scrolled.contentHeight = 3000;
    // The fake page does not scroll by itself, so the event is reported for it: 900 down in
    // content 3000 high. This is the place the program has to remember.
    webViews.reportScroll(pane1(), scrolled);
    tap("16");
    reading->selection().actionNotePressed();
    settle();
    ASSERT_NE(editor(), nullptr);
    type(*editor(), "new");
    editor()->saveButton()->click();
    settle();
    ASSERT_EQ(navigator.topScreen(), reading);
    EXPECT_EQ(scrolledBack(pane1()), 1) << "the new note's page";

    // Kept to tell whether the page was replaced; it is compared by address and not used
    // otherwise.
    reading::ScripturePageViewController* before = &page();
    pane1().tapLink("N-0");
    settle();
    reading->pageRequests().showSavedNoteEditor();
    settle();
    ASSERT_NE(editor(), nullptr);
    // Where in the old text this lands does not matter here: any change makes the save go through
    // the path that builds the chapter again.
    type(*editor(), " and changed");
    editor()->saveButton()->click();
    settle();
    ASSERT_EQ(navigator.topScreen(), reading);
    ASSERT_NE(&page(), before) << "the chapter is built again";
    // pane1() now means the view of the new page, which has scripts of its own. One match there is
    // the new page's return to 900, not the one counted earlier.
    EXPECT_EQ(scrolledBack(pane1()), 1) << "the changed note's page";
}

// --- The annotation list's note ---

class EditNoteFromListTest : public EditNoteTest {
protected:
    // The note list, its first note's edit link tapped.
    EditNoteViewController* editFromList() {
        // Writes the original note again at each call, so a test may come here more than once and
        // start from the same text and date.
        writeNoteFile();
        openAt("JHN", 3);
        std::unique_ptr<screens::Screen> made = navigator.instantiate(Constants::annotationListViewId);
        list = dynamic_cast<AnnotationListViewController*>(made.get());
        EXPECT_NE(list, nullptr);
        if (list == nullptr) {
            return nullptr;
        }
        list->setAnnotationType("note");
        navigator.push(std::move(made), *reading);
        settle();
        // "E-0" is the edit link of the note at position 0, and the file holds just one note.
        dynamic_cast<platform::FakeWebView&>(list->webView()).tapLink("E-0");
        settle();
        return editor();
    }

    // Belongs to the navigator once pushed. editFromList() sets it anew, so it refers to the list
    // opened last.
    AnnotationListViewController* list = nullptr;
};

TEST_F(EditNoteFromListTest, saveStoresTheTextDatedToTheNearestSecondAndTheListShowsIt) {
    struct Case {
        int millisecond;
        std::string storedDate;
    };
    // The two cases lie on either side of the half second: 499 milliseconds round down to
    // 12:00:00, and 500 round up to 12:00:01. Cutting off the milliseconds would pass the first
    // and fail the second.
    for (const Case& c : {Case{499, "2024-02-01 12:00:00"}, Case{500, "2024-02-01 12:00:01"}}) {
        SCOPED_TRACE(c.millisecond);
        EditNoteViewController* shown = editFromList();
        ASSERT_NE(shown, nullptr);
        EXPECT_FALSE(shown->isNewNote());
        EXPECT_EQ(shown->noteView()->toPlainText().toStdString(), "For God so loved");
        // Taken while the editor is open, so a higher count later comes from the save and not from
        // the list's first load.
        const int listLoads = dynamic_cast<platform::FakeWebView&>(list->webView()).loadCount();
        shown->noteView()->setPlainText(QString::fromStdString(kTypedNote));
        {
            // 2024-02-01 12:00:00 UTC and the case's milliseconds.
            const device::Override clockAt(
                device::Override::Values{.now = device::Clock::time_point(std::chrono::seconds(1'706'788'800) +
                                                                          std::chrono::milliseconds(c.millisecond)),
                                         .timeZoneId = "UTC"});
            // The clock is fixed just around this click, so the date has to be taken while the
            // click is handled; settle() already runs on the usual clock.
            shown->saveButton()->click();
        }
        settle();
        EXPECT_EQ(navigator.topScreen(), list);
        EXPECT_GT(dynamic_cast<platform::FakeWebView&>(list->webView()).loadCount(), listLoads);
        const std::string stored = readFile(johnThreeFile());
        EXPECT_NE(stored.find("date=\"" + c.storedDate + "\""), std::string::npos) << stored;
        EXPECT_EQ(storedNotes(), std::vector<std::string>{"16: " + kTypedNote});
    }
}

TEST_F(EditNoteFromListTest, aChapterShownEarlierLeadsToTheChangedNoteWhenShownAgain) {
    EditNoteViewController* shown = editFromList();
    ASSERT_NE(shown, nullptr);
    // Taken off from the top down, the editor before the list beneath it, which brings the reading
    // screen back.
    navigator.pop(*shown);
    navigator.pop(*list);
    settle();
    // Moves on to John 4, so that John 3 is a chapter shown earlier, whose page must not keep the
    // old note after the change.
    reading->place().goToReference(ALSReference("JHN", 4, "1"), false);
    settle();

    list = nullptr;
    std::unique_ptr<screens::Screen> made = navigator.instantiate(Constants::annotationListViewId);
    list = dynamic_cast<AnnotationListViewController*>(made.get());
    ASSERT_NE(list, nullptr);
    list->setAnnotationType("note");
    navigator.push(std::move(made), *reading);
    settle();
    dynamic_cast<platform::FakeWebView&>(list->webView()).tapLink("E-0");
    settle();
    shown = editor();
    ASSERT_NE(shown, nullptr);
    // The note on John 3:16 is changed while the reading screen stands at John 4, so the chapter
    // on show is not the one that changes.
    shown->noteView()->setPlainText(QStringLiteral("changed from the list"));
    shown->saveButton()->click();
    navigator.pop(*list);
    settle();

    reading->place().goToReference(ALSReference("JHN", 3, "1"), false);
    settle();
    pane1().tapLink("N-0");
    settle();
    ASSERT_NE(page().links().savedNoteAnnotation(), nullptr);
    // Going back to John 3 must lead to the text saved from the list. A page or note kept from the
    // first visit would still give "For God so loved".
    EXPECT_EQ(page().links().savedNoteAnnotation()->getText(), "changed from the list");
}

TEST_F(EditNoteFromListTest, trashDeletesTheNoteAndBackWithoutSavingKeepsItAsItWas) {
    EditNoteViewController* shown = editFromList();
    ASSERT_NE(shown, nullptr);
    // Setting the text from code counts as a change too, which is why back asks its question next.
    shown->noteView()->setPlainText(QStringLiteral("changed, then left"));
    back(*shown);
    answer(*shown, Answer::Leave);
    EXPECT_EQ(navigator.topScreen(), list);
    // The whole file is compared, date included, so even a rewrite with a new date and the old
    // text would fail.
    EXPECT_EQ(readFile(johnThreeFile()), kNoteFile) << "back changes nothing";

    // The list is on top again after the first half, and its link opens the editor a second time
    // on the unchanged note.
    dynamic_cast<platform::FakeWebView&>(list->webView()).tapLink("E-0");
    settle();
    shown = editor();
    ASSERT_NE(shown, nullptr);
    shown->trashButton()->click();
    settle();
    EXPECT_EQ(navigator.topScreen(), list);
    EXPECT_FALSE(fs::exists(johnThreeFile())) << "the chapter's last annotation went";
}

TEST_F(EditNoteFromListTest, aNoteLeftWithOnlyBlanksLeavesTheList) {
    EditNoteViewController* shown = editFromList();
    ASSERT_NE(shown, nullptr);
    // The list stays beneath the editor and keeps its view, so this reference still leads to the
    // page after the editor has gone.
    auto& listPage = dynamic_cast<platform::FakeWebView&>(list->webView());
    ASSERT_NE(listPage.html().find("For God so loved"), std::string::npos);
    shown->noteView()->setPlainText(QStringLiteral("  \n "));
    back(*shown);
    // Saving through the question must follow the same rule for blanks as the save button does:
    // the note is removed, not stored with two spaces and a line break.
    answer(*shown, Answer::Save);
    EXPECT_EQ(navigator.topScreen(), list);
    EXPECT_FALSE(fs::exists(johnThreeFile()));
    EXPECT_EQ(listPage.html().find("For God so loved"), std::string::npos) << "the list still shows the note";
}

TEST_F(EditNoteFromListTest, backAfterTypingAndSavingStoresTheChange) {
    EditNoteViewController* shown = editFromList();
    ASSERT_NE(shown, nullptr);
    // With all the old text selected, the first key typed replaces it, so the stored note is the
    // typed text alone.
    shown->noteView()->selectAll();
    type(*shown, kTypedNote);
    back(*shown);
    answer(*shown, Answer::Save);
    EXPECT_EQ(navigator.topScreen(), list);
    EXPECT_EQ(storedNotes(), std::vector<std::string>{"16: " + kTypedNote});
}

TEST_F(EditNoteFromListTest, aNoteGoneFromItsChapterIsNotSavedAndTheTypedTextStays) {
    EditNoteViewController* shown = editFromList();
    ASSERT_NE(shown, nullptr);
    // Changed elsewhere meanwhile: the chapter's note has another date now.
    std::string changed = kNoteFile;
    // Exchanges eight characters for eight, turning the date into 10:00:00 while verse and text
    // stay the same. The editor still holds the note dated 09:00:00, which the file no longer has.
    changed.replace(changed.find("09:00:00"), 8, "10:00:00");
    std::ofstream(johnThreeFile(), std::ios::binary) << changed;
    shown->noteView()->setPlainText(QStringLiteral("typed with care"));
    shown->saveButton()->click();
    settle();
    EXPECT_EQ(navigator.topScreen(), shown) << "the editor stays with the text";
    EXPECT_EQ(shown->noteView()->toPlainText(), QStringLiteral("typed with care"));
    EXPECT_TRUE(shown->saveFailedLabel()->isVisibleTo(shown));
    // The refused save must not touch the file: neither the typed text nor the old date may have
    // been written over the change from elsewhere.
    EXPECT_EQ(readFile(johnThreeFile()), changed);
    // The text that could not be saved is still unsaved: back asks.
    back(*shown);
    EXPECT_EQ(navigator.topScreen(), shown);
    // Staying once more must still keep the typed text, which at this point exists nowhere but in
    // the editor.
    answer(*shown, Answer::Stay);
    EXPECT_EQ(shown->noteView()->toPlainText(), QStringLiteral("typed with care"));
}

} // namespace
} // namespace vellumry::annotations

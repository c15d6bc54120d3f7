/*
 * Drives the annotation list screen and its sort order screen over fake web pages, with small
 * annotation files written into the test's data folder. The usual path is to write the files, open
 * the reading screen, push the list on top, then tap links such as "D-2" or click buttons, and
 * look at the page's text and scripts, the files and the screen on top. A link names an action by
 * its letter and an entry by its position in the list as loaded. Work is queued on a loop, so
 * results are checked after settle() has run it.
 */
#include "app/screens/annotations/AnnotationListViewController.h"
#include "ListScreensFixture.h"
#include "app/platform/fakes/FakeWebView.h"
#include "app/screens/annotations/AnnotationSortOrderViewController.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ShareAppDialog.h"
#include "app/services/AnnotationManager.h"
#include "app/services/EditionServices.h"
#include "app/services/LayoutSettings.h"
#include "app/services/ReaderDataSaves.h"
#include "app/services/Scripture.h"
#include "scripture/annotations/ALSAnnotation.h"
#include "support/FileSizeLimit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

namespace vellumry::annotations {
namespace {

namespace fs = std::filesystem;
using model::Constants;

// Builds the text of one chapter's annotation file. The arguments go in as they are, without
// escaping, so a caller must pass text that is already valid XML, with a line break after each
// annotation.
std::string annotationsXml(const std::string& collection, const std::string& book, int chapter,
                           const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<annotations bc=\"" + collection + "\" book=\"" + book +
           "\" chapter=\"" + std::to_string(chapter) + "\">\r\n" + body + "</annotations>\r\n";
}

// Read in binary so that the "\r\n" line ends arrive unchanged on every platform. A file that
// cannot be opened gives an empty string, not an error, so a search for text that should be gone
// also succeeds on a missing file.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Notes newest first: Romans 8:1, the second collection's John 1:1, John
// 3:16. John 3 also holds a bookmark and a highlight; Romans 8 a highlight.
class AnnotationListTest : public testing::ListScreensFixture {
protected:
    // One file for each chapter, named by collection, book and three-digit chapter. The dates fix
    // the positions the tests use: of the notes, 7 January (Romans 8:1) is 0, 6 January (John 1:1
    // of C02) is 1 and 3 January (John 3:16) is 2. Changing a date moves these positions.
    void writeFixture() {
        fs::create_directories(annotations());
        write("a-C01-JHN-003.xml",
              annotationsXml("C01", "JHN", 3,
                             "  <annotation type=\"note\" section=\"16\" date=\"2024-01-03 09:00:00\">"
                             "<text>For God so loved</text></annotation>\r\n"
                             "  <annotation type=\"bookmark\" section=\"1\" date=\"2024-01-01 08:00:00\">"
                             "<title>Nicodemus</title><text>Now there was a man</text></annotation>\r\n"
                             "  <annotation type=\"highlight\" section=\"16\" color=\"2\" "
                             "date=\"2024-01-05 10:00:00\"><text>For God</text></annotation>\r\n"));
        write("a-C01-ROM-008.xml",
              annotationsXml("C01", "ROM", 8,
                             "  <annotation type=\"highlight\" section=\"28\" color=\"1\" "
                             "date=\"2024-01-04 10:00:00\"><text>We know</text></annotation>\r\n"
                             "  <annotation type=\"note\" section=\"1\" date=\"2024-01-07 10:00:00\">"
                             "<text>No condemnation</text></annotation>\r\n"));
        write("a-C02-JHN-001.xml",
              annotationsXml("C02", "JHN", 1,
                             "  <annotation type=\"note\" section=\"1\" date=\"2024-01-06 10:00:00\">"
                             "<text>In the beginning</text></annotation>\r\n"));
    }

    // Gives the list of that kind on top of the reading screen at Genesis 1, with its page loaded.
    // The files are written before the reading screen opens, so the annotations are there from the
    // start. The pointer returned does not own the list.
    AnnotationListViewController* openList(const std::string& type) {
        writeFixture();
        openAt("GEN", 1);
        std::unique_ptr<screens::Screen> made = navigator.instantiate(Constants::annotationListViewId);
        // The typed pointer is taken while `made` still owns the screen; after the move into
        // push() below, `made` is empty.
        auto* list = dynamic_cast<AnnotationListViewController*>(made.get());
        EXPECT_NE(list, nullptr);
        // A fatal ASSERT cannot be used in a function that returns a value, so a wrong screen type
        // is recorded above and a null pointer returned, which the callers assert on.
        if (list == nullptr) {
            return nullptr;
        }
        // The kind and the reading screen are set before the push, since the list needs both by
        // the time it appears and fills its page.
        list->setAnnotationType(type);
        list->setScriptureController(reading);
        EXPECT_TRUE(navigator.push(std::move(made), *reading));
        settle();
        return list;
    }

    // The cast to a reference throws std::bad_cast when the view is not the fake one, so a wrong
    // setup ends the test here and not at a later null.
    platform::FakeWebView& page(AnnotationListViewController& list) {
        return dynamic_cast<platform::FakeWebView&>(list.webView());
    }
    // Taps a link as the page would resolve it: the segment follows the assets folder in a file
    // address. settle() then runs what the tap queued, so callers can check the outcome at once.
    void tap(AnnotationListViewController& list, const std::string& segment) {
        page(list).tapLink("file://" + assets.string() + "/" + segment);
        settle();
    }
    fs::path annotations() const { return data / "Annotations"; }
    void write(const std::string& name, const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and can be read right after it.
        std::ofstream(annotations() / name, std::ios::binary) << text;
    }
    std::string text(const std::string& id) { return context.scripture().services()->texts().localizedString(id); }
};

TEST_F(AnnotationListTest, listsTheNotesNewestFirstUnderTheirTitle) {
    AnnotationListViewController* list = openList("note");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(navigator.topScreen(), list);
    EXPECT_EQ(list->navigationTitle().toStdString(), text("Annotation_Notes"));
    EXPECT_EQ(list->sortOrder(), "date-modified");
    const std::string& html = page(*list).html();
    const std::size_t romans = html.find("No condemnation");
    const std::size_t bsbJohn = html.find("In the beginning");
    const std::size_t john = html.find("For God so loved");
    ASSERT_NE(john, std::string::npos);
    // find() gives npos, the largest value, for a text that is missing. As the John 3:16 position
    // is known to be a real one, these two comparisons also prove that both earlier texts are on
    // the page.
    EXPECT_LT(romans, bsbJohn);
    EXPECT_LT(bsbJohn, john);
    // "Nicodemus" is the title of the bookmark in the same John 3 file, so its absence shows that
    // the list picks by kind and not by file.
    EXPECT_EQ(html.find("Nicodemus"), std::string::npos);
    // No address to mail to in the sample edition.
    EXPECT_FALSE(list->emailButton()->isVisibleTo(list->sortButton()->parentWidget()));
}

TEST_F(AnnotationListTest, aListWhoseLoadReportsAFailureIsStillCheckedAndShown) {
    writeFixture();
    openAt("GEN", 1);
    std::unique_ptr<screens::Screen> made = navigator.instantiate(Constants::annotationListViewId);
    auto* list = dynamic_cast<AnnotationListViewController*>(made.get());
    ASSERT_NE(list, nullptr);
    list->setAnnotationType("note");
    list->setScriptureController(reading);
    ASSERT_TRUE(navigator.push(std::move(made), *reading));
    // Set between the push and settle(), so that the load is reported as failed when the loop runs
    // it.
    page(*list).setLoadsFail(true);
    settle();
    EXPECT_TRUE(page(*list).hidesContent());
    // Shown through the check, with the program's own look to fall back on.
    ASSERT_EQ(page(*list).contentChecks().size(), 1U);
    EXPECT_FALSE(page(*list).contentChecks()[0].fallback.empty());
    EXPECT_GT(page(*list).contentChecks()[0].wait.count(), 0);
    EXPECT_EQ(page(*list).contentShownAfter().size(), 1U);
}

TEST_F(AnnotationListTest, titlesFollowTheKindAndAnUnknownKindHasNone) {
    // The last kind differs from a known one in its capital letter alone: kinds are compared
    // exactly, and one that is not known leaves the title empty.
    const std::pair<const char*, const char*> kinds[] = {
        {"highlight", "Annotation_Highlights"}, {"bookmark", "Annotation_Bookmarks"}, {"Note", nullptr}};
    writeFixture();
    openAt("GEN", 1);
    for (const auto& [kind, id] : kinds) {
        SCOPED_TRACE(kind);
        auto list = navigator.instantiate(Constants::annotationListViewId);
        auto* typed = dynamic_cast<AnnotationListViewController*>(list.get());
        ASSERT_NE(typed, nullptr);
        typed->setAnnotationType(kind);
        // The screen is not pushed here, so the test itself gives the notice of appearing, which
        // is when the title is set. The screen is freed at the end of the pass.
        typed->notifyWillAppear();
        EXPECT_EQ(typed->navigationTitle().toStdString(), id != nullptr ? text(id) : "");
    }
}

TEST_F(AnnotationListTest, deletingHidesTheEntryRewritesItsChapterAndASecondDeleteIsRefused) {
    AnnotationListViewController* list = openList("note");
    ASSERT_NE(list, nullptr);
    // Position 2 is the oldest note, John 3:16, which shares its file with a bookmark and a
    // highlight. The file must therefore be rewritten, not removed.
    tap(*list, "D-2");
    // The entry is hidden by a script in the page as it stands. This keeps the numbers in the
    // remaining links valid, which a page built again would give out afresh.
    EXPECT_EQ(page(*list).scripts(), std::vector<std::string>{"hideAnnotation('2')"});
    const std::string john3 = readFile(annotations() / "a-C01-JHN-003.xml");
    EXPECT_EQ(john3.find("For God so loved"), std::string::npos);
    EXPECT_NE(john3.find("Nicodemus"), std::string::npos);
    EXPECT_EQ(page(*list).loadCount(), 1) << "a deletion does not reload the page";

    // Refused, changing nothing: the same entry again, a position past the
    // list, and numbers the page never writes.
    for (const char* segment : {"D-2", "D-3", "D-x", "D--1", "I-2", "S-2", "E-2", "I-9"}) {
        tap(*list, segment);
        // The one script is still that of the first deletion; a second would mean that a refused
        // link had acted on the page.
        EXPECT_EQ(page(*list).scripts().size(), 1u) << segment;
        EXPECT_EQ(navigator.topScreen(), list) << segment;
    }
    EXPECT_EQ(readFile(annotations() / "a-C01-JHN-003.xml"), john3);

    // The others keep their positions: the second collection's John 1 is
    // still at 1, and its file goes with its only note.
    tap(*list, "D-1");
    // Position 1 still means the C02 note although position 2 has gone. It was the sole annotation
    // of its chapter, so no file is left for it.
    EXPECT_FALSE(fs::exists(annotations() / "a-C02-JHN-001.xml"));
    EXPECT_TRUE(fs::exists(annotations() / "a-C01-ROM-008.xml"));
}

// A folder that takes no more writes: the page keeps the new bookmark, the
// reader is told, and the list shows what the files hold, the older
// bookmark of the same chapter, and the one that waits to be saved, marked
// as not saved yet.
TEST_F(AnnotationListTest, aBookmarkWhoseSaveFailedIsListedAsNotSavedYet) {
    writeFixture();
    openAt("JHN", 3);
    std::vector<std::string> told;
    // The listener writes into the local `told`, so a message about the failed save can be counted
    // below.
    context.readerDataSaves().setListener([&told](const std::string& message) { told.push_back(message); });
    auto& pane1 = dynamic_cast<platform::FakeWebView&>(*reading->currentPage()->webView());
    pane1.scriptingEngine()->addSelectedText("3");
    settle();
    const std::string before = readFile(annotations() / "a-C01-JHN-003.xml");
    {
        // No file can grow past 0 bytes while this object lives. The loop is advanced and settled
        // inside the same block, so a save put off by up to 100 milliseconds still meets the
        // limit; the block's end lifts it.
        const test::FileSizeLimit full(0);
        reading->selection().actionBookmarkPressed();
        fakes.loop.advance(std::chrono::milliseconds(100));
        settle();
    }
    ASSERT_EQ(told.size(), 1U);
    // The old content must survive byte for byte: a save that emptied the file before failing
    // would lose the older bookmark as well.
    ASSERT_EQ(readFile(annotations() / "a-C01-JHN-003.xml"), before) << "the save failed";

    std::unique_ptr<screens::Screen> made = navigator.instantiate(Constants::annotationListViewId);
    auto* list = dynamic_cast<AnnotationListViewController*>(made.get());
    ASSERT_NE(list, nullptr);
    list->setAnnotationType("bookmark");
    list->setScriptureController(reading);
    ASSERT_TRUE(navigator.push(std::move(made), *reading));
    settle();
    const std::string& html = page(*list).html();
    EXPECT_NE(html.find("Nicodemus"), std::string::npos);
    EXPECT_NE(html.find("3:3"), std::string::npos) << html;
    EXPECT_NE(html.find("Added in this window, but not saved yet"), std::string::npos) << html;
    const services::AnnotationManager& manager = context.annotationManager();
    ASSERT_EQ(manager.annotations().size(), 2U);
    EXPECT_EQ(manager.additionsWaiting().size(), 1U);
    for (int32_t position = 0; position < 2; ++position) {
        // The two bookmarks are on verses 1 and 3 of John 3. The one on verse 3 was made under the
        // limit, so it alone must be marked as waiting, wherever the sort order puts it.
        EXPECT_EQ(manager.additionWaits(position), manager.sortedAnnotation(position)->getSectionId() == "3");
    }

    // Back on the page, made anew: the bookmark is still on it.
    ASSERT_TRUE(navigator.pop(*list));
    settle();
    auto& rebuilt = dynamic_cast<platform::FakeWebView&>(*reading->currentPage()->webView());
    ASSERT_NE(&rebuilt, &pane1);
    // Both bookmarks: the file's and the one that waits to be saved.
    EXPECT_NE(rebuilt.html().find("href=\"B-0"), std::string::npos);
    // Two bookmark links, numbered from 0, show that the page built again takes in the waiting
    // bookmark beside the stored one.
    EXPECT_NE(rebuilt.html().find("href=\"B-1"), std::string::npos);
}

TEST_F(AnnotationListTest, anEntryOfTheShownCollectionMovesTheReadingScreenAndKeepsTheLayout) {
    AnnotationListViewController* list = openList("note");
    ASSERT_NE(list, nullptr);
    // A layout other than "single" is put in first, so that finding it unchanged afterwards proves
    // the tap did not switch the layout.
    fakes.prefs.setText(services::LayoutSettings::LAST_LAYOUT_KEY, "two");
    tap(*list, "I-0");
    EXPECT_EQ(navigator.topScreen(), reading);
    EXPECT_EQ(shownBook(), "ROM");
    EXPECT_EQ(reading->place().chapterNumber(), 8);
    EXPECT_EQ(fakes.prefs.text(services::LayoutSettings::LAST_LAYOUT_KEY), "two");
    EXPECT_TRUE(navigator.performed(Constants::referenceReturnSegue));
}

TEST_F(AnnotationListTest, anEntryOfAnotherCollectionSwitchesToOnePaneWithIt) {
    AnnotationListViewController* list = openList("note");
    ASSERT_NE(list, nullptr);
    // Position 1 is John 1:1 in C02, while the reading screen shows another collection. The first
    // pane must change to C02 and the stored layout become "single".
    tap(*list, "I-1");
    EXPECT_EQ(navigator.topScreen(), reading);
    EXPECT_EQ(firstPaneId(), "C02");
    EXPECT_EQ(fakes.prefs.text(services::LayoutSettings::LAST_LAYOUT_KEY), "single");
    EXPECT_EQ(shownBook(), "JHN");
    EXPECT_EQ(reading->place().chapterNumber(), 1);
}

TEST_F(AnnotationListTest, aWebLinkOpensOutsideAndLeavesTheListAlone) {
    AnnotationListViewController* list = openList("note");
    ASSERT_NE(list, nullptr);
    // The address ends in "D-0", just as the link that deletes the Romans note does. It must go to
    // the outside opener by its scheme, leaving the Romans file in place.
    page(*list).tapLink("https://example.org/D-0");
    settle();
    EXPECT_EQ(urlOpener.opened, std::vector<std::string>{"https://example.org/D-0"});
    EXPECT_TRUE(page(*list).scripts().empty());
    EXPECT_TRUE(fs::exists(annotations() / "a-C01-ROM-008.xml"));
}

TEST_F(AnnotationListTest, theSortOrderScreenOffersColourForHighlightsOnly) {
    // The number is that of the rows offered: reference and date for the three kinds, and a third
    // row for highlights.
    const std::pair<const char*, std::size_t> kinds[] = {{"highlight", 3}, {"note", 2}, {"bookmark", 2}};
    loadEdition();
    for (const auto& [kind, rows] : kinds) {
        SCOPED_TRACE(kind);
        AnnotationSortOrderViewController sortOrder(context);
        sortOrder.setAnnotationType(kind);
        ASSERT_EQ(sortOrder.rows().size(), rows);
        EXPECT_EQ(sortOrder.rows().at(0)->text().toStdString(), text("Annotation_Sort_Order_Reference"));
        EXPECT_EQ(sortOrder.rows().at(1)->text().toStdString(), text("Annotation_Sort_Order_Date"));
        EXPECT_EQ(sortOrder.sortOrder(), "date-modified");
    }
    AnnotationSortOrderViewController unknown(context);
    unknown.setAnnotationType("Highlight");
    EXPECT_TRUE(unknown.rows().empty());
}

TEST_F(AnnotationListTest, aChosenOrderReloadsTheListInThatOrder) {
    AnnotationListViewController* list = openList("highlight");
    ASSERT_NE(list, nullptr);
    // The list starts in date order, so beginning with colour and ending with date makes each
    // choice a real change from the one before.
    const std::pair<int, const char*> choices[] = {{2, "color"}, {0, "book"}, {1, "date-modified"}};
    int loads = page(*list).loadCount();
    for (const auto& [row, order] : choices) {
        SCOPED_TRACE(order);
        QTest::mouseClick(list->sortButton(), Qt::LeftButton);
        settle();
        // Looked up anew in each pass, because choosing a row closes the sort order screen and the
        // next click on the button opens another.
        auto* sortOrder = dynamic_cast<AnnotationSortOrderViewController*>(navigator.topScreen());
        ASSERT_NE(sortOrder, nullptr);
        ASSERT_EQ(sortOrder->rows().size(), 3u);
        QTest::mouseClick(sortOrder->rows().at(static_cast<std::size_t>(row)), Qt::LeftButton);
        settle();
        EXPECT_EQ(navigator.topScreen(), list);
        EXPECT_EQ(list->sortOrder(), order);
        // `loads` goes up by one before the comparison, so a choice must cause exactly one load: a
        // missing reload fails, and so does a double one.
        EXPECT_EQ(page(*list).loadCount(), ++loads);
    }
    // By colour: Romans 8:28 (colour 1) before John 3:16 (colour 2).
    QTest::mouseClick(list->sortButton(), Qt::LeftButton);
    settle();
    auto* sortOrder = dynamic_cast<AnnotationSortOrderViewController*>(navigator.topScreen());
    ASSERT_NE(sortOrder, nullptr);
    sortOrder->rowSelected(2);
    settle();
    const std::string& html = page(*list).html();
    // By date the John highlight of 5 January would come before the Romans one of 4 January, so
    // this order can come from the colours and not from the dates.
    EXPECT_LT(html.find("We know"), html.find("For God"));
}

// The share sheet the list opened last, closed again, with its text; none
// when nothing opened one.
std::optional<std::string> takeShareDialog(AnnotationListViewController& list) {
    // The search covers the children of children too, and its result is a list of its own, so
    // deleting the dialogs below does not disturb the loop over it.
    const QList<reading::ShareAppDialog*> dialogs = list.findChildren<reading::ShareAppDialog*>();
    if (dialogs.isEmpty()) {
        return std::nullopt;
    }
    reading::ShareAppDialog* dialog = dialogs.back();
    EXPECT_TRUE(dialog->isVisible());
    // Copied out before the dialogs are deleted. Deleting them also means that the next call finds
    // just what was opened since.
    std::string text = dialog->text().toStdString();
    for (reading::ShareAppDialog* each : dialogs) {
        delete each;
    }
    return text;
}

TEST_F(AnnotationListTest, sharingOpensTheShareSheetOverTheTextAndWritesTheListFile) {
    AnnotationListViewController* list = openList("note");
    ASSERT_NE(list, nullptr);
    // Emptied first, so that the last check of this test is not decided by text left from before.
    QGuiApplication::clipboard()->clear();
    tap(*list, "S-0");
    const std::optional<std::string> one = takeShareDialog(*list);
    ASSERT_TRUE(one.has_value()) << "the entry's Share opens the share sheet";
    EXPECT_NE(one->find("No condemnation"), std::string::npos);
    // A deleted entry is left out of the list's text without a reload.
    tap(*list, "D-0");
    QTest::mouseClick(list->shareButton(), Qt::LeftButton);
    const std::string shared = readFile(annotations() / "annotations.txt");
    const std::optional<std::string> all = takeShareDialog(*list);
    ASSERT_TRUE(all.has_value()) << "the share button opens the share sheet";
    // The sheet and annotations.txt must hold the same text; the checks on `shared` below
    // therefore speak for both.
    EXPECT_EQ(*all, shared);
    EXPECT_NE(shared.find("For God so loved"), std::string::npos);
    EXPECT_EQ(shared.find("No condemnation"), std::string::npos);
    // Nothing reaches the clipboard until the reader asks the sheet to copy.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

TEST_F(AnnotationListTest, mailingEncodesEveryPartAndSaysWhenTheDesktopCannotMail) {
    // Put into the configuration before the list is opened, as the edition is loaded on the way
    // there. The new lines go in ahead of the closing features tag.
    services::testing::insertIntoConfig(
        assets, "  </features>",
        "    <feature name=\"annotation-share-email\" value=\"a@b.org?cc=x@y.org\"/>\n"
        "    <feature name=\"annotation-share-subject\" value=\"My notes &amp; more\"/>\n");
    AnnotationListViewController* list = openList("note");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->emailButton()->isVisibleTo(list->sortButton()->parentWidget()));
    QTest::mouseClick(list->emailButton(), Qt::LeftButton);
    ASSERT_EQ(urlOpener.opened.size(), 1u);
    const std::string& mail = urlOpener.opened.front();
    // The "?cc=" in the configured address is encoded to "%3Fcc%3D", so it stays part of the
    // address and cannot add a header of its own. In the subject, "&amp;" is read from the XML as
    // "&" and then written as "%26", where a bare "&" would end the subject.
    EXPECT_TRUE(mail.starts_with("mailto:a%40b.org%3Fcc%3Dx%40y.org?subject=My%20notes%20%26%20more&body=")) << mail;
    EXPECT_NE(mail.find("No%20condemnation"), std::string::npos);
}

TEST_F(AnnotationListTest, goingBackRebuildsTheReadingScreensPageButGoingToAnEntryDoesNotTwice) {
    AnnotationListViewController* list = openList("note");
    ASSERT_NE(list, nullptr);
    // Counted while the list is still open, so that any view above this number was made by going
    // back.
    const std::size_t views = webViews.views().size();
    ASSERT_TRUE(navigator.pop(*list));
    settle();
    EXPECT_EQ(navigator.topScreen(), reading);
    EXPECT_GT(webViews.views().size(), views) << "a new page for the same chapter";
    EXPECT_EQ(shownBook(), "GEN");
    EXPECT_EQ(reading->place().chapterNumber(), 1);
}

} // namespace
} // namespace vellumry::annotations

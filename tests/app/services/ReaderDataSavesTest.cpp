#include "app/services/ReaderDataSaves.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/services/AnnotationManager.h"
#include "app/services/DownloadManager.h"
#include "app/services/History.h"
#include "app/services/Scripture.h"
#include "common/utils/AtomicFile.h"
#include "common/utils/Device.h"
#include "common/utils/Log.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSSelectedTextItems.h"
#include "support/FileSizeLimit.h"
#include "support/TestData.h"

#include "SampleRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace vellumry::services::testing {
namespace {

namespace fs = std::filesystem;
using Data = ReaderDataSaves::Data;

const Result kSaved;
const Result kFull = Result::failed("/data/History/history.xml", "No space left on device");

TEST(ReaderDataSavesTest, aFailingKindOfDataIsToldOnceUntilItsSavesWorkAgain) {
    struct Step {
        Data data;
        const Result& result;
    };
    const struct {
        const char* name;
        std::vector<Step> steps;
        std::size_t told;
    } cases[] = {
        {"saves that work", {{Data::History, kSaved}, {Data::Annotations, kSaved}}, 0},
        {"failures of one kind in a row", {{Data::History, kFull}, {Data::History, kFull}, {Data::History, kFull}}, 1},
        {"a failure, a save that works, a failure",
         {{Data::History, kFull}, {Data::History, kSaved}, {Data::History, kFull}},
         2},
        {"failures of two kinds", {{Data::History, kFull}, {Data::Settings, kFull}, {Data::History, kFull}}, 2},
        {"another kind's save does not end a failure",
         {{Data::Annotations, kFull}, {Data::History, kSaved}, {Data::Annotations, kFull}},
         1},
    };
    for (const auto& [name, steps, told] : cases) {
        SCOPED_TRACE(name);
        const log::Capture log;
        ReaderDataSaves saves;
        std::vector<std::string> messages;
        saves.setListener([&messages](const std::string& message) { messages.push_back(message); });
        for (const Step& step : steps) {
            saves.record(step.data, step.result);
        }
        EXPECT_EQ(messages.size(), told);
        EXPECT_EQ(saves.failing(steps.back().data), steps.back().result.isFailed());
    }
}

TEST(ReaderDataSavesTest, messageSaysWhatCouldNotBeSavedAndWhy) {
    EXPECT_EQ(ReaderDataSaves::failureMessage(Data::History, kFull),
              "Your reading history could not be saved (No space left on device, writing "
              "/data/History/history.xml). What is not saved stays in this window, marked as not saved, and is "
              "saved with your next change or when you choose to save again.");
    EXPECT_NE(ReaderDataSaves::failureMessage(Data::Annotations, kFull).find("bookmarks, highlights and notes"),
              std::string::npos);
    EXPECT_NE(ReaderDataSaves::failureMessage(Data::Settings, kFull).find("settings"), std::string::npos);
}

TEST(ReaderDataSavesTest, readOnlyDataIsToldOnce_andEveryNoticeEvenBeforeAnyoneListens) {
    const log::Capture log;
    ReaderDataSaves saves;
    saves.setReadOnly("another window writes it");
    // What the start found of the reader's earlier data comes before the
    // window listens too.
    saves.tellReader("earlier notes kept apart");
    std::vector<std::string> messages;
    saves.setListener([&messages](const std::string& message) { messages.push_back(message); });
    saves.record(Data::History, kFull);
    saves.record(Data::Annotations, saves.readOnlyFailure());
    EXPECT_EQ(messages, (std::vector<std::string>{"another window writes it", "earlier notes kept apart"}));
    EXPECT_TRUE(log.contains("earlier notes kept apart"));
    EXPECT_EQ(saves.readOnlyFailure().message, "another window writes it");
}

// Every change that could not be saved waits, in the reader's words, until
// a save of its kind stores all of that kind; each change of what waits is
// heard, and the summary names all of it.
TEST(ReaderDataSavesTest, whatWaitsIsKeptByKindUntilItsKindIsStored) {
    struct Step {
        Data data;
        const Result& result;
        const char* what;
        ReaderDataSaves::Naming naming = ReaderDataSaves::Naming::Adds;
    };
    const auto replaces = ReaderDataSaves::Naming::ReplacesKind;
    const struct {
        const char* name;
        std::vector<Step> steps;
        const char* summary;
    } cases[] = {
        {"nothing failed", {{Data::History, kSaved, ""}}, ""},
        {"two changes of a kind, one named twice",
         {{Data::Annotations, kFull, "deleting the note on John 3:18"},
          {Data::Annotations, kFull, "adding the bookmark on John 3:3"},
          {Data::Annotations, kFull, "deleting the note on John 3:18"}},
         "Not saved yet: deleting the note on John 3:18; adding the bookmark on John 3:3."},
        {"a kind without words, then with",
         {{Data::History, kFull, ""}, {Data::History, kFull, "clearing your reading history"}},
         "Not saved yet: clearing your reading history."},
        {"a kind with words, then without",
         {{Data::History, kFull, "clearing your reading history"}, {Data::History, kFull, ""}},
         "Not saved yet: clearing your reading history."},
        {"a kind stored, another still waiting",
         {{Data::Settings, kFull, ""},
          {Data::Annotations, kFull, "the highlight on John 3:16"},
          {Data::Settings, kSaved, ""}},
         "Not saved yet: the highlight on John 3:16."},
        {"a whole-file kind named anew",
         {{Data::Settings, kFull, "the theme", replaces},
          {Data::Settings, kFull, "the theme and the text size", replaces}},
         "Not saved yet: the theme and the text size."},
        {"everything stored", {{Data::History, kFull, ""}, {Data::History, kSaved, ""}}, ""},
    };
    for (const auto& [name, steps, summary] : cases) {
        SCOPED_TRACE(name);
        const log::Capture log;
        ReaderDataSaves saves;
        int heard = 0;
        saves.setWaitingListener([&heard] { ++heard; });
        for (const Step& step : steps) {
            saves.record(step.data, step.result, step.what, step.naming);
        }
        EXPECT_EQ(saves.waitingSummary(), summary);
        EXPECT_EQ(saves.anyWaiting(), std::string(summary).size() > 0);
        EXPECT_EQ(saves.lastReason().has_value(), saves.anyWaiting());
        EXPECT_EQ(heard > 0, steps.front().result.isFailed()) << "the window does not hear of it";
    }
}

// Saving again asks each kind that waits, and only those, to write again;
// the answer says whether everything is stored now.
TEST(ReaderDataSavesTest, saveAgainWritesEachKindThatWaits) {
    const log::Capture log;
    ReaderDataSaves saves;
    std::vector<Data> asked;
    bool historyWorks = false;
    saves.setSaveAgain(Data::History, [&] {
        asked.push_back(Data::History);
        saves.record(Data::History, historyWorks ? kSaved : kFull);
    });
    saves.setSaveAgain(Data::Settings, [&] { asked.push_back(Data::Settings); });
    saves.record(Data::History, kFull, "clearing your reading history");
    EXPECT_FALSE(saves.saveAgain());
    EXPECT_EQ(asked, std::vector<Data>{Data::History});
    EXPECT_EQ(saves.waitingSummary(), "Not saved yet: clearing your reading history.");
    historyWorks = true;
    EXPECT_TRUE(saves.saveAgain());
    EXPECT_FALSE(saves.anyWaiting());
}

// A run that only reads the data tells nothing more of its failing saves,
// but what they leave unsaved still waits, for the window to show.
TEST(ReaderDataSavesTest, aReadOnlyRunStillKnowsWhatWaits) {
    const log::Capture log;
    ReaderDataSaves saves;
    saves.setReadOnly("another window writes it");
    std::vector<std::string> messages;
    saves.setListener([&messages](const std::string& message) { messages.push_back(message); });
    saves.record(Data::Annotations, saves.readOnlyFailure(), "adding the bookmark on John 3:3");
    EXPECT_EQ(messages, std::vector<std::string>{"another window writes it"});
    EXPECT_EQ(saves.waitingSummary(), "Not saved yet: adding the bookmark on John 3:3.");
}

// A settings file that is no file is told once, at once, and the failing
// saves of the settings that follow are not told again; the other kinds of
// data are told as ever.
TEST(ReaderDataSavesTest, aSettingsFileThatIsNoFileIsToldOnceForTheRun) {
    const log::Capture log;
    ReaderDataSaves saves;
    saves.settingsFileRefused(Result::failed("/config/settings.json", "it is a FIFO, not a file"));
    std::vector<std::string> messages;
    saves.setListener([&messages](const std::string& message) { messages.push_back(message); });
    saves.record(Data::Settings, Result::failed("/config/settings.json", "it is a FIFO, not a file"));
    saves.record(Data::History, kFull);
    ASSERT_EQ(messages.size(), 2U);
    EXPECT_EQ(messages[0], "Your settings cannot be read or saved (/config/settings.json: it is a FIFO, not a file), "
                           "so they start from their defaults. Your changes stay in this window only, and what is "
                           "there is left as it is.");
    EXPECT_EQ(messages[1], ReaderDataSaves::failureMessage(Data::History, kFull));
}

class ReaderDataOnDiskTest : public ::testing::Test {
protected:
    fs::path annotationFile(const std::string& name) const { return temporary.path() / "Annotations" / name; }
    fs::path historyFile() const { return temporary.path() / "History" / "history.xml"; }

    // Bookmarks the verse of the chapter of the run's book and saves.
    static Result bookmark(SampleRun& run, const char* book, int chapter, const char* verse) {
        model::Book& wrapped = run.book(book);
        run.collection().setCurrentBook(&wrapped);
        run.collection().loading().ensureBookLoaded(wrapped);
        wrapped.setCurrentChapter(chapter);
        ALSSelectedTextItem item(verse);
        ALSSelectedTextItems items;
        items.add(verse);
        wrapped.annotations().addBookmark(item, items);
        return run.context.annotationManager().saveAnnotationsForChapter(run.collection());
    }

    static std::size_t bookmarksIn(SampleRun& run, const char* book, int chapter) {
        model::Book& wrapped = run.book(book);
        run.collection().loading().ensureBookLoaded(wrapped);
        return wrapped.chapter(chapter)->getAnnotations().size();
    }

    test::TemporaryFolder temporary;
    device::Override zone{{.timeZoneId = "UTC", .localeId = "en_US"}};
    log::Capture log;
};

// A folder that takes no more writes (full, or read-only): the reader is
// told once, the bookmark stays on the page, and the first save that works
// writes it.
TEST_F(ReaderDataOnDiskTest, bookmarkThatCannotBeSaved_isToldOnceKeptAndWrittenByALaterSave) {
    {
        SampleRun run(temporary.path());
        std::vector<std::string> told;
        run.context.readerDataSaves().setListener([&told](const std::string& message) { told.push_back(message); });
        {
            const test::FileSizeLimit full(0);
            EXPECT_FALSE(bookmark(run, "JHN", 3, "16"));
            EXPECT_FALSE(bookmark(run, "JHN", 3, "17"));
        }
        ASSERT_EQ(told.size(), 1U);
        EXPECT_NE(told[0].find("bookmarks, highlights and notes could not be saved"), std::string::npos);
        EXPECT_NE(told[0].find("a-C01-JHN-003.xml"), std::string::npos);
        EXPECT_FALSE(fs::exists(annotationFile("a-C01-JHN-003.xml")));
        // Reading the book again keeps the marks that wait to be saved.
        EXPECT_EQ(bookmarksIn(run, "JHN", 3), 2U);

        ASSERT_TRUE(bookmark(run, "ROM", 8, "1"));
        EXPECT_TRUE(fs::exists(annotationFile("a-C01-JHN-003.xml")));
        EXPECT_FALSE(run.context.readerDataSaves().failing(Data::Annotations));
        EXPECT_EQ(told.size(), 1U);
    }
    SampleRun next(temporary.path());
    EXPECT_EQ(bookmarksIn(next, "JHN", 3), 2U);
    EXPECT_EQ(bookmarksIn(next, "ROM", 8), 1U);
}

TEST_F(ReaderDataOnDiskTest, historyThatCannotBeSaved_isToldOnceAndWrittenWithTheNextChange) {
    SampleRun run(temporary.path());
    std::vector<std::string> told;
    run.context.readerDataSaves().setListener([&told](const std::string& message) { told.push_back(message); });
    History& history = run.context.history();
    history.loadHistory();
    {
        const test::FileSizeLimit full(0);
        for (int chapter : {1, 2}) {
            const device::Override clock(
                {.now = device::Clock::time_point(std::chrono::seconds(1'700'000'000 + 60 * chapter))});
            history.addItem(run.book("JHN"), chapter, "");
        }
    }
    ASSERT_EQ(told.size(), 1U);
    EXPECT_NE(told[0].find("reading history could not be saved"), std::string::npos);
    const device::Override later({.now = device::Clock::time_point(std::chrono::seconds(1'700'000'300))});
    history.addItem(run.book("JHN"), 3, "");
    const std::string saved = test::readFile(historyFile());
    for (const char* chapter : {"JHN.1\"", "JHN.2\"", "JHN.3\""}) {
        EXPECT_NE(saved.find(chapter), std::string::npos) << chapter;
    }
    EXPECT_EQ(told.size(), 1U);
}

// Two runs on one data folder, as the lock leaves them: the writer and a run
// that only reads. Nothing of the writer's is lost or touched.
TEST_F(ReaderDataOnDiskTest, runThatOnlyReadsTheDataFolder_writesNothingAndTouchesNothing) {
    SampleRun writer(temporary.path());
    writer.context.history().loadHistory();
    {
        const device::Override clock({.now = device::Clock::time_point(std::chrono::seconds(1'700'000'000))});
        writer.context.history().addItem(writer.book("JHN"), 1, "");
    }
    ASSERT_TRUE(bookmark(writer, "JHN", 3, "16"));
    // What the writer is in the middle of: a save and a download.
    const fs::path saving = temporary.write("Annotations/a-C01-ROM-008.xml.tmp-1", "half a save");
    const fs::path downloading = temporary.write("Audio/s1_JHN-003.mp3.vellumry-partial", "half a file");
    const std::string writersHistory = test::readFile(historyFile());
    const std::string writersJohn3 = test::readFile(annotationFile("a-C01-JHN-003.xml"));

    SampleRun reader(temporary.path(), "another window writes the reader's data");
    std::vector<std::string> told;
    reader.context.readerDataSaves().setListener([&told](const std::string& message) { told.push_back(message); });
    reader.context.history().loadHistory();
    EXPECT_EQ(reader.context.history().alsHistory().size(), 1U);
    EXPECT_EQ(bookmarksIn(reader, "JHN", 3), 1U);
    {
        const device::Override clock({.now = device::Clock::time_point(std::chrono::seconds(1'700'000'100))});
        reader.context.history().addItem(reader.book("PSA"), 150, "");
    }
    EXPECT_FALSE(bookmark(reader, "JHN", 3, "17"));
    // The reader's own change stays in its window.
    EXPECT_EQ(bookmarksIn(reader, "JHN", 3), 2U);
    std::optional<std::string> downloadRefused;
    reader.context.downloadManager().registerDownloadHandlers(
        DownloadManager::kSessionId, nullptr,
        [&downloadRefused](bool, const std::string& message) { downloadRefused = message; });
    reader.context.downloadManager().startBackgroundDownload("http://127.0.0.1:1/JHN-003.mp3");
    reader.fakes.loop.runPending();

    EXPECT_EQ(told, std::vector<std::string>{"another window writes the reader's data"});
    EXPECT_TRUE(test::readFile(historyFile()) == writersHistory);
    EXPECT_TRUE(test::readFile(annotationFile("a-C01-JHN-003.xml")) == writersJohn3);
    EXPECT_TRUE(fs::exists(saving));
    EXPECT_TRUE(fs::exists(downloading));
    ASSERT_TRUE(downloadRefused.has_value());
    EXPECT_NE(downloadRefused->find("another window"), std::string::npos);
}

} // namespace
} // namespace vellumry::services::testing

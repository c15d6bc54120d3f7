/*
 * Exercises the reading history from adding an item through saving it to reading it back in
 * another run. A test builds a run over a temporary folder, sets the clock, adds chapters and then
 * looks at the items in memory, at the file, or at both. A second run over the same folder shares
 * nothing with the first but the files, so what it reads is what was really saved. The clock
 * matters because the gap between two additions decides whether an item is replaced or followed.
 * Several tests plant a broken or leftover file before the run starts, to pin down what is kept
 * aside and what is removed.
 */
#include "app/services/History.h"

#include "app/model/Book.h"
#include "app/services/Scripture.h"
#include "common/utils/Device.h"
#include "common/utils/Log.h"
#include "support/TestData.h"

#include "SampleRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vellumry::services::testing {
namespace {

namespace fs = std::filesystem;
using FileState = AISHistoryManagerIOS::FileState;

// Seconds after a fixed moment, on the clock the core dates history items by.
device::Clock::time_point at(int seconds) {
    return device::Clock::time_point(std::chrono::seconds(1'700'000'000 + seconds));
}

// A run whose history is the one under test.
struct AppRun : SampleRun {
    using SampleRun::SampleRun;
    History& history() { return context.history(); }
};

// Lists the items oldest first, written as collection, book, chapter and, where given, verses:
// "C01|PSA.23.1-4" is verses 1 to 4 of chapter 23.
std::vector<std::string> references(const History& history) {
    std::vector<std::string> texts;
    for (const ALSHistoryItem& item : history.alsHistory()) {
        texts.push_back(item.getReference()->getUsfmReferenceString());
    }
    return texts;
}

// The folder outlives the runs a test makes inside its body, which is what allows a second run to
// find the first one's file.
class HistoryTest : public ::testing::Test {
protected:
    fs::path file() const { return temporary.path() / "History" / "history.xml"; }
    // Moves the clock the core dates items by.
    void setClock(int seconds) {
        // The old override must end before the new one begins. Assigning alone would build the new
        // one while the old one is still alive and destroy the old one afterwards.
        clock.reset();
        clock = std::make_unique<device::Override>(device::Override::Values{.now = at(seconds), .timeZoneId = "UTC"});
    }

    test::TemporaryFolder temporary;
    std::unique_ptr<device::Override> clock;
};

// The inner block ends the first run before the second one starts, so nothing can be carried over
// in memory. Loading without a file is no error and gives an empty history.
TEST_F(HistoryTest, savedHistory_readsBackInAFreshRun) {
    {
        AppRun run(temporary.path());
        run.history().loadHistory();
        EXPECT_TRUE(run.history().isEmpty());
        setClock(0);
        run.history().addItem(run.book("JHN"), 3, "");
        setClock(60);
        run.history().addItem(run.book("PSA"), 23, "1-4");
        ASSERT_TRUE(fs::exists(file()));
    }
    AppRun run(temporary.path());
    run.history().loadHistory();
    EXPECT_EQ(run.history().fileState(), FileState::READ);
    EXPECT_EQ(references(run.history()), (std::vector<std::string>{"C01|JHN.3", "C01|PSA.23.1-4"}));
    // Positions count from 0 at the oldest item, so 1 is the psalm. One past the end gives null.
    EXPECT_EQ(run.history().item(1)->getDate(), at(60));
    EXPECT_EQ(run.history().item(2), nullptr);

    const std::string page = run.history().historyHtml();
    EXPECT_NE(page.find("id=\"1\""), std::string::npos);
    // The page's ids are the positions in the history, but the page runs the other way: id 1, the
    // newer item, stands before id 0.
    EXPECT_LT(page.find("id=\"1\""), page.find("id=\"0\"")) << "newest first";
}

// Each case adds JHN 3 at 0 s, then its second reference at its time.
TEST_F(HistoryTest, addingAfterTheLatestItem_followsTheCoreRules) {
    struct Case {
        const char* name;
        const char* book;
        int chapter;
        const char* verse;
        int seconds;
        std::vector<std::string> expected;
        int latestSeconds;
    };
    // The limit is exact: a different chapter at 4 s replaces the first item, while at 5 s it is
    // added after it. For the same chapter the gap makes no difference, and the item keeps its
    // first date, hence a latest time of 0 s.
    const Case cases[] = {
        {"the same chapter later is ignored", "JHN", 3, "", 30, {"C01|JHN.3"}, 0},
        {"the same chapter at once is ignored", "JHN", 3, "", 1, {"C01|JHN.3"}, 0},
        {"another chapter within 5 s replaces it", "JHN", 4, "", 4, {"C01|JHN.4"}, 4},
        {"another chapter after 5 s follows it", "JHN", 4, "", 5, {"C01|JHN.3", "C01|JHN.4"}, 5},
        {"the same chapter with a verse is another place", "JHN", 3, "16", 10, {"C01|JHN.3", "C01|JHN.3.16"}, 10},
        {"another book after 5 s follows it", "ROM", 8, "28", 60, {"C01|JHN.3", "C01|ROM.8.28"}, 60},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Without this, the history saved by the previous case would be loaded into the next one.
        fs::remove_all(temporary.path() / "History");
        AppRun run(temporary.path());
        run.history().loadHistory();
        setClock(0);
        run.history().addItem(run.book("JHN"), 3, "");
        // Deletes what the first addition saved, so that a file found at the end can only come
        // from the second addition.
        fs::remove(file());
        setClock(testCase.seconds);
        run.history().addItem(run.book(testCase.book), testCase.chapter, testCase.verse);

        EXPECT_EQ(references(run.history()), testCase.expected);
        EXPECT_EQ(run.history().alsHistory().getLatestDate(), at(testCase.latestSeconds));
        EXPECT_TRUE(fs::exists(file())) << "saved after every addition, also one that was ignored";
    }
}

// Adds 101 chapters, one more than is kept, so PSA 1 drops out and PSA 2 becomes the oldest. The
// count is taken in a fresh run, which shows that the limit holds for the saved file too.
TEST_F(HistoryTest, theOldestItemGoesBeyondOneHundred) {
    AppRun run(temporary.path());
    run.history().loadHistory();
    for (int chapter = 1; chapter <= 101; ++chapter) {
        // Steps of 10 s stay clear of the 5 s within which a new chapter would replace the one
        // before it.
        setClock(chapter * 10);
        run.history().addItem(run.book("PSA"), chapter, "");
    }
    AppRun fresh(temporary.path());
    fresh.history().loadHistory();
    const std::vector<std::string> kept = references(fresh.history());
    ASSERT_EQ(kept.size(), 100U);
    EXPECT_EQ(kept.front(), "C01|PSA.2");
    EXPECT_EQ(kept.back(), "C01|PSA.101");
}

TEST_F(HistoryTest, clearing_deletesTheFileAndEmptiesThePage) {
    AppRun run(temporary.path());
    run.history().loadHistory();
    setClock(0);
    run.history().addItem(run.book("JHN"), 1, "");
    ASSERT_TRUE(fs::exists(file()));

    run.history().clearHistory();
    EXPECT_TRUE(run.history().isEmpty());
    EXPECT_FALSE(fs::exists(file()));
    // Loading again after clearing must not bring anything back, neither from the disk nor from
    // memory.
    run.history().loadHistory();
    EXPECT_TRUE(run.history().isEmpty());
    EXPECT_EQ(run.history().historyHtml().find("history-item-block\""), std::string::npos);
}

TEST_F(HistoryTest, aBookOfNoKnownCollection_addsAndSavesNothing) {
    AppRun run(temporary.path());
    run.history().loadHistory();
    // The book claims collection C99, which the run does not have, so no item can be made for it.
    // The addition is dropped before any file is written.
    const model::Book stray("C99", run.context.scripture(), nullptr, std::nullopt, std::nullopt, std::nullopt,
                            std::nullopt);
    setClock(0);
    run.history().addItem(stray, 1, "");
    EXPECT_TRUE(run.history().isEmpty());
    EXPECT_FALSE(fs::exists(file()));
}

// Reading the file at start-up is the reading screen's job; a chapter put in
// place before that must not replace the reader's history.
TEST_F(HistoryTest, addingBeforeTheFileWasRead_keepsItsItems) {
    {
        // Neither run calls loadHistory before adding. The second addition therefore has to bring
        // in the saved item by itself, or its save would overwrite JHN 1.
        AppRun run(temporary.path());
        setClock(0);
        run.history().addItem(run.book("JHN"), 1, "");
    }
    AppRun run(temporary.path());
    setClock(100);
    run.history().addItem(run.book("JHN"), 2, "");
    EXPECT_EQ(references(run.history()), (std::vector<std::string>{"C01|JHN.1", "C01|JHN.2"}));
    // Loading explicitly afterwards must not add the saved items a second time.
    run.history().loadHistory();
    EXPECT_EQ(references(run.history()), (std::vector<std::string>{"C01|JHN.1", "C01|JHN.2"}));
}

// The text breaks off inside the second item's date. The first item is complete and is recovered;
// the second is lost. Loading only marks the file as damaged, and the next save is what puts it
// aside.
TEST_F(HistoryTest, aDamagedFile_isReadAsFarAsItGoesAndKeptAsideBeforeTheNextSave) {
    const std::string damaged = "<history>\r\n  <history-item date=\"2023-11-14 22:14:20\" ref=\"C01|GEN.1\"/>\r\n"
                                "  <history-item date=\"2023-11-14 22:15:";
    temporary.write("History/history.xml", damaged);
    AppRun run(temporary.path());
    const log::Capture log;
    run.history().loadHistory();
    EXPECT_EQ(run.history().fileState(), FileState::DAMAGED);
    EXPECT_TRUE(log.contains("Damaged file"));
    EXPECT_EQ(references(run.history()), std::vector<std::string>{"C01|GEN.1"});

    setClock(1000);
    run.history().addItem(run.book("JHN"), 3, "");
    // The copy holds the original bytes, including the broken item, while the new file holds the
    // recovered item and the new one.
    EXPECT_EQ(test::readFile(file().string() + ".damaged"), damaged);
    AppRun fresh(temporary.path());
    fresh.history().loadHistory();
    EXPECT_EQ(fresh.history().fileState(), FileState::READ);
    EXPECT_EQ(references(fresh.history()), (std::vector<std::string>{"C01|GEN.1", "C01|JHN.3"}));
}

// A file that could not be read when the history was read (here: it was
// being replaced by hand) is kept even when it reads well by the next save.
TEST_F(HistoryTest, aFileUnreadAtStart_isKeptAsideEvenWhenItReadsLater) {
    // The text ends before any item is complete, so nothing is recovered and the history starts
    // out empty.
    temporary.write("History/history.xml", "<history><history-item");
    AppRun run(temporary.path());
    const log::Capture log;
    run.history().loadHistory();
    ASSERT_EQ(run.history().fileState(), FileState::DAMAGED);
    const std::string repaired = "<history><history-item date=\"2023-11-14 22:14:20\" ref=\"C01|GEN.1\"/></history>";
    temporary.write("History/history.xml", repaired);

    setClock(0);
    run.history().addItem(run.book("JHN"), 3, "");
    // The state found at loading decides, not the file's present content. The copy is therefore
    // the repaired text, and its GEN 1 is not merged into the running history.
    EXPECT_EQ(test::readFile(file().string() + ".damaged"), repaired);
    EXPECT_EQ(references(run.history()), std::vector<std::string>{"C01|JHN.3"});
    // Saving resets the state, so the addition at 10 s finds nothing to put aside and makes no
    // second copy.
    EXPECT_EQ(run.history().fileState(), FileState::READ);

    setClock(10);
    run.history().addItem(run.book("JHN"), 4, "");
    EXPECT_FALSE(fs::exists(file().string() + ".damaged-2")) << "kept once";
}

// Clearing also removes a damaged file from its place, but its content survives under the other
// name, as it does when saving.
TEST_F(HistoryTest, clearingADamagedFile_keepsItAside) {
    temporary.write("History/history.xml", "<history><history-item");
    AppRun run(temporary.path());
    const log::Capture log;
    run.history().loadHistory();
    run.history().clearHistory();
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_EQ(test::readFile(file().string() + ".damaged"), "<history><history-item");
}

TEST_F(HistoryTest, withoutADataFolder_theHistoryLivesInMemoryOnly) {
    // Capturing starts before the run is built, so that messages logged during its construction
    // are caught as well.
    const log::Capture log;
    AppRun run{fs::path()};
    run.history().loadHistory();
    setClock(0);
    run.history().addItem(run.book("JHN"), 3, "");
    EXPECT_EQ(references(run.history()), std::vector<std::string>{"C01|JHN.3"});
    // Having nowhere to write does not count as a failed save: the result is true and the problem
    // shows only in the log.
    EXPECT_TRUE(run.history().saveHistory());
    EXPECT_TRUE(log.contains("Error on application Support Directory"));
}

TEST_F(HistoryTest, temporaryFilesOfAnInterruptedSave_goAtStart) {
    temporary.write("History/history.xml.tmp-4242", "<history>");
    temporary.write("History/history.xml", "<history></history>");
    AppRun run(temporary.path());
    // Asking for the history is enough to clear the leftovers; loadHistory is not needed. The real
    // history file stays.
    run.history();
    EXPECT_FALSE(fs::exists(temporary.path() / "History" / "history.xml.tmp-4242"));
    EXPECT_TRUE(fs::exists(file()));
}

} // namespace
} // namespace vellumry::services::testing

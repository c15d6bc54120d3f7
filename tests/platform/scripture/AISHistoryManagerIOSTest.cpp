/*
 * Saves and reads back the history file in a temporary folder, and checks the state that each read
 * reports. A file that is read only in part counts as damaged: its usable items are returned, and
 * the next save first keeps the original text beside it under an added ".damaged" ending. The
 * tests also cover a write that fails halfway and names that would lead out of the history folder.
 */
#include "platform/scripture/AISHistoryManagerIOS.h"

#include "ReaderFileTesting.h"
#include "common/utils/Device.h"
#include "common/utils/Log.h"
#include "platform/common/AICFileManagerIOS.h"
#include "scripture/history/ALSHistory.h"
#include "scripture/library/ALSAppLibrary.h"
#include "support/FileSizeLimit.h"
#include "support/TestData.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using vellumry::test::namesIn;
using vellumry::test::readFile;
using State = AISHistoryManagerIOS::FileState;

namespace {

// Counts seconds from the clock's epoch: 1700000000 is 2023-11-14 22:13:20 in UTC.
ALSHistory::Date at(int64_t seconds) {
    return ALSHistory::Date(std::chrono::seconds(seconds));
}

// The file writes dates without a time zone, so the zone is fixed here to make the text and the
// moments in these tests agree on every machine.
vellumry::device::Override::Values utc() {
    vellumry::device::Override::Values values;
    values.timeZoneId = "UTC";
    values.localeId = "en_US";
    return values;
}

class HistoryFile : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so the temporary folder exists before its
    // path is used and is destroyed last. The History folder is not made here; the first
    // successful save creates it.
    HistoryFile() : mZone(utc()), manager(library, fileManager, "assets", (temporary.path() / "History").string()) {}

    fs::path file() const { return temporary.path() / "History" / "history.xml"; }

    static ALSHistory historyOf(int items) {
        ALSHistory history;
        for (int chapter = 1; chapter <= items; ++chapter) {
            // Each item is a minute later than the one before, so the highest chapter is the
            // newest: historyOf(3) ends with PSA.3.
            history.addItem(at(1700000000 + chapter * 60), ALSReference("C01|PSA." + std::to_string(chapter)));
        }
        return history;
    }

    vellumry::test::TemporaryFolder temporary;
    vellumry::device::Override mZone;
    ALSAppLibrary library{""};
    AICFileManagerIOS fileManager;
    AISHistoryManagerIOS manager;
};

} // namespace

TEST_F(HistoryFile, saveThenRead_givesTheSameHistory) {
    // With no file yet, a read gives an empty history and not an error.
    EXPECT_EQ(manager.readHistoryFromFile("history.xml").size(), 0U);

    const ALSHistory history = historyOf(3);
    ASSERT_TRUE(manager.saveHistory(history, "history.xml"));
    EXPECT_EQ(manager.getHistoryFilenameWithPath("history.xml"), file().string());

    ALSHistory readBack;
    EXPECT_EQ(manager.readHistoryFromFile("history.xml", readBack), State::READ);
    ASSERT_EQ(readBack.size(), 3U);
    EXPECT_EQ(readBack.getLatest()->getReference()->getUsfmReferenceString(), "C01|PSA.3");
    EXPECT_EQ(readBack.getLatestDate(), history.getLatestDate());
}

TEST_F(HistoryFile, emptyHistory_deletesTheFile) {
    ASSERT_TRUE(manager.saveHistory(historyOf(2), "history.xml"));
    // An empty history is stored as having no file, so this save succeeds by deleting the one
    // written above, and the next read reports MISSING.
    EXPECT_TRUE(manager.saveHistory(ALSHistory(), "history.xml"));
    EXPECT_FALSE(fs::exists(file()));
    ALSHistory readBack;
    EXPECT_EQ(manager.readHistoryFromFile("history.xml", readBack), State::MISSING);
    EXPECT_TRUE(readBack.isEmpty());
}

TEST_F(HistoryFile, failedWrite_isReportedAndLeavesTheOldFile) {
    ASSERT_TRUE(manager.saveHistory(historyOf(2), "history.xml"));
    const std::string old = readFile(file());
    {
        // The limit is the size of the two-item file, so writing fifty items must run out of room.
        // It ends with this block, before the files are looked at.
        const vellumry::test::FileSizeLimit full(old.size());
        const vellumry::log::Capture log;
        const vellumry::Result result = manager.saveHistory(historyOf(50), "history.xml");
        EXPECT_FALSE(result);
        EXPECT_FALSE(result.describe().empty());
    }
    EXPECT_EQ(readFile(file()), old);
    // The old file must stand alone: a failed save may leave no half-written file beside it.
    EXPECT_EQ(namesIn(file().parent_path()), (std::vector<std::string>{"history.xml"}));
}

TEST_F(HistoryFile, damagedFile_isReportedAndKeptBeforeASave) {
    // The text breaks off inside the second item's tag, so the first item can still be read and
    // the second cannot.
    const std::string damaged = "<history>\r\n  <history-item date=\"2023-11-14 22:14:20\" ref=\"GEN.1\"/>\r\n  <hist";
    temporary.write("History/history.xml", damaged);
    ALSHistory history;
    EXPECT_EQ(manager.readHistoryFromFile("history.xml", history), State::DAMAGED);
    EXPECT_EQ(history.size(), 1U);

    history.addItem(at(1700000300), ALSReference("GEN.2"));
    ASSERT_TRUE(manager.saveHistory(history, "history.xml"));
    // The copy must match the damaged text byte for byte, while the new file holds the recovered
    // item and the added one and reads as whole.
    EXPECT_EQ(readFile(file().string() + ".damaged"), damaged);
    ALSHistory readBack;
    EXPECT_EQ(manager.readHistoryFromFile("history.xml", readBack), State::READ);
    EXPECT_EQ(readBack.size(), 2U);
}

// Items this program cannot take (a date in another form) would be lost at
// the next save: the file is kept as a damaged one is.
TEST_F(HistoryFile, itemsThatCannotBeTaken_keepTheFileBeforeASave) {
    const std::string other = "<history>\r\n  <history-item date=\"2023-11-14 22:14:20\" ref=\"GEN.1\"/>\r\n"
                              "  <history-item date=\"14/11/2023 22:15\" ref=\"GEN.2\"/>\r\n</history>\r\n";
    temporary.write("History/history.xml", other);
    ALSHistory history;
    const vellumry::log::Capture log;
    // The file is complete and well formed, yet one of its two items is not taken, and that is
    // enough to report it as damaged.
    EXPECT_EQ(manager.readHistoryFromFile("history.xml", history), State::DAMAGED);
    EXPECT_EQ(history.size(), 1U);

    history.addItem(at(1700000300), ALSReference("GEN.3"));
    ASSERT_TRUE(manager.saveHistory(history, "history.xml"));
    EXPECT_EQ(readFile(file().string() + ".damaged"), other);
    ALSHistory readBack;
    EXPECT_EQ(manager.readHistoryFromFile("history.xml", readBack), State::READ);
    EXPECT_EQ(readBack.size(), 2U);
}

// A file longer than the history keeps is read to the newest hundred; the
// whole file is kept before the first save writes the hundred back.
TEST_F(HistoryFile, longFile_isCutWhenReadAndKeptWholeBeforeASave) {
    ASSERT_TRUE(manager.saveHistory(historyOf(100), "history.xml"));
    std::string text = readFile(file());
    const std::string older = "  <history-item date=\"2001-01-01 10:00:00\" ref=\"C01|GEN.1\"/>\r\n";
    std::string olderItems;
    for (int item = 0; item < 5000; ++item) {
        olderItems += older;
    }
    // The older items go in before the first existing one, which keeps the file in order from
    // oldest to newest and makes 5100 items in all.
    text.insert(text.find("  <history-item"), olderItems);
    temporary.write("History/history.xml", text);

    const vellumry::log::Capture log;
    ALSHistory history;
    EXPECT_EQ(manager.readHistoryFromFile("history.xml", history), State::DAMAGED);
    ASSERT_EQ(history.size(), 100U);
    // The cut drops items from the old end, so the first one left is PSA.1 and none of the
    // inserted ones remain.
    EXPECT_EQ(history.get(0)->getReference()->getUsfmReferenceString(), "C01|PSA.1");

    // This would be item 101. The date is later than all the others, so it must be the latest
    // after reading back, while the count stays at 100.
    history.addItem(at(1800000000), ALSReference("C01|JHN.1"));
    ASSERT_TRUE(manager.saveHistory(history, "history.xml"));
    // Compared as a whole: the text is too long to be shown.
    EXPECT_TRUE(readFile(file().string() + ".damaged") == text);
    ALSHistory readBack;
    EXPECT_EQ(manager.readHistoryFromFile("history.xml", readBack), State::READ);
    EXPECT_EQ(readBack.size(), 100U);
    EXPECT_EQ(readBack.getLatest()->getReference()->getUsfmReferenceString(), "C01|JHN.1");
}

TEST_F(HistoryFile, namesLeadingOutOfTheFolder_areRefused) {
    const vellumry::log::Capture log;
    // A name must be one plain file name. Empty names, the two dot names and names with a slash
    // are refused in all three calls, and a read reports REFUSED, not MISSING.
    for (const char* name : {"../history.xml", "", ".", "..", "a/b.xml"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(manager.getHistoryFilenameWithPath(name), std::nullopt);
        EXPECT_FALSE(manager.saveHistory(historyOf(1), name));
        ALSHistory history;
        EXPECT_EQ(manager.readHistoryFromFile(name, history), State::REFUSED);
    }
    // Refused saves must stop before touching the disk, so not even the History folder has been
    // created.
    EXPECT_EQ(namesIn(temporary.path()), std::vector<std::string>{});
}

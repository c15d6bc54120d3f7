/*
 * Runs the settings stores against a fake main loop, so that the tests decide when queued saves
 * and notifications happen. One typed suite holds the memory store and the JSON file store to the
 * same rules for kinds, removal and observers. The rest concerns the file: when it is written,
 * what survives a reload, and what becomes of damaged, oversized, foreign or refused files. Most
 * checks of the file open a second store on the same path or read its bytes, since the first store
 * would answer from memory.
 */
#include "app/platform/MemorySettingsStore.h"
#include "app/platform/fakes/FakeMainLoop.h"
#include "app/platform/qt/JsonFileSettingsStore.h"
#include "common/utils/Log.h"
#include "support/FileSizeLimit.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <sys/stat.h>
#include <string>
#include <vector>

namespace vellumry::platform {
namespace {

// A store on a fake loop; the file-backed one keeps its file in a fresh folder.
struct MemoryStoreMaker {
    std::unique_ptr<SettingsStore> make(MainLoop& loop) { return std::make_unique<MemorySettingsStore>(loop); }
};

// Owns the folder as well as the recipe, so the maker has to live as long as the store it made.
struct JsonStoreMaker {
    test::TemporaryFolder folder;
    std::unique_ptr<SettingsStore> make(MainLoop& loop) {
        return std::make_unique<JsonFileSettingsStore>(loop, folder.path() / "config/settings.json");
    }
};

template <typename Maker>
class SettingsStoreTest : public testing::Test {
protected:
    FakeMainLoop loop;
    Maker maker;
    // Declared last, so it is built from a ready loop and maker and destroyed before them: a store
    // that saves as it goes still has its loop and folder.
    std::unique_ptr<SettingsStore> store = maker.make(loop);
};

using Makers = testing::Types<MemoryStoreMaker, JsonStoreMaker>;
TYPED_TEST_SUITE(SettingsStoreTest, Makers);

TYPED_TEST(SettingsStoreTest, valuesKeepTheirKind) {
    SettingsStore& values = *this->store;
    values.setInteger("font-size", 20);
    values.setNumber("lower-pane-percent", 0.3);
    values.setText("theme", "Dark");
    values.setFlag("flag", true);

    EXPECT_EQ(values.integer("font-size"), 20);
    EXPECT_EQ(values.number("lower-pane-percent"), 0.3);
    EXPECT_EQ(values.text("theme"), "Dark");
    EXPECT_EQ(values.flag("flag"), true);
    // Asked for another kind, a value is not there.
    EXPECT_FALSE(values.number("font-size"));
    // Numbers are not converted either way: 0.3 is not cut to an integer, and the integer 20 is
    // not offered as a number.
    EXPECT_FALSE(values.integer("lower-pane-percent"));
    EXPECT_FALSE(values.text("flag"));
    EXPECT_FALSE(values.flag("theme"));
    EXPECT_FALSE(values.value("missing"));

    // Writing under a key replaces the kind with the value: the integer 20 becomes the text "20",
    // which is not parsed back into an integer.
    values.setText("font-size", "20");
    EXPECT_FALSE(values.integer("font-size"));
    EXPECT_EQ(values.text("font-size"), "20");
}

TYPED_TEST(SettingsStoreTest, removedValueIsGone) {
    this->store->setText("lastLayout", "two");
    this->store->remove("lastLayout");
    EXPECT_FALSE(this->store->value("lastLayout"));
    // Removing a key that was never stored has to pass without harm.
    this->store->remove("never-stored");
}

TYPED_TEST(SettingsStoreTest, observersAreToldOfChangesOnTheLoop) {
    std::vector<std::string> told;
    const auto id = this->store->addObserver([&told](const std::string& key) { told.push_back(key); });
    this->store->setInteger("book-number", 2);
    this->store->setInteger("book-number", 2);  // no change, nobody told
    this->store->remove("book-number");
    this->store->remove("book-number");  // nothing to remove
    EXPECT_TRUE(told.empty()) << "never inside the call that changes";
    this->loop.runPending();
    // The key is told twice, once for the value set and once for its removal. The two are not
    // merged, though both waited for the same turn of the loop.
    EXPECT_EQ(told, (std::vector<std::string>{"book-number", "book-number"}));

    this->store->removeObserver(id);
    this->store->setInteger("chapter-number", 1);
    this->loop.runPending();
    // Still the two from before: the change to chapter-number came after the observer was removed.
    EXPECT_EQ(told.size(), 2U);
}

TYPED_TEST(SettingsStoreTest, notificationsOfAStoreThatIsGoneAreDropped) {
    bool told = false;
    this->store->addObserver([&told](const std::string&) { told = true; });
    this->store->setText("theme", "Normal");
    // The notification is already queued when the store goes, so the queued task has to notice by
    // itself that its store is no longer there.
    this->store.reset();
    this->loop.runPending();
    EXPECT_FALSE(told);
}

class JsonFileSettingsStoreTest : public testing::Test {
protected:
    std::filesystem::path file() const { return folder.path() / "settings.json"; }

    FakeMainLoop loop;
    test::TemporaryFolder folder;
};

TEST_F(JsonFileSettingsStoreTest, valuesAndKindsSurviveAReload) {
    {
        JsonFileSettingsStore store(loop, file());
        store.setInteger("font-size", 20);
        // The value is 2^53 + 1. Passed through a double it would come back as 9007199254740992,
        // one less.
        store.setInteger("big", 9'007'199'254'740'993);  // beyond a double's exact integers
        store.setInteger("negative", -5);
        store.setNumber("whole-number", 2.0);
        store.setNumber("lower-pane-percent", 0.35);
        store.setText("theme", "Dark \"Green\" \xC3\xA9");
        store.setText("empty", "");
        store.setFlag("off", false);
        // Neither a flush nor a turn of the loop has come yet, so a store that has not tried to
        // save counts as having succeeded. The values reach the file when the block ends.
        EXPECT_TRUE(store.lastSaveSucceeded());
    }
    JsonFileSettingsStore reloaded(loop, file());
    EXPECT_EQ(reloaded.integer("font-size"), 20);
    EXPECT_EQ(reloaded.integer("big"), 9'007'199'254'740'993);
    EXPECT_EQ(reloaded.integer("negative"), -5);
    EXPECT_EQ(reloaded.number("whole-number"), 2.0);
    // 2.0 has no fraction, yet it comes back as a number and not as an integer: the kind is kept
    // in the file, not guessed from the digits.
    EXPECT_FALSE(reloaded.integer("whole-number"));
    EXPECT_EQ(reloaded.number("lower-pane-percent"), 0.35);
    EXPECT_EQ(reloaded.text("theme"), "Dark \"Green\" \xC3\xA9");
    EXPECT_EQ(reloaded.text("empty"), "");
    EXPECT_EQ(reloaded.flag("off"), false);
    EXPECT_TRUE(reloaded.damagedFile().empty());
}

TEST_F(JsonFileSettingsStoreTest, removalSurvivesAReloadAndNoTemporaryFileStays) {
    {
        JsonFileSettingsStore store(loop, file());
        store.setText("vvID1", "C01");
        store.setText("vvID2", "C02");
        store.remove("vvID1");
    }
    JsonFileSettingsStore reloaded(loop, file());
    EXPECT_FALSE(reloaded.value("vvID1"));
    EXPECT_EQ(reloaded.text("vvID2"), "C02");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        names.push_back(entry.path().filename().string());
    }
    // The whole folder is listed, so a leftover of the save under whatever name would fail the
    // comparison.
    EXPECT_EQ(names, std::vector<std::string>{"settings.json"});
}

TEST_F(JsonFileSettingsStoreTest, changesOfOneLoopTurnAreSavedTogetherOnTheNextTurn) {
    JsonFileSettingsStore store(loop, file());
    store.setInteger("book-number", 43);
    store.setInteger("chapter-number", 3);
    store.setText("theme", "Dark");
    store.remove("theme");
    EXPECT_FALSE(std::filesystem::exists(file())) << "nothing written inside the calls";
    // Four changes leave one task: the first queues the save and the later ones join it.
    EXPECT_EQ(loop.pendingCount(), 1U) << "one save for the whole turn";

    loop.runPending();
    {
        JsonFileSettingsStore saved(loop, file());
        EXPECT_EQ(saved.integer("book-number"), 43);
        EXPECT_EQ(saved.integer("chapter-number"), 3);
        // The theme was set and removed within one turn, so the save, which writes the values as
        // they stand when it runs, holds no trace of it.
        EXPECT_FALSE(saved.value("theme"));
    }

    // flush() saves at once, without waiting for the loop.
    store.setInteger("chapter-number", 4);
    store.flush();
    EXPECT_TRUE(store.lastSaveSucceeded());
    // A new store reads the file itself; asking the first one would only show what it has in
    // memory.
    EXPECT_EQ(JsonFileSettingsStore(loop, file()).integer("chapter-number"), 4);
}

// What waits after failed saves is what the reader changed: a value
// written again as it stands, or one the program chose itself (an
// edition's default written back), is none of it.
TEST_F(JsonFileSettingsStoreTest, theKeysThatWaitAreThoseTheReaderChanged) {
    {
        JsonFileSettingsStore store(loop, file());
        store.setText("keep-screen-on", "false");
        store.setInteger("chapter-number", 3);
    }
    // The third argument refuses writing and gives the reason, so every flush below fails and the
    // reader's changes stay waiting.
    JsonFileSettingsStore store(loop, file(), "the disk is full");
    store.setText("keep-screen-on", "false");
    store.setInteger("chapter-number", 3);
    // A new key, and so a real change, but one made by the program: it must not appear among the
    // waiting keys.
    store.setProgramValue("show-border", std::string("true"));
    store.flush();
    EXPECT_TRUE(store.unsavedKeys().empty());

    store.setInteger("chapter-number", 4);
    store.setText("theme", "Dark");
    store.setProgramValue("red-letters", std::string("true"));
    store.flush();
    EXPECT_FALSE(store.lastSaveSucceeded());
    // Chapter 3 became 4 and the theme is new, so both wait; red-letters was set by the program
    // and does not.
    EXPECT_EQ(store.unsavedKeys(), (std::vector<std::string>{"chapter-number", "theme"}));
    // The program's own value does not take away a change of the reader's.
    store.setProgramValue("theme", std::string("Dark"));
    EXPECT_EQ(store.unsavedKeys(), (std::vector<std::string>{"chapter-number", "theme"}));
}

TEST_F(JsonFileSettingsStoreTest, changesNotYetSavedAreSavedWhenTheStoreGoes) {
    {
        // Nothing flushes or runs the loop before the block ends, so it is the store's destruction
        // that writes the file.
        JsonFileSettingsStore store(loop, file());
        store.setText("lastLayout", "two");
    }
    // The save that waited on the loop does nothing once its store is gone.
    loop.runPending();
    EXPECT_EQ(JsonFileSettingsStore(loop, file()).text("lastLayout"), "two");
}

TEST_F(JsonFileSettingsStoreTest, eachDamagedFileIsKeptAsideUnderANameOfItsOwn) {
    struct Case {
        std::string content;
        const char* keptAs;
    };
    // The order matters: each pass leaves its damaged copy in the folder, so the next one has to
    // take the next free name. The last content gives its length, 9, because it starts with a NUL
    // and would otherwise be taken as empty.
    const Case cases[] = {
        {"{\"font-size\": {\"type\": \"integer\", \"value\": \"20\"", "settings.json.damaged"}, // cut short
        {"[1, 2, 3]", "settings.json.damaged-2"},                                               // not an object
        {std::string("\x00\x01garbage", 9), "settings.json.damaged-3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keptAs);
        folder.write("settings.json", c.content);
        // Set up before the store, because the warning is logged while the constructor reads the
        // file.
        log::Capture capture;
        JsonFileSettingsStore store(loop, file());
        EXPECT_FALSE(store.value("font-size"));
        EXPECT_EQ(store.damagedFile(), folder.path() / c.keptAs);
        // The damaged file was moved and not copied, which leaves its place free for a sound one.
        EXPECT_FALSE(std::filesystem::exists(file()));
        EXPECT_TRUE(capture.contains("damaged"));

        // The store works on and writes a sound file again.
        store.setInteger("font-size", 18);
        store.flush();
        EXPECT_EQ(JsonFileSettingsStore(loop, file()).integer("font-size"), 18);
        std::filesystem::remove(file());
    }
    // No damaged copy replaced an earlier one.
    for (const Case& c : cases) {
        EXPECT_EQ(test::readFile(folder.path() / c.keptAs), c.content) << c.keptAs;
    }
}

// What stands where the file should be but is no file (a FIFO would keep
// the start waiting for ever, a device would never end) is neither read nor
// written over nor moved: the values start from none and stay in memory,
// and every save fails saying why.
TEST_F(JsonFileSettingsStoreTest, whatIsNoFileInItsPlaceIsLeftAsItIsAndNothingIsSaved) {
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        std::string reason;
    } cases[] = {
        {"a FIFO", [](const std::filesystem::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
         "a FIFO, not a file"},
        {"a folder",
         [this](const std::filesystem::path& path) {
             std::filesystem::create_directories(path);
             folder.write("settings.json/inside.txt", "kept");
         },
         "a folder, not a file"},
        {"a link to a device", [](const std::filesystem::path& path) { std::filesystem::create_symlink("/dev/zero", path); },
         "a device, not a file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.make(file());
        // symlink_status does not follow links, so the link to the device is recorded as a link.
        // If a save replaced it with a plain file, the comparison below would show it.
        const std::filesystem::file_type kind = std::filesystem::symlink_status(file()).type();
        // Outlives the store, whose listener writes into it and may still be called while the
        // store is being destroyed.
        std::vector<std::string> failures;
        {
            log::Capture capture;
            JsonFileSettingsStore store(loop, file());
            ASSERT_TRUE(store.refusal().has_value());
            // For the FIFO this reads as the path followed by ": it is a FIFO, not a file". The
            // failed save below gives the same reason without the path and adds that the thing is
            // left as it is.
            EXPECT_EQ(store.refusal()->describe(), file().string() + ": it is " + c.reason);
            EXPECT_TRUE(capture.contains(c.reason));
            store.setSaveListener([&failures](const Result& result) { failures.push_back(result.message); });
            store.setFlag("keep-screen-on", true);
            loop.runPending();
            EXPECT_EQ(store.flag("keep-screen-on"), true);
            EXPECT_FALSE(store.lastSaveSucceeded());
        }
        ASSERT_FALSE(failures.empty());
        // Only the first failure is compared, which leaves room for another attempt when the store
        // goes.
        EXPECT_EQ(failures.front(), "it is " + c.reason + ", which is left as it is");
        EXPECT_EQ(std::filesystem::symlink_status(file()).type(), kind);
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "settings.json.damaged"));
        if (kind == std::filesystem::file_type::directory) {
            EXPECT_EQ(test::readFile(folder.path() / "settings.json/inside.txt"), "kept");
        }
        // Clears the place for the next case, be it a FIFO, a folder with contents or a link; of a
        // link only the link itself is removed, not the device.
        std::filesystem::remove_all(file());
    }
}

TEST_F(JsonFileSettingsStoreTest, malformedEntriesAreDroppedAndTheRestKept) {
    folder.write("settings.json", R"({
        "good": {"type": "integer", "value": "7"},
        "not-digits": {"type": "integer", "value": "7x"},
        "wrong-kind": {"type": "flag", "value": "yes"},
        "unknown-type": {"type": "date", "value": "2024"},
        "bare": 5,
        "text": {"type": "text", "value": "kept"}
    })");
    log::Capture capture;
    JsonFileSettingsStore store(loop, file());
    EXPECT_EQ(store.integer("good"), 7);
    EXPECT_EQ(store.text("text"), "kept");
    // Each key fails in its own way: a value with a letter after the digit, a flag that is neither
    // true nor false, a type that is not known, and a plain number where an object belongs.
    for (const char* key : {"not-digits", "wrong-kind", "unknown-type", "bare"}) {
        EXPECT_FALSE(store.value(key)) << key;
    }
    // The file as a whole is a sound object, so reading it moves nothing aside, even though four
    // entries were dropped.
    EXPECT_TRUE(store.damagedFile().empty());
}

// What the program cannot take is not lost when it writes the file again:
// the file as it was is copied aside first, once.
TEST_F(JsonFileSettingsStoreTest, entriesLeftOutOfASaveAreKeptInACopyFirst) {
    const std::string dropped = R"({"good": {"type": "integer", "value": "7"}, "bare": 5})";
    const std::string otherKind = R"({"font-size": {"type": "text", "value": "20"}})";
    const struct {
        const char* name;
        // A reference to one of the two strings above, which outlive the array.
        const std::string& content;
        std::function<void(JsonFileSettingsStore&)> change;
    } cases[] = {
        {"an entry dropped when read", dropped, [](JsonFileSettingsStore& store) { store.setFlag("x", true); }},
        {"a value replaced by one of another kind", otherKind,
         [](JsonFileSettingsStore& store) { store.setInteger("font-size", 20); }},
    };
    for (const auto& [name, content, change] : cases) {
        SCOPED_TRACE(name);
        // Takes away the copy made by the case before, so that each case expects the first name,
        // settings.json.damaged.
        std::filesystem::remove_all(folder.path());
        folder.write("settings.json", content);
        log::Capture capture;
        JsonFileSettingsStore store(loop, file());
        change(store);
        store.flush();
        EXPECT_TRUE(store.lastSaveSucceeded());
        EXPECT_EQ(test::readFile(folder.path() / "settings.json.damaged"), content);
        // The save did go through: the file no longer holds the old text, which now stands only in
        // the copy.
        EXPECT_NE(test::readFile(file()), content);

        // By now the file holds only what the store itself wrote, so a second save loses nothing
        // and makes no second copy.
        store.setText("theme", "Dark");
        store.flush();
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "settings.json.damaged-2"));
    }
}

TEST_F(JsonFileSettingsStoreTest, valuesOfTheSameKindAreRewrittenWithoutACopy) {
    folder.write("settings.json", R"({"font-size": {"type": "integer", "value": "20"}})");
    JsonFileSettingsStore store(loop, file());
    // An integer replaces an integer, 20 by 22, and the theme is new. No entry is dropped and no
    // kind changes, so there is nothing to keep a copy of.
    store.setInteger("font-size", 22);
    store.setText("theme", "Dark");
    store.flush();
    EXPECT_EQ(JsonFileSettingsStore(loop, file()).integer("font-size"), 22);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "settings.json.damaged"));
}

TEST_F(JsonFileSettingsStoreTest, fileLargerThanAnySettingsFileIsKeptAsideAndDefaultsUsed) {
    std::string huge = R"({"font-size": {"type": "integer", "value": "20"}, "padding": {"type": "text", "value": ")";
    // The padding alone is as long as the limit, so the text around it takes the file over. The
    // JSON is well formed, which leaves the size as the only ground for refusing it.
    huge += std::string(JsonFileSettingsStore::kMaxFileBytes, 'p') + "\"}}";
    folder.write("settings.json", huge);
    log::Capture capture;
    JsonFileSettingsStore store(loop, file());
    EXPECT_FALSE(store.value("font-size"));
    EXPECT_EQ(store.damagedFile(), folder.path() / "settings.json.damaged");
    // Compared as a whole: the text is too long to be shown.
    EXPECT_TRUE(test::readFile(store.damagedFile()) == huge);
    EXPECT_TRUE(capture.contains("larger than"));

    store.setInteger("font-size", 18);
    store.flush();
    // The new file holds a single short entry; nothing of the padding was carried over.
    EXPECT_LT(std::filesystem::file_size(file()), 1000U);
}

TEST_F(JsonFileSettingsStoreTest, failedSaveKeepsTheValuesAndTheNextChangeWritesThem) {
    std::vector<bool> saves;
    JsonFileSettingsStore store(loop, file());
    store.setSaveListener([&saves](const Result& result) { saves.push_back(result.isUsable()); });
    store.setInteger("font-size", 20);
    {
        // The disk is full.
        const test::FileSizeLimit full(10);
        log::Capture capture;
        // The key "font-size" with its quotes is already 11 characters, past the limit of 10, so
        // the file cannot be written whole.
        store.flush();
        EXPECT_FALSE(store.lastSaveSucceeded());
    }
    EXPECT_EQ(store.integer("font-size"), 20);
    store.setText("theme", "Dark");
    // The limit is gone with the block. The new change brings about a save that writes all values,
    // also the font size that the failed one left behind.
    loop.runPending();
    EXPECT_TRUE(store.lastSaveSucceeded());
    // Exactly two attempts: the failed flush and one in the loop's turn. The save queued before
    // the flush does not add a third.
    EXPECT_EQ(saves, (std::vector<bool>{false, true}));
    JsonFileSettingsStore reloaded(loop, file());
    EXPECT_EQ(reloaded.integer("font-size"), 20);
    EXPECT_EQ(reloaded.text("theme"), "Dark");
}

// While another run of the program writes the file, this one only reads it.
TEST_F(JsonFileSettingsStoreTest, storeWithWritesRefusedNeverTouchesTheFile) {
    // Either content would make a writing store put a copy aside: the first because font-size
    // changes from text to integer, the second because it cannot be read.
    for (const std::string& content :
         {std::string(R"({"font-size": {"type": "text", "value": "20"}})"), std::string("{damaged")}) {
        SCOPED_TRACE(content);
        folder.write("settings.json", content);
        std::vector<std::string> failures;
        log::Capture capture;
        {
            JsonFileSettingsStore store(loop, file(), "another window writes it");
            store.setSaveListener([&failures](const Result& result) { failures.push_back(result.message); });
            store.setInteger("font-size", 22);
            EXPECT_EQ(store.integer("font-size"), 22);
            loop.runPending();
            EXPECT_FALSE(store.lastSaveSucceeded());
        }
        // Read only after the block, so that the store's destruction, which otherwise saves what
        // is waiting, is covered too.
        EXPECT_EQ(test::readFile(file()), content);
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "settings.json.damaged"));
        ASSERT_FALSE(failures.empty());
        // The reason given to the constructor reaches the listener word for word.
        EXPECT_EQ(failures.front(), "another window writes it");
    }
}

} // namespace
} // namespace vellumry::platform

#include "app/platform/EarlierReaderData.h"
#include "common/utils/Log.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace vellumry::platform {
namespace {

namespace fs = std::filesystem;

// The reader's data as the program kept it before each edition had folders
// of its own, and two editions' folders under the same roots.
class EarlierReaderDataTest : public ::testing::Test {
protected:
    EarlierReaderDataTest() {
        root.write("data/Annotations/a-C01-JHN-003.xml", "john 3");
        root.write("data/Annotations/a-C01-ROM-008.xml", "romans 8");
        root.write("data/History/history.xml", "history");
        root.write("data/Audio/d1_JHN-004.ogg", "audio");
        root.write("config/settings.json", "settings");
    }

    fs::path data(const std::string& relative) const { return root.path() / "data" / relative; }
    fs::path config(const std::string& relative) const { return root.path() / "config" / relative; }
    bool inPlace(const fs::path& path, const std::string& content) const {
        return fs::is_regular_file(path) && test::readFile(path) == content;
    }
    // Every earlier file, in the edition's folders and gone from the old place.
    void expectAllIn(const Folders& edition) const {
        EXPECT_TRUE(inPlace(edition.data() / "Annotations/a-C01-JHN-003.xml", "john 3"));
        EXPECT_TRUE(inPlace(edition.data() / "Annotations/a-C01-ROM-008.xml", "romans 8"));
        EXPECT_TRUE(inPlace(edition.data() / "History/history.xml", "history"));
        EXPECT_TRUE(inPlace(edition.data() / "Audio/d1_JHN-004.ogg", "audio"));
        EXPECT_TRUE(inPlace(edition.settingsFile(), "settings"));
        for (const char* old : {"Annotations", "History", "Audio"}) {
            EXPECT_FALSE(fs::exists(data(old))) << old;
        }
        EXPECT_FALSE(fs::exists(config("settings.json")));
        EXPECT_FALSE(earlier.remains());
    }

    test::TemporaryFolder root;
    const EarlierReaderData earlier{root.path() / "data", root.path() / "config"};
    const Folders first{"a", data("editions/first-0123"), config("editions/first-0123")};
    const Folders second{"b", data("editions/second-4567"), config("editions/second-4567")};
    log::Capture capture;
};

TEST_F(EarlierReaderDataTest, theFirstEditionOpenedTakesItAllOver_anotherLeavesItsLaterDataAlone) {
    ASSERT_TRUE(earlier.remains());
    earlier.takeOver(first);
    expectAllIn(first);

    // Written later by the earlier program, or left by hand: the first
    // edition's again, never the second's.
    root.write("data/History/history.xml", "history");
    earlier.takeOver(second);
    EXPECT_TRUE(inPlace(data("History/history.xml"), "history"));
    EXPECT_FALSE(fs::exists(second.data()));
    EXPECT_TRUE(capture.contains("belongs to another edition"));
}

TEST_F(EarlierReaderDataTest, aTakeOverCutShort_isFinishedByItsEditionOnly) {
    // Stopped after the owner was written and the annotations moved.
    root.write("data/editions/earlier-data-owner", "first-0123\n");
    fs::create_directories(first.data());
    fs::rename(data("Annotations"), first.data() / "Annotations");

    earlier.takeOver(second);
    EXPECT_TRUE(inPlace(data("History/history.xml"), "history"));
    EXPECT_FALSE(fs::exists(second.data()));

    earlier.takeOver(first);
    expectAllIn(first);
}

TEST_F(EarlierReaderDataTest, whatTheEditionHasAlreadyIsNeverWrittenOver) {
    root.write("data/editions/first-0123/Annotations/a-C01-JHN-003.xml", "its own john 3");
    root.write("config/editions/first-0123/settings.json", "its own settings");

    earlier.takeOver(first);
    EXPECT_TRUE(inPlace(first.data() / "Annotations/a-C01-JHN-003.xml", "its own john 3"));
    EXPECT_TRUE(inPlace(first.data() / "Annotations/a-C01-ROM-008.xml", "romans 8"));
    EXPECT_TRUE(inPlace(first.data() / "History/history.xml", "history"));
    EXPECT_TRUE(inPlace(first.settingsFile(), "its own settings"));
    // The earlier files stay where they were, nothing lost.
    EXPECT_TRUE(inPlace(data("Annotations/a-C01-JHN-003.xml"), "john 3"));
    EXPECT_FALSE(fs::exists(data("Annotations/a-C01-ROM-008.xml")));
    EXPECT_TRUE(inPlace(config("settings.json"), "settings"));
    EXPECT_TRUE(capture.contains("the edition has its own"));
}

TEST_F(EarlierReaderDataTest, withoutAnOwnerWritten_nothingMoves) {
    // A file where the folder of the owner would go.
    root.write("data/editions", "in the way");
    earlier.takeOver(first);
    EXPECT_TRUE(inPlace(data("Annotations/a-C01-JHN-003.xml"), "john 3"));
    EXPECT_TRUE(inPlace(config("settings.json"), "settings"));
    EXPECT_TRUE(capture.contains("its owner cannot be written"));
}

TEST(EarlierReaderData, withNothingKeptBefore_nothingIsWritten) {
    const test::TemporaryFolder root;
    const EarlierReaderData earlier(root.path() / "data", root.path() / "config");
    EXPECT_FALSE(earlier.remains());
    earlier.takeOver(Folders("a", root.path() / "data/editions/first", root.path() / "config/editions/first"));
    EXPECT_FALSE(fs::exists(root.path() / "data"));
    EXPECT_FALSE(fs::exists(root.path() / "config"));
}

} // namespace
} // namespace vellumry::platform

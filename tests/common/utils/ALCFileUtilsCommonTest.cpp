/*
 * Runs the file helpers on real files in a temporary folder and then looks at the disk through
 * std::filesystem or readFile, so a helper's answer is not taken on its word. Failure is expected
 * as false, zero or nullopt, depending on the helper. Several of them also answer false when the
 * target is already there, so false does not by itself mean an error. The path helpers are tested
 * without the folder, on text alone.
 */
#include "common/utils/ALCFileUtilsCommon.h"

#include "common/utils/Log.h"
#include "support/FileSizeLimit.h"
#include "support/TestData.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using vellumry::test::FileSizeLimit;
using vellumry::test::readFile;
using vellumry::test::TemporaryFolder;

namespace {

// GoogleTest builds a new fixture object for each test, so files written by one test are not in
// the folder object of the next.
class FileUtils : public ::testing::Test {
protected:
    // Paths inside the temporary folder, as the texts the utilities take.
    std::string at(const std::string& relative) const { return (mFolder.path() / relative).string(); }

    TemporaryFolder mFolder;
};

// Lets a listing be compared without relying on the order in which the file system returns names.
std::vector<std::string> sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST_F(FileUtils, fileExists_seesFilesAndFoldersButNotBlankPaths) {
    mFolder.write("plain.txt", "x");
    fs::create_directory(mFolder.path() / "folder");
    struct Case {
        std::string path;
        bool exists;
    };
    const Case cases[] = {
        {"", false},
        {" \t", false},
        {at("missing.txt"), false},
        {at("plain.txt"), true},
        {at("folder"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ALCFileUtilsCommon::fileExists(c.path), c.exists);
        // The folder test accepts a plain file too.
        EXPECT_EQ(ALCFileUtilsCommon::dirExists(c.path), c.exists);
    }
}

TEST(FileUtilsPaths, filePath_givesTheFolderPart) {
    struct Case {
        const char* path;
        const char* folder;
    };
    // Just the forward slash separates folders, so "a\\b.txt" is one file name with no folder
    // part. A file directly under the root gives empty text and not "/".
    const Case cases[] = {
        {"a/b/c.txt", "a/b"}, {"c.txt", ""}, {"", ""}, {"  ", ""}, {"/root.txt", ""}, {"a\\b.txt", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ALCFileUtilsCommon::filePath(c.path), c.folder);
    }
    // Backslashes become forward slashes here, so a path of that kind has to pass through this
    // before filePath can split it.
    EXPECT_EQ(ALCFileUtilsCommon::normalizePath("a\\b/c\\d.txt"), "a/b/c/d.txt");
}

TEST_F(FileUtils, makeDirectories_isTrueOnlyWhenItCreatedTheFolder) {
    // Missing parents are created on the way.
    EXPECT_TRUE(ALCFileUtilsCommon::makeDirectories(at("a/b/c")));
    EXPECT_TRUE(fs::is_directory(mFolder.path() / "a/b/c"));
    // The folder exists by now, yet the answer is false: it tells whether this call made the
    // folder, not whether the folder can be used.
    EXPECT_FALSE(ALCFileUtilsCommon::makeDirectories(at("a/b/c")));
    mFolder.write("plain", "x");
    // "plain" is a file, so no folder can be made beneath it.
    EXPECT_FALSE(ALCFileUtilsCommon::makeDirectories(at("plain/sub")));
    EXPECT_FALSE(ALCFileUtilsCommon::makeDirectories(""));
}

TEST_F(FileUtils, listings_separateFoldersFromFiles) {
    mFolder.write("one.txt", "1");
    mFolder.write("two.mp3", "2");
    mFolder.write("sub1/inner.txt", "3");
    fs::create_directory(mFolder.path() / "sub2");

    // Names come back without their folder, and the listing does not go down: inner.txt is absent.
    // A missing optional makes value() throw, which fails the test.
    EXPECT_EQ(sorted(ALCFileUtilsCommon::getFilenamesInFolder(at("")).value()),
              (std::vector<std::string>{"one.txt", "two.mp3"}));
    EXPECT_EQ(sorted(ALCFileUtilsCommon::getSubDirectoryList(at("")).value()),
              (std::vector<std::string>{"sub1", "sub2"}));
    // An existing folder without files gives an empty list, which callers can tell from the
    // nullopt given below for something that is no folder.
    EXPECT_EQ(ALCFileUtilsCommon::getFilenamesInFolder(at("sub2")), std::vector<std::string>{});

    for (const std::string& notAFolder : {at("one.txt"), at("missing"), std::string()}) {
        SCOPED_TRACE(notAFolder);
        EXPECT_EQ(ALCFileUtilsCommon::getFilenamesInFolder(notAFolder), std::nullopt);
        EXPECT_EQ(ALCFileUtilsCommon::getSubDirectoryList(notAFolder), std::nullopt);
    }
}

TEST_F(FileUtils, writeToFile_endsEveryLineWithLineFeed) {
    struct Case {
        std::vector<std::string> lines;
        std::string contents;
    };
    // No lines give an empty file, while one empty line gives a single line feed. The \xC3\xBC
    // bytes are a UTF-8 letter and must arrive unchanged.
    const Case cases[] = {
        {{"first", "zweite Zeile \xC3\xBC"}, "first\nzweite Zeile \xC3\xBC\n"},
        {{}, ""},
        {{""}, "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contents);
        // Each case writes to the same file, so leftovers of the longer first text would show up
        // in the next one.
        EXPECT_TRUE(ALCFileUtilsCommon::writeToFile(c.lines, at("out.txt")));
        EXPECT_EQ(readFile(mFolder.path() / "out.txt"), c.contents);
    }
    // A single text gets its line feed as well.
    EXPECT_TRUE(ALCFileUtilsCommon::writeToFile(std::string_view("one text"), at("out.txt")));
    EXPECT_EQ(readFile(mFolder.path() / "out.txt"), "one text\n");
    // Replacing leaves no temporary file behind.
    EXPECT_EQ(ALCFileUtilsCommon::getFilenamesInFolder(at("")), std::vector<std::string>{"out.txt"});
}

TEST_F(FileUtils, writeToFile_intoMissingFolder_logsAndAnswersFalse) {
    vellumry::log::Capture log;
    EXPECT_FALSE(ALCFileUtilsCommon::writeToFile(std::string_view("x"), at("missing/out.txt")));
    // A missing folder is not created here, unlike in canWriteFile and writeEmptyFile.
    EXPECT_FALSE(fs::exists(mFolder.path() / "missing"));
    // One failure must give exactly one log line, and the test stops here if it does not.
    ASSERT_EQ(log.lines().size(), 1U);
    EXPECT_TRUE(log.contains("Error writing file"));
    EXPECT_TRUE(log.contains("out.txt"));
}

TEST_F(FileUtils, writeToFile_failingPartWay_leavesOldFileIntact) {
    // The file must exist before the failing write, or there would be no old contents to lose.
    const auto path = mFolder.write("history.xml", "old contents\n");
    vellumry::log::Capture log;
    {
        // Each line takes 16 bytes with its line feed, so the hundred lines need 1600 bytes
        // against a limit of 16. The inner block ends the limit object's life before the checks
        // below.
        FileSizeLimit limit(16);
        EXPECT_FALSE(ALCFileUtilsCommon::writeToFile(std::vector<std::string>(100, "a line too many"), path.string()));
    }
    EXPECT_EQ(readFile(path), "old contents\n");
    // After a failed write, too, the folder holds just the old file and no half-written one.
    EXPECT_EQ(ALCFileUtilsCommon::getFilenamesInFolder(at("")), std::vector<std::string>{"history.xml"});
    EXPECT_TRUE(log.contains("Error writing file"));
}

TEST_F(FileUtils, sizes_countBytesAndWholeKilobytes) {
    mFolder.write("small.bin", std::string(2047, 'x'));
    mFolder.write("exact.bin", std::string(2048, 'x'));
    fs::create_directory(mFolder.path() / "folder");
    struct Case {
        std::string name;
        int64_t bytes;
        int64_t kilobytes;
    };
    // Kilobytes are 1024 bytes and are rounded down: 2047 bytes give 1 and 2048 give 2. A folder
    // or a missing file counts as 0, so a size of 0 does not prove that a file exists.
    const Case cases[] = {
        {"small.bin", 2047, 1}, {"exact.bin", 2048, 2}, {"missing.bin", 0, 0}, {"folder", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ALCFileUtilsCommon::getFileSizeInBytes(at(c.name)), c.bytes);
        EXPECT_EQ(ALCFileUtilsCommon::getFileSizeInKb(at(c.name)), c.kilobytes);
    }
}

TEST_F(FileUtils, deleteFile_removesFilesAndEmptyFoldersOnly) {
    mFolder.write("plain.txt", "x");
    mFolder.write("full/inner.txt", "x");
    fs::create_directory(mFolder.path() / "empty");
    struct Case {
        std::string path;
        bool deleted;
    };
    // A folder with something in it is refused rather than emptied, so deleting is not recursive.
    const Case cases[] = {
        {at("plain.txt"), true}, {at("empty"), true}, {at("full"), false}, {at("missing"), false}, {" ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ALCFileUtilsCommon::deleteFile(c.path), c.deleted);
    }
    EXPECT_FALSE(fs::exists(mFolder.path() / "plain.txt"));
    EXPECT_TRUE(fs::exists(mFolder.path() / "full/inner.txt"));
}

TEST_F(FileUtils, canWriteFile_isTrueOnlyForNewFileAndLeavesNoFile) {
    // The question has a side effect: the parent folders are created and stay, while the file
    // itself does not.
    EXPECT_TRUE(ALCFileUtilsCommon::canWriteFile(at("new/deeper/file.txt")));
    EXPECT_FALSE(fs::exists(mFolder.path() / "new/deeper/file.txt"));
    EXPECT_TRUE(fs::is_directory(mFolder.path() / "new/deeper"));

    const auto existing = mFolder.write("existing.txt", "keep me");
    // An existing file gives false even though it could be overwritten, and its contents must
    // survive the question.
    EXPECT_FALSE(ALCFileUtilsCommon::canWriteFile(existing.string()));
    EXPECT_EQ(readFile(existing), "keep me");

    mFolder.write("plain", "x");
    EXPECT_FALSE(ALCFileUtilsCommon::canWriteFile(at("plain/file.txt")));
    EXPECT_FALSE(ALCFileUtilsCommon::canWriteFile(""));
}

TEST_F(FileUtils, writeEmptyFile_createsFoldersAndFileOnce) {
    EXPECT_TRUE(ALCFileUtilsCommon::writeEmptyFile(at("a/b/empty.txt")));
    EXPECT_EQ(readFile(mFolder.path() / "a/b/empty.txt"), "");
    mFolder.write("a/b/full.txt", "data");
    // An existing file is left alone, so this call cannot wipe data.
    EXPECT_FALSE(ALCFileUtilsCommon::writeEmptyFile(at("a/b/full.txt")));
    EXPECT_EQ(readFile(mFolder.path() / "a/b/full.txt"), "data");
    // An existing file that is already empty gives false as well: true means that this call
    // created it.
    EXPECT_FALSE(ALCFileUtilsCommon::writeEmptyFile(at("a/b/empty.txt")));
}

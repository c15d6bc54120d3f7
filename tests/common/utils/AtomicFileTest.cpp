#include "common/utils/AtomicFile.h"

#include "support/TestData.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using vellumry::test::readFile;
using vellumry::test::TemporaryFolder;

TEST(AtomicFile, writeFileAtomically_replacesContentsAndKeepsPermissions) {
    TemporaryFolder folder;
    const auto path = folder.write("notes.xml", "old");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);

    const auto result = vellumry::writeFileAtomically(path, "new contents");
    EXPECT_TRUE(result) << result.describe();
    EXPECT_EQ(readFile(path), "new contents");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST(AtomicFile, writeFileAtomically_overFolder_failsAndCleansUp) {
    TemporaryFolder folder;
    fs::create_directory(folder.path() / "taken");

    const auto result = vellumry::writeFileAtomically(folder.path() / "taken", "text");
    EXPECT_FALSE(result);
    EXPECT_NE(result.describe().find("taken"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(folder.path() / "taken"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

// Contents written piece by piece replace the file only when committed; a
// writer given up leaves the old file and nothing beside it.
TEST(AtomicFile, writerInPieces_replacesOnlyOnCommit) {
    TemporaryFolder folder;
    const auto path = folder.write("book.usfm", "old");
    {
        vellumry::AtomicFileWriter writer(path);
        ASSERT_TRUE(writer.open());
        EXPECT_TRUE(writer.write("\\id JHN\n"));
        EXPECT_EQ(readFile(path), "old");
    }
    EXPECT_EQ(readFile(path), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);

    vellumry::AtomicFileWriter writer(path);
    ASSERT_TRUE(writer.open());
    for (const char* piece : {"\\id JHN\n", "\\c 1\n", "\\p text\n"}) {
        EXPECT_TRUE(writer.write(piece));
    }
    const auto result = writer.commit();
    EXPECT_TRUE(result) << result.describe();
    EXPECT_EQ(readFile(path), "\\id JHN\n\\c 1\n\\p text\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST(AtomicFile, removeStrayTemporaryFiles_removesOnlyWhatAWriteLeft) {
    TemporaryFolder folder;
    for (const char* name : {"history.xml.tmp-123456", "a-C01-JHN-003.xml.tmp-9", "history.xml", "notes.tmp-",
                             "notes.tmp-12a", ".tmp-5", "keep.xml.tmp-7.xml"}) {
        folder.write(name, "x");
    }
    fs::create_directory(folder.path() / "folder.tmp-1");

    vellumry::removeStrayTemporaryFiles(folder.path());

    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        left.push_back(entry.path().filename().string());
    }
    std::ranges::sort(left);
    EXPECT_EQ(left, (std::vector<std::string>{".tmp-5", "folder.tmp-1", "history.xml", "keep.xml.tmp-7.xml",
                                              "notes.tmp-", "notes.tmp-12a"}));
    vellumry::removeStrayTemporaryFiles(folder.path() / "missing"); // no folder: nothing to do
}

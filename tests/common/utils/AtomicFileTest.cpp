#include "common/utils/AtomicFile.h"

#include "support/TestData.h"

#include <filesystem>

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

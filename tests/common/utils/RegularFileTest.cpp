// Files are opened only as files: what else may stand in a file's place (a
// FIFO that would keep the open waiting, a device that never ends, a folder,
// a link that leads nowhere) is said at once, by what it is.
#include "common/utils/RegularFile.h"

#include "support/TestData.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace vellumry {
namespace {

namespace fs = std::filesystem;

TEST(RegularFile, whatIsNoFileIsSaidByWhatItIs) {
    test::TemporaryFolder folder;
    folder.write("file.txt", "In the beginning");
    ASSERT_EQ(::mkfifo((folder.path() / "fifo").c_str(), 0600), 0);
    fs::create_directory(folder.path() / "folder");
    fs::create_symlink(folder.path() / "fifo", folder.path() / "link-to-fifo");
    fs::create_symlink(folder.path() / "gone.txt", folder.path() / "dangling");
    fs::create_symlink("/dev/zero", folder.path() / "zero");
    struct Case {
        std::string name;
        OpenedFile::Outcome outcome;
        std::string reason;
    };
    const Case cases[] = {
        {"file.txt", OpenedFile::Outcome::OPENED, ""},
        {"missing.txt", OpenedFile::Outcome::MISSING, "the file is missing"},
        {"dangling", OpenedFile::Outcome::MISSING, "a link to " + (folder.path() / "gone.txt").string() +
                                                       ", which is not there"},
        {"fifo", OpenedFile::Outcome::NOT_A_FILE, "a FIFO, not a file"},
        {"link-to-fifo", OpenedFile::Outcome::NOT_A_FILE, "a FIFO, not a file"},
        {"folder", OpenedFile::Outcome::NOT_A_FILE, "a folder, not a file"},
        {"zero", OpenedFile::Outcome::NOT_A_FILE, "a device, not a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OpenedFile file = openRegularFile(folder.path() / c.name);
        EXPECT_EQ(file.outcome(), c.outcome);
        EXPECT_EQ(file.reason(), c.reason);
        EXPECT_EQ(file.isOpen(), c.outcome == OpenedFile::Outcome::OPENED);

        const RegularFileRead read = readRegularFile(folder.path() / c.name);
        EXPECT_EQ(read.isRead(), file.isOpen());
        EXPECT_EQ(read.reason, c.reason);
        EXPECT_EQ(read.bytes, file.isOpen() ? "In the beginning" : "");
    }
}

TEST(RegularFile, theOpenedFileReadsItsBytesAndIsClosedWhenItGoes) {
    test::TemporaryFolder folder;
    const fs::path path = folder.write("file.txt", "was the Word");
    int descriptor = -1;
    {
        OpenedFile file = openRegularFile(path);
        ASSERT_TRUE(file.isOpen());
        EXPECT_EQ(file.size(), 12U);
        std::string bytes(32, '\0');
        const long got = readSome(file, bytes.data(), bytes.size());
        EXPECT_EQ(bytes.substr(0, static_cast<std::size_t>(got)), "was the Word");
        descriptor = file.descriptor();
        // Moved, the descriptor has one owner.
        OpenedFile moved = std::move(file);
        EXPECT_FALSE(file.isOpen()); // NOLINT(bugprone-use-after-move): moved from on purpose
        EXPECT_EQ(moved.descriptor(), descriptor);
    }
    EXPECT_EQ(::fcntl(descriptor, F_GETFD), -1);

    // Released, it is the caller's to close.
    OpenedFile file = openRegularFile(path);
    const int released = file.release();
    EXPECT_FALSE(file.isOpen());
    EXPECT_NE(::fcntl(released, F_GETFD), -1);
    ::close(released);
}

TEST(RegularFile, aFileIsReadWholeUpToItsLimitOrByItsStart) {
    test::TemporaryFolder folder;
    const fs::path path = folder.write("file.txt", "0123456789");
    struct Case {
        std::size_t limit;
        RegularFileRead::Outcome whole;
        std::string start;
    };
    const Case cases[] = {
        {0, RegularFileRead::Outcome::TOO_LARGE, ""},
        {4, RegularFileRead::Outcome::TOO_LARGE, "0123"},
        {10, RegularFileRead::Outcome::READ, "0123456789"},
        {64, RegularFileRead::Outcome::READ, "0123456789"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        EXPECT_EQ(readRegularFile(path, c.limit).outcome, c.whole);
        const RegularFileRead start = readRegularFileStart(path, c.limit);
        EXPECT_TRUE(start.isRead());
        EXPECT_EQ(start.bytes, c.start);
    }
    // The start of what is no file is not read either.
    EXPECT_EQ(readRegularFileStart("/dev/zero", 16).outcome, RegularFileRead::Outcome::NOT_A_FILE);
}

} // namespace
} // namespace vellumry

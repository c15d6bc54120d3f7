/*
 * Writes archives with ZipWriter and reads them back with ZipReader, and once with libzip itself,
 * to check order, compression, refused names and what a failed write leaves behind. Each test
 * works in a temporary folder of its own. A file entry is checked when it is added but read only
 * when the archive is written, and several tests change the file between those two calls.
 */
#include "builder/zip/ZipReader.h"
#include "builder/zip/ZipWriter.h"

#include "support/TestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <zip.h>

namespace {

using vellumry::ZipReader;
using vellumry::ZipWriter;
using vellumry::test::TemporaryFolder;

TEST(ZipWriterTest, writesEntriesInOrderWithTheirCompression) {
    TemporaryFolder folder;
    const std::filesystem::path source = folder.write("source.txt", "copied bytes");
    ZipWriter writer;
    // An EPUB container wants its mimetype entry first and uncompressed, so that the type can be
    // read at a fixed place; the other entries here name no compression.
    ASSERT_TRUE(writer.addEntry("mimetype", "application/epub+zip", ZipWriter::Compression::STORED));
    ASSERT_TRUE(writer.addEntry("OEBPS/a.xhtml", std::string(5000, 'a')));
    ASSERT_TRUE(writer.addFile("OEBPS/copied.txt", source));
    const std::filesystem::path path = folder.path() / "out.epub";
    const vellumry::Result result = writer.write(path);
    ASSERT_TRUE(result) << result.describe();
    // Nothing of the work stays beside the archive.
    std::vector<std::string> names;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder.path())) {
        names.push_back(entry.path().filename().string());
    }
    // A directory is listed in no particular order.
    std::ranges::sort(names);
    EXPECT_EQ(names, (std::vector<std::string>{"out.epub", "source.txt"}));

    ZipReader reader;
    ASSERT_TRUE(reader.open(path)) << reader.getErrorMessage();
    EXPECT_EQ(reader.getEntryNames(), (std::vector<std::string>{"mimetype", "OEBPS/a.xhtml", "OEBPS/copied.txt"}));
    EXPECT_EQ(reader.read("mimetype"), "application/epub+zip");
    EXPECT_EQ(reader.read("OEBPS/a.xhtml"), std::string(5000, 'a'));
    EXPECT_EQ(reader.read("OEBPS/copied.txt"), "copied bytes");
    EXPECT_EQ(reader.read("missing"), std::nullopt);

    // The first entry is stored, the others deflated.
    int error = 0;
    // The reader's calls used above give names and contents but not the compression method, so
    // libzip is asked directly.
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    ASSERT_NE(archive, nullptr);
    zip_stat_t stat;
    ASSERT_EQ(zip_stat_index(archive, 0, 0, &stat), 0);
    EXPECT_EQ(stat.comp_method, ZIP_CM_STORE);
    ASSERT_EQ(zip_stat_index(archive, 1, 0, &stat), 0);
    EXPECT_EQ(stat.comp_method, ZIP_CM_DEFLATE);
    // Closes the archive without writing to it.
    zip_discard(archive);
}

// A refusal leaves the writer usable and unchanged: after five refused calls it holds the one
// entry that was accepted.
TEST(ZipWriterTest, refusesUnsafeAndDuplicateNamesAndMissingFiles) {
    TemporaryFolder folder;
    ZipWriter writer;
    EXPECT_FALSE(writer.addEntry("../escape.txt", "x"));
    EXPECT_FALSE(writer.addEntry("/absolute.txt", "x"));
    EXPECT_FALSE(writer.addEntry("back\\slash.txt", "x"));
    EXPECT_TRUE(writer.addEntry("one.txt", "x"));
    // The first entry of a name stays; the second does not replace it.
    EXPECT_FALSE(writer.addEntry("one.txt", "y"));
    EXPECT_FALSE(writer.addFile("two.txt", folder.path() / "no-such-file"));
    EXPECT_EQ(writer.size(), 1U);
}

TEST(ZipWriterTest, aFailedWriteReportsAndLeavesNoFile) {
    TemporaryFolder folder;
    ZipWriter writer;
    writer.addEntry("one.txt", "x");
    // The folder the archive should go into does not exist, so the write cannot succeed.
    const std::filesystem::path path = folder.path() / "missing-folder" / "out.zip";
    const vellumry::Result result = writer.write(path);
    EXPECT_FALSE(result);
    EXPECT_NE(result.describe().find("out.zip"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(path));

    // A file entry gone by the time of the write: the work done so far goes.
    const std::filesystem::path source = folder.write("source.txt", "bytes");
    ZipWriter losing;
    ASSERT_TRUE(losing.addFile("source.txt", source));
    // The file was there when it was added, so the loss shows only during the write. With the
    // source gone too, an empty folder proves that neither an archive nor a working file was left.
    std::filesystem::remove(source);
    EXPECT_FALSE(losing.write(folder.path() / "out.zip"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// What takes a file entry's place before the write (a FIFO, which would keep
// the write waiting for ever) fails the write at once, named with what it is.
TEST(ZipWriterTest, aFifoInAFileEntrysPlaceFailsTheWriteSayingSo) {
    TemporaryFolder folder;
    const std::filesystem::path source = folder.write("song.mp3", "bytes");
    ZipWriter writer;
    ASSERT_TRUE(writer.addFile("song.mp3", source));
    std::filesystem::remove(source);
    // The FIFO takes the very path that was accepted as a file, so the check made by addFile no
    // longer holds at the write.
    ASSERT_EQ(::mkfifo(source.c_str(), 0600), 0);
    const vellumry::Result result = writer.write(folder.path() / "out.zip");
    EXPECT_FALSE(result);
    EXPECT_EQ(result.message, "cannot read " + source.string() + ": a FIFO, not a file");
    // The entry name is new, so it is the FIFO that is refused, this time already on adding.
    EXPECT_FALSE(writer.addFile("again.mp3", source));
}

// The files are opened one at a time as they are copied: a container of more
// files than the process may hold open at once is written whole.
TEST(ZipWriterTest, moreFileEntriesThanOpenFilesAllowedAreWritten) {
    TemporaryFolder folder;
    // Well above the 64 open files allowed below, so a writer that held all its sources open would
    // fail.
    constexpr int kFiles = 200;
    ZipWriter writer;
    for (int i = 0; i < kFiles; ++i) {
        const std::string name = "file-" + std::to_string(i) + ".txt";
        ASSERT_TRUE(writer.addFile(name, folder.write(name, "bytes of " + name)));
    }
    const std::filesystem::path path = folder.path() / "out.zip";
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &old), 0);
    rlimit few = old;
    // Only the soft limit is lowered. The hard limit stays, which lets the process raise the soft
    // one again without special rights.
    few.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &few), 0);
    // The result is kept and checked only after the old limit is back: a failing ASSERT leaves the
    // test at once, and the low limit would stay in force for the tests after it.
    const vellumry::Result result = writer.write(path);
    ::setrlimit(RLIMIT_NOFILE, &old);
    ASSERT_TRUE(result) << result.describe();
    ZipReader reader;
    ASSERT_TRUE(reader.open(path)) << reader.getErrorMessage();
    EXPECT_EQ(reader.getEntryNames().size(), static_cast<std::size_t>(kFiles));
    // The last file added, which would be the first to suffer if the handles ran out.
    EXPECT_EQ(reader.read("file-199.txt"), "bytes of file-199.txt");
}

// One reader is used throughout: two failed openings do not keep it from opening a sound archive
// afterwards.
TEST(ZipReaderTest, reportsWhatItCannotOpenAndRefusesUnsafeNames) {
    TemporaryFolder folder;
    ZipReader reader;
    EXPECT_FALSE(reader.open(folder.write("not-a-zip.docx", "plain text")));
    EXPECT_NE(reader.getErrorMessage().find("not-a-zip.docx"), std::string::npos);
    // What is no file is not opened, and says what it is at once.
    const std::filesystem::path fifo = folder.path() / "fifo.docx";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(reader.open(fifo));
    EXPECT_EQ(reader.getErrorMessage(), "Cannot open " + fifo.string() + ": a FIFO, not a file");

    ZipWriter writer;
    writer.addEntry("inside.txt", "x");
    const std::filesystem::path path = folder.path() / "ok.zip";
    ASSERT_TRUE(writer.write(path));
    ASSERT_TRUE(reader.open(path));
    // Names are matched as they are given and not resolved: "./inside.txt" does not lead to
    // "inside.txt", though that entry is there.
    EXPECT_FALSE(reader.hasEntry("../inside.txt"));
    EXPECT_EQ(reader.read("./inside.txt"), std::nullopt);
    EXPECT_TRUE(reader.hasEntry("inside.txt"));
}

} // namespace

// What the builder holds in memory while it writes and reads packages:
// bounded by what is being written or read, never by a whole package or by
// sizes that an archive declares. Allocations are counted by HeapCounter.
#include "HeapCounter.h"

#include "builder/DocxTestPackage.h"
#include "builder/docx/DocxImporter.h"
#include "builder/epub/ALCEpubWriter.h"
#include "builder/epub/EpubPackageWriter.h"
#include "builder/zip/ZipReader.h"
#include "builder/zip/ZipWriter.h"
#include "scripture/library/ALSElements.h"
#include "scripture/parser/sfm/ALSMarkers.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>

namespace {

using vellumry::test::HeapPeak;
using vellumry::test::TemporaryFolder;

constexpr std::size_t kMegabyte = 1024 * 1024;

// A file of `size` zero bytes, made without writing them.
std::filesystem::path largeFile(const TemporaryFolder& folder, const std::string& name, std::uintmax_t size) {
    const std::filesystem::path path = folder.write(name, "");
    std::filesystem::resize_file(path, size);
    return path;
}

TEST(BuilderMemory, anEpubWithLargeAudioKeepsTheAudioOnDisk) {
    TemporaryFolder folder;
    constexpr std::uintmax_t kAudioSize = 96 * kMegabyte;
    ALCEpubWriter writer;
    writer.setTitle("Audio");
    for (const char* chapter : {"c1", "c2"}) {
        const std::string name(chapter);
        writer.addContent("OEBPS", name + ".xhtml", name, ALCEpubMediaType::XHTML, "<html/>");
        ALCEpubContentItem& audio = writer.addContent("OEBPS", name + ".mp3", name + "-audio",
                                                      ALCEpubMediaType::AUDIO_MP3);
        audio.setFileToCopy(largeFile(folder, name + ".mp3", kAudioSize).string());
    }
    ASSERT_TRUE(writer.prepareContent());

    const std::filesystem::path epub = folder.path() / "audio.epub";
    const HeapPeak peak;
    const vellumry::Result written = vellumry::EpubPackageWriter::write(writer, epub);
    ASSERT_TRUE(written) << written.describe();
    std::cout << "Writing an EPUB with 2 x " << kAudioSize / kMegabyte << " MB of audio: heap peak "
              << peak.aboveStart() / 1024 << " KB\n";
    EXPECT_LT(peak.aboveStart(), kMegabyte);

    vellumry::ZipReader reader;
    ASSERT_TRUE(reader.open(epub));
    const std::unique_ptr<vellumry::ZipReader::EntryStream> audio =
        reader.openStream("OEBPS/c2.mp3", kAudioSize);
    ASSERT_NE(audio, nullptr);
    audio->ignore(std::numeric_limits<std::streamsize>::max());
    EXPECT_EQ(static_cast<std::uintmax_t>(audio->gcount()), kAudioSize);
}

// A main document part of many paragraphs, each `paragraph` bytes of text:
// megabytes of text that compress to a few kilobytes.
std::filesystem::path repeatedTextDocx(const TemporaryFolder& folder, std::size_t paragraphs, std::size_t paragraph) {
    const std::string run = "<w:p><w:r><w:t>" + std::string(paragraph, 'a') + "</w:t></w:r></w:p>";
    std::string body;
    body.reserve(run.size() * paragraphs);
    for (std::size_t i = 0; i < paragraphs; ++i) {
        body += run;
    }
    vellumry::ZipWriter zip;
    zip.addEntry("word/document.xml", vellumry::test::docxDocument(body));
    const std::filesystem::path path = folder.path() / "repeated.docx";
    EXPECT_TRUE(zip.write(path));
    return path;
}

TEST(BuilderMemory, importingADocxKeepsAboutOneCopyOfItsText) {
    TemporaryFolder folder;
    constexpr std::size_t kParagraphs = 16 * 1024;
    constexpr std::size_t kParagraphBytes = 1024;
    constexpr std::size_t kText = kParagraphs * kParagraphBytes;
    const std::filesystem::path docx = repeatedTextDocx(folder, kParagraphs, kParagraphBytes);
    std::cout << "A DOCX of " << std::filesystem::file_size(docx) / 1024 << " KB holding " << kText / kMegabyte
              << " MB of text\n";

    ALSMarkers markers;
    markers.addDefaultUsfmMarkers();
    std::size_t imported = 0;
    std::size_t peakBytes = 0;
    {
        ALSElements elements;
        const HeapPeak peak;
        vellumry::DocxImporter importer;
        ASSERT_TRUE(importer.importBook(docx, elements, &markers)) << importer.getErrorMessage();
        peakBytes = peak.aboveStart();
        for (const ALSElement& element : elements) {
            imported += element.getContent().size();
        }
    }
    std::cout << "Importing it: heap peak " << peakBytes / kMegabyte << " MB\n";
    EXPECT_EQ(imported, kText);
    // The text itself, and the elements that hold it; not the part's bytes
    // as well, nor copies of them.
    EXPECT_LT(peakBytes, 2 * kText);
}

TEST(BuilderMemory, aSizeTheArchiveDeclaresIsNeverAllocated) {
    TemporaryFolder folder;
    vellumry::ZipWriter zip;
    zip.addEntry("word/document.xml", vellumry::test::docxDocument("<w:p><w:r><w:t>Hi</w:t></w:r></w:p>"));
    const std::filesystem::path path = folder.path() / "claims.docx";
    ASSERT_TRUE(zip.write(path));
    // The directory and the local header claim 250 MB of text.
    vellumry::test::forgeDeclaredSizes(path, 250U * kMegabyte);

    const HeapPeak peak;
    vellumry::ZipReader reader;
    ASSERT_TRUE(reader.open(path)) << reader.getErrorMessage();
    (void)reader.read("word/document.xml");
    ALSElements elements;
    vellumry::DocxImporter importer;
    (void)importer.importBook(path, elements, nullptr);
    EXPECT_LT(peak.aboveStart(), kMegabyte);
}

// A zip bomb: a small package whose main part inflates to far more text
// than a book holds. One that says so is refused before any of it is
// inflated; one that declares less is refused once it gives more than it
// declares. Either way memory stays near what the package declares.
TEST(BuilderMemory, aZipBombIsRefusedBeforeItsTextIsHeld) {
    TemporaryFolder folder;
    // Many short paragraphs: the model of each is larger than its XML.
    const std::string paragraph = "<w:p><w:r><w:t>a</w:t></w:r></w:p>";
    std::string body;
    for (std::size_t i = 0; i < 8 * kMegabyte / paragraph.size(); ++i) {
        body += paragraph;
    }
    const struct {
        const char* name;
        std::uint32_t declared;
        const char* reason;
    } cases[] = {
        {"declares more than a part may have", 300U * kMegabyte, "is larger than the 256 MB a part may have"},
        {"declares less than it holds", 4096, "the part is damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vellumry::ZipWriter zip;
        zip.addEntry("word/document.xml", vellumry::test::docxDocument(body));
        const std::filesystem::path path = folder.path() / "bomb.docx";
        ASSERT_TRUE(zip.write(path));
        vellumry::test::forgeDeclaredSizes(path, c.declared);

        ALSElements elements;
        vellumry::DocxImporter importer;
        std::size_t peakBytes = 0;
        {
            const HeapPeak peak;
            EXPECT_FALSE(importer.importBook(path, elements, nullptr));
            peakBytes = peak.aboveStart();
        }
        std::cout << "A " << std::filesystem::file_size(path) / 1024 << " KB package of " << body.size() / kMegabyte
                  << " MB of text that " << c.name << ": heap peak " << peakBytes / 1024 << " KB\n";
        EXPECT_NE(importer.getErrorMessage().find(c.reason), std::string::npos) << importer.getErrorMessage();
        EXPECT_LT(peakBytes, kMegabyte);
    }
}

TEST(BuilderMemory, anEntryBeyondItsLimitIsRefusedWithTheReason) {
    TemporaryFolder folder;
    vellumry::ZipWriter zip;
    zip.addEntry("big.txt", std::string(5000, 'x'));
    const std::filesystem::path path = folder.path() / "big.zip";
    ASSERT_TRUE(zip.write(path));
    vellumry::ZipReader reader;
    ASSERT_TRUE(reader.open(path));
    EXPECT_EQ(reader.read("big.txt", 4999), std::nullopt);
    EXPECT_EQ(reader.getErrorMessage(), "big.txt in " + path.string() + " is larger than the 4999 bytes an entry may have");
    EXPECT_EQ(reader.read("big.txt", 5000), std::string(5000, 'x'));
}

} // namespace

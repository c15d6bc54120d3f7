// Checks of written documents by the tools others open them with: pandoc for
// DOCX and epubcheck for EPUB. Each test skips when its tool is absent.
#include "builder/docx/ALCDocxWriter.h"
#include "builder/docx/DocxPackageWriter.h"
#include "builder/epub/ALCEpubSmil.h"
#include "builder/epub/ALCEpubWriter.h"
#include "builder/epub/EpubPackageWriter.h"

#include "builder/ExternalTools.h"
#include "builder/SampleChapters.h"
#include "support/TestData.h"
#include "common/utils/ALCStringUtils.h"
#include "scripture/audio/ALSTimings.h"

#include <gtest/gtest.h>

namespace {

using vellumry::test::TemporaryFolder;

// The document is built by hand through paired start and end calls, packed into a file, and turned
// back into plain text by pandoc. The checks then look for words from the heading and from the
// table, so a package that opens but loses its text fails too.
TEST(ExternalToolTest, aDocxOfAWebChapterOpensWithPandoc) {
    const auto pandoc = vellumry::test::pandocCommand();
    if (!pandoc) {
        GTEST_SKIP() << "pandoc is not installed";
    }
    const auto verses = vellumry::test::sampleChapterVerses("JHN", 3);
    // John 3 has 36 verses. Stopping here keeps an empty or cut sample from making a nearly empty
    // table that pandoc would convert without complaint.
    ASSERT_GT(verses.size(), 30U);

    ALCDocxWriter writer;
    writer.addFont("Liberation Serif");
    writer.addStyle("style0").getRunProperties().setFontName("Liberation Serif");
    writer.startDocument();
    writer.startPara("style0");
    writer.startTextRun(ALCDocxWriter::BOLD);
    writer.addText("John 3");
    writer.endTextRun();
    writer.endPara();
    writer.startTable();
    // The grid gives the column widths in order. Each row below repeats the same two numbers, 600
    // for the verse number and 8500 for the text, so a change here must be made there as well.
    writer.addTableGrid({600, 8500});
    for (const auto& [number, text] : verses) {
        writer.startTableRow();
        for (const auto& [width, cellText] : {std::pair{600, number}, std::pair{8500, text}}) {
            writer.startTableCell(width);
            writer.startPara("style0");
            writer.startTextRun();
            writer.addText(cellText);
            writer.endTextRun();
            writer.endPara();
            writer.endTableCell();
        }
        writer.endTableRow();
    }
    // What is open is closed from the inside out, the table before the section and the section
    // before the document, and all of it before the writer is handed to the package writer.
    writer.endTable();
    writer.endSection();
    writer.endDocument();

    TemporaryFolder folder;
    const std::filesystem::path docx = folder.path() / "JHN-3.docx";
    const vellumry::Result written = vellumry::DocxPackageWriter::write(writer, docx);
    ASSERT_TRUE(written) << written.describe();

    // Without --wrap=none pandoc folds long lines, and a line break inside a phrase sought below
    // would hide it from find.
    const vellumry::test::ToolRun run =
        vellumry::test::runTool(*pandoc, {"-f", "docx", "-t", "plain", "--wrap=none", docx.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("John 3"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("For God so loved the world"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Nicodemus"), std::string::npos);
}

// A silent MPEG-1 Layer III stream: frames of 417 bytes at 128 kbit/s,
// 44.1 kHz, mono, whose side information and data are all zero.
std::string silentMp3(int frames) {
    // A frame takes 144 * 128000 / 44100 = 417.96 bytes, cut to 417 because the header's padding
    // bit is clear. The four header bytes must agree with this length, or a decoder looks for the
    // next frame in the wrong place.
    std::string frame(417, '\0');
    frame[0] = '\xFF';
    frame[1] = '\xFB';
    frame[2] = '\x90';
    frame[3] = '\xC0';
    std::string bytes;
    // A frame holds 1152 samples, about 26 ms, so the 20 frames the test asks for last about half
    // a second.
    for (int i = 0; i < frames; ++i) {
        bytes += frame;
    }
    return bytes;
}

// A 2 by 2 PNG picture.
std::string smallPng() {
    // The EPUB test states the cover's width and height as 2 by hand, so another picture here
    // needs other numbers there.
    return vellumry::test::readFile(vellumry::test::dataPath("builder/docx/picture.png"));
}

// Each line has three fields parted by tabs: two for the timing itself, then its verse. Lines with
// any other number of fields, such as a blank last line, are passed over. The EPUB test asks for
// the last timing at once, so a file needs at least one full line.
ALSTimings readTimings(const std::filesystem::path& path) {
    ALSTimings timings;
    for (const std::string& line : ALCStringUtils::splitByNewLine(vellumry::test::readFile(path))) {
        const std::vector<std::string> fields = ALCStringUtils::split(line, '\t');
        if (fields.size() == 3) {
            // The reference leads to the timing held in the list, so the verse and level set next
            // stay with it.
            ALSTiming& timing = timings.add(fields[0], fields[1]);
            timing.setVerse(fields[2]);
            timing.setLevel(ALSTimingLevel::VERSE_LEVEL);
        }
    }
    return timings;
}

// The ids made here are link targets: "chapter" for the SMIL's text address and each verse number
// for the contents, as in "JHN-3.xhtml#16". Only the verse text is encoded, so the title and the
// numbers must hold no markup characters.
std::string chapterPage(const std::string& title, const std::vector<std::pair<std::string, std::string>>& verses) {
    std::string page = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                       "<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"en\" lang=\"en\">\n"
                       "<head><title>" + title + "</title>"
                       "<link rel=\"stylesheet\" type=\"text/css\" href=\"stylesheet.css\"/></head>\n<body>\n"
                       "<div id=\"chapter\">\n<h1>" + title + "</h1>\n<p>";
    for (const auto& [number, text] : verses) {
        page += "<span id=\"" + number + "\"><sup>" + number + "</sup> " + ALCStringUtils::encodeForXml(text) +
                "</span>\n";
    }
    return page + "</p>\n</div>\n</body>\n</html>\n";
}

TEST(ExternalToolTest, anEpubOfTwoSampleChaptersWithMediaOverlaysPassesEpubcheck) {
    const auto epubcheck = vellumry::test::epubcheckCommand();
    if (!epubcheck) {
        GTEST_SKIP() << "epubcheck (and Java) is not installed";
    }
    TemporaryFolder folder;
    const std::filesystem::path cover = folder.write("cover.png", smallPng());

    ALCEpubWriter writer;
    // The ampersand has to come out escaped in the package's XML files, since a bare one would
    // make them malformed.
    writer.setTitle("John 3 & 4");
    writer.setStylesheetCss(".-epub-media-overlay-active { background-color: #ffff80; }\n");
    writer.setCoverImageFilename(cover.string());
    writer.setCoverImageWidth(2);
    writer.setCoverImageHeight(2);
    for (const int chapter : {3, 4}) {
        // File names and ids all grow from this one name: for chapter 3, "JHN-3.xhtml" with id
        // "JHN-3", "JHN-3.smil" with id "JHN-3-smil", and "JHN-3.mp3" with id "JHN-3-audio".
        const std::string name = "JHN-" + std::to_string(chapter);
        const std::string title = "John " + std::to_string(chapter);
        ALSTimings timings =
            readTimings(vellumry::test::dataPath("builder/epub/JHN-00" + std::to_string(chapter) + "-timings.txt"));
        const std::filesystem::path audio = folder.write(name + ".mp3", silentMp3(20));
        writer.addContent("OEBPS", name + ".xhtml", name, ALCEpubMediaType::XHTML,
                          chapterPage(title, vellumry::test::sampleChapterVerses("JHN", chapter)))
            .setMediaOverlay(name + "-smil");
        ALCEpubSmil smil = ALCEpubSmil::fromTimings(name + ".xhtml", name + ".mp3", timings);
        smil.setTextFilename(name + ".xhtml#chapter");
        // The id given here must be the one the page names in setMediaOverlay, or the page points
        // to an overlay the book does not hold.
        writer.addContent("OEBPS", name + ".smil", name + "-smil", ALCEpubMediaType::SMIL_AUDIO_TIMINGS,
                          smil.getSmilFileLines());
        ALCEpubContentItem& audioItem = writer.addContent("OEBPS", name + ".mp3", name + "-audio",
                                                          ALCEpubMediaType::AUDIO_MP3);
        audioItem.setFileToCopy(audio.string());
        // The duration comes from the same timings the SMIL is made from and is not measured from
        // the silent MP3.
        audioItem.setAudioDuration(timings.getLastTiming()->getEnd());
        audioItem.setMediaOverlay(name + "-smil");
        writer.addTocItem(name + ".xhtml", title);
        // A second entry, one level below the chapter, leads to the span whose id is 16, so both
        // sample chapters must reach that verse.
        writer.addTocItem(name + ".xhtml#16", title + ":16", 1);
    }
    ASSERT_TRUE(writer.prepareContent());
    const std::filesystem::path epub = folder.path() / "john.epub";
    const vellumry::Result written = vellumry::EpubPackageWriter::write(writer, epub);
    ASSERT_TRUE(written) << written.describe();

    const vellumry::test::ToolRun run = vellumry::test::runTool(*epubcheck, {epub.string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The search minds case, so the closing line "No errors or warnings detected." does not match.
    // Warnings alone do not fail this test.
    EXPECT_EQ(run.output.find("ERROR"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("FATAL"), std::string::npos) << run.output;
}

} // namespace

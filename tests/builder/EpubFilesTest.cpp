// The files an e-book carries, typed by what they hold rather than by their
// names, and the package checked for what a checker of e-books refuses.
#include "builder/epub/EpubFiles.h"
#include "builder/epub/EpubPackageCheck.h"

#include "support/TestData.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vellumry {
namespace {

// The first bytes of a PNG picture, 2 by 3 pixels, up to its size.
const std::string kPngStart = std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\0\x02\0\0\0\x03", 24);
// The first bytes of a JPEG picture up to its frame header, 3 by 2 pixels.
const std::string kJpegStart = std::string("\xFF\xD8\xFF\xC0\0\x11\x08\0\x02\0\x03\x03", 12);

// The first bytes of a lossless WebP picture, 1 by 1 pixel, up to its size.
const std::string kWebpStart = std::string("RIFF\x1A\0\0\0WEBPVP8L\x0D\0\0\0\x2F\0\0\0\x10\x07\x10\x11\x11\x88", 30);
const std::string kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 2"><rect width="2" height="2"/></svg>)";
const std::string kScriptedSvg = R"(<svg xmlns="http://www.w3.org/2000/svg"><script>alert(1)</script></svg>)";
const std::string kPublicDoctype =
    R"(<!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.1//EN" "http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd">)";

TEST(EpubFiles, eachFileIsTypedByWhatItHolds) {
    const struct {
        const char* name;
        std::string start;
        std::optional<ALCEpubMediaType> type;
    } cases[] = {
        {"PNG", kPngStart, ALCEpubMediaType::IMAGE_PNG},
        {"JPEG", kJpegStart, ALCEpubMediaType::IMAGE_JPG},
        // A picture whose header tells no size is refused by checkers too.
        {"GIF", std::string("GIF89a\x02\0\x03\0", 10), ALCEpubMediaType::IMAGE_GIF},
        {"WebP", kWebpStart, ALCEpubMediaType::IMAGE_WEBP},
        {"SVG", kSvg, ALCEpubMediaType::IMAGE_SVG},
        // A picture that runs a script is none a book carries.
        {"SVG with a script", kScriptedSvg, std::nullopt},
        {"TIFF", std::string("II*\0\x08\0\0\0", 8), std::nullopt},
        {"GIF signature alone", "GIF89a", std::nullopt},
        {"PNG signature alone", kPngStart.substr(0, 8), std::nullopt},
        {"JPEG marker alone", "\xFF\xD8\xFF\xE0junk", std::nullopt},
        {"TrueType", std::string("\0\1\0\0\0\x0A", 6), ALCEpubMediaType::FONT_TTF},
        {"OpenType", "OTTO\0\x09", ALCEpubMediaType::FONT_TTF},
        {"Apple TrueType", "true\0\x09", ALCEpubMediaType::FONT_TTF},
        {"WOFF", "wOFF\0\1\0\0", ALCEpubMediaType::FONT_WOFF},
        {"WOFF2", "wOF2\0\1\0\0", ALCEpubMediaType::FONT_WOFF2},
        {"MP3 with a tag", "ID3\x04\0", ALCEpubMediaType::AUDIO_MP3},
        {"MPEG-2 layer III frame", "\xFF\xF3\x30\xC4", ALCEpubMediaType::AUDIO_MP3},
        {"MPEG-1 layer III frame", "\xFF\xFB\x90\x64", ALCEpubMediaType::AUDIO_MP3},
        {"reserved MPEG version", "\xFF\xEB\x90\x64", std::nullopt},
        {"reserved layer", "\xFF\xF9\x90\x64", std::nullopt},
        {"Ogg", "OggS\0\2", std::nullopt},
        {"text", "hello, world", std::nullopt},
        {"nothing", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(epubTypeOfContent(c.start), c.type);
    }
}

TEST(EpubFiles, aFileOnDiskIsTypedByItsContentAndOnlyWhenItIsAFile) {
    test::TemporaryFolder folder;
    // A picture's size may stand far into the file, after its metadata.
    std::string late = "\xFF\xD8\xFF\xE1";
    late += std::string("\x40\x00", 2) + std::string(0x4000 - 2, 'x');
    late += kJpegStart.substr(2);
    EXPECT_EQ(epubTypeOfFile(folder.write("late.png", late)), ALCEpubMediaType::IMAGE_JPG);
    EXPECT_EQ(epubTypeOfFile(folder.write("font.png", "OTTO\0\x09")), ALCEpubMediaType::FONT_TTF);
    EXPECT_EQ(epubTypeOfFile(folder.path() / "missing.png"), std::nullopt);
    EXPECT_EQ(epubTypeOfFile("/dev/zero"), std::nullopt);
}

// Why a picture is not carried, in the words of the warning that names it.
TEST(EpubFiles, aPictureLeftOutIsSaidWhy) {
    test::TemporaryFolder folder;
    const struct {
        const char* name;
        std::string bytes;
        std::string why; // empty: carried
    } cases[] = {
        {"a.gif", std::string("GIF89a\x02\0\x03\0", 10), ""},
        {"a.svg", kSvg, ""},
        {"a.webp", kWebpStart,
         "a WebP picture, which EPUB 3.2 reading systems take only beside a picture of another type"},
        {"b.svg", kScriptedSvg, "an SVG picture that holds a script element"},
        {"d.svg", kPublicDoctype + kSvg, ""},
        {"c.svg", "<svg><rect/></svg>", "no well-formed SVG picture"},
        {"a.tif", std::string("MM\0*\0\0\0\x08", 8), "a TIFF picture, which e-books do not show"},
        {"a.png", kPngStart.substr(0, 8), "a picture whose header gives no size"},
        {"a.txt", "words", "no picture that e-books show"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(epubPictureRefusal(folder.write(c.name, c.bytes)), c.why);
    }
    // A JPEG picture's size is found after a colour profile larger than the
    // bytes read to tell its type.
    std::string profiled = "\xFF\xD8";
    for (int piece = 0; piece < 5; ++piece) {
        profiled += std::string("\xFF\xE2\xFF\xFF", 4) + std::string(0xFFFD, 'p');
    }
    profiled += kJpegStart.substr(2);
    ASSERT_GT(profiled.size(), std::size_t{320} * 1024);
    EXPECT_EQ(epubTypeOfFile(folder.write("profiled.jpg", profiled)), ALCEpubMediaType::IMAGE_JPG);
    EXPECT_EQ(epubPictureRefusal(folder.path() / "profiled.jpg"), "");
}

// A page shows a picture of every kind a browser shows, and says why it
// shows none of the rest: those would be broken pictures.
TEST(EpubFiles, aPageShowsNoPictureOfAFileThatIsNone) {
    test::TemporaryFolder folder;
    const std::string kMetafile = "a Windows metafile (WMF or EMF), a kind of picture no page shows";
    const struct {
        const char* name;
        std::string bytes;
        std::string why; // empty: shown
    } cases[] = {
        {"a.png", kPngStart, ""},
        {"a.jpg", kJpegStart, ""},
        {"a.gif", std::string("GIF89a\x02\0\x03\0", 10), ""},
        {"a.webp", kWebpStart, ""},
        {"a.svg", kSvg, ""},
        // Scripts of a picture never run on a page; a page shows it.
        {"b.svg", kScriptedSvg, ""},
        // E-books take no entity declarations; a page shows the picture.
        {"entities.svg",
         "<!DOCTYPE svg [<!ENTITY fill \"#3a6\">]><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" "
         "height=\"4\"><rect width=\"4\" height=\"4\" fill=\"&fill;\"/></svg>",
         ""},
        // An e-book leaves it out, and says so on its own.
        {"a.tif", std::string("MM\0*\0\0\0\x08", 8), ""},
        {"empty.png", "", "an empty file"},
        {"text.png", "Not a picture.\n", "no picture"},
        {"html.png", "<html><body>x</body></html>", "no well-formed SVG picture"},
        {"cut.png", kPngStart.substr(0, 8), "a picture whose header gives no size"},
        {"font.png", std::string("wOFF\0\1\0\0", 8), "a WOFF font, not a picture"},
        // Drawings as word processors keep them, which no browser shows.
        {"placeable.wmf", std::string("\xD7\xCD\xC6\x9A\0\0", 6), kMetafile},
        {"memory.png", std::string("\x01\0\x09\0\0\x03\x10\0", 8), kMetafile},
        {"old.wmf", std::string("\x02\0\x09\0\0\x01\x10\0", 8), kMetafile},
        {"other-version.wmf", std::string("\x02\0\x09\0\0\x02\x10\0", 8), "no picture"},
        {"drawing.emf", std::string("\x01\0\0\0\x6C\0\0\0", 8) + std::string(32, '\0') + " EMF" + std::string(16, '\0'),
         kMetafile},
        {"short.emf", std::string("\x01\0\0\0 EMF", 8), "no picture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pagePictureRefusal(folder.write(c.name, c.bytes)), c.why);
    }
    EXPECT_FALSE(pagePictureRefusal(folder.path() / "absent.png").empty());
}

// A compressed SVG picture (SVGZ) is inflated, as far as an SVG picture is
// read, and judged and carried as the SVG picture it holds.
TEST(EpubFiles, aCompressedSvgPictureIsCarriedInflated) {
    test::TemporaryFolder folder;
    const EpubPicture svgz = readEpubPicture(folder.write("map.svgz", test::gzipped(kSvg)));
    EXPECT_EQ(svgz.type, ALCEpubMediaType::IMAGE_SVG);
    EXPECT_EQ(svgz.refusal, "");
    ASSERT_TRUE(svgz.svg);
    EXPECT_EQ(svgz.svg->carried, kSvg);

    const struct {
        const char* name;
        std::string bytes;
        std::string why;
    } refused[] = {
        {"scripted.svgz", test::gzipped(kScriptedSvg), "an SVG picture that holds a script element"},
        {"words.svgz", test::gzipped("Not a picture."), "gzip data of no SVG picture"},
        {"cut.svgz", test::gzipped(kSvg).substr(0, 20), "an SVGZ picture that cannot be inflated"},
        // 17 MiB of blanks after the picture, in a few kilobytes.
        {"bomb.svgz", test::gzipped(kSvg + std::string(std::size_t{17} * 1024 * 1024, ' ')),
         "an SVGZ picture that cannot be inflated"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        const EpubPicture picture = readEpubPicture(folder.write(c.name, c.bytes));
        EXPECT_NE(picture.refusal.find(c.why), std::string::npos) << picture.refusal;
        EXPECT_TRUE(!picture.svg || picture.svg->carried.empty());
    }
}

// An SVG picture goes into a book as it was judged, from one reading of its
// file; other pictures go in as their files are.
TEST(EpubFiles, anSvgPictureIsCarriedAsItWasJudged) {
    test::TemporaryFolder folder;
    const EpubPicture svg = readEpubPicture(folder.write("map.svg", kPublicDoctype + "\n" + kSvg));
    EXPECT_EQ(svg.type, ALCEpubMediaType::IMAGE_SVG);
    EXPECT_EQ(svg.refusal, "");
    ASSERT_TRUE(svg.svg);
    EXPECT_EQ(svg.svg->carried, "\n" + kSvg);
    EXPECT_TRUE(svg.svg->droppedOutsideDefinition);

    const EpubPicture scripted = readEpubPicture(folder.write("scripted.svg", kScriptedSvg));
    EXPECT_EQ(scripted.type, ALCEpubMediaType::IMAGE_SVG);
    EXPECT_EQ(scripted.refusal, "an SVG picture that holds a script element");
    ASSERT_TRUE(scripted.svg);
    EXPECT_EQ(scripted.svg->carried, "");

    const EpubPicture png = readEpubPicture(folder.write("a.png", kPngStart));
    EXPECT_EQ(png.type, ALCEpubMediaType::IMAGE_PNG);
    EXPECT_EQ(png.refusal, "");
    EXPECT_FALSE(png.svg);
}

// An item of the package: its folder and name, its type and the file it copies.
ALCEpubContentItem item(const std::string& folder, const std::string& name, ALCEpubMediaType type,
                        const std::filesystem::path& file = {}) {
    ALCEpubContentItem made;
    made.setParentDir(folder);
    made.setFilename(name);
    made.setMediaType(type);
    if (!file.empty()) {
        made.setFileToCopy(file.string());
    }
    return made;
}

ALCEpubContentItem svgItem(const std::string& content) {
    ALCEpubContentItem made = item("Images", "a.svg", ALCEpubMediaType::IMAGE_SVG);
    made.setContent(content);
    return made;
}

TEST(EpubPackageCheck, namesEqualButForCaseAndContentOfAnotherTypeFailTheBook) {
    test::TemporaryFolder folder;
    const std::filesystem::path png = folder.write("a.png", kPngStart);
    const std::filesystem::path jpeg = folder.write("b.jpg", kJpegStart);
    const std::filesystem::path text = folder.write("c.txt", "text");
    const ALCEpubContentItem page = item("OEBPS", "1.xhtml", ALCEpubMediaType::XHTML);
    const struct {
        const char* name;
        std::vector<ALCEpubContentItem> items;
        std::string file;
        std::string message;
    } cases[] = {
        {"sound",
         {page, item("Images", "a.png", ALCEpubMediaType::IMAGE_PNG, png),
          item("Images", "b.jpg", ALCEpubMediaType::IMAGE_JPG, jpeg)},
         "",
         ""},
        {"equal but for case",
         {item("Images", "A.png", ALCEpubMediaType::IMAGE_PNG, png), page,
          item("Images", "a.PNG", ALCEpubMediaType::IMAGE_PNG, png)},
         "Images/a.PNG",
         "reading systems take it for Images/A.png, as they take names equal but for case for one"},
        {"equal once normalised",
         {item("Images", "\xC3\xA9.png", ALCEpubMediaType::IMAGE_PNG, png),
          item("Images", "e\xCC\x81.png", ALCEpubMediaType::IMAGE_PNG, png)},
         "Images/e\xCC\x81.png",
         "reading systems take it for Images/\xC3\xA9.png, as they take names equal but for case for one"},
        {"a JPEG declared PNG",
         {item("Images", "b.png", ALCEpubMediaType::IMAGE_PNG, jpeg)},
         "Images/b.png",
         "the file " + jpeg.string() + " is a JPEG picture, not a PNG picture as the book declares it"},
        {"a JPEG named PNG",
         {item("Images", "b.png", ALCEpubMediaType::IMAGE_JPG, jpeg)},
         "Images/b.png",
         "the name of a JPEG picture must say so"},
        {"text as a font",
         {item("OEBPS", "f.ttf", ALCEpubMediaType::FONT_TTF, text)},
         "OEBPS/f.ttf",
         "the file " + text.string() +
             " is no picture, font or recording the book can carry, not a TrueType or OpenType font as the book "
             "declares it"},
        // SVG pictures held as text are judged as they go into the book.
        {"an SVG picture", {svgItem(kSvg)}, "", ""},
        {"an SVG picture with a script",
         {svgItem(kScriptedSvg)},
         "Images/a.svg",
         "the book holds an SVG picture that holds a script element"},
        {"an SVG picture with an outside DTD",
         {svgItem(kPublicDoctype + kSvg)},
         "Images/a.svg",
         "the book holds an SVG picture whose DOCTYPE names an outside DTD"},
        {"no SVG picture", {svgItem("<svg/>")}, "Images/a.svg", "the book holds no well-formed SVG picture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Result checked = checkEpubPackage(c.items);
        EXPECT_EQ(checked.isUsable(), c.message.empty());
        EXPECT_EQ(checked.file, c.file);
        EXPECT_EQ(checked.message, c.message);
    }
}

} // namespace
} // namespace vellumry

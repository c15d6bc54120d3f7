/*
 * Writes EPUB books from the sample assets and from small editions made on the spot, then opens
 * the archives again to check what they hold. Every test goes through writeEpub, which opens the
 * assets folder as an Edition, runs EditionEpub::write and collects the result with the progress
 * and warning sentences. AudioEdition lays out the folder for the tests of audio, covers and
 * failures. Tests that read a book assert the result first, since a failed write is expected to
 * leave no file.
 */
#include "builder/epub/EditionEpub.h"

#include "builder/epub/EpubLinks.h"
#include "builder/zip/ZipReader.h"
#include "platform/scripture/Edition.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

namespace {

using vellumry::EditionEpub;
using vellumry::ZipReader;
using vellumry::test::TemporaryFolder;

// What one run gave. A failure to open the edition lands in the same result as a failure to write,
// and both lists are then empty.
struct Written {
    vellumry::Result result;
    std::vector<std::string> progress;
    std::vector<std::string> warnings;
};

Written writeEpub(const std::filesystem::path& assets, const std::filesystem::path& output,
                  const std::string& collectionId = {}) {
    Written written;
    vellumry::Expected<std::unique_ptr<vellumry::Edition>> edition = vellumry::Edition::open(assets);
    if (!edition) {
        written.result = edition.error();
        return written;
    }
    EditionEpub::Options options;
    options.collectionId = collectionId;
    // The callbacks refer to a local variable, so they are good only until this function returns.
    // Each sentence is copied, because a view does not own its characters.
    options.progress = [&written](std::string_view sentence) { written.progress.emplace_back(sentence); };
    options.warning = [&written](std::string_view sentence) { written.warnings.emplace_back(sentence); };
    written.result = EditionEpub::write(**edition, output, options);
    return written;
}

// The values of every `attribute="..."` in the text, in order.
std::vector<std::string> attributeValues(const std::string& text, const std::string& attribute) {
    std::vector<std::string> values;
    const std::string start = attribute + "=\"";
    // The text is searched as plain characters, not parsed, so a longer attribute name that ends
    // in the wanted one matches too. A value without a closing quote runs to the end of the text:
    // find gives npos and substr stops there.
    for (std::size_t at = text.find(start); at != std::string::npos; at = text.find(start, at + 1)) {
        const std::size_t from = at + start.size();
        values.push_back(text.substr(from, text.find('"', from) - from));
    }
    return values;
}

TEST(EditionEpub, sampleBookHasEveryPageAndJohn3WithItsMediaOverlay) {
    TemporaryFolder folder;
    const std::filesystem::path output = folder.path() / "sample.epub";
    const Written written = writeEpub(vellumry::test::dataPath("../../samples/assets"), output);
    ASSERT_TRUE(written.result.isOk()) << written.result.describe();
    // John is the third of six books, and the same number opens the names of its files: 03-JHN-003
    // is book 3, chapter 3.
    EXPECT_NE(std::find(written.progress.begin(), written.progress.end(), "Writing John (3 of 6)"),
              written.progress.end());

    ZipReader epub;
    ASSERT_TRUE(epub.open(output)) << epub.getErrorMessage();
    const std::vector<std::string> names = epub.getEntryNames();
    ASSERT_FALSE(names.empty());
    // The EPUB container format wants mimetype as the first entry, so that the type can be told
    // from the start of the archive.
    EXPECT_EQ(names.front(), "mimetype");
    // The sample names no cover.
    EXPECT_FALSE(epub.hasEntry("OEBPS/titlepage.xhtml"));
    EXPECT_TRUE(epub.hasEntry("OEBPS/03-JHN-003.mp3"));

    const std::string opf = epub.read("OEBPS/content.opf").value_or("");
    EXPECT_NE(opf.find(R"(<item id="c03-JHN-003" href="03-JHN-003.xhtml" media-type="application/xhtml+xml" )"
                       R"(media-overlay="c03-JHN-003-overlay"/>)"),
              std::string::npos);
    // The pattern stops after the dot, so the fraction of the second is left open.
    EXPECT_NE(opf.find(R"(<meta property="media:duration" refines="#c03-JHN-003-overlay">0:03:25.)"),
              std::string::npos);

    // Every clip of the overlay names an element of the page, and so does
    // the sequence.
    const std::string page = epub.read("OEBPS/03-JHN-003.xhtml").value_or("");
    const std::unordered_set<std::string> ids = vellumry::idsOfPage(page);
    const std::string smil = epub.read("OEBPS/03-JHN-003.smil").value_or("");
    // In SMIL both text and audio elements carry src, so this list mixes page fragments with the
    // name of the MP3; the loop tells them apart by the ending.
    const std::vector<std::string> sources = attributeValues(smil, "src");
    const std::vector<std::string> textrefs = attributeValues(smil, "epub:textref");
    ASSERT_EQ(textrefs.size(), 1U);
    EXPECT_EQ(textrefs[0], "03-JHN-003.xhtml#1");
    std::size_t clips = 0;
    for (const std::string& source : sources) {
        if (source.ends_with(".mp3")) {
            EXPECT_EQ(source, "03-JHN-003.mp3");
            continue;
        }
        ++clips;
        ASSERT_TRUE(source.starts_with("03-JHN-003.xhtml#")) << source;
        EXPECT_TRUE(ids.contains(source.substr(source.find('#') + 1))) << source;
    }
    // John 3 has 36 verses. The count also fails an overlay without clips, which the loop alone
    // would let pass.
    EXPECT_EQ(clips, 36U);

    // Pages are XHTML: a title, no script, no reference XML does not know.
    for (const std::string& name : names) {
        if (name.ends_with(".xhtml") && name != "OEBPS/toc.xhtml") {
            SCOPED_TRACE(name);
            const std::string text = epub.read(name).value_or("");
            EXPECT_NE(text.find("<title>"), std::string::npos);
            EXPECT_EQ(text.find("<script"), std::string::npos);
            EXPECT_EQ(text.find("&nbsp;"), std::string::npos);
        }
    }
}

// A one-book edition whose chapter 1 has a recording in `audio` with timings
// for both verses and a heading the page does not mark.
struct AudioEdition {
    TemporaryFolder folder;

    // The recording is only named in the config; a test that needs the file writes it, and so
    // decides what stands beside it. Both names go into the XML unescaped, so they must hold no
    // markup characters.
    explicit AudioEdition(const std::string& audio, const std::string& cover = {}) {
        std::string config = R"(<?xml version="1.0" encoding="utf-8"?>
<app-definition type="QVT"><app-name>Test</app-name><compression enabled="false"/>
<audio-sources><audio-source id="s1" type="assets" default="true"><name>Reader</name></audio-source></audio-sources>
<books id="C01"><book-collection-name>Test &amp; Co</book-collection-name>)";
        if (!cover.empty()) {
            config += "<epub><cover-filename>" + cover + "</cover-filename></epub>";
        }
        config += R"(<book id="JUD"><name>Jude</name><filename>JUD.usfm</filename>
<audio chapter="1"><filename src="s1" len="3000">)" + audio + R"(</filename>
<timing-filename>timing.txt</timing-filename></audio></book></books></app-definition>
)";
        folder.write("Config.xml", config);
        folder.write("JUD.usfm", "\\id JUD\n\\c 1\n\\p\n\\v 1 Jude, a servant.\n\\v 2 Mercy to you.\n");
        // Verse 1 runs from 0 to 1, the heading zz from 1 to 1.5 and verse 2 from 1.5 to 3.
        folder.write("timing.txt", "0.0\t1.0\t1\n1.0\t1.5\tzz\n1.5\t3.0\t2\n");
    }
};

TEST(EditionEpub, aRecordingReadersCannotPlayIsTakenFromItsMp3OrLeftOut) {
    for (const bool withMp3 : {false, true}) {
        SCOPED_TRACE(withMp3 ? "with an MP3 beside it" : "alone");
        AudioEdition edition("jude.ogg");
        edition.folder.write("jude.ogg", "OggS");
        if (withMp3) {
            edition.folder.write("jude.mp3", "ID3");
        }
        const std::filesystem::path output = edition.folder.path() / "out.epub";
        const Written written = writeEpub(edition.folder.path(), output);
        ASSERT_TRUE(written.result.isOk()) << written.result.describe();
        const bool leftOut =
            std::find(written.warnings.begin(), written.warnings.end(),
                      "Jude 1: no MP3 recording beside jude.ogg, so the audio is left out") != written.warnings.end();
        EXPECT_EQ(leftOut, !withMp3);

        ZipReader epub;
        ASSERT_TRUE(epub.open(output));
        // The three bytes show that the book carries jude.mp3 itself, not the Ogg file under
        // another name. Without an MP3 the entry is absent, and read gives nullopt.
        EXPECT_EQ(epub.read("OEBPS/01-JUD-001.mp3"), withMp3 ? std::optional<std::string>("ID3") : std::nullopt);
        const std::optional<std::string> smil = epub.read("OEBPS/01-JUD-001.smil");
        // This must stop the test on a mismatch, as the overlay is dereferenced below.
        ASSERT_EQ(smil.has_value(), withMp3);
        if (withMp3) {
            // The heading's audio plays on with the verse before it.
            EXPECT_EQ(attributeValues(*smil, "clipEnd"), (std::vector<std::string>{"1.5", "3"}));
            EXPECT_EQ(attributeValues(*smil, "epub:textref"), (std::vector<std::string>{"01-JUD-001.xhtml#1"}));
        }
    }
}

TEST(EditionEpub, aCoverImageGetsItsSizeAndACoverPage) {
    AudioEdition edition("jude.mp3", "art.png");
    edition.folder.write("art.png",
                         vellumry::test::readFile(vellumry::test::dataPath("builder/docx/picture.png")));
    const std::filesystem::path output = edition.folder.path() / "out.epub";
    // The config names jude.mp3, which is not in the folder; the book is still expected to be
    // written.
    const Written written = writeEpub(edition.folder.path(), output);
    ASSERT_TRUE(written.result.isOk()) << written.result.describe();
    ZipReader epub;
    ASSERT_TRUE(epub.open(output));
    EXPECT_TRUE(epub.hasEntry("OEBPS/art.png"));
    EXPECT_NE(epub.read("OEBPS/titlepage.xhtml").value_or("").find(R"(viewBox="0 0 2 2")"), std::string::npos);
    // The title comes from the book collection, not from the app name Test. The parsed name is
    // Test & Co, so the ampersand must be escaped again on the way out.
    EXPECT_NE(epub.read("OEBPS/content.opf").value_or("").find("<dc:title>Test &amp; Co</dc:title>"),
              std::string::npos);
}

TEST(EditionEpub, whatCannotBeWrittenIsExplained) {
    // A cover that leads out of the assets folder gets the same message as one that is not there,
    // while a file that exists but holds text is refused for its content.
    const struct {
        const char* name;
        std::string cover;
        std::string coverBytes;
        std::string collection;
        std::string message;
    } cases[] = {
        {"unknown collection", "", "", "C09", "the edition has no book collection C09"},
        {"missing cover", "none.png", "", "", "the cover image is not in the assets folder"},
        {"cover outside the folder", "../art.png", "", "", "the cover image is not in the assets folder"},
        {"cover not a picture", "art.png", "text", "", "the cover image is neither a PNG nor a JPEG picture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AudioEdition edition("jude.mp3", c.cover);
        if (!c.coverBytes.empty()) {
            edition.folder.write(c.cover, c.coverBytes);
        }
        const std::filesystem::path output = edition.folder.path() / "out.epub";
        const Written written = writeEpub(edition.folder.path(), output, c.collection);
        EXPECT_TRUE(written.result.isFailed());
        EXPECT_EQ(written.result.message, c.message);
        // A refusal must leave nothing at the output path, not even a part of a book.
        EXPECT_FALSE(std::filesystem::exists(output));
    }
}

// The book's style sheet takes the edition's styles within the bounds the
// pages keep: a link's text grows no larger than what is around it and takes
// no box beside its words; what a paragraph may have it keeps, its first
// letter (a drop cap) too.
TEST(EditionEpub, theStyleSheetKeepsTheBoundsOfThePages) {
    TemporaryFolder folder;
    folder.write("Config.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<app-definition type="QVT"><app-name>Test</app-name><compression enabled="false"/>
<styles>
<style name="span.add" category="custom"><style-decl property="font-size" value="3.75em"/><style-decl property="color" value="#123456"/></style>
<style name="a.web-link" category="custom"><style-decl property="padding" value="0.37em"/><style-decl property="font" value="12px/977 serif"/></style>
<style name="div.p::first-letter" category="custom"><style-decl property="font-size" value="3.5em"/></style>
<style name="div.q" category="custom"><style-decl property="font-size" value="3.25em"/><style-decl property="letter-spacing" value="17px"/></style>
</styles>
<books id="C01"><book-collection-name>Test</book-collection-name>
<book id="JUD"><name>Jude</name><filename>JUD.usfm</filename></book></books></app-definition>
)");
    folder.write("JUD.usfm", "\\id JUD\n\\c 1\n\\p\n\\v 1 Jude, a [servant](https://example.org/).\n");
    const std::filesystem::path output = folder.path() / "out.epub";
    const Written written = writeEpub(folder.path(), output);
    ASSERT_TRUE(written.result.isOk()) << written.result.describe();
    ZipReader epub;
    ASSERT_TRUE(epub.open(output));
    // All style sheets are joined, so a value counts as kept or refused wherever it would stand.
    // This works only while no other rule uses the values of the config above.
    std::string css;
    for (const std::string& name : epub.getEntryNames()) {
        if (name.ends_with(".css")) {
            css += epub.read(name).value_or("");
        }
    }
    // The kept values come first: in an empty style sheet the search for refused values would find
    // nothing and pass.
    ASSERT_NE(css.find("#123456"), std::string::npos);
    ASSERT_NE(css.find("3.25em"), std::string::npos);
    ASSERT_NE(css.find("3.5em"), std::string::npos);
    // A style can lose one declaration and keep another: span.add keeps its color but not 3.75em,
    // and div.q keeps 3.25em but not its letter spacing of 17px. The 977 is the line height within
    // the font shorthand of a.web-link.
    for (const std::string_view refused : {"3.75em", "0.37em", "977", "17px"}) {
        SCOPED_TRACE(refused);
        EXPECT_EQ(css.find(refused), std::string::npos);
    }
}

} // namespace

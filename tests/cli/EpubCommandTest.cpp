// The epub command as a publisher runs it, its book checked by epubcheck:
// on the sample edition, and on the whole World English Bible when the
// machine has it. The checks skip, saying why, only when epubcheck is not
// installed (scripts/install-deps.sh installs it; CI has it).
#include "Commands.h"

#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "builder/ExternalTools.h"
#include "builder/epub/NameBasedUuid.h"
#include "builder/zip/ZipReader.h"
#include "support/CorpusEdition.h"
#include "support/TestData.h"

using vellumry::cli::CommandLine;

namespace {

struct EpubRun {
    int exitCode;
    std::string err;
};

EpubRun runEpub(const std::filesystem::path& assets, const std::filesystem::path& output,
                const std::string& collection = {}) {
    CommandLine commandLine;
    commandLine.command = CommandLine::Command::Epub;
    commandLine.assetsFolder = assets;
    commandLine.output = output;
    commandLine.collection = collection;
    std::ostringstream out;
    std::ostringstream err;
    const int exitCode = vellumry::cli::runCommand(commandLine, out, err);
    EXPECT_TRUE(out.str().empty());
    return {exitCode, err.str()};
}

// epubcheck's verdict on the book: no error, no warning.
void expectEpubcheckPasses(const std::filesystem::path& epub) {
    const auto epubcheck = vellumry::test::epubcheckCommand();
    if (!epubcheck) {
        GTEST_SKIP()
            << "epubcheck is not installed here (scripts/install-deps.sh installs it); the book is not checked";
    }
    const vellumry::test::ToolRun run = vellumry::test::runTool(*epubcheck, {epub.string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("No errors or warnings detected."), std::string::npos) << run.output;
}

} // namespace

TEST(EpubCommand, sampleEditionMakesABookThatPassesEpubcheck) {
    vellumry::test::TemporaryFolder folder;
    const std::filesystem::path output = folder.path() / "sample.epub";
    const EpubRun run = runEpub(VELLUMRY_SAMPLE_ASSETS, output);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("Writing John (3 of 6).\n"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Wrote " + output.string() + ".\n"), std::string::npos) << run.err;

    vellumry::ZipReader epub;
    ASSERT_TRUE(epub.open(output));
    EXPECT_TRUE(epub.hasEntry("OEBPS/03-JHN-003.smil"));
    EXPECT_TRUE(epub.hasEntry("OEBPS/03-JHN-003.mp3"));
    expectEpubcheckPasses(output);
}

TEST(EpubCommand, wholeWorldEnglishBibleMakesABookThatPassesEpubcheck) {
    const std::unique_ptr<vellumry::test::TemporaryFolder> edition =
        vellumry::test::makeCorpusEdition(vellumry::test::corpusFolder(), "World English Bible");
    if (!edition) {
        GTEST_SKIP() << "no USFM files in " << vellumry::test::corpusFolder();
    }
    const std::filesystem::path output = edition->path() / "web.epub";
    const EpubRun run = runEpub(edition->path(), output);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    expectEpubcheckPasses(output);
}

// A folder that is not there is found before any page is written.
TEST(EpubCommand, aMissingOutputFolderIsSaidBeforeAnyWork) {
    vellumry::test::TemporaryFolder folder;
    const std::filesystem::path output = folder.path() / "missing" / "book.epub";
    const EpubRun run = runEpub(VELLUMRY_SAMPLE_ASSETS, output);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "The folder " + (folder.path() / "missing").string() + " for the output " + output.string() +
                           " does not exist; nothing was written.\n");
    EXPECT_FALSE(std::filesystem::exists(output.parent_path()));
}

namespace {

// The text between `start` and the next `end` after it; empty when absent.
std::string between(const std::string& text, const std::string& start, const std::string& end) {
    const std::size_t from = text.find(start);
    if (from == std::string::npos) {
        return {};
    }
    const std::size_t to = text.find(end, from + start.size());
    return to == std::string::npos ? std::string() : text.substr(from + start.size(), to - from - start.size());
}

struct VariedCase {
    std::string collection;
    std::string language;
    std::string direction;
    std::vector<std::string> pages;
    // Markup that the pages hold, together.
    std::vector<std::string> shown;
    // Further files the book holds.
    std::vector<std::string> files = {};
};

} // namespace

// Tables (USFM 3 cells too), a chapter and verses written twice, notes and
// styles in labels, a note inside a note, aligned text, odd blanks round a
// note's caller, a right-to-left collection, text that XML refuses as it
// stands ("]]>"), addresses with blanks and letters beyond ASCII or
// without a valid host, fonts and pictures that the styles name, and a
// figure: each collection makes a valid book in its own language and
// direction, with no markup shown as text, and with the figure's picture and
// caption as the application shows them.
TEST(EpubCommand, variedShapesMakeValidBooksInTheEditionsLanguageAndDirection) {
    const std::filesystem::path assets = vellumry::test::dataPath("editions/varied");
    const std::vector<VariedCase> cases = {
        {"C01",
         "en",
         "ltr",
         {"OEBPS/01-NUM-001.xhtml", "OEBPS/02-JUD-001.xhtml", "OEBPS/03-PSA-002.xhtml", "OEBPS/04-PHM-001.xhtml"},
         // USFM 3 cells, and a cross-reference that keeps its words inside a footnote.
         {"<tr><td class=\"tcc1\" colspan=\"2\">The camp of Judah</td></tr>",
          "<tr><td class=\"thc1\">Tribe</td><td class=\"thr2\">Number</td><td class=\"th3\">Side</td></tr>",
          "<span class=\"ft\">Compare </span><span class=\"xt\">2 Peter 2:4</span><span class=\"ft\"> on this.</span>",
          // The edition's text made XML, its addresses made valid, a figure.
          "may hold ]]&gt; and ]]]]&gt;> as it is", "href=\"http://example.com/maps/the%20way.html?at=Coloss%C3%A6\"",
          "href=\"mailto:someone@example.com?subject=Grace%20and%20peace\"",
          "<div class=\"image-block\"><span class=\"image\"><img src=\"../Images/vine.png\" /></span>"
          "<div class=\"caption\"><span class=\"caption\">The vine and its branches (1:2)</span></div></div>",
          // The same picture from a figure as USFM 3 writes it.
          "<div class=\"image-block\"><span class=\"image\"><img src=\"../Images/vine.png\" /></span>"
          "<div class=\"caption\"><span class=\"caption\">The branches (1:3)</span></div></div>",
          // A web address without a valid host links nowhere; its words stay.
          "The old site has moved."},
         // The fonts and the picture that the styles name, a font whose name
         // has a blank under a name without one, WOFF2 as WOFF is.
         {"Images/vine.png", "OEBPS/style-file-1.ttf", "OEBPS/fonts/VellumTest-Bold.otf",
          "OEBPS/fonts/VellumTest-Italic.woff", "OEBPS/fonts/VellumTest-Wide.woff2", "OEBPS/illustrations/vine.png"}},
        {"C02", "ar", "rtl", {"OEBPS/01-JHN-001.xhtml"}, {}},
    };
    for (const VariedCase& c : cases) {
        SCOPED_TRACE(c.collection);
        vellumry::test::TemporaryFolder folder;
        const std::filesystem::path output = folder.path() / "book.epub";
        const EpubRun run = runEpub(assets, output, c.collection);
        ASSERT_EQ(run.exitCode, 0) << run.err;

        vellumry::ZipReader epub;
        ASSERT_TRUE(epub.open(output));
        const std::string opf = epub.read("OEBPS/content.opf").value_or("");
        EXPECT_EQ(between(opf, "<dc:language>", "</dc:language>"), c.language);
        std::string pages;
        EXPECT_NE(opf.find("<spine toc=\"ncx\" page-progression-direction=\"" + c.direction + "\">"),
                  std::string::npos);
        for (const std::string& name : c.pages) {
            SCOPED_TRACE(name);
            const std::string page = epub.read(name).value_or("");
            ASSERT_FALSE(page.empty());
            EXPECT_NE(
                page.find("xml:lang=\"" + c.language + "\" lang=\"" + c.language + "\" dir=\"" + c.direction + "\">"),
                std::string::npos);
            EXPECT_NE(page.find("dir=\"" + c.direction + "\" lang=\"" + c.language + "\">"), std::string::npos);
            // No marker, attribute list or table attribute shows, nor a figure
            // whose picture the edition lacks.
            for (const std::string_view raw : {"\\", "x-lemma", "x-occurrence", "|", "cellpadding", "lost", "size="}) {
                EXPECT_EQ(page.find(raw), std::string::npos) << raw;
            }
            pages += page;
        }
        for (const std::string& markup : c.shown) {
            EXPECT_NE(pages.find(markup), std::string::npos) << markup;
        }
        for (const std::string& file : c.files) {
            EXPECT_TRUE(epub.hasEntry(file)) << file;
        }
        expectEpubcheckPasses(output);
    }
}

TEST(EpubCommand, variedShapes_sayWhatChangedAndCarryTheEditionsMetadata) {
    const std::filesystem::path assets = vellumry::test::dataPath("editions/varied");
    vellumry::test::TemporaryFolder folder;
    const EpubRun first = runEpub(assets, folder.path() / "first.epub");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_NE(first.err.find("Warning: Numbers 1: the text repeats a chapter or verse, so "), std::string::npos)
        << first.err;
    // What the styles name that the book cannot carry; a WOFF2 font it carries.
    EXPECT_NE(first.err.find("Warning: the styles name illustrations/missing.png, which the edition does not have, so "
                             "the book leaves out the declaration or font face that names it."),
              std::string::npos)
        << first.err;
    EXPECT_EQ(first.err.find("VellumTest-Wide.woff2"), std::string::npos) << first.err;
    const EpubRun second = runEpub(assets, folder.path() / "second.epub");
    ASSERT_EQ(second.exitCode, 0) << second.err;

    std::vector<std::string> identifiers;
    for (const std::string name : {"first.epub", "second.epub"}) {
        vellumry::ZipReader epub;
        ASSERT_TRUE(epub.open(folder.path() / name));
        const std::string opf = epub.read("OEBPS/content.opf").value_or("");
        EXPECT_NE(opf.find("<dc:creator>Example Translators</dc:creator>"), std::string::npos);
        EXPECT_NE(opf.find("href=\"fonts/VellumTest-Wide.woff2\" media-type=\"font/woff2\""), std::string::npos) << opf;
        EXPECT_NE(opf.find("<dc:publisher>Example Press</dc:publisher>"), std::string::npos);
        // The copyright and the licence, each a statement of its own.
        EXPECT_NE(opf.find("<dc:rights>Public domain</dc:rights>\r\n  <dc:rights>Free to copy and share</dc:rights>"),
                  std::string::npos)
            << opf;
        identifiers.push_back(between(opf, "<dc:identifier id=\"uid\">", "</dc:identifier>"));
        const std::string nav = epub.read("OEBPS/toc.xhtml").value_or("");
        EXPECT_NE(nav.find("<nav epub:type=\"landmarks\""), std::string::npos);
        EXPECT_NE(nav.find("epub:type=\"bodymatter\" href=\"01-NUM-001.xhtml\""), std::string::npos);

        // The repeated verse got an id of its own; the first keeps its own.
        const std::string page = epub.read("OEBPS/01-NUM-001.xhtml").value_or("");
        EXPECT_NE(page.find("id=\"v2\""), std::string::npos);
        EXPECT_NE(page.find("id=\"v2-2\""), std::string::npos);
    }
    // Two exports of one edition are one book, known by its package name.
    EXPECT_EQ(identifiers[0], "urn:uuid:" + vellumry::nameBasedUuid("org.example.varied/C01"));
    EXPECT_EQ(identifiers[0], identifiers[1]);
}

namespace {

// An edition without a package name, of the sample's name, holding `books`
// (codes) in a collection C01 of the language `language`.
std::unique_ptr<vellumry::test::TemporaryFolder> unpackagedEdition(const std::vector<std::string>& books,
                                                                   const std::string& language) {
    auto edition = std::make_unique<vellumry::test::TemporaryFolder>();
    std::string config = R"(<?xml version="1.0" encoding="utf-8"?>
<app-definition type="QVT"><app-name>World English Bible</app-name><compression enabled="false"/>
<books id="C01"><book-collection-name>World English Bible</book-collection-name>
<styles-info><language-code value=")" +
                         language + R"("/></styles-info>)";
    for (const std::string& book : books) {
        config += "<book id=\"" + book + "\"><name>" + book + "</name><filename>" + book + ".usfm</filename></book>";
        edition->write(book + ".usfm", "\\id " + book + "\n\\c 1\n\\p\n\\v 1 Text.\n");
    }
    edition->write("Config.xml", config + "</books></app-definition>\n");
    return edition;
}

std::string identifierOfEpub(const std::filesystem::path& assets) {
    vellumry::test::TemporaryFolder folder;
    const EpubRun run = runEpub(assets, folder.path() / "book.epub");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    vellumry::ZipReader epub;
    EXPECT_TRUE(epub.open(folder.path() / "book.epub"));
    return between(epub.read("OEBPS/content.opf").value_or(""), "<dc:identifier id=\"uid\">", "</dc:identifier>");
}

} // namespace

// Without a package name an edition is known by its name, language and books:
// a sample and a whole Bible of one name are two books to a reading system,
// and each stays the same book at every export.
TEST(EpubCommand, editionsWithoutAPackageNameAreToldApartByWhatTheyHold) {
    const auto sample = unpackagedEdition({"GEN", "JHN"}, "eng");
    const std::string first = identifierOfEpub(sample->path());
    EXPECT_TRUE(first.starts_with("urn:uuid:")) << first;
    EXPECT_EQ(identifierOfEpub(sample->path()), first);
    const struct {
        const char* name;
        std::vector<std::string> books;
        std::string language;
    } others[] = {
        {"more books", {"GEN", "EXO", "JHN"}, "eng"},
        {"another book", {"GEN", "ROM"}, "eng"},
        {"another language", {"GEN", "JHN"}, "fra"},
    };
    for (const auto& other : others) {
        SCOPED_TRACE(other.name);
        EXPECT_NE(identifierOfEpub(unpackagedEdition(other.books, other.language)->path()), first);
    }
}

TEST(EpubCommand, aCollectionWithoutTextFailsAndLeavesNoBook) {
    vellumry::test::TemporaryFolder edition;
    edition.write("Config.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<app-definition type="QVT"><app-name>Empty</app-name><compression enabled="false"/>
<books id="C01"><book-collection-name>Empty</book-collection-name>
<book id="JUD"><name>Jude</name><filename>JUD.usfm</filename></book></books></app-definition>
)");
    edition.write("JUD.usfm", "\\id JUD\n\\rem nothing to read\n");
    const std::filesystem::path output = edition.path() / "empty.epub";
    const EpubRun run = runEpub(edition.path(), output);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("the collection has no chapter with text to make a page of"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(output));
    EXPECT_FALSE(std::filesystem::exists(output.string() + ".part"));
}

namespace {

// A one-book edition that takes files of each kind a book carries: a font
// and a picture the styles name, a cover, a recording, and the pictures of
// figures. Each file is put in place by the test, as bytes or as a link.
struct FilesEdition {
    vellumry::test::TemporaryFolder folder;

    explicit FilesEdition(const std::vector<std::string>& figures) {
        std::string text = "\\id JUD\n\\c 1\n\\p\n\\v 1 Jude, a servant.\n";
        for (const std::string& figure : figures) {
            text += "\\fig |" + figure + "|span|||The picture " + figure + "|1:1\\fig*\n";
        }
        folder.write("JUD.usfm", text + "\\v 2 Mercy to you.\n");
        folder.write("timing.txt", "0.0\t1.0\t1\n1.0\t3.0\t2\n");
        folder.write("Config.xml", R"xml(<?xml version="1.0" encoding="utf-8"?>
<app-definition type="QVT"><app-name>Files</app-name><compression enabled="false"/>
<features type="main"><feature name="show-illustrations" value="true"/></features>
<font family="Files Test"><filename format="truetype">fonts/test.ttf</filename></font>
<styles><style name="div.caption" category="custom">
<style-decl property="background-image" value="url(illustrations/back.png)"/></style>
<style name="div.b" category="custom"><style-decl property="background-image" value="url(illustrations/A.png)"/></style>
<style name="span.v" category="custom"><style-decl property="background-image" value="url(illustrations/a.png)"/></style>
</styles>
<audio-sources><audio-source id="s1" type="assets" default="true"><name>Reader</name></audio-source></audio-sources>
<books id="C01"><book-collection-name>Files</book-collection-name>
<styles-info><language-code value="eng"/></styles-info>
<epub><cover-filename>art.png</cover-filename></epub>
<book id="JUD"><name>Jude</name><filename>JUD.usfm</filename>
<audio chapter="1"><filename src="s1" len="3000">jude.mp3</filename><timing-filename>timing.txt</timing-filename></audio>
</book></books></app-definition>
)xml");
    }

    void put(const std::string& name, const std::string& bytes) const { folder.write(name, bytes); }
    void link(const std::string& name, const std::filesystem::path& target) const {
        std::filesystem::create_directories((folder.path() / name).parent_path());
        std::filesystem::create_symlink(target, folder.path() / name);
    }
};

std::string fileBytes(const std::string& relative) {
    return vellumry::test::readFile(vellumry::test::dataPath(relative));
}

// Every entry of the book with its bytes.
std::map<std::string, std::string> entriesOf(const std::filesystem::path& epub) {
    vellumry::ZipReader reader;
    EXPECT_TRUE(reader.open(epub)) << reader.getErrorMessage();
    std::map<std::string, std::string> entries;
    for (const std::string& name : reader.getEntryNames()) {
        entries[name] = reader.read(name).value_or("");
    }
    return entries;
}

} // namespace

// Links in the edition to files outside it, such as an edition someone sent
// may hold: none of those files goes into the book, each is named in a
// warning, and the book is valid without them.
TEST(EpubCommand, filesLinkedFromOutsideTheEditionAreLeftOutAndNamed) {
    vellumry::test::TemporaryFolder outside;
    const std::map<std::string, std::string> secrets = {
        {"font.ttf", fileBytes("editions/varied/fonts/Vellum Test.ttf")},
        {"back.png", fileBytes("builder/docx/picture.png")},
        {"art.png", fileBytes("builder/epub/picture.jpg")},
        {"fig.png", fileBytes("editions/varied/illustrations/vine.png")},
        {"jude.mp3", "ID3 the bytes of someone else's recording"},
    };
    for (const auto& [name, bytes] : secrets) {
        outside.write(name, bytes);
    }
    FilesEdition edition({"fig.png"});
    edition.link("fonts/test.ttf", outside.path() / "font.ttf");
    edition.link("illustrations/back.png", outside.path() / "back.png");
    edition.link("art.png", outside.path() / "art.png");
    edition.link("illustrations/fig.png", outside.path() / "fig.png");
    edition.link("jude.mp3", outside.path() / "jude.mp3");

    const std::filesystem::path output = edition.folder.path() / "book.epub";
    const EpubRun run = runEpub(edition.folder.path(), output);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string outsideFile = "a link to a file outside the edition's folder";
    for (const std::string& said :
         {"Warning: fonts/test.ttf, which the styles name, is " + outsideFile + ", so the book does not carry it.\n",
          "Warning: illustrations/back.png, which the styles name, is " + outsideFile +
              ", so the book does not carry it.\n",
          "Warning: the cover image art.png is " + outsideFile + ", so the book has no cover.\n",
          "Warning: the picture illustrations/fig.png is " + outsideFile + ", so the book leaves it out.\n",
          "Warning: Jude 1: the recording jude.mp3 is " + outsideFile + ", so the audio is left out.\n"}) {
        EXPECT_NE(run.err.find(said), std::string::npos) << said << run.err;
    }
    for (const auto& [name, bytes] : entriesOf(output)) {
        for (const auto& [secret, secretBytes] : secrets) {
            EXPECT_EQ(bytes.find(secretBytes), std::string::npos) << name << " holds " << secret;
        }
    }
    expectEpubcheckPasses(output);
}

// Files whose names say another type than their content, and pictures whose
// names are one but for case: what the book can carry goes in typed by its
// content, named to agree and once; what it cannot is left out with a
// warning; the book passes epubcheck without a warning.
TEST(EpubCommand, filesAreTypedByTheirContentAndNamedToAgree) {
    FilesEdition edition({"fig.png", "A.png", "a.png", "words.png"});
    const std::string jpeg = fileBytes("builder/epub/picture.jpg");
    const std::string png = fileBytes("builder/docx/picture.png");
    edition.put("illustrations/fig.png", jpeg);
    edition.put("illustrations/A.png", png);
    edition.put("illustrations/a.png", fileBytes("editions/varied/illustrations/vine.png"));
    edition.put("illustrations/words.png", "not a picture at all");
    edition.put("illustrations/back.png", jpeg);
    edition.put("art.png", jpeg);
    // A font of another form than its name says; what is no font at all
    // never reaches the book, as the edition leaves it out on opening.
    edition.put("fonts/test.ttf", fileBytes("editions/varied/fonts/VellumTest-Italic.woff"));
    edition.put("jude.mp3", "nor a recording");

    const std::filesystem::path output = edition.folder.path() / "book.epub";
    const EpubRun run = runEpub(edition.folder.path(), output);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const std::string said : {
             "Warning: illustrations/back.png, which the styles name, holds a JPEG picture, not a PNG picture as its "
             "name says, so the book does not carry it.\n",
             "Warning: fonts/test.ttf, which the styles name, holds a WOFF font, not a TrueType or OpenType font "
             "as its name says, so the book does not carry it.\n",
             "Warning: Jude 1: the picture illustrations/words.png of a figure is no picture that e-books show, so "
             "the book leaves the picture out and keeps the figure's caption.\n",
             "Warning: Jude 1: the recording jude.mp3 holds no MP3 audio, so the audio is left out.\n",
             "Warning: illustrations/A.png, which the styles name, is illustrations/a.png to reading systems, which "
             "take names equal but for case for one, so the book does not carry it.\n",
         }) {
        EXPECT_NE(run.err.find(said), std::string::npos) << said << run.err;
    }
    const std::map<std::string, std::string> entries = entriesOf(output);
    // The cover and the figure's JPEG picture, each under a name that says so.
    EXPECT_EQ(entries.at("OEBPS/art.jpg"), jpeg);
    EXPECT_FALSE(entries.contains("OEBPS/art.png"));
    const std::string opf = entries.at("OEBPS/content.opf");
    EXPECT_NE(opf.find(R"(<item id="cover" href="art.jpg" properties="cover-image" media-type="image/jpeg"/>)"),
              std::string::npos)
        << opf;
    EXPECT_NE(entries.at("OEBPS/titlepage.xhtml").find("xlink:href=\"art.jpg\""), std::string::npos);
    const std::string page = entries.at("OEBPS/01-JUD-001.xhtml");
    std::vector<std::string> pictures;
    for (const auto& [name, bytes] : entries) {
        if (name.starts_with("Images/")) {
            pictures.push_back(name);
            EXPECT_NE(page.find("src=\"../" + name + "\""), std::string::npos) << name;
        }
    }
    // The JPEG picture under a name of its type; of the two whose names
    // differ in case each figure shows its own, the second under a name
    // reading systems tell from the first.
    EXPECT_EQ(pictures, (std::vector<std::string>{"Images/A.png", "Images/picture-1.jpg", "Images/picture-1.png"}))
        << page;
    EXPECT_EQ(entries.at("Images/picture-1.jpg"), jpeg);
    EXPECT_EQ(entries.at("Images/A.png"), png);
    EXPECT_EQ(entries.at("Images/picture-1.png"), fileBytes("editions/varied/illustrations/vine.png"));
    // Of the styles' pictures whose names are equal but for case, the one
    // the style sheet names first.
    EXPECT_TRUE(entries.contains("OEBPS/illustrations/a.png"));
    EXPECT_FALSE(entries.contains("OEBPS/illustrations/A.png"));
    EXPECT_EQ(page.find("Images/words.png"), std::string::npos);
    EXPECT_FALSE(entries.contains("OEBPS/01-JUD-001.mp3"));
    expectEpubcheckPasses(output);
}

namespace {

// A JPEG picture with a colour profile of 320 KiB (five APP2 segments)
// before its frame header, as print-ready pictures have.
std::string withColourProfile(const std::string& jpeg) {
    std::string profile;
    for (int piece = 0; piece < 5; ++piece) {
        profile += std::string("\xFF\xE2\xFF\xFF", 4) + std::string(0xFFFD, 'p');
    }
    return jpeg.substr(0, 2) + profile + jpeg.substr(2);
}

// Caption -> the picture's address, of every figure's block on the page
// ("" for a block whose picture was left out).
std::map<std::string, std::string> picturesByCaption(const std::string& page) {
    std::map<std::string, std::string> shown;
    constexpr std::string_view kBlock = "<div class=\"image-block\">";
    for (std::size_t at = page.find(kBlock); at != std::string::npos;) {
        const std::size_t next = page.find(kBlock, at + 1);
        const std::string block = page.substr(at, next == std::string::npos ? std::string::npos : next - at);
        const std::size_t caption = block.find("<span class=\"caption\">");
        const std::size_t source = block.find("src=\"");
        if (caption != std::string::npos) {
            const std::size_t from = caption + std::string_view("<span class=\"caption\">").size();
            const std::size_t sourceFrom = source + 5;
            shown[block.substr(from, block.find('<', from) - from)] =
                source == std::string::npos ? "" : block.substr(sourceFrom, block.find('"', sourceFrom) - sourceFrom);
        }
        at = next;
    }
    return shown;
}

} // namespace

// Pictures of every kind a publisher has, and pictures named alike: GIF
// and clean SVG pictures go in typed by their content; an SVG picture that
// runs a script, a TIFF picture and a WebP picture (which EPUB 3.2, that
// checkers hold books to, takes only with a fallback) stay out, said with
// their page, while their figures keep their captions; each figure shows
// the picture it names; the book passes epubcheck.
TEST(EpubCommand, picturesOfEveryKindGoInOrLeaveTheirCaptions) {
    FilesEdition edition({});
    const std::string png = fileBytes("builder/docx/picture.png");
    const std::string jpeg = fileBytes("builder/epub/picture.jpg");
    const std::string gif = std::string("GIF89a\x01\0\x01\0\x80\0\0\xFF\xFF\xFF\0\0\0!\xF9\x04\x01\0\0\0\0,\0\0\0\0"
                                        "\x01\0\x01\0\0\x02\x02\x44\x01\0;",
                                        43);
    const std::string webp =
        std::string("RIFF\x1A\0\0\0WEBPVP8L\x0D\0\0\0\x2F\0\0\0\x10\x07\x10\x11\x11\x88\x88\xFE\x07\0", 34);
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="4" height="4" )"
                            R"(viewBox="0 0 4 4"><rect width="4" height="4" fill="#3a6"/></svg>)";
    const std::string scripted = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4">)"
                                 R"(<script>alert('hello')</script></svg>)";
    // Pictures whose names are equal but for case or extension, each its own
    // (bytes after a picture's end do not change it).
    const std::map<std::string, std::string> pictures = {
        {"anim.gif", gif},
        {"photo.webp", webp},
        {"clean.svg", svg},
        {"scripted.svg", scripted},
        {"scan.tif", std::string("II*\0\x08\0\0\0\0\0\0\0", 12)},
        {"print.jpg", withColourProfile(jpeg)},
        {"lion.png", png + "lion"},
        {"Lion.png", png + "Lion"},
        {"map.png", png + "map"},
        {"map.jpg", jpeg + "map"},
        {"temple.png", jpeg + "temple, a JPEG picture"},
        {"temple.jpg", jpeg + "temple"},
    };
    std::string text = "\\id JUD\n\\c 1\n\\p\n\\v 1 Jude, a servant.\n";
    for (const auto& [name, bytes] : pictures) {
        edition.put("illustrations/" + name, bytes);
        text += "\\fig Of " + name + "|src=\"" + name + "\" size=\"span\"\\fig*\n";
    }
    edition.put("JUD.usfm", text + "\\v 2 Mercy to you.\n");
    edition.put("art.png", png);

    const std::filesystem::path output = edition.folder.path() / "book.epub";
    const EpubRun run = runEpub(edition.folder.path(), output);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const std::string said : {
             "Warning: Jude 1: the picture illustrations/scan.tif of a figure is a TIFF picture, which e-books do "
             "not show, so the book leaves the picture out and keeps the figure's caption.\n",
             "Warning: Jude 1: the picture illustrations/scripted.svg of a figure is an SVG picture that holds a "
             "script element, so the book leaves the picture out and keeps the figure's caption.\n",
             "Warning: Jude 1: the picture illustrations/photo.webp of a figure is a WebP picture, which EPUB 3.2 "
             "reading systems take only beside a picture of another type, so the book leaves the picture out and "
             "keeps the figure's caption.\n",
         }) {
        EXPECT_NE(run.err.find(said), std::string::npos) << said << run.err;
    }
    const std::map<std::string, std::string> entries = entriesOf(output);
    const std::map<std::string, std::string> shown = picturesByCaption(entries.at("OEBPS/01-JUD-001.xhtml"));
    ASSERT_EQ(shown.size(), pictures.size()) << entries.at("OEBPS/01-JUD-001.xhtml");
    for (const auto& [name, bytes] : pictures) {
        SCOPED_TRACE(name);
        const std::string& source = shown.at("Of " + name);
        if (name == "scan.tif" || name == "scripted.svg" || name == "photo.webp") {
            EXPECT_EQ(source, "");
            continue;
        }
        ASSERT_TRUE(source.starts_with("../")) << source;
        EXPECT_EQ(entries.at(source.substr(3)), bytes);
    }
    for (const auto& [entry, bytes] : entries) {
        EXPECT_EQ(bytes.find("alert('hello')"), std::string::npos) << entry;
        EXPECT_FALSE(bytes.starts_with(std::string("II*\0", 4))) << entry;
    }
    const std::string opf = entries.at("OEBPS/content.opf");
    for (const std::string type : {"image/gif", "image/svg+xml"}) {
        EXPECT_NE(opf.find("media-type=\"" + type + "\""), std::string::npos) << type;
    }
    EXPECT_EQ(opf.find("image/webp"), std::string::npos);
    expectEpubcheckPasses(output);
}

namespace {

const std::string kSvgOpen =
    R"x(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" version="1.1" )x"
    R"x(width="40" height="20" viewBox="0 0 40 20">)x";
const std::string kSvg11Doctype =
    R"x(<!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.1//EN" "http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd">)x";

// A drawing as Inkscape writes one: its namespaces, editor settings and
// metadata, a layer, a Windows path in an attribute; `flowed` adds the
// flowed text of Inkscape 0.92, which no e-book takes.
std::string inkscapeDrawing(bool flowed) {
    return std::string(R"x(<?xml version="1.0" encoding="UTF-8" standalone="no"?>
<!-- Created with Inkscape (http://www.inkscape.org/) -->
)x") + kSvg11Doctype +
           R"x(
<svg
   xmlns:dc="http://purl.org/dc/elements/1.1/"
   xmlns:cc="http://creativecommons.org/ns#"
   xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#"
   xmlns:svg="http://www.w3.org/2000/svg"
   xmlns="http://www.w3.org/2000/svg"
   xmlns:xlink="http://www.w3.org/1999/xlink"
   xmlns:sodipodi="http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd"
   xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape"
   width="210mm" height="100mm" viewBox="0 0 210 100" version="1.1" id="svg8"
   inkscape:version="0.92.4 (5da689c313, 2019-01-14)"
   sodipodi:docname="galilee.svg"
   inkscape:export-filename="C:\Users\maps\Desktop\galilee.png"
   inkscape:export-xdpi="96" inkscape:export-ydpi="96">
  <defs id="defs2">
    <linearGradient inkscape:collect="always" id="sea">
      <stop style="stop-color:#3a6ea5;stop-opacity:1" offset="0" id="stop1" />
      <stop style="stop-color:#9cc3e6;stop-opacity:1" offset="1" id="stop2" />
    </linearGradient>
  </defs>
  <sodipodi:namedview id="base" pagecolor="#ffffff" bordercolor="#666666" inkscape:zoom="0.35"
     inkscape:current-layer="layer1" showgrid="false" />
  <metadata id="metadata5">
    <rdf:RDF>
      <cc:Work rdf:about="">
        <dc:format>image/svg+xml</dc:format>
        <dc:type rdf:resource="http://purl.org/dc/dcmitype/StillImage" />
        <dc:title>Galilee</dc:title>
      </cc:Work>
    </rdf:RDF>
  </metadata>
  <g inkscape:label="Layer 1" inkscape:groupmode="layer" id="layer1">
    <ellipse style="fill:url(#sea);stroke:#000000;stroke-width:0.26" id="lake" cx="100" cy="50" rx="40" ry="25" />
    <text xml:space="preserve" style="font-size:10px;font-family:sans-serif" x="80" y="52" id="text1"><tspan
       sodipodi:role="line" id="tspan1" x="80" y="52">Galilee</tspan></text>)x" +
           (flowed ? R"x(
    <flowRoot xml:space="preserve" id="flowRoot1" style="font-size:8px"><flowRegion id="flowRegion1"><rect
       id="rect1" width="60" height="20" x="10" y="70" /></flowRegion><flowPara id="flowPara1">Sea of
       Galilee</flowPara></flowRoot>)x"
                   : "") +
           R"x(
  </g>
</svg>
)x";
}

// A drawing as Adobe Illustrator writes one, with its DOCTYPE.
const std::string kIllustratorDrawing = R"x(<?xml version="1.0" encoding="utf-8"?>
<!-- Generator: Adobe Illustrator 24.0.0, SVG Export Plug-In . SVG Version: 6.00 Build 0)  -->
)x" + kSvg11Doctype + R"x(
<svg version="1.1" id="Layer_1" xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" x="0px"
	 y="0px" viewBox="0 0 200 100" style="enable-background:new 0 0 200 100;" xml:space="preserve">
<style type="text/css">
	.st0{fill:#231F20;}
	.st1{font-family:'MyriadPro-Regular';font-size:12px;}
</style>
<rect x="10" y="10" class="st0" width="50" height="50"/>
<text transform="matrix(1 0 0 1 70 40)" class="st1">Jordan</text>
</svg>
)x";

// The same as an older Illustrator writes it: entities of its namespaces.
const std::string kIllustratorEntities = R"x(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.1//EN" "http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd" [
	<!ENTITY ns_svg "http://www.w3.org/2000/svg">
	<!ENTITY ns_xlink "http://www.w3.org/1999/xlink">
]>
<svg version="1.1" xmlns="&ns_svg;" xmlns:xlink="&ns_xlink;" width="40" height="20" viewBox="0 0 40 20">
<rect width="40" height="20"/>
</svg>
)x";

struct SvgKind {
    std::string name; // the picture's file name
    std::string bytes;
    // What the book holds of it; empty when it is left out.
    std::string carried;
    // What the warning that names it says after "of a figure ", in part;
    // empty for none. `check` says the same of a picture left out.
    std::string said;
};

// A PNG picture of one pixel.
const std::string kPngBase64 =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==";

std::vector<SvgKind> svgKinds() {
    const std::string rect = R"x(<rect width="40" height="20" fill="#3a6"/></svg>)x";
    const std::string outsideDtd = "names an outside DTD in its DOCTYPE";
    const std::string styles = "is an SVG picture that loads \"";
    const std::string inStyle =
        "is an SVG picture that holds a desc element inside a style element, where e-books take only text";
    const std::string attlist = "[\n  <!ATTLIST rect fill CDATA \"#a63\">\n]";
    return {
        {"plain.svg", kSvgOpen + rect, kSvgOpen + rect, ""},
        {"public.svg", kSvg11Doctype + "\n" + kSvgOpen + rect, "\n" + kSvgOpen + rect, outsideDtd},
        {"system.svg", "<?xml version=\"1.0\"?>\n<!DOCTYPE svg SYSTEM \"svg11.dtd\">" + kSvgOpen + rect,
         "<?xml version=\"1.0\"?>\n" + kSvgOpen + rect, outsideDtd},
        {"subset.svg",
         "<!-- <!DOCTYPE svg> -->\n<!DOCTYPE svg SYSTEM \"svg11.dtd\" " + attlist + ">\n" + kSvgOpen +
             R"x(<rect width="40" height="20"/></svg>)x",
         "<!-- <!DOCTYPE svg> -->\n<!DOCTYPE svg " + attlist + ">\n" + kSvgOpen +
             R"x(<rect width="40" height="20"/></svg>)x",
         outsideDtd},
        {"bare-doctype.svg", "<!DOCTYPE svg>\n" + kSvgOpen + rect, "<!DOCTYPE svg>\n" + kSvgOpen + rect, ""},
        {"entities.svg", kIllustratorEntities, "", "is an SVG picture that declares entities"},
        {"entity-script.svg",
         kSvg11Doctype.substr(0, kSvg11Doctype.size() - 1) + " [<!ENTITY s \"<script>alert(1)</script>\">]>" +
             kSvgOpen + "<g>&s;</g>" + rect,
         "", "is an SVG picture that declares entities"},
        {"style-split.svg",
         kSvgOpen +
             "<style>rect { fill: #3a6 }<!-- a note --><![CDATA[ text > tspan { font-size: 4px } ]]>"
             " ellipse { fill: url(#sea) }</style>" +
             rect,
         kSvgOpen +
             "<style>rect { fill: #3a6 }<!-- a note --><![CDATA[ text > tspan { font-size: 4px } ]]>"
             " ellipse { fill: url(#sea) }</style>" +
             rect,
         ""},
        {"import-after-child.svg",
         kSvgOpen + "<style>rect { fill: red }<desc/>@import \"http://example.org/a.css\";</style>" + rect, "",
         inStyle},
        {"url-over-cdata.svg",
         kSvgOpen + "<style><![CDATA[rect { fill: ur]]><![CDATA[l(https://example.org/p.svg#g) }]]></style>" + rect, "",
         styles},
        {"import-over-comment.svg", kSvgOpen + "<style>@im<!-- -->port 'https://example.org/a.css';</style>" + rect, "",
         styles},
        {"url-over-child.svg",
         kSvgOpen + "<style>rect { fill: url(<desc/>https://example.org/f.svg#g) }</style>" + rect, "", inStyle},
        {"style-attribute.svg",
         kSvgOpen + R"x(<rect width="4" height="4" style="fill: url(https://example.org/f.svg#g)"/>)x" + rect, "",
         "is an SVG picture that refers to \"url(https://example.org/f.svg#g)\" outside itself"},
        {"inkscape.svg", inkscapeDrawing(false), "", outsideDtd},
        {"inkscape-flowed.svg", inkscapeDrawing(true), "",
         "is an SVG picture that holds a flowRoot element, which SVG 1.1, the SVG of e-books, does not have"},
        {"illustrator.svg", kIllustratorDrawing, "", outsideDtd},
        {"latin1.svg", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + kSvgOpen + rect, "",
         "is an SVG picture that declares the encoding ISO-8859-1, where e-books take UTF-8"},
        // Links within the picture, which a book's picture may not hold, become groups.
        {"links.svg",
         kSvgOpen + R"x(<a xlink:href="#r" xlink:title="Bar"><rect id="r" width="4" height="4"/></a>)x" +
             R"x(<a href="#r" target="_self"><circle r="2"/></a>)x" + rect,
         kSvgOpen + R"x(<g><rect id="r" width="4" height="4"/></g><g><circle r="2"/></g>)x" + rect,
         "links within itself, which a picture in an e-book may not, so the book carries its links as plain groups"},
        // A picture written into it, and a style naming its namespace, load nothing.
        {"data-picture.svg",
         kSvgOpen + R"x(<image width="1" height="1" xlink:href="data:image/png;base64,)x" + kPngBase64 + R"x("/>)x" +
             rect,
         kSvgOpen + R"x(<image width="1" height="1" xlink:href="data:image/png;base64,)x" + kPngBase64 + R"x("/>)x" +
             rect,
         ""},
        {"namespace.svg",
         kSvgOpen + "<style>@namespace svg url(http://www.w3.org/2000/svg); svg|rect { stroke: red }</style>" + rect,
         kSvgOpen + "<style>@namespace svg url(http://www.w3.org/2000/svg); svg|rect { stroke: red }</style>" + rect,
         ""},
        // Compressed, as drawing programs save SVGZ: carried inflated.
        {"compressed.svgz", vellumry::test::gzipped(kSvgOpen + rect), kSvgOpen + rect, ""},
    };
}

// The text with its one DOCTYPE line (as the drawings above write it) taken out.
std::string withoutDoctypeLine(const std::string& text) {
    const std::size_t at = text.find("<!DOCTYPE");
    return text.substr(0, at) + text.substr(text.find('>', at) + 1);
}

} // namespace

// SVG pictures of every kind a publisher has (with the DOCTYPEs drawing
// programs write, internal subsets, style elements split by children, CDATA
// and comments, loads hidden across them, styles naming SVG pictures, and
// drawings of Inkscape and
// Illustrator): each goes into the book as a picture e-books take, or stays
// out with its reason; `check` names exactly those that stay out; the book
// passes epubcheck with no error and no warning.
TEST(EpubCommand, svgPicturesOfEveryKindMakeAValidBookOrStayOutSayingWhy) {
    FilesEdition edition({});
    std::vector<SvgKind> kinds = svgKinds();
    std::string text = "\\id JUD\n\\c 1\n\\p\n\\v 1 Jude, a servant.\n";
    for (SvgKind& kind : kinds) {
        // The drawings are carried as written, but for their DOCTYPE line.
        if (kind.carried.empty() && kind.said.find("outside DTD") != std::string::npos) {
            kind.carried = withoutDoctypeLine(kind.bytes);
        }
        edition.put("illustrations/" + kind.name, kind.bytes);
        text += "\\fig Of " + kind.name + "|src=\"" + kind.name + "\" size=\"span\"\\fig*\n";
    }
    edition.put("JUD.usfm", text + "\\v 2 Mercy to you.\n");
    edition.put("art.png", fileBytes("builder/docx/picture.png"));
    // The styles name SVG pictures too: one with a DOCTYPE, one with a script.
    std::string config = vellumry::test::readFile(edition.folder.path() / "Config.xml");
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"back.png", "pattern.svg"},
                                   std::pair<std::string, std::string>{"A.png", "scripted.svg"}}) {
        config.replace(config.find("illustrations/" + from), from.size() + 14, "illustrations/" + to);
    }
    edition.put("Config.xml", config);
    const std::string pattern = kSvg11Doctype + kSvgOpen + R"x(<circle r="5" fill="#a63"/></svg>)x";
    edition.put("illustrations/pattern.svg", pattern);
    edition.put("illustrations/scripted.svg", kSvgOpen + "<script>alert('hello')</script></svg>");

    const std::filesystem::path output = edition.folder.path() / "book.epub";
    const EpubRun run = runEpub(edition.folder.path(), output);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::map<std::string, std::string> entries = entriesOf(output);
    const std::map<std::string, std::string> shown = picturesByCaption(entries.at("OEBPS/01-JUD-001.xhtml"));
    EXPECT_EQ(entries.at("OEBPS/illustrations/pattern.svg"), withoutDoctypeLine(pattern));
    EXPECT_FALSE(entries.contains("OEBPS/illustrations/scripted.svg"));
    for (const std::string said : {
             "Warning: illustrations/pattern.svg, which the styles name, names an outside DTD in its DOCTYPE, which "
             "e-books may not, so the book carries it without that DTD.\n",
             "Warning: illustrations/scripted.svg, which the styles name, is an SVG picture that holds a script "
             "element, so the book does not carry it.\n",
         }) {
        EXPECT_NE(run.err.find(said), std::string::npos) << said << run.err;
    }

    CommandLine check;
    check.command = CommandLine::Command::Check;
    check.assetsFolder = edition.folder.path();
    std::ostringstream checkOut;
    std::ostringstream checkErr;
    vellumry::cli::runCommand(check, checkOut, checkErr);
    const std::string checked = checkErr.str();
    // A page shows no SVGZ picture; the e-book carries it inflated.
    EXPECT_NE(checked.find("the file illustrations/compressed.svgz of a figure is no picture, so the page shows the "
                           "figure's caption without a picture, where an e-book carries it"),
              std::string::npos)
        << checked;

    for (const SvgKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const std::string where = "the picture illustrations/" + kind.name + " of a figure ";
        const std::string& source = shown.at("Of " + kind.name);
        const std::size_t said = run.err.find("Warning: Jude 1: " + where);
        EXPECT_EQ(said != std::string::npos, !kind.said.empty()) << run.err;
        if (said != std::string::npos) {
            EXPECT_NE(run.err.substr(said, run.err.find('\n', said) - said).find(where + kind.said), std::string::npos)
                << run.err;
        }
        // What `check` says an e-book leaves out, and only that.
        EXPECT_EQ(checked.find(where) != std::string::npos, kind.carried.empty()) << checked;
        if (kind.carried.empty()) {
            EXPECT_EQ(source, "");
            EXPECT_NE(checked.find(where + kind.said), std::string::npos) << checked;
            continue;
        }
        ASSERT_TRUE(source.starts_with("../")) << source;
        EXPECT_EQ(entries.at(source.substr(3)), kind.carried);
    }
    for (const auto& [entry, bytes] : entries) {
        EXPECT_EQ(bytes.find("example.org"), std::string::npos) << entry;
        EXPECT_EQ(bytes.find("<script"), std::string::npos) << entry;
        EXPECT_EQ(bytes.find("svg11.dtd"), std::string::npos) << entry;
    }
    expectEpubcheckPasses(output);
}

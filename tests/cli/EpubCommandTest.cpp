// The epub command as a publisher runs it, its book checked by epubcheck:
// on the sample edition, and on the whole World English Bible when the
// machine has it. The checks skip, saying why, only when epubcheck is not
// installed (scripts/install-deps.sh installs it; CI has it).
#include "Commands.h"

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
         // has a blank under a name without one.
         {"Images/vine.png", "OEBPS/style-file-1.ttf", "OEBPS/fonts/VellumTest-Bold.otf",
          "OEBPS/fonts/VellumTest-Italic.woff", "OEBPS/illustrations/vine.png"}},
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
    // What the styles name that the book cannot carry.
    for (const std::string_view said :
         {"Warning: the styles name fonts/VellumTest-Wide.woff2, which is no PNG or JPEG picture and no TrueType, "
          "OpenType or WOFF font, so the book leaves out the declaration or font face that names it.",
          "Warning: the styles name illustrations/missing.png, which the edition does not have, so the book leaves "
          "out the declaration or font face that names it."}) {
        EXPECT_NE(first.err.find(said), std::string::npos) << first.err;
    }
    const EpubRun second = runEpub(assets, folder.path() / "second.epub");
    ASSERT_EQ(second.exitCode, 0) << second.err;

    std::vector<std::string> identifiers;
    for (const std::string name : {"first.epub", "second.epub"}) {
        vellumry::ZipReader epub;
        ASSERT_TRUE(epub.open(folder.path() / name));
        const std::string opf = epub.read("OEBPS/content.opf").value_or("");
        EXPECT_NE(opf.find("<dc:creator>Example Translators</dc:creator>"), std::string::npos);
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

/*
 * Puts small books held in memory through checkEpubLinks and compares its verdict with an expected
 * message and, where epubcheck is installed, with what that tool says. The helper page wraps a
 * body as XHTML, and bookWith makes it the first page of a book with a second page, a style sheet
 * and a picture for links to aim at. The check reads the content items of a writer, so
 * prepareContent is called before them.
 */
#include "builder/epub/EpubLinkCheck.h"

#include "builder/epub/ALCEpubWriter.h"
#include "builder/epub/EpubPackageWriter.h"

#include "builder/ExternalTools.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

namespace {

using vellumry::checkEpubLinks;

// The root declares the epub prefix because bodies use epub:type; without the declaration the page
// would not be well-formed XML with namespaces.
std::string page(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:epub=\"http://www.idpf.org/2007/ops\" lang=\"en\">\n"
           "<head><title>Page</title><link rel=\"stylesheet\" type=\"text/css\" href=\"stylesheet.css\"/></head>\n"
           "<body>\n" +
           body + "\n</body>\n</html>\n";
}

// A book of two pages, a style sheet and a picture, whose first page holds `body`.
ALCEpubWriter bookWith(const std::string& body) {
    ALCEpubWriter writer;
    writer.setTitle("Links");
    writer.setStylesheetCss("p { margin: 0; }\n");
    writer.addContent("OEBPS", "01-ROM-001.xhtml", "one", ALCEpubMediaType::XHTML, page(body));
    writer.addContent("OEBPS", "01-ROM-002.xhtml", "two", ALCEpubMediaType::XHTML,
                      page("<p id=\"v3\">Three.</p>\n<aside epub:type=\"footnote\" id=\"f0\"><p>Note.</p></aside>"));
    // The file need not exist: the check goes by the names of the items, and no archive is written
    // from this book.
    writer.addContent("Images", "a.png", "picture", ALCEpubMediaType::IMAGE_PNG).setFileToCopy("/nowhere/a.png");
    writer.addTocItem("01-ROM-001.xhtml", "Romans 1");
    writer.addTocItem("01-ROM-002.xhtml", "Romans 2");
    writer.prepareContent();
    return writer;
}

TEST(EpubLinkCheck, everyAddressOfThePagesLeadsToAFileAndAnIdTheBookHolds) {
    struct Case {
        std::string name;
        std::string body;
        // Empty for a sound book.
        std::string failure;
    };
    // Addresses are resolved from the folder of their page: from OEBPS, ../Images/a.png is
    // Images/a.png, while ../../a.png climbs out of the book. Escapes are decoded, so #a%20b finds
    // the id "a b" and 00%32 reads as 002. Web addresses pass, as the book need not hold them.
    const std::vector<Case> cases = {
        {"links within the page, to another page and to its ids, a picture and a web address",
         "<p id=\"top\">A<sup><a epub:type=\"noteref\" href=\"#top\">a</a></sup> <a href=\"01-ROM-002.xhtml\">2</a> "
         "<a href=\"01-ROM-002.xhtml#v3\">2:3</a> <a href=\"./01-ROM-002.xhtml#f0\">n</a> "
         "<img src=\"../Images/a.png\" alt=\"\"/> <a href=\"https://example.org/x#y\">web</a></p>",
         ""},
        {"a note reference to a note the page lacks",
         "<p>A<sup><a epub:type=\"noteref\" href=\"#f0\">a</a></sup></p>",
         "OEBPS/01-ROM-001.xhtml: the book would not be valid: a link leads to nothing the book holds: #f0 in "
         "OEBPS/01-ROM-001.xhtml"},
        {"a page and an id the book lacks, and a picture outside it",
         "<p><a href=\"01-ROM-003.xhtml\">3</a> <a href=\"01-ROM-002.xhtml#v4\">2:4</a> "
         "<img src=\"../../a.png\" alt=\"\"/></p>",
         "OEBPS/01-ROM-001.xhtml: the book would not be valid: links lead to nothing the book holds: "
         "01-ROM-003.xhtml in OEBPS/01-ROM-001.xhtml; 01-ROM-002.xhtml#v4 in OEBPS/01-ROM-001.xhtml; ../../a.png in "
         "OEBPS/01-ROM-001.xhtml"},
        {"an escaped address is read as the reading system reads it",
         "<p id=\"a b\"><a href=\"#a%20b\">x</a> <a href=\"01-ROM-00%32.xhtml#v3\">y</a></p>", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ALCEpubWriter writer = bookWith(c.body);
        vellumry::Result checked = checkEpubLinks(writer.getContentItems());
        if (c.failure.empty()) {
            EXPECT_TRUE(checked.isOk()) << checked.describe();
            continue;
        }
        ASSERT_TRUE(checked.isFailed());
        // The expected texts carry this prefix, so it is put before the message of the check;
        // describe then sets the file in front of both.
        checked.message = "the book would not be valid: " + checked.message;
        EXPECT_EQ(checked.describe(), c.failure);
    }
}

// The check refuses what the e-book checker refuses: a note reference to a
// note no page holds (RSC-012), and passes the same book with the note.
TEST(EpubLinkCheck, refusesTheNoteReferenceEpubcheckRefuses) {
    const auto epubcheck = vellumry::test::epubcheckCommand();
    if (!epubcheck) {
        GTEST_SKIP() << "epubcheck (and Java) is not installed";
    }
    vellumry::test::TemporaryFolder folder;
    for (const bool withNote : {false, true}) {
        SCOPED_TRACE(withNote ? "with the note" : "without the note");
        ALCEpubWriter writer;
        writer.setTitle("Links");
        writer.setStylesheetCss("p { margin: 0; }\n");
        // The two books differ only in the aside, so a change of verdict can come only from the
        // note.
        writer.addContent("OEBPS", "01-ROM-001.xhtml", "one", ALCEpubMediaType::XHTML,
                          page(std::string("<p>A<sup><a epub:type=\"noteref\" href=\"#f0\">a</a></sup></p>") +
                               (withNote ? "\n<aside epub:type=\"footnote\" id=\"f0\"><p>Note.</p></aside>" : "")));
        writer.addTocItem("01-ROM-001.xhtml", "Romans 1");
        ASSERT_TRUE(writer.prepareContent());
        const std::filesystem::path epub = folder.path() / (withNote ? "with.epub" : "without.epub");
        // The write must succeed for the book without the note too, as epubcheck needs a file to
        // judge.
        ASSERT_TRUE(vellumry::EpubPackageWriter::write(writer, epub));
        const vellumry::test::ToolRun run = vellumry::test::runTool(*epubcheck, {epub.string()});
        // Only RSC-012 decides: it must be absent exactly when the note is there, and other
        // messages of the tool are not looked at.
        EXPECT_EQ(run.output.find("RSC-012") == std::string::npos, withNote) << run.output;
        EXPECT_EQ(checkEpubLinks(writer.getContentItems()).isOk(), withNote);
    }
}

} // namespace

/*
 * Runs the page and check commands inside the test process and compares exit codes and texts. The
 * editions are the sample, fixed folders of test data, and small ones written to temporary
 * folders. In these tests a page or a passed check goes to out with exit code 0, while problems go
 * to err with exit code 1. Most expected texts of check are compared whole, so the order of the
 * problems and the closing count matter as much as the wording.
 */
#include "CommandRun.h"

#include <sstream>

#include <gtest/gtest.h>

#include "platform/scripture/Edition.h"
#include "support/HtmlStructure.h"
#include "support/TestData.h"

using vellumry::cli::CommandLine;
using vellumry::test::CommandRun;

namespace {

// Fills the CommandLine by hand and leaves the edition note at its default, so err can be compared
// with the command's own words alone. The check command is run without a book and chapter, which
// then stay empty.
CommandRun run(CommandLine::Command command, const std::filesystem::path& assets, std::string book = "",
        std::string chapter = "") {
    CommandLine commandLine;
    commandLine.command = command;
    commandLine.assetsFolder = assets;
    commandLine.book = std::move(book);
    commandLine.chapter = std::move(chapter);
    return vellumry::test::runInProcess(commandLine);
}

const std::filesystem::path kSample = VELLUMRY_SAMPLE_ASSETS;

} // namespace

TEST(Commands, pageOfTheSampleEdition_showsVersesAndFootnoteMarks) {
    const CommandRun john3 = run(CommandLine::Command::Page, kSample, "JHN", "3");
    ASSERT_EQ(john3.exitCode, 0) << john3.err;
    EXPECT_TRUE(vellumry::test::isWellFormedPage(john3.out));
    // The slash at the end matters: a browser resolves relative links against the folder only if
    // the base ends in one, and otherwise drops the last part of the path.
    EXPECT_NE(john3.out.find("<base href=\"file://" + kSample.generic_string() + "/\" />"), std::string::npos);
    // The tag is left open in the search, so further attributes may follow the id.
    EXPECT_NE(john3.out.find("<div id=\"16\""), std::string::npos);
    EXPECT_NE(john3.out.find("For God so loved the world"), std::string::npos);
    EXPECT_NE(john3.out.find("<a href=\"F-0\">"), std::string::npos);
    EXPECT_NE(john3.out.find("The World English Bible is in the public domain."), std::string::npos);
}

TEST(Commands, pageWithAnUnknownBookOrChapter_saysSo) {
    struct Case {
        std::string book;
        std::string chapter;
        std::string error;
    };
    // An unknown book is named by the code that was asked for, a known one by its name: JHN
    // becomes John. A chapter that is no number and chapter 0 get the same answer as 22, which is
    // past the end.
    const Case cases[] = {
        {"XYZ", "1", "The edition has no book XYZ.\n"},
        {"JHN", "22", "John has no chapter 22.\n"},
        {"JHN", "three", "John has no chapter three.\n"},
        {"JHN", "0", "John has no chapter 0.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.book + " " + c.chapter);
        const CommandRun result = run(CommandLine::Command::Page, kSample, c.book, c.chapter);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err, c.error);
        // The failure is found before any of the page is written, so a caller never gets half a
        // page.
        EXPECT_TRUE(result.out.empty());
    }
}

TEST(Commands, checkOfTheSampleEdition_findsNoProblem) {
    const CommandRun result = run(CommandLine::Command::Check, kSample);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "Every book of the edition loads without problems.\n");
}

TEST(Commands, checkOfABrokenEdition_reportsFileAndLine) {
    const CommandRun result = run(CommandLine::Command::Check, vellumry::test::dataPath("editions/broken"));
    EXPECT_EQ(result.exitCode, 1);
    // A problem inside a file carries its line, counted from 1; a file that cannot be read has no
    // line, so only its name stands before the text. Both kinds go into the count.
    EXPECT_EQ(result.err, "JUD.usfm:1: text before the first marker is dropped: \"a stray line before any marker\"\n"
                          "JUD.usfm:8: unknown marker \\zzz\n"
                          "3JN.usfm: the file is missing or cannot be read\n"
                          "3 problems found.\n");
}

namespace {

// An edition in a fresh folder: Config.xml with one collection of the given
// books (code and file name) and data compressed or not, plus the files.
struct TestEdition {
    // The edition lives in this folder, so keep the TestEdition alive until the command has run.
    vellumry::test::TemporaryFolder folder;

    // The two lists are independent: a book whose file is not in `files` makes an edition with a
    // missing file. Codes and file names go into the XML as they are, so they must not hold
    // characters such as & or <.
    TestEdition(bool compressed, const std::vector<std::pair<std::string, std::string>>& books,
                const std::vector<std::pair<std::string, std::string>>& files) {
        std::string config = R"(<?xml version="1.0" encoding="utf-8"?>
<app-definition type="QVT"><app-name>Test</app-name><compression enabled=")" +
                             std::string(compressed ? "true" : "false") + R"("/><books id="C01">)";
        for (const auto& [code, file] : books) {
            config += "<book id=\"" + code + "\"><name>" + code + "</name><filename>" + file + "</filename></book>";
        }
        config += "</books></app-definition>\n";
        folder.write("Config.xml", config);
        for (const auto& [name, content] : files) {
            folder.write(name, content);
        }
    }
};

} // namespace

// The compression setting does not decide how a file is read. The same edition, one gzip file
// beside two plain ones, passes with the setting off and on. The preface also shows that a book
// without chapters and verses is no problem.
TEST(Commands, checkReadsBookFilesByWhatTheirBytesAre) {
    const std::string gzip = vellumry::test::readFile(vellumry::test::dataPath("common/assets/jude.sfm.gz"));
    const std::string plain = "\\id 3JN\n\\c 1\n\\p\n\\v 1 The elder to Gaius the beloved.\n";
    const std::string preface = "\\id FRT\n\\mt Preface\n\\ip This edition is for everyone.\n";
    for (const bool compressed : {false, true}) {
        SCOPED_TRACE(compressed ? "compressed" : "plain");
        const TestEdition edition(compressed, {{"JUD", "jude.gz"}, {"3JN", "third.usfm"}, {"FRT", "front.usfm"}},
                                  {{"jude.gz", gzip}, {"third.usfm", plain}, {"front.usfm", preface}});
        const CommandRun result = run(CommandLine::Command::Check, edition.folder.path());
        EXPECT_EQ(result.exitCode, 0) << result.err;
    }
}

TEST(Commands, checkNamesTheFileOfEveryBookThatCannotBeRead) {
    const std::string gzip = vellumry::test::readFile(vellumry::test::dataPath("common/assets/jude.sfm.gz"));
    // Three ways to fail: gzip data cut in half, a file that starts as a PNG picture, and a file
    // that is listed but not written. The picture's length is given because its bytes hold zeros,
    // at which a string made from the bare literal would end: 8 bytes of signature, 4 of length
    // and 4 of name make 16.
    const TestEdition edition(true, {{"JUD", "cut.gz"}, {"PHM", "picture.usfm"}, {"3JN", "none.usfm"}},
                              {{"cut.gz", gzip.substr(0, gzip.size() / 2)},
                               {"picture.usfm", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)}});
    const CommandRun result = run(CommandLine::Command::Check, edition.folder.path());
    EXPECT_EQ(result.exitCode, 1);
    // Only the file name is checked for the cut data; the reason after it is left open.
    EXPECT_NE(result.err.find("cut.gz: "), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("picture.usfm: the file is neither gzip data nor text\n"), std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find("none.usfm: the file is missing or cannot be read\n"), std::string::npos)
        << result.err;
    // With each of the three files found above, a count of 3 means that none is reported twice.
    EXPECT_NE(result.err.find("3 problems found."), std::string::npos) << result.err;
}

TEST(Commands, checkReportsWhatTheReaderCouldNotRead) {
    const std::string book = "\\id JUD\n\\c 1\n\\p \\v 1 Jude, \\qt-s |who=\"Jude\"\\*a \\zfoo servant\\zfoo*.\\qt-e\\*\n"
                             "\\c 100000\n\\p\n\\v 1 Far.\n\\id PHM\n";
    const TestEdition edition(false, {{"JUD", "jude.usfm"}}, {{"jude.usfm", book}});
    const CommandRun result = run(CommandLine::Command::Check, edition.folder.path());
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err,
              "jude.usfm:3: unknown marker \\zfoo\n"
              "jude.usfm:4: chapter number 100000 is beyond 99999; its text goes into chapter 1\n"
              "jude.usfm:7: the file is for book PHM but is read as JUD\n"
              "3 problems found.\n");
}

TEST(Commands, checkNamesInvalidBytesWithTheirLinesAmongTheReadersProblems) {
    // Bytes that are no UTF-8 (Latin-1, a lone lead byte, a stray
    // continuation byte): the page shows U+FFFD for them, and check says
    // where, in line order with the reader's own problems. A U+FFFD written
    // as such is text.
    const std::string book = "\\id JUD\n\\c\n\\p\n\\v 1 caf\xE9 and na\xC3ve\n\\v 2 fine \xEF\xBF\xBD\n"
                             "\\v 3 \x80"
                             "end\r\n\\v 4 a note \\f + \\ft cut\n";
    const TestEdition edition(false, {{"JUD", "jude.usfm"}}, {{"jude.usfm", book}});
    const CommandRun result = run(CommandLine::Command::Check, edition.folder.path());
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "jude.usfm:2: chapter marker \\c without a number\n"
                          "jude.usfm:4: invalid UTF-8 bytes, read as U+FFFD\n"
                          "jude.usfm:6: invalid UTF-8 bytes, read as U+FFFD\n"
                          "jude.usfm:7: note \\f is cut off by the end of the file\n"
                          "4 problems found.\n");
}

TEST(Commands, editionsThatCannotBeOpened_areExplained) {
    vellumry::test::TemporaryFolder empty;
    const std::filesystem::path malformed = vellumry::test::dataPath("editions/malformed");
    // Errors about Config.xml name the folder as fullFolderPath gives it, so the expected text is
    // built the same way. The error for a missing folder is compared with the path as passed in.
    const auto fileIn = [](const std::filesystem::path& folder, const char* name) {
        return (vellumry::Edition::fullFolderPath(folder) / name).string();
    };
    struct Case {
        std::filesystem::path assets;
        std::string error;
    };
    // The cases follow the steps of opening an edition: the folder, then Config.xml in it, then
    // its XML. The last text includes the XML parser's own message, so a change of parser would
    // show here.
    const Case cases[] = {
        {empty.path() / "nowhere", (empty.path() / "nowhere").string() + ": there is no edition folder here\n"},
        {empty.path(), fileIn(empty.path(), "Config.xml") + ": the file is missing\n"},
        {malformed, fileIn(malformed, "Config.xml") + ": the file is damaged: Line 6 Column 5: mismatched tag\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.assets.string());
        const CommandRun result = run(CommandLine::Command::Check, c.assets);
        EXPECT_EQ(result.exitCode, 1);
        // An edition that cannot be opened gives this one line, without the count that ends a
        // report on its books.
        EXPECT_EQ(result.err, c.error);
    }
}

TEST(Commands, pageOfRealWorldShapes_showsNoMarkupAsText) {
    const CommandRun jude = run(CommandLine::Command::Page, vellumry::test::dataPath("editions/varied"), "JUD", "1");
    ASSERT_EQ(jude.exitCode, 0) << jude.err;
    EXPECT_TRUE(vellumry::test::isWellFormedPage(jude.out));
    // The text of the page, without the page's scripts.
    const std::size_t bodyStart = jude.out.find("<body");
    // The second argument of substr is a length, hence the subtraction. Without a script the
    // length is too large and substr stops at the end of the page; without a body it throws.
    const std::string body = jude.out.substr(bodyStart, jude.out.find("<script", bodyStart) - bodyStart);
    // Markers, attribute lists, and callers run into their notes' markers.
    for (const std::string_view raw : {"\\", "x-lemma", "x-occurrence", "|", "+\\fr", ">+<"}) {
        EXPECT_EQ(body.find(raw), std::string::npos) << raw;
    }
    // The label's note is a note; the styled published verse number is its text.
    EXPECT_NE(body.find("<div class=\"cl\">Chapter One<span class=\"footnote\"><a href=\"F-0\">"), std::string::npos);
    EXPECT_NE(body.find("<span class=\"v\">1a</span>"), std::string::npos);
    EXPECT_NE(body.find("Mercy to you be multiplied."), std::string::npos);
    // Each of the four notes opens as a note, the last one also with a line
    // that starts with a nested style: the verse goes on after it.
    for (const std::string_view note : {"F-0", "F-1", "F-2", "F-3"}) {
        EXPECT_NE(body.find(note), std::string::npos) << note;
    }
    // Notes are numbered from 0 and lettered from a, so F-3 shows d, and F-5 below shows f.
    EXPECT_NE(body.find("<sup>d</sup></a></span> though you already knew this.</div>"), std::string::npos);
    // Tabs separate as blanks do, escapes show their characters, a
    // byte-order mark starts no text, and a quoted attribute value hides no
    // note.
    EXPECT_NE(body.find("&nbsp;</span>And angels who did not keep their first domain,<span class=\"footnote\"><a "
                        "href=\"F-5\"><sup>f</sup></a></span> <span class=\"nd\">the Lord</span> has kept</div>"),
              std::string::npos);
    // Escaped characters reach the page as numeric references, so they do not trip the search for
    // a raw backslash or bar above.
    EXPECT_NE(body.find("Gomorrah &#92; &#124; &#47;&#47; &#126; and the cities</div>"), std::string::npos);
    EXPECT_NE(body.find("<a href=\"V-9\""), std::string::npos);
    EXPECT_NE(body.find("these also dream defile the flesh,</div>"), std::string::npos);

    // A figure shows the edition's picture (whatever its extension) and its
    // caption, as in the application, written either way USFM writes it; a
    // figure whose picture the edition lacks shows nothing.
    const CommandRun philemon =
        run(CommandLine::Command::Page, vellumry::test::dataPath("editions/varied"), "PHM", "1");
    ASSERT_EQ(philemon.exitCode, 0) << philemon.err;
    for (const std::string_view figure :
         {"<div class=\"image-block\"><span class=\"image\"><a href=\"I-0\"><img src=\"illustrations/vine.png\" "
          "/></a></span><div class=\"caption\"><span class=\"caption\">The vine and its branches "
          "(1:2)</span></div></div>",
          "<div class=\"image-block\"><span class=\"image\"><a href=\"I-1\"><img src=\"illustrations/vine.png\" "
          "/></a></span><div class=\"caption\"><span class=\"caption\">The branches (1:3)</span></div></div>"}) {
        // Both figures show the same picture, yet each has its own number, I-0 and I-1.
        EXPECT_NE(philemon.out.find(figure), std::string::npos) << figure;
    }
    for (const std::string_view lost : {"lost", "I-2", "size="}) {
        // A dropped figure uses up no number, so I-2 must not appear, and neither may its
        // attributes.
        EXPECT_EQ(philemon.out.find(lost), std::string::npos) << lost;
    }
    // The two blanks are part of the expected text; joining them would make the test fail.
    EXPECT_NE(philemon.out.find("I thank my God  always."), std::string::npos);
}

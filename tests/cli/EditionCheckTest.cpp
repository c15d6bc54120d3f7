// `check` over an edition of one-fault books: every fault is named once, at
// its line, and nothing else is; books without a fault pass.
#include "Commands.h"

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/utils/Log.h"
#include "support/TestData.h"

using vellumry::cli::CommandLine;

namespace {

struct OneFaultBook {
    std::string code;
    std::string usfm;
    // What check says about the book's file: "LINE: what", or what it says
    // of the whole file.
    std::vector<std::string> problems;
};

// Each book's file is CODE.usfm; a fault's line is the line of the text.
const std::vector<OneFaultBook> kBooks = {
    {"ORD",
     "\\id ORD\n\\c 1\n\\p\n\\v 1 a\n\\c 3\n\\p\n\\v 1 b\n\\c 2\n\\p\n\\v 1 c\n",
     {"8: chapter 2 comes after chapter 3"}},
    {"REP", "\\id REP\n\\c 1\n\\p\n\\v 1 a\n\\c 1\n\\p\n\\v 1 b\n", {"5: chapter 1 appears again; first at line 2"}},
    {"MIS", "\\id MIS\n\\c 1\n\\p\n\\v 1 a\n\\c 4\n\\p\n\\v 1 b\n", {"5: chapters 2 to 3 are missing"}},
    {"ZER", "\\id ZER\n\\c 0\n\\p\n\\v 1 a\n", {"2: chapter number 0 is not a chapter; its text goes into chapter 1"}},
    {"NOC", "\\id NOC\n\\c\n\\p\n\\v 1 a\n", {"2: chapter marker \\c without a number"}},
    {"CTX",
     "\\id CTX\n\\c 1 The first chapter\n\\p\n\\v 1 a\n",
     {"2: text after \\c 1 stands outside a paragraph; it is shown as a paragraph of its own: \"The first chapter\""}},
    {"VTW", "\\id VTW\n\\c 1\n\\p\n\\v 1 a\n\\v 2 b\n\\v 2 c\n", {"6: verse 2 appears again; first at line 5"}},
    {"VOR", "\\id VOR\n\\c 1\n\\p\n\\v 1 a\n\\v 3 b\n\\v 2 c\n", {"6: verse 2 comes after verse 3"}},
    {"VXX", "\\id VXX\n\\c 1\n\\p\n\\v x a\n", {"4: verse number x is not a number"}},
    {"VNO", "\\id VNO\n\\c 1\n\\p\n\\v\n", {"4: verse marker \\v without a number"}},
    {"VRB", "\\id VRB\n\\c 1\n\\p\n\\v 5-3 a\n", {"4: verse range 5-3 runs backwards"}},
    {"TBC",
     "\\id TBC\n\\p Some text.\n\\c 1\n\\p\n\\v 1 a\n",
     {"2: text before the first chapter marker goes into chapter 1"}},
    {"VBC",
     "\\id VBC\n\\p\n\\v 1 a\n\\c 1\n\\p\n\\v 2 b\n",
     {"3: text before the first chapter marker goes into chapter 1"}},
    {"NID", "\\c 1\n\\p\n\\v 1 a\n", {"1: the file has no \\id line"}},
    {"OTH", "\\id PHM\n\\c 1\n\\p\n\\v 1 a\n", {"1: the file is for book PHM but is read as OTH"}},
    {"WJO", "\\id WJO\n\\c 1\n\\p\n\\v 1 \\wj a\n\\v 2 b\n", {"4: \\wj is not closed"}},
    {"WJS", "\\id WJS\n\\c 1\n\\p\n\\v 1 a\\wj* b\n", {"4: \\wj* closes nothing"}},
    {"FST", "\\id FST\n\\c 1\n\\p\n\\v 1 a\\f* b\n", {"4: \\f* closes no note"}},
    {"NTV",
     "\\id NTV\n\\c 1\n\\p\n\\v 1 a\\f + \\ft a note\n\\v 2 b\n",
     {"4: note \\f is not closed before the next \\v"}},
    {"NTE", "\\id NTE\n\\c 1\n\\p\n\\v 1 a\\f + \\ft a note\n", {"4: note \\f is cut off by the end of the file"}},
    {"NST", "\\id NST\n\\c 1\n\\p\n\\v 1 a\\f + \\ft a \\+wj b\\f* c\n", {"4: \\+wj is not closed"}},
    {"UNK", "\\id UNK\n\\c 1\n\\p\n\\v 1 a \\zzz b\\zzz* c\n", {"4: unknown marker \\zzz"}},
    {"MLS", "\\id MLS\n\\c 1\n\\p\n\\v 1 a\n\\k-e\\*,\n", {"5: unknown marker \\k-e"}},
    {"TBM",
     "stray text\n\\id TBM\n\\c 1\n\\p\n\\v 1 a\n",
     {"1: text before the first marker is dropped: \"stray text\""}},
    {"CPB", "\\id CPB\n\\cp A\n\\c 1\n\\p\n\\v 1 a\n", {"2: \\cp before the first chapter is dropped: \"A\""}},
    {"IZZ",
     "\\id IZZ\n\\izz Lost words\n\\c 1\n\\p\n\\v 1 a\n",
     {"2: unknown marker \\izz", "2: the text of \\izz is dropped: \"Lost words\""}},
    {"NCH",
     "\\id NCH\n\\p\n\\v 1 a\n\\v 2 b\n",
     {"3: the book has verses but no chapter marker; its text goes into chapter 1"}},
    {"EMP", "", {"no text could be read"}},
    {"VZR", "\\id VZR\n\\c 1\n\\p\n\\v 0 a\n\\v 1 b\n", {"4: verse number 0 is not a verse; verses start at 1"}},
    {"CAT",
     "\\id CAT\n\\c 1 \\ca 2\\ca* The first chapter\n\\p\n\\v 1 a\n",
     {"2: text after \\c 1 stands outside a paragraph; it is shown as a paragraph of its own: \"The first chapter\""}},
    // The lines of a remark are its own and show nowhere, whatever they hold.
    {"REM",
     "\\id REM\n\\c 1\n\\p\n\\v 1 \\wj a\n\\rem of two\nlines \\wj* \\fig Not|src=\"absent.png\"\\fig*\n\\v 2 b\n",
     {"4: \\wj is not closed"}},
    {"XTO", "\\id XTO\n\\c 1\n\\p\n\\v 1 see \\xt Gen 1:1\n", {"4: \\xt is not closed"}},
    // A figure whose picture is not among the edition's (present.png is),
    // also after a tab.
    {"FIG",
     "\\id FIG\n\\c 1\n\\p\n\\v 1 a\n\\fig |present.jpg|span|||Here|1:1\\fig*\n\\v 2 b\n"
     "\\fig |absent.jpg|span|||Gone|1:2\\fig*\n\\v 3 c\n\\fig\t|tabbed.jpg|span|||Tab|1:3\\fig*\n",
     {"7: the picture absent.jpg of a figure is not in the illustrations folder, so the figure is not shown",
      "9: the picture tabbed.jpg of a figure is not in the illustrations folder, so the figure is not shown"}},
    // Pictures of kinds an e-book leaves out, each named at every figure
    // that shows it.
    {"FKD",
     "\\id FKD\n\\c 1\n\\p\n\\v 1 a \\fig Scan|src=\"scan.tif\"\\fig*\n"
     "\\v 2 b \\fig Drawn|src=\"drawn.svg\"\\fig* \\fig Again|src=\"scan.tif\"\\fig*\n",
     {"4: the picture illustrations/scan.tif of a figure is a TIFF picture, which e-books do not show, so an "
      "e-book leaves the picture out and keeps the figure's caption",
      "5: the picture illustrations/drawn.svg of a figure is an SVG picture that holds a script element, so an "
      "e-book leaves the picture out and keeps the figure's caption",
      "5: the picture illustrations/scan.tif of a figure is a TIFF picture, which e-books do not show, so an "
      "e-book leaves the picture out and keeps the figure's caption"}},
    // The same figures as USFM 3 writes them, and one that names no picture.
    {"FG3",
     "\\id FG3\n\\c 1\n\\p\n\\v 1 a \\fig Here|src=\"present.jpg\" size=\"col\" ref=\"1:1\"\\fig*\n"
     "\\v 2 b \\fig Gone|src=\"absent.png\" size=\"col\" ref=\"1:2\"\\fig* and \\fig Again|src=\"absent.png\"\\fig*\n"
     "\\v 3 c \\fig Nothing|size=\"col\"\\fig*\n",
     {"5: the picture absent.png of a figure is not in the illustrations folder, so the figure is not shown",
      "6: a figure names no picture, so it is not shown"}},
    // Gzip data with bytes after its end ("\\id GZT\n\\c 1\n\\p\n\\v 1 a\n").
    {"GZT",
     std::string("\x1F\x8B\x08\x00\x00\x00\x00\x00\x02\x03\x8B\xC9\x4C\x51\x70\x8F\x0A\xE1\x8A\x49\x56\x30\xE4"
                 "\x8A\x29\xE0\x8A\x29\x53\x30\x54\x48\xE4\x02\x00\x0C\x66\xBA\x8E\x17\x00\x00\x00",
                 43) +
         "junk",
     {"the file goes on for 4 bytes after the end of its gzip data, which are left out"}},
    // A span that runs backwards is no table cell; a note left open inside
    // another note ends with it.
    {"TBS", "\\id TBS\n\\c 1\n\\p\n\\v 1 a\n\\tr \\tc1 x \\tc3-1 y\n", {"5: unknown marker \\tc3-1"}},
    {"NIO",
     "\\id NIO\n\\c 1\n\\p\n\\v 1 a\\f + \\ft see \\x - \\xt Gen 1:1\\f* b\n",
     {"4: note \\x is not closed before the next \\f*"}},
    // The edition's own paragraph styles, as a document's title page is
    // imported, go into chapter 1 as "\p" does.
    {"DTP",
     "\\id DTP\n\\p_Title The Gospel of John\n\\pc A sample\n\\c 1\n\\p\n\\v 1 a\n",
     {"2: text before the first chapter marker goes into chapter 1"}},
    // Line ends of every kind end one line each, for the text and for the
    // line a problem is named at.
    {"CRL", "\\id CRL\r\\c 1\r\\p\r\\v 1 a\r\\v 1 b\r", {"5: verse 1 appears again; first at line 4"}},
    {"MXL",
     "\\id MXL\n\\c 1\r\n\\p\r\\v 1 a\n\\v 2 b\r\n\\v 2 c\r\\v 3 d\n",
     {"6: verse 2 appears again; first at line 5"}},
    // A tab separates a marker from its number as a blank does.
    {"TBV", "\\id TBV\n\\c 1\n\\p\n\\v\t2 a\n\\v 2\tb\n", {"5: verse 2 appears again; first at line 4"}},
    {"NBC", "\\id\n\\c 1\n\\p\n\\v 1 a\n", {"1: the \\id line has no book code"}},
    {"NBT", "\\id \t \n\\c 1\n\\p\n\\v 1 a\n", {"1: the \\id line has no book code"}},
    // A backslash that starts no marker is shown (a comment's is not); escapes are text.
    {"LBS",
     "\\id LBS\n\\c 1\n\\p\n\\v 1 a \\ b \\ c\n\\v 2 d \\\\ e \\| f \\/\\/ g \\~ h\n\\ more\n\\rem a \\ comment\n",
     {"4: a backslash that starts no marker is shown as text",
      "6: a backslash that starts no marker is shown as text"}},
    // An escaped backslash opens no note; what a quoted attribute value holds
    // is the value's own.
    {"ESN",
     "\\id ESN\n\\c 1\n\\p\n\\v 1 a \\\\x \"\\\n\\v 2 \\w word|x-morph=\"Gr,CC,\\ex \"\\w* rest\n",
     {"4: a backslash that starts no marker is shown as text"}},
    // Books without a fault: a table, a range, nested markup inside a note,
    // aligned words, a book that starts after chapter 1, a preface without
    // chapters.
    {"TAB", "\\id TAB\n\\c 1\n\\p\n\\v 1 a\n\\tr \\th1 A \\thr2 B\n\\tr \\tc1 x \\tcr2 y\n", {}},
    {"RNG", "\\id RNG\n\\c 1\n\\p\n\\v 1-2 a\n\\v 3 b\n", {}},
    {"NWN", "\\id NWN\n\\c 1\n\\p\n\\v 1 a\\f + \\fr 1:1 \\ft see \\+w word|lemma=\"x\"\\+w* \\fq b\\fq*\\f* c\n", {}},
    {"ALN",
     "\\id ALN\n\\c 1\n\\p\n\\v 1 \\zaln-s |x-strong=\"G1\" x-lemma=\"a\"\\*\\w One|x-occurrence=\"1\"\\w*\\zaln-e\\*\n"
     "\\w two|x-occurrence=\"1\"\n"
     "x-occurrences=\"1\"\\w*\n",
     {}},
    {"ESG", "\\id ESG\n\\c 10\n\\p\n\\v 4 a\n\\c 11\n\\p\n\\v 1 b\n", {}},
    {"FRT", "\\id FRT\n\\mt Preface\n\\p This edition is for everyone.\n", {}},
    // A nested style that starts a line inside a note; a reference in the
    // text; alternate chapter numbers on the chapter line and after it.
    {"NWL",
     "\\id NWL\n\\c 1\n\\p\n\\v 1 a\\f + \\fr 1:1 \\ft see\n\\+w word|lemma=\"x\"\\+w* b\n\\+wj c\\+wj*\\f* d\n"
     "\\v 2 e\n",
     {}},
    {"XTB", "\\id XTB\n\\c 1\n\\p\n\\v 1 see \\xt Gen 1:1\\xt* here\n", {}},
    // Tabs after every marker and number, a byte-order mark before a
    // chapter (two files joined), escapes, a bar in the words of a style
    // that takes no attributes, and attributes of every kind.
    {"TBT", "\\id\tTBT\n\\c\t1\n\\p\tPara text.\n\\v\t1\tOne \\nd\tLord\\nd*.\n\\c\t2\n\\p\n\\v\t1\tTwo.\n", {}},
    {"BMC", "\\id BMC\n\\c 1\n\\p\n\\v 1 a\n\xEF\xBB\xBF\\c 2\n\\p\n\\v 1 b\n", {}},
    {"ESC",
     "\\id ESC\n\\c 1\n\\p\n\\v 1 a \\\\ b \\| c \\/\\/ d \\~ e \\nd f\\|g\\nd*\n\\\\v 2 is text\n"
     "\\v 2 \\nd beta|gamma\\nd* \\w gracious|grace\\w* \\nd Lord|strong=\"H3068\"\\nd*\n"
     "\\v 3 \\w a|x-path=\"C:\\\\d\\\\\" lemma=\"q\\\"r\"\\w* \\qt-s |who=\"a\\\\b\"\\*c\\qt-e\\*\n",
     {}},
    {"CAL", "\\id CAL\n\\c 1 \\ca 2\\ca*\n\\p\n\\v 1 a\n\\c 2\n\\ca 3\\ca*\n\\p\n\\v 1 b\n", {}},
    // USFM 3 tables: centred and end-aligned heads and cells, any column,
    // cells across columns; page breaks alone and inside a line; notes inside
    // notes.
    {"TB3",
     "\\id TB3\n\\c 1\n\\p\n\\v 1 a\n\\tr \\thc1 A \\thr2 B \\th5 C \\th6-7 D\n"
     "\\tr \\tcc1 x \\tcr2 y \\tc3-4 z \\tcc5-7 w \\tc12 v\n\\tr \\tc1-2 u \\tcr3-12 t\n",
     {}},
    {"PBK", "\\id PBK\n\\c 1\n\\p\n\\v 1 a\n\\pb\n\\v 2 b \\pb c\n\\pb\n\\c 2\n\\p\n\\v 1 d\n", {}},
    {"NIN",
     "\\id NIN\n\\c 1\n\\p\n\\v 1 a\\f + \\ft see \\x - \\xo 1:1 \\xt Gen 1:1\\x* here\\f* b\n"
     "\\v 2 c\\x - \\xt Gen 1:2 \\f + \\ft a note\\f*\\x* d\n",
     {}},
};

// With `missingBook`, a book whose file is not there is listed last.
std::string configOf(const std::vector<OneFaultBook>& books, bool missingBook) {
    std::string config = R"(<?xml version="1.0" encoding="utf-8"?>
<app-definition type="QVT"><app-name>Faults</app-name><compression enabled="false"/>
<features type="main"><feature name="show-illustrations" value="true"/></features><books id="C01">)";
    for (const OneFaultBook& book : books) {
        config += "<book id=\"" + book.code + "\"><name>" + book.code + "</name><filename>" + book.code +
                  ".usfm</filename></book>";
    }
    if (missingBook) {
        config += "<book id=\"GON\"><name>Gone</name><filename>GON.usfm</filename></book>";
    }
    return config + "</books></app-definition>\n";
}

} // namespace

TEST(EditionCheck, oneFaultBooks_eachFaultOnceAtItsLine) {
    vellumry::test::TemporaryFolder edition;
    edition.write("Config.xml", configOf(kBooks, true));
    edition.write("illustrations/present.png", vellumry::test::readFile(vellumry::test::dataPath("app/icon-2x2.png")));
    edition.write("illustrations/scan.tif", std::string("II*\0\x08\0\0\0", 8));
    edition.write("illustrations/drawn.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg"><script>alert(1)</script></svg>)");
    std::string expected;
    std::size_t count = 0;
    for (const OneFaultBook& book : kBooks) {
        edition.write(book.code + ".usfm", book.usfm);
        for (const std::string& problem : book.problems) {
            const bool atALine = std::isdigit(static_cast<unsigned char>(problem.front())) != 0;
            expected += book.code + ".usfm:" + (atALine ? "" : " ") + problem + "\n";
            ++count;
        }
    }
    // The missing file is named once, not also in the log.
    expected += "GON.usfm: the file is missing or cannot be read\n";
    ++count;

    CommandLine commandLine;
    commandLine.command = CommandLine::Command::Check;
    commandLine.assetsFolder = edition.path();
    std::ostringstream out;
    std::ostringstream err;
    const vellumry::log::Capture log;
    EXPECT_EQ(vellumry::cli::runCommand(commandLine, out, err), 1);
    EXPECT_EQ(err.str(), expected + std::to_string(count) + " problems found.\n");
    EXPECT_TRUE(out.str().empty());
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST(EditionCheck, booksWithoutFaults_pass) {
    vellumry::test::TemporaryFolder edition;
    std::vector<OneFaultBook> good;
    for (const OneFaultBook& book : kBooks) {
        if (book.problems.empty()) {
            good.push_back(book);
            edition.write(book.code + ".usfm", book.usfm);
        }
    }
    edition.write("Config.xml", configOf(good, false));
    CommandLine commandLine;
    commandLine.command = CommandLine::Command::Check;
    commandLine.assetsFolder = edition.path();
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(vellumry::cli::runCommand(commandLine, out, err), 0) << err.str();
    EXPECT_EQ(out.str(), "Every book of the edition loads without problems.\n");
}

// An app definition that refers to entities the reader never reads (an
// external one, one of a DTD it never opens): check names each with the file
// and its line, and the other commands warn of it as they start.
TEST(EditionCheck, entitiesTheAppDefinitionLeavesOutAreNamedAtTheirLines) {
    struct Case {
        std::string doctype;
        std::string reference;
        std::string said;
    };
    const std::vector<Case> cases = {
        {"<!DOCTYPE app-definition [<!ENTITY secret SYSTEM \"file:///etc/hostname\">]>", "&secret;",
         "Config.xml:3: the external entity \"file:///etc/hostname\" is never read: its text is left out"},
        {"<!DOCTYPE app-definition SYSTEM \"app-definition.dtd\">", "&version;",
         "Config.xml:3: the entity &version; is declared in a DTD that is never read: its text is left out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        vellumry::test::TemporaryFolder edition;
        edition.write("Config.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + c.doctype +
                                        "\n<app-definition type=\"QVT\"><app-name>Test " + c.reference +
                                        "</app-name><compression enabled=\"false\"/>\n<books id=\"C01\"><book "
                                        "id=\"JHN\"><name>John</name><filename>JHN.usfm</filename></book></books>"
                                        "</app-definition>\n");
        edition.write("JHN.usfm", "\\id JHN\n\\c 1\n\\p\n\\v 1 a\n");
        CommandLine commandLine;
        commandLine.command = CommandLine::Command::Check;
        commandLine.assetsFolder = edition.path();
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(vellumry::cli::runCommand(commandLine, out, err), 1);
        EXPECT_EQ(err.str(), c.said + "\n1 problem found.\n");

        commandLine.command = CommandLine::Command::Page;
        commandLine.book = "JHN";
        commandLine.chapter = "1";
        std::ostringstream page;
        std::ostringstream warned;
        EXPECT_EQ(vellumry::cli::runCommand(commandLine, page, warned), 0);
        EXPECT_EQ(warned.str(), "Warning: " + c.said + ".\n");
    }
}

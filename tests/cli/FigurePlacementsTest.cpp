// Figures wherever USFM lets a publisher put them: inside every character
// style, nested ones, notes, headings, cells, list items and poetry, over
// two and three lines, in either form, with a word's attributes in the
// caption and a tab between attributes. One book holds them all; its e-book
// is read back with expat and checked by epubcheck, its application page is
// checked for well-formed tags, and `check` names exactly the figures that
// do not show.
#include "Commands.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "builder/ExternalTools.h"
#include "builder/zip/ZipReader.h"
#include "support/HtmlStructure.h"
#include "support/RomansEdition.h"
#include "support/TestData.h"
#include "support/XhtmlTexts.h"

using vellumry::cli::CommandLine;
using vellumry::test::holdsWord;
using vellumry::test::readXhtmlTexts;
using vellumry::test::XhtmlText;

namespace {

// Rows fill this aggregate by position, so the order of the fields is part of the table. The two
// problem fields come last and have defaults: a row whose figure shows ends after `shown`, and its
// problemLine of 0 tells bookOf to expect no message.
struct Placement {
    std::string name;
    // The row's lines, each ending in a line end; "{n}" stands for the
    // row's verse number.
    std::string usfm;
    // The words of the text round the figure and the verse whose section
    // holds each of them: "" for none (a heading), "-" for any (a cell).
    std::vector<std::string> words;
    // "{n}" here becomes the row's own number in bookOf. The empty string and "-" hold no "{n}",
    // so they come through unchanged and the test can still tell them apart.
    std::string verse;
    // Text that the page shows (the caption and its reference, a note's
    // text).
    std::vector<std::string> shown;
    // What check says of the figure, at the row's line given first
    // (1-based); none when it shows.
    int problemLine = 0;
    // The message without its "ROM.usfm:LINE: " prefix, which bookOf puts before it once the row's
    // place in the book is known. It must match the output of check to the letter.
    std::string problem = {};
};

// The search goes on behind the text just put in, so a replacement that itself holds `from` is not
// replaced again. With "{n}" and "12", "before{n}" matches at 6, becomes "before12", and the
// search resumes at 8. `from` must not be empty, because an empty string is found at each position
// and the loop would not end.
std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// A row's place in this list gives its verse number: the 25 styles take verses 1 to 25, "nested
// styles" is verse 26 and the last row is verse 54. Rows that leave the running paragraph (a
// heading, \b, a table) open another with \p, so that the verse after them has a paragraph to
// stand in. Keep to that when adding a row.
std::vector<Placement> placements() {
    std::vector<Placement> rows;
    for (const char* style : {"wj", "add", "nd", "bd", "em", "it", "bdit", "k",     "sc",  "qt",  "qs",  "pn", "tl",
                              "no", "rb",  "wg", "wh", "wa", "wl", "png",  "addpn", "jmp", "ref", "lik", "liv"}) {
        // The style's name goes into the caption as well, so verse 1 expects "Caption wj1" and
        // verse 2 "Caption add2". The word after the figure is still inside the style, which shows
        // that the figure neither ends the style nor swallows what follows it.
        const std::string s(style);
        rows.push_back({"inside \\" + s,
                        "\\v {n} before{n} \\" + s + " inside{n} \\fig Caption " + s + "{n}|src=\"pic.png\"\\fig* after{n}\\" +
                            s + "* end{n}.\n",
                        {"before{n}", "inside{n}", "after{n}", "end{n}"},
                        "{n}",
                        {"Caption " + s + "{n}"}});
    }
    // The reference of a figure is shown in parentheses behind its caption: ref="1:26" in this row
    // gives "Caption nested26 (1:26)".
    rows.push_back({"nested styles",
                    "\\v {n} before{n} \\add outer{n} \\+nd inner{n} \\fig Caption nested{n}|src=\"pic.png\" "
                    "ref=\"1:{n}\"\\fig* after{n}\\+nd*\\add* end{n}.\n",
                    {"before{n}", "outer{n}", "inner{n}", "after{n}", "end{n}"},
                    "{n}",
                    {"Caption nested{n} (1:{n})"}});
    rows.push_back({"a style over lines, the figure on a line of its own",
                    "\\v {n} before{n} \\wj inside{n}\n\\fig Caption line{n}|src=\"pic.png\"\\fig*\nafter{n}\\wj* end{n}.\n",
                    {"before{n}", "inside{n}", "after{n}", "end{n}"},
                    "{n}",
                    {"Caption line{n}"}});
    // A glossary word and a reference are links, which hold no figure: it
    // stands after them.
    rows.push_back({"inside a glossary word",
                    "\\v {n} before{n} \\w lamb{n} \\fig Caption w{n}|src=\"pic.png\"\\fig*\\w* end{n}.\n",
                    {"before{n}", "lamb{n}", "end{n}"},
                    "{n}",
                    {"Caption w{n}"}});
    // The figure stands in the middle of the glossary word, so the text on both sides of it has to
    // survive. The bar after "more{n}" belongs to \w and not to the figure, and kRawMarkup makes
    // sure that the lemma behind it does not reach the reader.
    rows.push_back(
        {"inside a glossary word with attributes",
         "\\v {n} before{n} \\w lamb{n} \\fig Caption wa{n}|src=\"pic.png\"\\fig* more{n}|lemma=\"lamb\"\\w* "
         "end{n}.\n",
         {"before{n}", "lamb{n}", "more{n}", "end{n}"},
         "{n}",
         {"Caption wa{n}"}});
    rows.push_back({"inside a target reference",
                    "\\v {n} before{n} \\xt 1:{n} \\fig Caption xt{n}|src=\"pic.png\"\\fig*\\xt* end{n}.\n",
                    {"before{n}", "end{n}"},
                    "{n}",
                    {"Caption xt{n}"}});
    // The glossary word is listed under `shown` and not under `words`, because the test passes
    // over note texts when it looks for `words`, while `shown` is looked for in all the text of
    // the page.
    rows.push_back(
        {"inside a glossary word of a footnote",
         "\\v {n} before{n}\\f + \\ft see \\w word{n} \\fig Caption fw{n}|src=\"pic.png\"\\fig*\\w*\\f* end{n}.\n",
         {"before{n}", "end{n}"},
         "{n}",
         {"word{n}", "Caption fw{n}"}});
    // A figure cannot hold one: the one in its caption is shown after it.
    rows.push_back(
        {"in a caption",
         "\\v {n} before{n} \\fig Outer{n} \\fig Inner{n}|src=\"pic.png\"\\fig* caption{n}|src=\"pic.png\"\\fig* "
         "end{n}.\n",
         {"before{n}", "end{n}"},
         "{n}",
         {"Outer{n}", "Inner{n}", "caption{n}"},
         1,
         "a figure stands in another figure's caption, which cannot hold it, so it is shown after that "
         "figure"});
    // After a blank line, which keeps no text, a figure is shown in a
    // paragraph of its own, and named.
    rows.push_back({"after a blank line",
                    "\\b\n\\fig Caption b{n}|src=\"pic.png\"\\fig*\n\\p\n\\v {n} after{n}.\n",
                    {"after{n}"},
                    "{n}",
                    {"Caption b{n}"},
                    2,
                    "text after \\b stands outside a paragraph; it is shown as a paragraph of its own: \"\\fig Caption "
                    "b{n}|src=\"pic.png\"\\fig*\""});
    // Here the figure shares the line of \b, so check names the row's first line; in the row
    // before, the figure has a line of its own and the second is named. The message quotes the
    // stray text with its markup, as the book has it.
    rows.push_back({"on a blank line",
                    "\\b \\fig Caption bl{n}|src=\"pic.png\"\\fig*\n\\p\n\\v {n} after{n}.\n",
                    {"after{n}"},
                    "{n}",
                    {"Caption bl{n}"},
                    1,
                    "text after \\b stands outside a paragraph; it is shown as a paragraph of its own: \"\\fig Caption "
                    "bl{n}|src=\"pic.png\"\\fig*\""});
    rows.push_back({"in a footnote",
                    "\\v {n} before{n}\\f + \\fr 1:{n} \\ft note{n} \\fig Caption note{n}|src=\"pic.png\"\\fig* "
                    "more{n}\\f* end{n}.\n",
                    {"before{n}", "end{n}"},
                    "{n}",
                    {"note{n}", "Caption note{n}", "more{n}"}});
    // The older form has no attribute names; the position between the bars tells what a value is.
    // The picture is the second value, the caption the sixth and the reference the seventh, so the
    // empty ones still need their bars.
    rows.push_back({"older form in a footnote",
                    "\\v {n} before{n}\\f + \\ft old{n} \\fig |pic.png|col|||Caption oldnote{n}|1:{n}\\fig*\\f* end{n}.\n",
                    {"before{n}", "end{n}"},
                    "{n}",
                    {"old{n}", "Caption oldnote{n} (1:{n})"}});
    // No figure here: the row makes sure that an attribute on a style within a note stays hidden.
    // The "x-a" in kRawMarkup is what would catch it.
    rows.push_back({"own attributes of a note's style",
                    "\\v {n} before{n}\\f + \\fq quote{n}|x-a=\"b\"\\fq*\\ft rest{n}\\f* end{n}.\n",
                    {"before{n}", "end{n}"},
                    "{n}",
                    {"quote{n}", "rest{n}"}});
    // The heading comes before this row's \v, so its words must lie in no verse's section,
    // although the verse before it has not been closed by any marker of its own.
    rows.push_back({"heading",
                    "\\s1 Heading{n} \\fig Caption heading{n}|src=\"pic.png\"\\fig* more{n}\n\\p\n\\v {n} verse{n}.\n",
                    {"Heading{n}", "more{n}"},
                    "",
                    {"Caption heading{n}"}});
    // The second line of poetry has no \v, yet its word is expected in the same verse: a verse
    // runs on over paragraph markers until the next one begins.
    rows.push_back({"poetry",
                    "\\q1\n\\v {n} poetry{n} \\fig Caption poetry{n}|src=\"pic.png\"\\fig* after{n}\n\\q2 second{n}\n",
                    {"poetry{n}", "after{n}", "second{n}"},
                    "{n}",
                    {"Caption poetry{n}"}});
    rows.push_back({"list item",
                    "\\li1\n\\v {n} item{n} \\fig Caption item{n}|src=\"pic.png\"\\fig* after{n}\n\\p\n",
                    {"item{n}", "after{n}"},
                    "{n}",
                    {"Caption item{n}"}});
    rows.push_back({"table cell",
                    "\\v {n} table{n}\n\\tr \\tc1 cell{n} \\fig Caption cell{n}|src=\"pic.png\"\\fig* \\tc2 other{n}\n\\p\n",
                    {"cell{n}", "other{n}"},
                    "-",
                    {"Caption cell{n}"}});
    // The line end within the caption counts as one space. As verse 42 the row expects "Two line
    // caption42 (1:42)".
    rows.push_back({"over two lines",
                    "\\v {n} before{n} \\fig Two line\ncaption{n}|src=\"pic.png\" ref=\"1:{n}\"\\fig* after{n}.\n",
                    {"before{n}", "after{n}"},
                    "{n}",
                    {"Two line caption{n} (1:{n})"}});
    // A second line end falls between two attributes, where it has to separate them just as a
    // space does; otherwise the reference would be missing from the expected "(1:43)".
    rows.push_back({"over three lines",
                    "\\v {n} before{n} \\fig Three\nline caption{n}|src=\"pic.png\"\nref=\"1:{n}\"\\fig* after{n}.\n",
                    {"before{n}", "after{n}"},
                    "{n}",
                    {"Three line caption{n} (1:{n})"}});
    // The reference is shown as it is written, with its full stop: "(1.44)", not "(1:44)".
    rows.push_back({"as the USFM 3 documentation writes it",
                    "\\v {n} before{n}\n\\fig At once they left their nets{n}.|src=\"pic.png\" size=\"span\"\n"
                    "ref=\"1.{n}\"\\fig*\n",
                    {"before{n}"},
                    "{n}",
                    {"At once they left their nets{n}. (1.{n})"}});
    // The line end falls between two bars, so the fourth value is nothing but a line end. It still
    // has to count as a value, or the caption would no longer be the sixth. "Old form" is the
    // first value, a description, and is not expected on the page.
    rows.push_back({"older form over two lines",
                    "\\v {n} before{n}\n\\fig Old form|pic.png|span|\n||Six bar caption{n}|1:{n}\\fig* after{n}.\n",
                    {"before{n}", "after{n}"},
                    "{n}",
                    {"Six bar caption{n} (1:{n})"}});
    // The bar inside \+w...\+w* must not count as one of the figure's own. If it did, the caption
    // would stop at "Word" and the reference would be taken from the wrong place.
    rows.push_back({"older form, a word's attributes in the caption",
                    "\\v {n} before{n} \\fig DESC|pic.png|col|||The \\+w Word|lemma=\"logos\"\\+w* was there{n}|1:{n}"
                    "\\fig* after{n}.\n",
                    {"before{n}", "after{n}"},
                    "{n}",
                    {"The Word was there{n} (1:{n})"}});
    // The first bar after \fig belongs to the nested word, so the figure's attributes cannot
    // simply be taken to start at the first bar; they start at the one after "here{n}".
    rows.push_back({"attributes, a word's attributes in the caption",
                    "\\v {n} before{n} \\fig The \\+w Word|lemma=\"logos\"\\+w* here{n}|src=\"pic.png\" "
                    "ref=\"1:{n}\"\\fig* after{n}.\n",
                    {"before{n}", "after{n}"},
                    "{n}",
                    {"The Word here{n} (1:{n})"}});
    // Two figures in one verse: a tab between two attributes in the first, and right behind the
    // bar in the second. "and" is the one expected word without a verse number, so no other row
    // may use it in the running text, or the check of its section would fail there.
    rows.push_back({"a tab before src",
                    "\\v {n} before{n} \\fig Tabbed{n}|alt=\"x\"\tsrc=\"pic.png\"\\fig* and \\fig Tab first{n}|\t"
                    "src=\"pic.png\"\\fig* after{n}.\n",
                    {"before{n}", "and", "after{n}"},
                    "{n}",
                    {"Tabbed{n}", "Tab first{n}"}});
    // Nothing is listed under `shown` because there is no figure. The row tests that the values
    // behind the bars stay hidden, through "keyvalue" and "hbo" in kRawMarkup.
    rows.push_back({"keys and languages after a bar",
                    "\\v {n} \\k key{n}|keyvalue\\k* word{n} \\tl tl{n}|hbo\\tl* \\wl wl{n}|hbo\\wl*.\n",
                    {"key{n}", "word{n}", "tl{n}", "wl{n}"},
                    "{n}",
                    {}});
    // Figures that do not show: their words stay, check names them.
    rows.push_back({"picture missing",
                    "\\v {n} before{n} \\fig Missing{n}|src=\"gone.png\"\\fig* after{n}.\n",
                    {"before{n}", "after{n}"},
                    "{n}",
                    {},
                    1,
                    "the picture gone.png of a figure is not in the illustrations folder, so the figure is not shown"});
    // Check names the line on which the figure opens, here the row's second, not the line that
    // holds its src.
    rows.push_back({"picture missing, over two lines",
                    "\\v {n} before{n}\n\\fig Gone over\ntwo lines{n}|src=\"gone2.png\" ref=\"1:{n}\"\\fig* after{n}.\n",
                    {"before{n}", "after{n}"},
                    "{n}",
                    {},
                    2,
                    "the picture gone2.png of a figure is not in the illustrations folder, so the figure is not shown"});
    rows.push_back({"older form, picture missing, over two lines",
                    "\\v {n} before{n} \\fig |gone3.png|span|\n||Lost{n}|1:{n}\\fig* after{n}.\n",
                    {"before{n}", "after{n}"},
                    "{n}",
                    {},
                    1,
                    "the picture gone3.png of a figure is not in the illustrations folder, so the figure is not shown"});
    rows.push_back({"picture missing inside a style",
                    "\\v {n} before{n} \\wj inside{n} \\fig Lost{n}|src=\"gone4.png\"\\fig* after{n}\\wj* end{n}.\n",
                    {"before{n}", "inside{n}", "after{n}", "end{n}"},
                    "{n}",
                    {},
                    1,
                    "the picture gone4.png of a figure is not in the illustrations folder, so the figure is not shown"});
    rows.push_back({"no picture named",
                    "\\v {n} before{n} \\fig Nothing{n}|size=\"col\"\\fig* after{n}.\n",
                    {"before{n}", "after{n}"},
                    "{n}",
                    {},
                    1,
                    "a figure names no picture, so it is not shown"});
    return rows;
}

// The book of the rows, each with its own verse, and the problems check
// should name ("ROM.usfm:LINE: what").
struct Book {
    // The whole text of ROM.usfm. While bookOf builds it, its line ends so far also give the line
    // numbers of the expected problems.
    std::string usfm;
    // In the order of the book, since the test compares all that check writes to its error stream
    // as one string.
    std::string problems;
    // Ends at 10: eight rows with a problem and the two figures at the start of chapters. Check
    // closes its list with this number.
    std::size_t problemCount = 0;
    std::vector<Placement> rows; // with "{n}" filled in
};

Book bookOf(const std::vector<Placement>& rows) {
    Book book;
    book.usfm = "\\id ROM Figures where publishers put them\n\\h Romans\n\\mt1 Romans\n\\c 1\n\\p\n";
    int verse = 0;
    for (const Placement& row : rows) {
        ++verse;
        const std::string n = std::to_string(verse);
        Placement filled = row;
        filled.usfm = replaceAll(row.usfm, "{n}", n);
        filled.verse = replaceAll(row.verse, "{n}", n);
        for (std::string& word : filled.words) {
            word = replaceAll(word, "{n}", n);
        }
        for (std::string& text : filled.shown) {
            text = replaceAll(text, "{n}", n);
        }
        if (row.problemLine > 0) {
            const auto line = static_cast<std::size_t>(std::count(book.usfm.begin(), book.usfm.end(), '\n')) +
                              static_cast<std::size_t>(row.problemLine);
            book.problems += "ROM.usfm:" + std::to_string(line) + ": " + replaceAll(row.problem, "{n}", n) + "\n";
            ++book.problemCount;
        }
        book.usfm += filled.usfm;
        book.rows.push_back(std::move(filled));
    }
    // Figures after a chapter number and its published character, which
    // keep no text, in a paragraph of their own, and named.
    const auto line = [&book] { return std::to_string(std::count(book.usfm.begin(), book.usfm.end(), '\n') + 1); };
    // line() gives the number of the next line to be added, so the calls must come after the \c or
    // \cp line is in the book and before the figure's line is.
    book.usfm += "\\c 2\n";
    book.problems += "ROM.usfm:" + line() +
                     ": text after \\c 2 stands outside a paragraph; it is shown as a paragraph of its own: "
                     "\"\\fig Chapter two|src=\"pic.png\"\\fig*\"\n";
    book.usfm += "\\fig Chapter two|src=\"pic.png\"\\fig*\n\\p\n\\v 1 two.\n\\c 3\n\\cp C\n";
    book.problems += "ROM.usfm:" + line() +
                     ": text after \\cp stands outside a paragraph; it is shown as a paragraph of its own: "
                     "\"\\fig Chapter three|src=\"pic.png\"\\fig*\"\n";
    book.usfm += "\\fig Chapter three|src=\"pic.png\"\\fig*\n\\p\n\\v 1 three.\n";
    book.problemCount += 2;
    return book;
}

// The captions of the chapter-level figures, by the e-book's page.
constexpr std::pair<std::string_view, std::string_view> kChapterFigures[] = {
    {"OEBPS/01-ROM-002.xhtml", "Chapter two"},
    {"OEBPS/01-ROM-003.xhtml", "Chapter three"},
};

// The verse a section id belongs to: "3" for "3", "3+1" and "3a".
bool sectionOfVerse(const std::string& section, const std::string& verse) {
    // The prefix alone is not enough: section "12" starts with verse "1", but the "2" left over is
    // neither a "+" nor a letter, so it is refused. An empty verse would match too much; the test
    // handles that case before calling this.
    if (!section.starts_with(verse)) {
        return false;
    }
    const std::string_view rest = std::string_view(section).substr(verse.size());
    return rest.empty() || rest.front() == '+' || (rest.front() >= 'a' && rest.front() <= 'z');
}

// Runs a command within the test's process and returns its exit code. `out` and `err` are replaced
// on each call, not added to, so read them before the next run. Without an `output` the command
// line keeps its default.
int run(CommandLine::Command command, const std::filesystem::path& assets, std::string& out, std::string& err,
        const std::filesystem::path& output = {}) {
    CommandLine commandLine;
    commandLine.command = command;
    commandLine.assetsFolder = assets;
    if (!output.empty()) {
        commandLine.output = output;
    }
    commandLine.book = "ROM";
    commandLine.chapter = "1";
    std::ostringstream outStream;
    std::ostringstream errStream;
    const int exitCode = vellumry::cli::runCommand(commandLine, outStream, errStream);
    out = outStream.str();
    err = errStream.str();
    return exitCode;
}

// Text that shows a figure's or a style's markup rather than its words.
constexpr std::string_view kRawMarkup[] = {"\\", "|", "src=", "lemma", "logos\"", "x-a", "keyvalue", "hbo", "size="};

} // namespace

TEST(FigurePlacements, everyPlacementShowsWholeInAWellFormedPageAndCheckNamesWhatDoesNot) {
    const Book book = bookOf(placements());
    vellumry::test::TemporaryFolder edition;
    edition.write("Config.xml", vellumry::test::romansEditionConfig("Figures", 3));
    edition.write("ROM.usfm", book.usfm);
    // The one picture written. The gone*.png files that some rows name are left out on purpose,
    // which is what makes check report them.
    edition.write("illustrations/pic.png",
                  vellumry::test::readFile(vellumry::test::dataPath("editions/varied/illustrations/vine.png")));

    std::string out;
    std::string err;
    // check: exactly the figures that do not show, at their lines.
    EXPECT_EQ(run(CommandLine::Command::Check, edition.path(), out, err), 1);
    // Compared as a whole, so a message too many, one missing, a wrong line or another order all
    // fail here.
    EXPECT_EQ(err, book.problems + std::to_string(book.problemCount) + " problems found.\n");

    // The e-book: every page well-formed, every word in its verse.
    const std::filesystem::path epub = edition.path() / "figures.epub";
    // Figures that cannot be shown do not stop the e-book from being made: the same edition that
    // check answers with 1 is expected to give 0 here.
    ASSERT_EQ(run(CommandLine::Command::Epub, edition.path(), out, err, epub), 0) << err;
    vellumry::ZipReader zip;
    ASSERT_TRUE(zip.open(epub));
    const std::string xhtml = zip.read("OEBPS/01-ROM-001.xhtml").value_or("");
    ASSERT_FALSE(xhtml.empty());
    std::vector<XhtmlText> texts;
    std::string error;
    ASSERT_TRUE(readXhtmlTexts(xhtml, texts, error)) << error;
    std::string allText;
    for (const XhtmlText& text : texts) {
        // Texts apart, as the elements they stand in keep them.
        allText += text.text + "\n";
    }
    for (const std::string_view raw : kRawMarkup) {
        EXPECT_EQ(allText.find(raw), std::string::npos) << raw << " shows in the e-book";
    }
    for (const Placement& row : book.rows) {
        SCOPED_TRACE(row.name);
        // Each text outside the notes that holds the word is checked, not just the first, so a
        // word that also turns up in another verse fails. This needs holdsWord to match whole
        // words: "before1" must not be found in "before12".
        for (const std::string& word : row.words) {
            bool found = false;
            for (const XhtmlText& text : texts) {
                if (text.inNote || !holdsWord(text.text, word)) {
                    continue;
                }
                found = true;
                if (row.verse != "-") {
                    EXPECT_TRUE(row.verse.empty() ? text.section.empty() : sectionOfVerse(text.section, row.verse))
                        << word << " stands in section \"" << text.section << "\"";
                }
            }
            EXPECT_TRUE(found) << word << " is not in the e-book's page";
        }
        for (const std::string& shown : row.shown) {
            // Looked for anywhere on the page, notes included, because captions and note texts
            // need not stand in the verse's own section. The newlines between texts keep a match
            // from being pieced together from two neighbours.
            EXPECT_TRUE(holdsWord(allText, shown)) << shown << " is not in the e-book's page";
        }
    }
    for (const auto& [name, caption] : kChapterFigures) {
        SCOPED_TRACE(name);
        const std::string chapterPage = zip.read(name).value_or("");
        std::vector<XhtmlText> chapterTexts;
        ASSERT_TRUE(readXhtmlTexts(chapterPage, chapterTexts, error)) << error;
        EXPECT_TRUE(std::any_of(chapterTexts.begin(), chapterTexts.end(),
                                [caption](const XhtmlText& text) { return holdsWord(text.text, caption); }));
        EXPECT_NE(chapterPage.find("<img src=\"../Images/pic.png\""), std::string::npos);
    }
    // Where epubcheck is not available this step is left out and the test can still pass on the
    // checks above.
    if (const auto epubcheck = vellumry::test::epubcheckCommand()) {
        const vellumry::test::ToolRun checked = vellumry::test::runTool(*epubcheck, {epub.string()});
        EXPECT_EQ(checked.exitCode, 0) << checked.output;
        EXPECT_NE(checked.output.find("No errors or warnings detected."), std::string::npos) << checked.output;
    }

    // The application's page: tags closed in order, the same words and
    // captions, no markup.
    ASSERT_EQ(run(CommandLine::Command::Page, edition.path(), out, err, "-"), 0) << err;
    EXPECT_TRUE(vellumry::test::isWellFormedPage(out));
    // Searching from the body on keeps whatever the page's head holds out of the checks below.
    const std::string body = out.substr(out.find("<body"));
    // This is the page's source with its tags, not text taken out of it, so a plain "src=" would
    // match any img element. Looking for src="pic finds just the attribute as the book writes it.
    for (const std::string_view raw : {"src=\"pic", "lemma", "logos\"", "x-a", "keyvalue", "hbo", "size="}) {
        EXPECT_EQ(body.find(raw), std::string::npos) << raw << " shows in the application's page";
    }
    for (const Placement& row : book.rows) {
        for (const std::string& word : row.words) {
            EXPECT_TRUE(holdsWord(body, word)) << row.name << ": " << word;
        }
    }
}

// USX books of our own, one per construct that USFM can express, converted
// to USFM: each comes back as the USFM it was made from, every word and
// marker in order, and what USFM cannot hold is named with its line.
#include "UsxTestSupport.h"
#include "builder/parser/usx/ALSUsxToUsfmConverter.h"
#include "common/xml/ALCXmlParser.h"
#include "scripture/library/ALSBook.h"
#include "scripture/parser/sfm/ALSSfmParser.h"
#include "scripture/parser/sfm/SfmLiteralText.h"
#include "scripture/parser/sfm/SfmTestSupport.h"
#include "scripture/parser/sfm/SfmTextTidying.h"
#include "support/TestData.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace vellumry::test;
using Lines = std::vector<std::string>;

Lines linesOf(const std::string& text) {
    Lines lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Every word of the document's text, in order.
class WordCollector : public ALCXmlHandler {
public:
    explicit WordCollector(std::vector<std::string>& words) : mWords(words) {}

protected:
    void onStartElement(const std::string&, const vellumry::XmlAttributes&) override { take(getElementValue()); }
    void onEndElement(const std::string&, const std::string& text) override { take(text); }

private:
    void take(const std::string& text) {
        std::istringstream stream(text);
        for (std::string word; stream >> word;) {
            mWords.push_back(word);
        }
    }

    std::vector<std::string>& mWords;
};

class WordParser : public ALCXmlParser {
public:
    std::vector<std::string> words;

protected:
    std::unique_ptr<ALCXmlHandler> createHandler() override { return std::make_unique<WordCollector>(words); }
};

std::vector<std::string> wordsOf(const std::string& xml) {
    WordParser parser;
    parser.setInputStream(std::make_unique<std::istringstream>(xml));
    EXPECT_TRUE(parser.parse());
    return parser.words;
}

// The USFM with its escapes read as the characters they stand for, as the
// pages show them.
std::string readBack(const std::string& usfm) {
    std::string text = vellumry::tidySfmText(usfm).value_or(usfm);
    vellumry::referencesToSfmCharacters(text);
    return text;
}

// The first of the words that the text does not hold in that order; "" when
// it holds them all.
std::string firstMissingWord(const std::vector<std::string>& words, const std::string& text) {
    std::size_t at = 0;
    for (const std::string& word : words) {
        const std::size_t found = text.find(word, at);
        if (found == std::string::npos) {
            return word;
        }
        at = found + word.size();
    }
    return "";
}

std::vector<std::string> describe(const std::vector<vellumry::Result>& results) {
    std::vector<std::string> described;
    for (const vellumry::Result& result : results) {
        described.push_back(result.describe());
    }
    return described;
}

std::vector<std::string> describeWarnings(const ALSUsxBook& book) {
    return describe(book.getWarnings());
}

// What the SFM reader, as `check` runs it, finds wrong in the lines.
std::vector<std::string> readingProblems(const Lines& lines) {
    std::vector<vellumry::SfmReadProblem> problems;
    ALSSfmParser parser(usfmMarkers());
    parser.setProblemLog(&problems);
    ALSBook book;
    parser.loadBookFromStringList(lines, book);
    return describe(problems);
}

} // namespace

TEST(UsxRoundTrip, eachConstructComesBackAsTheUsfmItWasMadeFrom) {
    struct Case {
        std::string fixture;
        std::vector<std::string> warnings;
        // The SFM reader takes the USFM without a problem, as `check` runs it.
        bool readsCleanly = false;
    };
    const std::vector<Case> cases = {
        {"periph", {}, true},
        {"glossary", {}},
        {"before-the-first-chapter", {}, true},
        // Written as it came; `check` says the book wants its \c 1.
        {"verses-without-chapter", {}},
        {"stanza-breaks", {}},
        {"milestones", {}},
        {"numbers", {}},
        {"categories", {}, true},
        {"references", {}, true},
        {"usfm-version", {}, true},
        {"attribute-values", {}, true},
        // A backslash, a bar, a tilde and two slashes of the text, each as
        // its escape: no word is cut, none becomes markup.
        {"markup-characters", {}, true},
        {"invalid-verse-numbers",
         {"6: the verse number \"\" cannot be written in USFM: the verse marker is left out",
          "6: the verse number \"4 5\" cannot be written in USFM: the verse marker is left out"}},
    };
    const ALSUsxToUsfmConverter converter;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        const std::string usx = readFile(dataPath("builder/usx/round-trip/" + c.fixture + ".usx"));
        const UsxRead read = readUsx(usx);
        ASSERT_TRUE(read.parsed) << read.error.value_or("");
        const Lines lines = converter.getUsfmFromUsxBook(read.book);
        EXPECT_EQ(lines, linesOf(readFile(dataPath("builder/usx/round-trip/" + c.fixture + ".usfm"))));
        EXPECT_EQ(describeWarnings(read.book), c.warnings);
        if (c.readsCleanly) {
            EXPECT_EQ(readingProblems(lines), std::vector<std::string>());
        }

        std::string usfm;
        for (const std::string& line : lines) {
            usfm += line + "\n";
            EXPECT_EQ(line.find('<'), std::string::npos) << "a tag left as text: " << line;
        }
        EXPECT_EQ(firstMissingWord(wordsOf(usx), readBack(usfm)), "");
    }
}

// What USFM cannot hold is left out with a warning that names the element
// and the line, and the words inside it stay; what it can hold is written as
// USFM writes it, without a warning.
TEST(UsxRoundTrip, whatUsfmCannotHoldIsNamedWithItsLine) {
    struct Case {
        std::string name;
        std::string body; // the chapter's paragraphs, from line 3
        Lines usfm;       // the lines after "\c 1"
        std::vector<std::string> warnings;
        std::string prolog = {}; // before the root element, on its line
    };
    const std::vector<Case> cases = {
        {"an element that is not USX keeps its text",
         "<para style=\"p\">The <x-wordlist>light</x-wordlist> shines.</para>",
         {"\\p The light shines."},
         {"3: the element <x-wordlist> is not USX and has no USFM form: its text is kept without it"}},
        {"an attribute that USFM has no place for",
         "<para style=\"p\" status=\"draft\">Text</para>",
         {"\\p Text"},
         {"3: the attribute status of <para> has no USFM form: it is left out"}},
        // An editor's verdict on the marker it read, on whatever element.
        {"status wherever it stands",
         "<para style=\"p\"><verse number=\"1\" style=\"v\" status=\"invalid\"/>In the "
         "<char style=\"w\" status=\"unknown\" lemma=\"begin\">beginning</char><ms style=\"ts\" status=\"x\"/></para>",
         {"\\p ", "\\v 1 In the \\w beginning|lemma=\"begin\"\\w*\\ts\\*"},
         {"3: the attribute status of <verse> has no USFM form: it is left out",
          "3: the attribute status of <char> has no USFM form: it is left out",
          "3: the attribute status of <ms> has no USFM form: it is left out"}},
        // A quoted USFM value escapes a quotation mark and a backslash; a bar
        // and an equals sign stand as they are.
        {"attribute values with a quotation mark, a backslash, a bar or an equals sign",
         "<para style=\"p\"><char style=\"w\" lemma=\"a&quot;b\" strong=\"H1\" x-path=\"C:\\d\\\" "
         "x-bar=\"a|b=c\">word</char>"
         "<ms style=\"qt-s\" who=\"the &quot;Teacher&quot;\"/></para>",
         {R"(\p \w word|lemma="a\"b" strong="H1" x-path="C:\\d\\" x-bar="a|b=c"\w*\qt-s |who="the \"Teacher\""\*)"},
         {}},
        // closed="false" leaves out an end marker only where the paragraph
        // ends the note: text after it stays out of the note.
        {"a note not closed, with text after it",
         "<para style=\"p\">a<note caller=\"+\" style=\"f\" closed=\"false\"><char style=\"ft\" "
         "closed=\"false\">n</char></note> b</para>",
         {"\\p a\\f + \\ft n\\f* b"},
         {}},
        // A figure always has its end marker; closed="false" is no attribute of it.
        {"a figure not closed",
         "<para style=\"p\">a <figure style=\"fig\" file=\"a.jpg\" closed=\"false\">Caption</figure> b</para>",
         {"\\p a \\fig Caption|src=\"a.jpg\"\\fig* b"},
         {}},
        // The book is the one the file's first book element names.
        {"a second book element",
         "<book code=\"MAT\" style=\"id\">Matthew</book>\n<para style=\"p\">Text</para>",
         {"\\p Text"},
         {"3: a second <book> element (code \"MAT\") is left out with its text: the book's code stays GEN"}},
        // closed="false": the USFM it came from had no end marker.
        {"a note and a sidebar not closed",
         "<para style=\"p\">a<note caller=\"+\" style=\"f\" closed=\"false\"><char style=\"ft\" "
         "closed=\"false\">n</char></note></para>\n<sidebar style=\"esb\" closed=\"false\"><para "
         "style=\"p\">Aside</para></sidebar>",
         {"\\p a\\f + \\ft n", "\\esb", "\\p Aside"},
         {}},
        // Text the XML reader leaves out, which it never reads.
        {"an external entity",
         "<para style=\"p\">a &ext; b</para>",
         {"\\p a  b"},
         {"3: the external entity \"never-read.txt\" is never read: its text is left out"},
         "<!DOCTYPE usx [<!ENTITY ext SYSTEM \"never-read.txt\">]>"},
        {"an entity of a DTD that is not read",
         "<para style=\"p\">a &ext; b</para>",
         {"\\p a  b"},
         {"3: the entity &ext; is declared in a DTD that is never read: its text is left out"},
         "<!DOCTYPE usx SYSTEM \"usx.dtd\">"},
        // Named in the order of the lines, though the reader finds bytes
        // that are not UTF-8 ahead of the elements.
        {"bytes that are not UTF-8",
         "<para style=\"p\" status=\"x\">a</para>\n<para style=\"p\">Caf\xE9 au lait</para>",
         {"\\p a", "\\p Caf\uFFFD au lait"},
         {"3: the attribute status of <para> has no USFM form: it is left out",
          "4: invalid UTF-8 bytes, read as U+FFFD"}},
        {"a character style without a style",
         "<para style=\"p\">a <char>b</char> c</para>",
         {"\\p a b c"},
         {"3: <char> without a style USFM can name (\"\"): its text is kept without it"}},
        {"a milestone without a style",
         "<para style=\"p\">a<ms who=\"x\"/>b</para>",
         {"\\p ab"},
         {"3: <ms> without a style USFM can name (\"\") is left out"}},
        {"a note without a style stays a note",
         "<para style=\"p\">a<note caller=\"+\"><char style=\"ft\">n</char></note></para>",
         {"\\p a\\f + \\ft n\\ft*\\f*"},
         {"3: <note> without a style USFM can name (\"\"): it is written as a footnote"}},
        {"a paragraph without a style",
         "<para>Text</para>",
         {"\\p Text"},
         {"3: <para> without a style USFM can name (\"\"): its text is written as p"}},
        {"a paragraph of style e",
         "<para style=\"p\">Kept</para>\n<para style=\"e\">Gone</para>",
         {"\\p Kept"},
         {"4: the paragraph of style e is left out with its text"}},
    };
    const ALSUsxToUsfmConverter converter;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const UsxRead read = readUsx(c.prolog + "<usx version=\"3.0\"><book code=\"GEN\" style=\"id\"/>\n" +
                                     "<chapter number=\"1\" style=\"c\"/>\n" + c.body + "\n</usx>");
        ASSERT_TRUE(read.parsed) << read.error.value_or("");
        Lines expected = {"\\id GEN", "\\c 1"};
        expected.insert(expected.end(), c.usfm.begin(), c.usfm.end());
        EXPECT_EQ(converter.getUsfmFromUsxBook(read.book), expected);
        EXPECT_EQ(describeWarnings(read.book), c.warnings);
    }
}

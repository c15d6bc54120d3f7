// Whatever the input, the reader ends with a sound book, and its time grows
// no faster than the input.
#include "scripture/parser/sfm/ALSSfmParser.h"

#include "SfmTestSupport.h"
#include "common/utils/Utf8.h"
#include "scripture/library/ALSBook.h"
#include "scripture/parser/sfm/ALSMarkers.h"
#include "scripture/parser/sfm/SfmLines.h"
#include "support/FuzzInput.h"
#include "support/LineDamage.h"
#include "support/TestData.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using vellumry::test::expectConsistentBook;
using vellumry::test::FuzzInput;
using vellumry::test::Lines;
using vellumry::test::usfmMarkers;

// Pieces of lines, good and bad, that random lines are made of.
const std::vector<std::string> kPieces = {
    "\\", "\\c", "\\c 1", "\\c 2", "\\c  3 ", "\\c 0", "\\c 99999999999999999999", "\\c -4", "\\c x", "\\C 3",
    "\\v", "\\v 1", "\\v 1-2", "\\v 12a", "\\v 99999999999", "\\v  3  ", "\\p", "\\q2 ", "\\s1 Head", "\\ms",
    "\\mte End", "\\id GEN", "\\id", "\\h", "\\toc1 Name", "\\mt1 Title", "\\ip Intro", "\\ie", "\\imt3 T", "\\ib",
    "\\izz", "\\rem note", "\\ide UTF-8", "\\cp", "\\cp B", "\\page 2", "\\page", "\\img a.jpg",
    "\\imgms 1 2 3 4", "\\imgme x", "\\f + \\ft note\\f*", "\\f*", "\\wj", "\\wj*", "\\zz unknown", "\\tr \\tc1 a",
    "\\tc2 b", "\\video v.mp4", "\\r (1:2)", "word", "more words", " ", "  ", "\t", "\xC3\xA9", "\xFF", "\xC3",
    "\xE2\x80", "\xEF\xBB\xBF", "\r", "*", "\\\\", "1", "99999999999999", "\xE2\x80\x8F", "\xF0\x9F\x98\x80",
};

// Gives 0 to 39 lines of one to four pieces, so the text may be empty. About half the pieces are
// followed by a blank; the others run into the next one and make markers that are not in the list,
// as "\" and "word" give "\word". About one line in eight ends in CRLF.
std::string randomText(std::mt19937& random) {
    // The bound must not be 0. The remainder is taken directly because the standard fixes the
    // numbers of mt19937 but not those of its distributions, so a seed gives the same draws with
    // any library.
    const auto below = [&random](std::size_t bound) { return static_cast<std::size_t>(random() % bound); };
    std::string text;
    const std::size_t lines = below(40);
    for (std::size_t line = 0; line < lines; ++line) {
        const std::size_t pieces = 1 + below(4);
        for (std::size_t piece = 0; piece < pieces; ++piece) {
            text += kPieces[below(kPieces.size())];
            if (below(2) == 0) {
                text += ' ';
            }
        }
        text += below(8) == 0 ? "\r\n" : "\n";
    }
    return text;
}

// A real book cut short, with lines dropped, doubled and swapped.
std::string damagedBook(std::mt19937& random, const std::string& book) {
    // The added 1 lets the whole book be chosen as well as any shorter start, and keeps the
    // divisor above 0 for an empty one.
    Lines lines = vellumry::splitSfmLines(book.substr(0, random() % (book.size() + 1)));
    // Removing lines can leave none, and the next draw would then divide by 0, so the loop also
    // ends on an empty list.
    for (int change = 0; change < 5 && !lines.empty(); ++change) {
        const std::size_t at = random() % lines.size();
        switch (random() % 3) {
        case 0:
            vellumry::test::removeLine(lines, at);
            break;
        case 1:
            vellumry::test::copyRandomLineTo(lines, at, random);
            break;
        default:
            vellumry::test::swapWithRandomLine(lines, at, random);
        }
    }
    // The split above already repaired a character cut in half, so damage of that kind has to be
    // done again on the joined text.
    const std::string text = vellumry::test::joinLines(lines);
    // Cut inside a character now and then.
    return text.substr(0, text.size() - std::min<std::size_t>(text.size(), random() % 3));
}

// Looks at the headers, titles, introduction and chapters, and at the published chapter
// characters, which are kept outside the elements. Once one text is invalid the result stays
// false.
bool allTextIsValid(ALSBook& book) {
    bool valid = true;
    const auto check = [&valid](const ALSElements& elements) {
        for (const ALSElement& element : elements) {
            valid = valid && vellumry::utf8::isValid(element.getMarker()) &&
                    vellumry::utf8::isValid(element.getIndex()) && vellumry::utf8::isValid(element.getContent());
        }
    };
    check(book.getHeaders());
    check(book.getTitles());
    check(book.getIntroduction().getElements());
    if (book.hasChapter()) {
        for (const ALSChapter& chapter : book.getChapters()) {
            check(chapter.getElements());
            valid = valid && vellumry::utf8::isValid(chapter.getPublishedChapterCharacter());
        }
    }
    return valid;
}

// Every way in: whole book, chapter and introduction files, the written book
// read again, the inspections and the rewritten lines.
void readEveryWay(const Lines& lines, bool validText) {
    ALSSfmParser parser(usfmMarkers());
    ALSBook book;
    book.setChapterNumbers("1-3");
    parser.loadBookFromStringList(lines, book);
    expectConsistentBook(book, usfmMarkers());
    // Valid text is required only for lines that came through splitSfmLines. Lines with bad bytes
    // still have to give a consistent book, but their bytes may stay bad.
    if (validText) {
        EXPECT_TRUE(allTextIsValid(book));
    }

    ALSBook written;
    parser.loadBookFromStringList(ALSSfmParser::getUsfmForBook(book), written);
    expectConsistentBook(written, usfmMarkers());

    // These three calls load into a book that is already full, one of them with no chapter given,
    // and the check after them must still find it consistent.
    parser.loadChapterFromStringList(lines, book, book.getChapter(1));
    parser.loadChapterFromStringList(lines, book, nullptr);
    parser.loadIntroductionFromStringList(lines, book);
    expectConsistentBook(book, usfmMarkers());

    ALSBook reformatted;
    parser.loadBookFromStringList(ALSSfmParser::reformatWithLineBreaks(lines, usfmMarkers()), reformatted);
    expectConsistentBook(reformatted, usfmMarkers());

    // The results are not looked at: for arbitrary lines these calls just have to return. The two
    // that update the book come after its last check, so what they change is not tested here.
    ALSSfmParser::getMarkerContentFromUsfmStringList("id", lines);
    ALSSfmParser::isPictureStoryBook(lines);
    ALSSfmParser::getChapterVerseSeparator(lines);
    ALSSfmParser::updateBookNameFromSfmFile(lines, book);
    ALSSfmParser::updateBookAbbrevFromSfmFile(lines, book);
    ALSSfmParser::getSampleTextFromFile(lines);
}

// Makes input with control and broken bytes readable in a failure message. A line feed is written
// as \n and also breaks the line, a byte outside printable ASCII becomes \x and two digits, and a
// backslash stays as it is, so markers can be read but the result can't be turned back without
// doubt.
std::string printable(const std::string& text) {
    std::string out;
    for (const char c : text) {
        // Where char is signed, a byte such as 0xC3 is negative and would give a bad index into
        // the digits. As unsigned it splits into 12 and 3 and gives \xC3.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            out += "\\n\n";
        } else if (byte < 0x20 || byte >= 0x7F) {
            static const char kHex[] = "0123456789ABCDEF";
            out += std::string("\\x") + kHex[byte >> 4] + kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

// Chapter 1 must exist afterwards, so the text passed in has to contain it; the shapes below begin
// with "\c 1" for this reason.
void loadText(const std::string& text) {
    ALSBook book;
    ALSSfmParser(usfmMarkers()).loadBookFromStringList(vellumry::splitSfmLines(text), book);
    EXPECT_NE(book.getChapter(1), nullptr);
}

} // namespace

TEST(SfmRobustness, randomAndDamagedInput_endsWithASoundBook) {
    // The seed is fixed, so each run goes through the same 600 inputs and a failing round can be
    // repeated.
    std::mt19937 random(20240611);
    const std::vector<std::string> books = {vellumry::test::readFile(vellumry::test::dataPath("usfm/PHM.usfm")),
                                            vellumry::test::readFile(vellumry::test::dataPath("usfm/PSA-1-4.usfm"))};
    for (int round = 0; round < 600; ++round) {
        // Two rounds of three use random text. The third damages a real book, and the parity of
        // the round picks which: round 2 takes Philemon, round 5 the psalms, so each gets 100
        // rounds.
        const std::string text = round % 3 == 2 ? damagedBook(random, books[static_cast<std::size_t>(round % 2)]) : randomText(random);
        const Lines lines = vellumry::splitSfmLines(text);
        for (const std::string& line : lines) {
            ASSERT_TRUE(vellumry::utf8::isValid(line));
        }
        readEveryWay(lines, true);
        // Lines split at LF only, with no repair of the text.
        readEveryWay(vellumry::test::piecesBetweenLineFeeds(text), false);
        // Stops at the first bad round and prints its input. Going on would report later rounds as
        // failed too, since HasFailure stays true once set.
        if (HasFailure()) {
            FAIL() << "round " << round << ", input:\n" << printable(text);
        }
    }
}

// How the loading time grows with these inputs is measured in
// bench/GrowthBenchmark; here the large inputs must load to a sound book.
TEST(SfmRobustness, largeInputs_loadToASoundBook) {
    // A shape that names no run function is loaded directly through loadText; the one that gives
    // its own is rewritten into lines first.
    struct Shape {
        std::string name;
        std::size_t units; // the smaller size; the larger is four times this
        std::function<std::string(std::size_t)> make;
        std::function<void(const std::string&)> run = loadText;
        std::size_t large() const { return 4 * units; }
    };
    const auto reformatAndLoad = [](const std::string& text) {
        ALSBook book;
        const Lines lines = ALSSfmParser::reformatWithLineBreaks(vellumry::splitSfmLines(text), usfmMarkers());
        ALSSfmParser(usfmMarkers()).loadBookFromStringList(lines, book);
        EXPECT_NE(book.getChapter(1), nullptr);
    };
    // The numbers are counts of repeated pieces, so a size in bytes is divided by a piece length:
    // 256 * 1024 / 5 is 52,428 times "word ", and four times that is 1,048,560 bytes in one line.
    const std::vector<Shape> shapes = {
        // One line of 256 KB, then of 1 MB.
        {"one long verse line", 256 * 1024 / 5,
         [](std::size_t n) { return "\\c 1\n\\p\n\\v 1 " + FuzzInput::repeated("word ", n); }},
        {"one long line of verses and notes", 256 * 1024 / 24,
         [](std::size_t n) { return "\\c 1\n\\p " + FuzzInput::repeated("\\v 1 a \\f + \\ft n\\f* ", n); }},
        {"one long line rewritten into lines", 256 * 1024 / 24,
         [](std::size_t n) { return "\\c 1\n\\p " + FuzzInput::repeated("\\v 1 a \\f + \\ft n\\f* ", n); },
         reformatAndLoad},
        // 25,000 short lines, then 100,000.
        {"many verse lines", 25000,
         [](std::size_t n) { return "\\c 1\n\\p\n" + FuzzInput::repeated("\\v 7 text text\n", n); }},
        {"many continuation lines", 25000,
         [](std::size_t n) { return "\\c 1\n\\v 1 a\n" + FuzzInput::repeated("more words here\n", n); }},
        {"continuations after a long blank start", 25000,
         [](std::size_t n) {
             // At the large size this is 400,000 blanks followed by 100,000 short lines. A join
             // that looked through the blanks again for each line would take 40 billion steps.
             return "\\c 1\n\\v 1\n" + std::string(4 * n, ' ') + "x\n" + FuzzInput::repeated("y\n", n);
         }},
        {"many chapters", 20000,
         [](std::size_t n) {
             // The numbers run from 1 without a gap, so chapter 1 is there for the check in
             // loadText.
             std::string text;
             for (std::size_t i = 1; i <= n; ++i) {
                 text += "\\c " + std::to_string(i) + "\n\\v 1 a\n";
             }
             return text;
         }},
        {"many held-back headings", 25000,
         [](std::size_t n) { return "\\c 1\n" + FuzzInput::repeated("\\s heading\n", n) + "\\p\n"; }},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        // Only the larger size is loaded.
        shape.run(shape.make(shape.large()));
    }
}

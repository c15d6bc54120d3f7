// Whatever the app definition holds, reading it ends (read or refused) with
// a library that the application can go on to use.
#include "scripture/parser/config/ALSConfigParser.h"

#include "scripture/audio/ALSAudioInfo.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "support/LineDamage.h"
#include "support/TestData.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using vellumry::test::Lines;

// Attribute values that readers of numbers, runs and names get wrong.
const std::vector<std::string> kHostileValues = {
    "",         " ",          "-1",         "0",      "2147483647", "2147483648", "-2147483648", "99999999999999999999",
    "1-99999",  "99999-1",    "1-3 5 7-",   "x",      "1e9",        "NaN",        "\xFF\xFE",    "\xC3",
    "../x.mp3", "/etc/passwd", "1.5",       "0,35",   "&amp;",      "a b c",
};

const std::vector<std::string> kHostileElements = {
    "<count chapters=\"2147483647\" intro=\"2147483647\"/>",
    "<count chapters=\"-5\"/>",
    "<chapter-numbers value=\"1-99999\"/>",
    "<audio-chapters value=\"1-99999 7\"/>",
    "<page num=\"2147483647\"><image-filename>x.jpg</image-filename></page>",
    "<audio chapter=\"99999999999\"><filename len=\"99999999999\" volume=\"-3\">a.mp3</filename></audio>",
    "<audio duration=\"1e300\"/>",
    "<verse-mapping from=\"GEN.1.1-99999\" to=\"GEN.2.99999\"/>",
    "<layout-collection id=\"C01\"/>",
    "<book id=\"\"/>",
    "<books/>",
    "<footer lang=\"en\"><a href=\"&quot;x\">y</a>\\n</footer>",
    "<marker name=\"\" type=\"character\"/>",
    "<file name=\"../../x.html\" index=\"99999999999\"/>",
};

// Puts a hostile value in place of the value of one attribute of the line.
void replaceAttributeValue(std::string& line, std::mt19937& random) {
    const std::size_t quote = line.find("=\"");
    if (quote == std::string::npos) {
        return;
    }
    const std::size_t end = line.find('"', quote + 2);
    if (end == std::string::npos) {
        return;
    }
    line.replace(quote + 2, end - quote - 2, kHostileValues[random() % kHostileValues.size()]);
}

// The fixture with a few lines removed, doubled, swapped or changed, or with
// hostile elements put inside it, or nested deeply.
std::string damagedAppDefinition(std::mt19937& random, const std::string& fixture) {
    Lines lines = vellumry::test::piecesBetweenLineFeeds(fixture);
    for (int change = 0; change < 3; ++change) {
        const std::size_t at = 3 + random() % (lines.size() - 4);
        switch (random() % 8) {
        case 0:
            vellumry::test::removeLine(lines, at);
            break;
        case 1:
            vellumry::test::insertLine(lines, at, lines[3 + random() % (lines.size() - 4)]);
            break;
        case 2:
            std::swap(lines[at], lines[3 + random() % (lines.size() - 4)]);
            break;
        case 3:
        case 4: {
            // Inside a book, where most of them belong.
            std::vector<std::size_t> books;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                if (lines[i].starts_with("    <book ")) {
                    books.push_back(i + 1);
                }
            }
            const std::size_t inside = books.empty() ? at : books[random() % books.size()];
            vellumry::test::insertLine(lines, inside, kHostileElements[random() % kHostileElements.size()]);
            break;
        }
        case 5: {
            const std::size_t depth = random() % 200;
            std::string nested;
            for (std::size_t i = 0; i < depth; ++i) {
                nested += i % 2 == 0 ? "<books id=\"n\">" : "<book id=\"N\">";
            }
            for (std::size_t i = depth; i > 0; --i) {
                nested += (i - 1) % 2 == 0 ? "</books>" : "</book>";
            }
            vellumry::test::insertLine(lines, at, nested);
            break;
        }
        default:
            replaceAttributeValue(lines[at], random);
        }
    }
    return vellumry::test::joinLines(lines);
}

// What the application asks of a library once the app definition is read,
// and what must then hold: page positions are not negative, audio entries
// are in chapter order, and each chapter is found by its number.
void useLibrary(ALSAppLibrary& library) {
    for (ALSBookCollection& collection : library.getBookCollections()) {
        int32_t bookIndex = 0;
        for (ALSBook& book : collection.getBooks()) {
            EXPECT_GE(collection.getPageIndexForBook(&book), 0);
            collection.getBookFromPageIndex(bookIndex++);
            book.getAudioOnlyChapterNumbers();
            book.assignContentToChapters();
            if (!book.hasChapter()) {
                book.addChaptersFromChapterNumbers();
            }
            const ALSBook::AudioInfos& audio = book.getAudioInfoList();
            EXPECT_TRUE(std::is_sorted(audio.begin(), audio.end(), [](const ALSAudioInfo& a, const ALSAudioInfo& b) {
                return a.getChapterNumber() < b.getChapterNumber();
            }));
            for (ALSChapter& chapter : book.getChapters()) {
                if (chapter.getChapterNumber() >= 1) {
                    EXPECT_EQ(book.getChapter(chapter.getChapterNumber()), &chapter);
                }
            }
            book.getChapterNumbersAsString();
            book.getTotalAudioDuration();
        }
        collection.getBookFromPageIndex(std::numeric_limits<int32_t>::max());
        collection.getPageCount();
    }
    library.getFirstBook();
}

// The library is started afresh by every reading, so one serves them all.
bool readAndUse(ALSAppLibrary& library, const std::string& text) {
    std::string error;
    const bool read = ALSConfigParser::readAppDefinition(library, text, &error);
    useLibrary(library);
    if (!read) {
        EXPECT_FALSE(error.empty());
    }
    return read;
}

} // namespace

TEST(ConfigRobustness, truncatedAppDefinition_isRefusedWithAMessage) {
    const std::string fixture = vellumry::test::readFile(vellumry::test::dataPath("scripture/config/Config.xml"));
    ALSAppLibrary library("");
    for (std::size_t cut = 0; cut < fixture.size(); cut += 79) {
        SCOPED_TRACE(cut);
        EXPECT_FALSE(readAndUse(library, fixture.substr(0, cut)));
    }
    EXPECT_TRUE(readAndUse(library, fixture));
}

TEST(ConfigRobustness, damagedAppDefinition_endsWithAUsableLibrary) {
    const std::string fixture = vellumry::test::readFile(vellumry::test::dataPath("scripture/config/Config.xml"));
    ALSAppLibrary library("");
    std::mt19937 random(7331);
    int readCount = 0;
    for (int round = 0; round < 60; ++round) {
        const std::string text = damagedAppDefinition(random, fixture);
        readCount += readAndUse(library, text) ? 1 : 0;
        if (HasFailure()) {
            FAIL() << "round " << round << ", input:\n" << text;
        }
    }
    // Enough damaged files stay well formed for the checks to reach the model.
    EXPECT_GT(readCount, 10) << readCount;
}

TEST(ConfigRobustness, randomBytes_areRefused) {
    ALSAppLibrary library("");
    std::mt19937 random(99);
    for (int round = 0; round < 30; ++round) {
        std::string text = "<app-definition type=\"QVT\">";
        const std::size_t length = random() % 400;
        for (std::size_t i = 0; i < length; ++i) {
            text += static_cast<char>(random() % 256);
        }
        EXPECT_FALSE(readAndUse(library, text));
    }
}

/*
 * Checks that a reading history survives the trip to its XML file and back. The tests build a
 * history or raw file text, pass it through the writer or the parser, and compare the outcome with
 * text assembled by a local helper that mirrors the writer's layout byte for byte. Dates are
 * written in local time, so tests that depend on the exact text or instant first fix the time zone
 * with a scoped override. Damaged, overlong and oddly worded files are covered too, with separate
 * counts for items left out and items cut.
 */
#include "scripture/history/ALSHistory.h"
#include "scripture/history/ALSHistoryParser.h"
#include "scripture/history/ALSHistoryWriter.h"

#include "common/utils/Device.h"
#include "common/utils/Log.h"

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace std::chrono;
using Date = ALSHistory::Date;
using vellumry::device::Override;

namespace {

// 2018-03-05 14:07:09 in Paris (13:07:09 UTC).
constexpr int64_t kMarchSecond = 1520255229;

// The writer and parser use local time, so without a fixed zone the expected strings would change
// with the machine that runs the tests.
Override::Values paris() {
    Override::Values values;
    values.timeZoneId = "Europe/Paris";
    values.localeId = "fr_FR";
    return values;
}

// Whole seconds only, because the date text in the file has no smaller unit; a fraction could not
// come back equal.
Date at(int64_t seconds) {
    return Date(std::chrono::seconds(seconds));
}

// Reads the text into the history; the parse result, and the number of
// items left out when asked.
bool read(const std::string& text, ALSHistory& history, std::size_t* leftOut = nullptr) {
    ALSHistoryParser parser;
    parser.setHistory(&history);
    // The parser takes ownership of the stream but only points at the history, so the history has
    // to outlive the parse.
    parser.setInputStream(std::make_unique<std::istringstream>(text));
    const bool parsed = parser.parse();
    // The count belongs to the local parser and has to be copied out before the function returns;
    // it is set after a failed parse too.
    if (leftOut != nullptr) {
        *leftOut = parser.getLeftOutItems();
    }
    return parsed;
}

std::string fileWith(const std::vector<std::string>& items) {
    // The line ends, the two-space indent and the declaration must match the writer exactly, since
    // tests compare whole strings. With no items, this is also the text expected for an empty
    // history.
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<history>\r\n";
    for (const std::string& item : items) {
        text += "  " + item + "\r\n";
    }
    return text + "</history>\r\n";
}

} // namespace

TEST(ALSHistoryFile, writer_writesOneLinePerItemInLocalTime) {
    const Override place(paris());
    ALSHistory history;
    EXPECT_EQ(ALSHistoryWriter().getHistoryXml(history), fileWith({}));

    history.addItem(at(kMarchSecond), ALSReference("C01|JHN.3"));
    history.addItem(at(kMarchSecond + 60), ALSReference("GEN.0"));
    // The second item is 60 seconds after the first, which moves 14:07:09 to 14:08:09. The bar in
    // a reference needs no escaping in the attribute.
    EXPECT_EQ(ALSHistoryWriter().getHistoryXml(history),
              fileWith({R"(<history-item date="2018-03-05 14:07:09" ref="C01|JHN.3"/>)",
                        R"(<history-item date="2018-03-05 14:08:09" ref="GEN.0"/>)"}));
}

TEST(ALSHistoryFile, writeThenRead_givesTheSameItems) {
    const Override place(paris());
    // The references include characters that XML reserves. The one with a ready-made entity must
    // have its ampersand escaped again, or it would come back as a bare ampersand.
    const char* references[] = {
        "C01|JHN.3", "JHN.3.16-18", "C02|PSA.0", "PSA.119.105", "A&amp;B|GEN.1", "A\"'<>|GEN.2", "C 1|GEN.3",
    };
    ALSHistory history;
    int64_t second = kMarchSecond;
    // Steps of 40 days lead from 5 March to 31 October 2018. Paris is on summer time for the five
    // items between the first and the last, so a fixed offset in either direction would shift some
    // dates by an hour.
    for (const char* reference : references) {
        history.addItem(at(second), ALSReference(reference));
        second += 3600 * 24 * 40; // across months and the change of summer time
    }

    ALSHistory readBack;
    ASSERT_TRUE(read(ALSHistoryWriter().getHistoryXml(history), readBack));
    // Stops here if the sizes differ, since the loop indexes both histories with the same number.
    ASSERT_EQ(readBack.size(), history.size());
    for (std::size_t i = 0; i < history.size(); ++i) {
        SCOPED_TRACE(references[i]);
        EXPECT_EQ(readBack.get(i)->getReference()->getUsfmReferenceString(),
                  history.get(i)->getReference()->getUsfmReferenceString());
        EXPECT_TRUE(readBack.get(i)->getReference()->isEqual(*history.get(i)->getReference()));
        EXPECT_EQ(readBack.get(i)->getDate(), history.get(i)->getDate());
    }
}

TEST(ALSHistoryFile, reader_skipsAndCountsItemsWithoutAUsableDate) {
    const Override place(paris());
    ALSHistory history;
    std::size_t leftOut = 0;
    // Of the seven entries, five have no usable date: a word, no attribute, a blank, 30 February,
    // and a valid date with text after it. The sixth has a date but no reference and is kept. The
    // last is another element, which is neither kept nor counted.
    EXPECT_TRUE(read(fileWith({R"(<history-item date="yesterday" ref="GEN.1"/>)", R"(<history-item ref="GEN.2"/>)",
                               R"(<history-item date=" " ref="GEN.3"/>)",
                               R"(<history-item date="2018-02-30 10:00:00" ref="GEN.4"/>)",
                               R"(<history-item date="2018-03-05 14:07:09 and more" ref="GEN.5"/>)",
                               R"(<history-item date="2018-03-05 14:07:09"/>)",
                               R"(<other date="2018-03-05 14:07:09" ref="GEN.6"/>)"}),
                     history, &leftOut));
    ASSERT_EQ(history.size(), 1U);
    EXPECT_EQ(leftOut, 5U);
    // The one item kept is the one without a reference: it has a date, and a reference object that
    // names no book.
    const ALSReference& reference = *history.get(0)->getReference();
    EXPECT_FALSE(reference.hasBookId());
    EXPECT_EQ(history.getLatestDate(), at(kMarchSecond));
}

std::vector<std::string> psalmItems(int count) {
    std::vector<std::string> items;
    // All items share one date, so only their order in the file tells old from new. The chapter
    // number shows which ones were kept.
    for (int chapter = 1; chapter <= count; ++chapter) {
        items.push_back("<history-item date=\"2018-03-05 14:07:09\" ref=\"PSA." + std::to_string(chapter) + "\"/>");
    }
    return items;
}

// Only the newest items are read into places; the older ones are counted, so
// that the file is kept before a save replaces it.
TEST(ALSHistoryFile, reader_keepsTheNewestHundredOfALongFileAndCountsTheRest) {
    ALSHistory history;
    ALSHistoryParser parser;
    parser.setHistory(&history);
    parser.setInputStream(std::make_unique<std::istringstream>(fileWith(psalmItems(150))));
    const vellumry::log::Capture log;
    ASSERT_TRUE(parser.parse());
    // Of chapters 1 to 150 the last 100 stay, which makes 51 the oldest. The 50 before it count as
    // cut and not as left out, because their dates were usable.
    ASSERT_EQ(history.size(), 100U);
    EXPECT_EQ(history.get(0)->getReference()->getChapterNumber(), 51);
    EXPECT_EQ(history.getLatest()->getReference()->getChapterNumber(), 150);
    EXPECT_EQ(parser.getCutItems(), 50U);
    EXPECT_EQ(parser.getLeftOutItems(), 0U);

    // A file within the cap cuts nothing.
    ALSHistory shorter;
    // The same parser is used again with a new history and stream. The cut count must start over
    // with each parse, or the 50 from the first file would still show.
    parser.setHistory(&shorter);
    parser.setInputStream(std::make_unique<std::istringstream>(fileWith(psalmItems(100))));
    ASSERT_TRUE(parser.parse());
    EXPECT_EQ(shorter.size(), 100U);
    EXPECT_EQ(parser.getCutItems(), 0U);
}

TEST(ALSHistoryFile, reader_ofALongDamagedFile_keepsTheNewestBeforeTheFault) {
    std::string text = fileWith(psalmItems(130));
    // Ten characters before the closing tag lies inside the reference of item 130, so the text
    // ends in the middle of that element. Item 129 is then the last complete one, and the cap
    // leaves chapters 30 to 129.
    text.resize(text.rfind("</history>") - 10);
    ALSHistory history;
    const vellumry::log::Capture log;
    EXPECT_FALSE(read(text, history));
    ASSERT_EQ(history.size(), 100U);
    EXPECT_EQ(history.getLatest()->getReference()->getChapterNumber(), 129);
}

TEST(ALSHistoryFile, reader_keepsWhatCameBeforeDamage) {
    ALSHistory history;
    // A false result does not mean an empty history: the complete first item stays although the
    // second breaks off inside its tag.
    EXPECT_FALSE(read("<history>\r\n  <history-item date=\"2018-03-05 14:07:09\" ref=\"GEN.1\"/>\r\n  <history-it",
                      history));
    EXPECT_EQ(history.size(), 1U);
}

// A place the reference reads otherwise goes back into the file as the file
// gave it, however often the history is saved.
TEST(ALSHistoryFile, referencesReadOtherwise_areWrittenBackAsTheyCame) {
    const Override place(paris());
    const std::vector<std::string> items = {
        R"(<history-item date="2018-03-05 14:07:09" ref="C01|JHN.3"/>)",
        R"(<history-item date="2018-03-05 14:08:09" ref="Genesis one"/>)",
        R"(<history-item date="2018-03-05 14:09:09" ref="JHN 3:16"/>)",
        R"(<history-item date="2018-03-05 14:10:09" ref="C02|&lt;?&gt;.x.y"/>)",
    };
    std::string text = fileWith(items);
    for (int save = 0; save < 2; ++save) {
        ALSHistory history;
        // Starts at 1 so that the zero below can only come from the parser.
        std::size_t leftOut = 1;
        ASSERT_TRUE(read(text, history, &leftOut));
        EXPECT_EQ(leftOut, 0U);
        ASSERT_EQ(history.size(), 4U);
        // The original text is held only where the parsed reference differs from it; C01|JHN.3 is
        // read as it stands and so has none.
        EXPECT_EQ(history.get(0)->getWrittenReference(), std::nullopt);
        EXPECT_EQ(history.get(1)->getWrittenReference(), "Genesis one");
        // The second round reads what the first one wrote, so a change that builds up with each
        // save would show as well.
        text = ALSHistoryWriter().getHistoryXml(history);
        EXPECT_EQ(text, fileWith(items));
    }
}

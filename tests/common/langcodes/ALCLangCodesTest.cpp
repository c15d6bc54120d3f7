/*
 * Reads tab-separated language code lines into a table and looks up names in it. The parser fills
 * a table owned by the caller, which must be set before reading; each reading replaces the rows of
 * the one before. Lookups try the three-letter code first and then the two-letter one, and give an
 * empty text when neither has a name. Small tables made by hand pin down the rules, and the
 * shipped table and damaged lines test them at full size.
 */
#include "common/langcodes/ALCLangCodes.h"
#include "common/langcodes/ALCLangCodesParser.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/Log.h"
#include "support/FuzzInput.h"
#include "support/TestData.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The defaulted comparison lets whole lists of rows be compared in one expectation.
struct Row {
    std::string code3;
    std::string code2;
    std::string name;
    bool operator==(const Row&) const = default;
};

std::vector<Row> rowsOf(const ALCLangCodes& codes) {
    std::vector<Row> rows;
    for (const ALCLangCodeInfo& info : codes) {
        rows.push_back({info.getLangCode(), info.getLangCode2Letter(), info.getLangName()});
    }
    return rows;
}

// The parser is given the address of codes, so codes is declared first and outlives it. The rows
// are copied out before both go away.
std::vector<Row> read(const std::vector<std::string>& lines) {
    ALCLangCodes codes;
    ALCLangCodesParser parser;
    parser.setLangCodes(&codes);
    parser.readFromLines(lines);
    return rowsOf(codes);
}

} // namespace

TEST(LangCodesParser, readFromLines_keepsCodesAndWholeName) {
    struct Case {
        const char* line;
        std::vector<Row> rows;
    };
    // The first, fourth and seventh columns give the row: the German line yields deu, de and
    // German, and a comment in the eighth is left out. The header, a short code, a two-letter
    // scope and an empty name yield no row. A byte order mark and a trailing carriage return are
    // removed. The literals are split after \xBF and \xA7 because the following f or a would be
    // read as another hex digit.
    const Case cases[] = {
        {"aaa\t\t\t\tI\tL\tGhotuo", {{"aaa", "", "Ghotuo"}}},
        {"deu\tger\tdeu\tde\tI\tL\tGerman", {{"deu", "de", "German"}}},
        {"Id\tPart2b\tPart2t\tPart1\tScope\tLanguage_Type\tRef_Name\tComment", {}},
        {"aab\t\t\t\tI\tL\tAlumu-Tesu", {{"aab", "", "Alumu-Tesu"}}},
        {"alu\t\t\t\tI\tL\t'Are'are", {{"alu", "", "'Are'are"}}},
        {"aib\t\t\t\tI\tL\tAinu (China)\t", {{"aib", "", "Ainu (China)"}}},
        {"ara\tara\tara\tar\tM\tL\tArabic\tmacrolanguage note", {{"ara", "ar", "Arabic"}}},
        {"eng\teng\teng\ten\tI\tL\tEnglish \r", {{"eng", "en", "English"}}},
        {"\xEF\xBB\xBF" "fra\tfre\tfra\tfr\tI\tL\tFran\xC3\xA7" "ais", {{"fra", "fr", "Fran\xC3\xA7" "ais"}}},
        {"", {}},
        {"ab\t\t\t\tI\tL\tToo short", {}},
        {"abc\t\t\t\tIX\tL\tTwo-letter scope", {}},
        {"abc\t\t\t\tI\tL\t", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(read({c.line}), c.rows);
    }
}

TEST(LangCodesParser, readingTwice_keepsOnlySecondReading) {
    ALCLangCodes codes;
    ALCLangCodesParser parser;
    EXPECT_EQ(parser.getLangCodes(), nullptr);
    parser.setLangCodes(&codes);
    parser.readFromLines({"aaa\t\t\t\tI\tL\tGhotuo", "aab\t\t\t\tI\tL\tAlumu-Tesu"});
    parser.readFromLines({"eng\teng\teng\ten\tI\tL\tEnglish"});
    EXPECT_EQ(rowsOf(codes), (std::vector<Row>{{"eng", "en", "English"}}));
}

TEST(LangCodesParser, withoutTable_logsAndReadsNothing) {
    ALCLangCodesParser parser;
    // The capture has to exist before the reading whose message it collects.
    vellumry::log::Capture log;
    parser.readFromLines({"aaa\t\t\t\tI\tL\tGhotuo"});
    EXPECT_EQ(log.lines().size(), 1U);
}

TEST(LangCodes, getLangNameFromCode_triesThreeThenTwoLetterCodes) {
    ALCLangCodes codes;
    codes.addLangCode("eng", "en", "English");
    codes.addLangCode("hin", "hi", "Hindi");
    // Two rows share one code so that the lookup shows which wins: the one added last.
    codes.addLangCode("xyz", "", "First");
    codes.addLangCode("xyz", "", "Last");
    // blk has a blank name, so its lookup goes on to the two letters bl and finds the row of bla.
    codes.addLangCode("blk", "", " ");
    codes.addLangCode("bla", "bl", "By two letters");
    struct Case {
        const char* code;
        const char* name;
    };
    // Case is ignored and a subtag does not get in the way: en-US has no three-letter match and is
    // found through en. fra stays empty because no row has fra or fr.
    const Case cases[] = {
        {"eng", "English"},
        {"ENG", "English"},
        {"en-US", "English"},
        {"en", "English"},
        {"hi-Latn", "Hindi"},
        {"xyz", "Last"},
        {"xyz-Latn", "Last"},
        {"e", ""},
        {"", ""},
        {"fra", ""},
        {"blk", "By two letters"}, // a blank name counts as no name
        {"bl", "By two letters"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(codes.getLangNameFromCode(c.code), c.name);
    }
}

TEST(LangCodes, shippedTable_namesLanguagesFromCodes) {
    ALCLangCodes codes;
    ALCLangCodesParser parser;
    parser.setLangCodes(&codes);
    parser.readFromLines(ALCStringUtils::splitByNewLine(vellumry::test::readFile(VELLUMRY_LANG_CODE_TABLE)));
    // A lower bound rather than an exact count lets the table change, yet still catches a reading
    // that drops most rows.
    EXPECT_GT(codes.size(), 7000U);

    struct Case {
        const char* code;
        const char* name;
    };
    const Case cases[] = {
        {"eng", "English"},      {"en-US", "English"},   {"hi-Latn", "Hindi"},     {"de", "German"},
        {"DEU", "German"},       {"aaa", "Ghotuo"},      {"aab", "Alumu-Tesu"},    {"alu", "'Are'are"},
        {"aib", "Ainu (China)"},         {"zh-Hant", "Chinese"}, {"qqq", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(codes.getLangNameFromCode(c.code), c.name);
    }
}

TEST(LangCodesParser, readFromLines_damagedAndRandomLines_keepOnlyRowsAndLookUpSafely) {
    const std::vector<std::string> table =
        ALCStringUtils::splitByNewLine(vellumry::test::readFile(VELLUMRY_LANG_CODE_TABLE));
    vellumry::test::FuzzInput fuzz(639);
    // The table must have at least 300 lines, or the end iterator would lie past its end.
    std::vector<std::string> lines(table.begin(), table.begin() + 300);
    for (std::string& line : lines) {
        std::string description;
        line = fuzz.mutate(line, description);
    }
    for (int i = 0; i < 100; ++i) {
        // Tabs, letters and scope characters bring the random text closer to the shape of a real
        // row than pure random bytes do.
        lines.push_back(fuzz.randomText("ab\t\xC3\xA9IL() -", 120));
        lines.push_back(fuzz.randomBytes(120));
    }
    // One huge line without a single tab, then one made up of nothing but empty columns.
    lines.push_back(std::string(200000, 'a'));
    lines.push_back(std::string(200000, '\t'));

    ALCLangCodes codes;
    ALCLangCodesParser parser;
    parser.setLangCodes(&codes);
    parser.readFromLines(lines);
    // Which rows survive the damage is not fixed, but a row without a name must never get in.
    for (const ALCLangCodeInfo& info : codes) {
        EXPECT_FALSE(info.getLangName().empty());
    }
    // Codes shorter than two letters, and characters of several bytes that a cut after two or
    // three bytes would split. The names found do not matter, only that each lookup returns.
    for (const char* code : {"", "a", "\xC3\xA9\xC3\xA9", "\xC3", "aab", "ab-\xF0\x9F\x98\x80"}) {
        SCOPED_TRACE(code);
        codes.getLangNameFromCode(code);
    }
}

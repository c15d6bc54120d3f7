/*
 * Checks the table of book codes through its lookups: by code, by group and number within the
 * group, and as a whole list. The lookups share that table, so a new or moved row can shift sort
 * indexes, group numbers and the counts at the end together. Unknown codes give fixed fallback
 * answers rather than errors, and the cases pin those too.
 */
#include "scripture/misc/ALSBookCodes.h"

#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

TEST(ALSBookCodes, lookups_answerTheRowOfTheCodeIgnoringCase) {
    struct Case {
        const char* code;
        bool recognised;
        int32_t sortIndex;
        const char* group;
        const char* subGroup;
        const char* englishName;
        int32_t chapters;
        std::optional<std::string> osis;
    };
    // An unknown code sorts at 1000, behind the known rows such as GLO at 502. Its OSIS code is
    // absent, whereas a known row without one, such as FRT, gives an empty text; callers can tell
    // the two apart. "GENESIS" is unknown because a name is not a code.
    const Case cases[] = {
        {"GEN", true, 11, "OT", "Pentateuch", "Genesis", 50, "Gen"},
        {"gen", true, 11, "OT", "Pentateuch", "Genesis", 50, "Gen"},
        {"Gen", true, 11, "OT", "Pentateuch", "Genesis", 50, "Gen"},
        {"HAB", true, 45, "OT", "MinorProphet", "Habbakuk", 3, "Hab"},
        {"EST", true, 27, "OT", "Historical", "Esther", 16, "Esth"},
        {"ESG", true, 82, "DC", "Deuterocanonical", "Greek Esther", 10, "EsthGr"},
        {"PSA", true, 29, "OT", "PoetryWisdom", "Psalms", 150, "Ps"},
        {"1co", true, 146, "NT", "PaulineEpistle", "1 Corinthians", 16, "1Cor"},
        {"REV", true, 166, "NT", "Revelation", "Revelation", 22, "Rev"},
        {"FRT", true, 1, "", "", "", 0, ""},
        {"GLO", true, 502, "", "", "Glossary", 0, ""},
        {"XYZ", false, 1000, "", "", "", 0, std::nullopt},
        {"", false, 1000, "", "", "", 0, std::nullopt},
        {"GENESIS", false, 1000, "", "", "", 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(ALSBookCodes::isRecognisedBookId(c.code), c.recognised);
        EXPECT_EQ(ALSBookCodes::getSortIndexFromBookCode(c.code), c.sortIndex);
        EXPECT_EQ(ALSBookCodes::getGroupFromBookCode(c.code), c.group);
        EXPECT_EQ(ALSBookCodes::getSubGroupFromBookCode(c.code), c.subGroup);
        EXPECT_EQ(ALSBookCodes::getEnglishBookNameFromBookCode(c.code), c.englishName);
        EXPECT_EQ(ALSBookCodes::getNumChaptersFromBookCode(c.code), c.chapters);
        EXPECT_EQ(ALSBookCodes::getOsisBookCodeFromWendrickBookCode(c.code), c.osis);
    }
}

TEST(ALSBookCodes, testamentTests_followTheGroup) {
    struct Case {
        const char* code;
        bool oldTestament;
        bool newTestament;
        bool deuterocanonical;
        bool bible;
    };
    // GLO and INT belong to none of the three groups, so they are not Bible books, although GLO is
    // a recognised code.
    const Case cases[] = {
        {"MAL", true, false, false, true}, {"mat", false, true, false, true}, {"TOB", false, false, true, true},
        {"GLO", false, false, false, false}, {"INT", false, false, false, false}, {"XYZ", false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(ALSBookCodes::isOldTestamentBook(c.code), c.oldTestament);
        EXPECT_EQ(ALSBookCodes::isNewTestamentBook(c.code), c.newTestament);
        EXPECT_EQ(ALSBookCodes::isDeuterocanonicalBook(c.code), c.deuterocanonical);
        EXPECT_EQ(ALSBookCodes::isBibleBook(c.code), c.bible);
    }
}

TEST(ALSBookCodes, groupBookNumbers_countFromOneInTableOrder) {
    struct Case {
        const char* group;
        int32_t number;
        const char* code;
    };
    // Numbers run from 1 to the size of the group, so "OT" ends at 39 and 40 gives an empty code,
    // as do 0, negative numbers and an unknown group. The group name is matched ignoring case.
    const Case cases[] = {
        {"OT", 1, "GEN"}, {"OT", 39, "MAL"}, {"OT", 40, ""}, {"NT", 1, "MAT"}, {"NT", 27, "REV"},
        {"NT", 0, ""},    {"NT", 28, ""},    {"NT", -5, ""}, {"dc", 1, "TOB"}, {"DC", 18, "4MA"},
        {"XX", 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.group) + " " + std::to_string(c.number));
        EXPECT_EQ(ALSBookCodes::getBookIdFromGroupBookNumber(c.group, c.number), c.code);
    }
    // The shortcuts for the two testaments must agree with the general lookup, also past the end.
    EXPECT_EQ(ALSBookCodes::getBookIdFromOTBookNumber(39), "MAL");
    EXPECT_EQ(ALSBookCodes::getBookIdFromNTBookNumber(27), "REV");
    EXPECT_EQ(ALSBookCodes::getBookIdFromNTBookNumber(28), "");
}

TEST(ALSBookCodes, recognisedCodes_listTheWholeTableInCanonicalOrder) {
    const auto codes = ALSBookCodes::getRecognisedBookCodes();
    // 91 is the sum of the group counts below: 39 + 18 + 27 + 7. The check is fatal because front
    // and back need a list that is not empty.
    ASSERT_EQ(codes.size(), 91U);
    EXPECT_EQ(codes.front(), "FRT");
    EXPECT_EQ(codes.back(), "NDX");

    std::map<std::string, int> booksPerGroup;
    int32_t previousSortIndex = 0;
    for (const auto& code : codes) {
        SCOPED_TRACE(code);
        // Strictly rising indexes prove the order and also rule out duplicate codes. Starting from
        // 0 requires the first index to be positive.
        EXPECT_GT(ALSBookCodes::getSortIndexFromBookCode(code), previousSortIndex);
        previousSortIndex = ALSBookCodes::getSortIndexFromBookCode(code);
        ++booksPerGroup[ALSBookCodes::getGroupFromBookCode(code)];
        // Books outside the Bible groups may have no chapters, as FRT and GLO do.
        if (ALSBookCodes::isBibleBook(code)) {
            EXPECT_GT(ALSBookCodes::getNumChaptersFromBookCode(code), 0);
        }
    }
    EXPECT_EQ(booksPerGroup["OT"], 39);
    EXPECT_EQ(booksPerGroup["DC"], 18);
    EXPECT_EQ(booksPerGroup["NT"], 27);
    EXPECT_EQ(booksPerGroup[""], 7);
}

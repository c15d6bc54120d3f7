/*
 * Covers counting the characters of texts and describing each one by its Unicode properties. The
 * inventory decodes UTF-8 and keeps one entry with a count per code point, and it can merge
 * another inventory into itself. Its text list and its info list are ordered differently, which
 * shows only once characters above U+FFFF occur. The character info derives hex form, type,
 * directionality and name from the code point.
 */
#include "common/config/ALCCharacterInventory.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using Texts = std::vector<std::string>;

namespace {

// Returns 0 for a character without an entry, so tests can ask for any code point without a null
// check.
int32_t countOf(const ALCCharacterInventory& inventory, char32_t codePoint) {
    const ALCCharacterInfo* info = inventory.get(static_cast<int32_t>(codePoint));
    return info != nullptr ? info->getCount() : 0;
}

} // namespace

TEST(ALCCharacterInventory, countsEveryCharacterOfTheText) {
    ALCCharacterInventory inventory;
    inventory.addCharsFromString("banana");
    EXPECT_EQ(inventory.size(), 3U);
    EXPECT_EQ(countOf(inventory, 'a'), 3);
    EXPECT_EQ(countOf(inventory, 'n'), 2);
    EXPECT_EQ(countOf(inventory, 'b'), 1);
    // The texts come back sorted and not in the order of first appearance, which would be b, a, n.
    EXPECT_EQ(inventory.getAllCharacters(), (Texts{"a", "b", "n"}));
    EXPECT_TRUE(inventory.hasCharacter('n'));
    EXPECT_FALSE(inventory.hasCharacter('x'));
}

TEST(ALCCharacterInventory, blankTextAddsNothing_otherwiseBlanksCount) {
    ALCCharacterInventory inventory;
    inventory.addCharsFromString("");
    // A text made up only of blanks is dropped as a whole, but blanks inside other text count like
    // any character, so " a " adds two spaces.
    inventory.addCharsFromString(" \t\r\n");
    EXPECT_TRUE(inventory.isEmpty());
    inventory.addCharsFromString(" a ");
    EXPECT_EQ(countOf(inventory, ' '), 2);
    EXPECT_EQ(countOf(inventory, 'a'), 1);
}

TEST(ALCCharacterInventory, sortsTextsByTheirUtf16Form) {
    ALCCharacterInventory inventory;
    // U+1D11E is written with a surrogate pair, so it sorts between U+D7FF
    // and U+E000 although its code point is above both.
    inventory.addCharsFromString("\uE000\U0001D11E\uD7FFz\u00E9");
    // In UTF-16, U+1D11E starts with the unit D834, which is above D7FF and below E000.
    EXPECT_EQ(inventory.getAllCharacters(), (Texts{"z", "\u00E9", "\uD7FF", "\U0001D11E", "\uE000"}));
    // The info list is ordered by code point instead, so U+1D11E moves behind U+E000 here. Code
    // that pairs the two lists by index would mismatch these entries.
    const auto list = inventory.getCharacterInfoList();
    ASSERT_EQ(list.size(), 5U);
    std::vector<int32_t> codePoints;
    for (const auto& info : list) {
        codePoints.push_back(info.getCodePoint());
    }
    EXPECT_EQ(codePoints, (std::vector<int32_t>{'z', 0xE9, 0xD7FF, 0xE000, 0x1D11E}));
    EXPECT_EQ(inventory.get(0x1D11E)->getChar(), "\U0001D11E");
}

TEST(ALCCharacterInventory, brokenBytesCountAsReplacementCharacter) {
    ALCCharacterInventory inventory;
    // FF never occurs in valid UTF-8, and C3 opens a two-byte sequence that the end of the text
    // cuts off. Each adds one U+FFFD, and the a before them is unaffected.
    inventory.addCharsFromString("a\xFF\xC3");
    EXPECT_EQ(countOf(inventory, 0xFFFD), 2);
    EXPECT_EQ(inventory.get(0xFFFD)->getChar(), "\uFFFD");
}

TEST(ALCCharacterInventory, mergeAddsCountsAndCopiesNewEntries) {
    ALCCharacterInventory mine;
    mine.addCharsFromString("bbb");
    ALCCharacterInventory theirs;
    theirs.addCharsFromString("bbc");
    mine.addFromCharacterInventory(theirs);
    EXPECT_EQ(countOf(mine, 'b'), 5);
    EXPECT_EQ(countOf(mine, 'c'), 1);
    EXPECT_EQ(countOf(theirs, 'b'), 2) << "the other inventory is unchanged";

    // Raises the count of c in the merged inventory only. If the merge had taken over the entry
    // itself, the count in theirs would rise too.
    mine.addChar('c', "c");
    EXPECT_EQ(countOf(theirs, 'c'), 1) << "entries are not shared";

    // Merging an inventory into itself reads entries while changing them. Each count must be
    // doubled exactly once, here from 5 to 10.
    mine.addFromCharacterInventory(mine);
    EXPECT_EQ(countOf(mine, 'b'), 10);
}

TEST(ALCCharacterInventory, lowerCaseCharactersLeaveOutCapitalsDigitsAndPunctuation) {
    ALCCharacterInventory inventory;
    // U+01C5 is a title case letter and is left out along with the capital A. The sharp s, U+00DF,
    // is an ordinary small letter and stays.
    inventory.addCharsFromString("Abc, 12! \u00DF\u01C5\u02B0");
    // U+02B0 (modifier letter small h) is lower case without being an Ll letter.
    EXPECT_EQ(inventory.getLowerCaseCharacters(), (Texts{"b", "c", "\u00DF", "\u02B0"}));
}

TEST(ALCCharacterInfo, propertiesFollowUnicodeData) {
    struct Case {
        char32_t codePoint;
        const char* hex;
        int32_t type;
        int directionality;
        bool letter;
        bool lowerCase;
        const char* name;
    };
    // Hex forms are padded to four digits but may be longer, as 1F600 is. Control and private use
    // characters get their block name plus the unpadded hex code, so U+000A is "BASIC LATIN A",
    // while unassigned code points have no name even inside a block. Types 1 to 5 count as
    // letters. Only type 2 is lower case here, so U+02B0 is not, although the inventory's lower
    // case list includes it. Directionality is -1 for unassigned code points and also for the
    // isolate U+2066.
    const Case cases[] = {
        {0x41, "0041", 1, 0, true, false, "LATIN CAPITAL LETTER A"},
        {0xE9, "00E9", 2, 0, true, true, "LATIN SMALL LETTER E WITH ACUTE"},
        {0x1C5, "01C5", 3, 0, true, false, "LATIN CAPITAL LETTER D WITH SMALL LETTER Z WITH CARON"},
        {0x2B0, "02B0", 4, 0, true, false, "MODIFIER LETTER SMALL H"},
        {0x5D0, "05D0", 5, 1, true, false, "HEBREW LETTER ALEF"},
        {0x627, "0627", 5, 2, true, false, "ARABIC LETTER ALEF"},
        {0x301, "0301", 6, 8, false, false, "COMBINING ACUTE ACCENT"},
        {0x20DD, "20DD", 7, 8, false, false, "COMBINING ENCLOSING CIRCLE"},
        {0x903, "0903", 8, 0, false, false, "DEVANAGARI SIGN VISARGA"},
        {0x31, "0031", 9, 3, false, false, "DIGIT ONE"},
        {0x2167, "2167", 10, 0, false, false, "ROMAN NUMERAL EIGHT"},
        {0xBD, "00BD", 11, 13, false, false, "VULGAR FRACTION ONE HALF"},
        {0x20, "0020", 12, 12, false, false, "SPACE"},
        {0x2028, "2028", 13, 12, false, false, "LINE SEPARATOR"},
        {0x2029, "2029", 14, 10, false, false, "PARAGRAPH SEPARATOR"},
        {0x0A, "000A", 15, 10, false, false, "BASIC LATIN A"},
        {0x09, "0009", 15, 11, false, false, "BASIC LATIN 9"},
        {0x200D, "200D", 16, 9, false, false, "ZERO WIDTH JOINER"},
        {0x202A, "202A", 16, 14, false, false, "LEFT-TO-RIGHT EMBEDDING"},
        {0x202D, "202D", 16, 15, false, false, "LEFT-TO-RIGHT OVERRIDE"},
        {0x202B, "202B", 16, 16, false, false, "RIGHT-TO-LEFT EMBEDDING"},
        {0x202E, "202E", 16, 17, false, false, "RIGHT-TO-LEFT OVERRIDE"},
        {0x202C, "202C", 16, 18, false, false, "POP DIRECTIONAL FORMATTING"},
        {0x2066, "2066", 16, -1, false, false, "LEFT-TO-RIGHT ISOLATE"},
        {0xE000, "E000", 18, 0, false, false, "PRIVATE USE AREA E000"},
        {0x2D, "002D", 20, 4, false, false, "HYPHEN-MINUS"},
        {0x28, "0028", 21, 13, false, false, "LEFT PARENTHESIS"},
        {0x29, "0029", 22, 13, false, false, "RIGHT PARENTHESIS"},
        {0x5F, "005F", 23, 13, false, false, "LOW LINE"},
        {0x2C, "002C", 24, 7, false, false, "COMMA"},
        {0x2B, "002B", 25, 4, false, false, "PLUS SIGN"},
        {0x24, "0024", 26, 5, false, false, "DOLLAR SIGN"},
        {0x5E, "005E", 27, 13, false, false, "CIRCUMFLEX ACCENT"},
        {0xA9, "00A9", 28, 13, false, false, "COPYRIGHT SIGN"},
        {0x201C, "201C", 29, 13, false, false, "LEFT DOUBLE QUOTATION MARK"},
        {0x201D, "201D", 30, 13, false, false, "RIGHT DOUBLE QUOTATION MARK"},
        {0x661, "0661", 9, 6, false, false, "ARABIC-INDIC DIGIT ONE"},
        {0x4E00, "4E00", 5, 0, true, false, "CJK UNIFIED IDEOGRAPH-4E00"},
        {0x1F600, "1F600", 28, 13, false, false, "GRINNING FACE"},
        {0x0378, "0378", 0, -1, false, false, ""},  // unassigned, in the Greek block
        {0x05FF, "05FF", 0, -1, false, false, ""},  // unassigned, in the Hebrew block
        {0xFFFF, "FFFF", 0, -1, false, false, ""},  // noncharacter
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        // The text "x" fits none of these code points, which shows that the properties come from
        // the number alone. A new info starts with a count of 1.
        const ALCCharacterInfo info(static_cast<int32_t>(c.codePoint), "x");
        EXPECT_EQ(info.getCodePointAsHex(), c.hex);
        EXPECT_EQ(info.getType(), c.type);
        EXPECT_EQ(info.getDirectionality(), c.directionality);
        EXPECT_EQ(info.isLetter(), c.letter);
        EXPECT_EQ(info.isLowerCase(), c.lowerCase);
        EXPECT_EQ(info.getName(), c.name);
        EXPECT_EQ(info.getCount(), 1);
    }
}

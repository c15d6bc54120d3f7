/*
 * Checks an ordered list of language and text pairs that may hold the same language more than
 * once. Lookups, changes and deletion by language act on the first match, and removal by index
 * takes a single position. The tests build their lists with makeTranslations and compare content
 * and order through entriesOf. Equality and copying are covered too: equality looks texts up by
 * language instead of by position, and a copy shares no entries with its source.
 */
#include "common/config/ALCTranslations.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Uses add instead of addOrModify so that duplicate languages and the given order survive; the
// equality and deletion tests depend on both.
ALCTranslations makeTranslations(const std::vector<std::pair<std::string, std::string>>& entries) {
    ALCTranslations translations;
    for (const auto& [language, text] : entries) {
        translations.add(language, text);
    }
    return translations;
}

// Renders each entry as "language=text" in list order, so one comparison covers content, order and
// duplicates.
std::vector<std::string> entriesOf(const ALCTranslations& translations) {
    std::vector<std::string> entries;
    for (const auto& translation : translations) {
        entries.push_back(translation.getLanguage() + "=" + translation.getText());
    }
    return entries;
}

} // namespace

TEST(ALCTranslations, addKeepsDuplicateLanguages_lookupsAnswerTheFirst) {
    ALCTranslations translations;
    translations.add("en", "Bible");
    // The returned reference is the entry just added, not the earlier one of the same language
    // that lookups find.
    ALCTranslation& second = translations.add("en", "Holy Bible");
    EXPECT_EQ(second.getText(), "Holy Bible");
    EXPECT_EQ(translations.size(), 2U);
    EXPECT_EQ(translations.getString("en"), "Bible");
    EXPECT_EQ(translations.getTranslation("EN"), nullptr) << "languages compare with case";
    EXPECT_EQ(translations.getString("fr"), std::nullopt);
    EXPECT_FALSE(translations.hasTranslation("fr"));
}

TEST(ALCTranslations, addOrModifyReplacesTextOfExistingLanguage) {
    ALCTranslations translations = makeTranslations({{"en", "a"}, {"fr", "b"}});
    // The text is replaced in place, so "fr" keeps its position and the returned reference is the
    // very entry that a lookup gives.
    ALCTranslation& changed = translations.addOrModify("fr", "c");
    EXPECT_EQ(&changed, translations.getTranslation("fr"));
    // The language is not in the list yet, so this call appends.
    translations.addOrModify(ALCTranslations::DEFAULT, "d");
    EXPECT_EQ(entriesOf(translations), (std::vector<std::string>{"en=a", "fr=c", "default=d"}));
}

TEST(ALCTranslations, firstTextSkipsBlankTexts_firstStringDoesNot) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> entries;
        const char* firstText;
        const char* firstString;
        bool hasText;
    };
    // The first string is the text of the first entry as it stands, blank or not, while the first
    // text skips entries made of whitespace. For " " followed by "x" the answers are " " and "x".
    // A no-break space does not count as blank.
    const Case cases[] = {
        {"blank then text", {{"en", " "}, {"fr", "x"}}, "x", " ", true},
        {"only blanks", {{"en", ""}, {"fr", "\t\n"}}, "", "", false},
        {"empty list", {}, "", "", false},
        {"no-break space is text", {{"en", "\xC2\xA0"}}, "\xC2\xA0", "\xC2\xA0", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ALCTranslations translations = makeTranslations(c.entries);
        EXPECT_EQ(translations.getFirstText(), c.firstText);
        EXPECT_EQ(translations.getFirstString(), c.firstString);
        EXPECT_EQ(translations.hasText(), c.hasText);
    }
}

TEST(ALCTranslations, isEqualComparesByLanguageFromReceiverSide) {
    const ALCTranslations base = makeTranslations({{"en", "a"}, {"fr", "b"}});
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> other;
        bool equal;
    };
    // Order does not matter because each entry of base is looked up by language in the other list.
    // Lists of different length are unequal even if all entries of the shorter one match.
    const Case cases[] = {
        {"same order", {{"en", "a"}, {"fr", "b"}}, true},
        {"other order", {{"fr", "b"}, {"en", "a"}}, true},
        {"text differs in case", {{"en", "A"}, {"fr", "b"}}, false},
        {"missing language", {{"en", "a"}, {"de", "b"}}, false},
        {"fewer entries", {{"en", "a"}}, false},
        {"more entries", {{"en", "a"}, {"fr", "b"}, {"de", "c"}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(base.isEqual(makeTranslations(c.other)), c.equal);
    }

    // Only the sizes are compared the other way round.
    const ALCTranslations twice = makeTranslations({{"en", "a"}, {"en", "a"}});
    // Both lists have two entries. Seen from twice, "en" is looked up two times and gives "a" each
    // time, so they are equal. Seen from mixed, "fr" has no partner in twice, so they are not.
    const ALCTranslations mixed = makeTranslations({{"en", "a"}, {"fr", "z"}});
    EXPECT_TRUE(twice.isEqual(mixed));
    EXPECT_FALSE(mixed.isEqual(twice));
}

TEST(ALCTranslations, copyOwnsNewEntries) {
    ALCTranslations original = makeTranslations({{"en", "a"}, {"fr", "b"}});
    ALCTranslations copy(original);
    // Changing the copy would show in the original if the two shared their entries.
    copy.getTranslation("en")->append("c");
    EXPECT_EQ(original.getString("en"), "a");
    EXPECT_EQ(entriesOf(copy), (std::vector<std::string>{"en=ac", "fr=b"}));

    // Assignment creates new entries as well: the content is equal afterwards, but the addresses
    // differ.
    original = copy;
    EXPECT_NE(original.getTranslation("en"), copy.getTranslation("en"));
    EXPECT_TRUE(original.isEqual(copy));
}

TEST(ALCTranslations, deleteAndRemoveTakeOneEntry_outOfRangeDoesNothing) {
    ALCTranslations translations = makeTranslations({{"en", "a"}, {"fr", "b"}, {"en", "c"}, {"de", "d"}});
    // Only the first "en" goes; the later one with "c" stays and moves up one place.
    translations.deleteTranslation("en");
    EXPECT_EQ(entriesOf(translations), (std::vector<std::string>{"fr=b", "en=c", "de=d"}));
    // An unknown language and an index past the end leave the list unchanged. Three entries
    // remain, so index 3 is the first invalid one and at answers null.
    translations.deleteTranslation("xx");
    translations.remove(7);
    EXPECT_EQ(translations.at(3), nullptr);
    // Removes by position: index 1 is "en=c" at this point.
    translations.remove(1);
    EXPECT_EQ(entriesOf(translations), (std::vector<std::string>{"fr=b", "de=d"}));
    ASSERT_NE(translations.at(1), nullptr);
    EXPECT_EQ(translations.at(1)->getText(), "d");
}

#include "common/writingsystem/ALCWritingSystem.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/utils/ALCStringUtils.h"
#include "common/writingsystem/ALCStringCompare.h"

namespace {

using Items = std::vector<std::string>;

} // namespace

TEST(ALCWritingSystem, newWritingSystem_hasDefaultTraits) {
    struct Case {
        const char* code;
        bool audio;
    };
    const Case cases[] = {{"abc-audio", true}, {"abc", false}, {"en-audio-x", true}, {"audio", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ALCWritingSystem ws(c.code);
        EXPECT_EQ(ws.getCode(), c.code);
        EXPECT_EQ(ws.isAudio(), c.audio);
        EXPECT_TRUE(ws.isEnabled());
        EXPECT_TRUE(ws.isIndexed());
        EXPECT_FALSE(ws.isUsedForGloss());
        EXPECT_FALSE(ws.isFirstVernacular());
        EXPECT_EQ(ws.getTextDirection(), ALCTextDirection::LEFT_TO_RIGHT);
        EXPECT_FALSE(ws.hasType());
        EXPECT_FALSE(ws.isVernacular() || ws.isGloss() || ws.isInterfaceLanguage());
        EXPECT_EQ(ws.getIgnoreChars().size(), 10U);
        EXPECT_EQ(ws.getIgnoreCharsAsString(), ALCWritingSystem::DEFAULT_IGNORE_CHARS);
        EXPECT_FALSE(ws.hasInputButtons());
        EXPECT_FALSE(ws.hasDisplayNames());
        EXPECT_FALSE(ws.hasAbbrevNames());
        EXPECT_FALSE(ws.hasReversalFilename());
        EXPECT_EQ(ws.getSortMethod().getSortType(), ALCSortMethodType::DEFAULT);
        EXPECT_TRUE(ws.getCharacterInventory().isEmpty());
    }
}

TEST(ALCWritingSystem, rolesOtherThanGloss_clearTheIndexedFlag) {
    ALCWritingSystem vernacular("xyz");
    vernacular.addType(ALCWritingSystemType::VERNACULAR);
    EXPECT_TRUE(vernacular.isVernacular());
    EXPECT_FALSE(vernacular.isIndexed());

    ALCWritingSystem gloss("en");
    gloss.addType(ALCWritingSystemType::GLOSS);
    EXPECT_TRUE(gloss.isIndexed());
    gloss.addType(ALCWritingSystemType::INTERFACE);
    EXPECT_TRUE(gloss.isIndexed()) << "still a gloss writing system";
    EXPECT_TRUE(gloss.isGloss() && gloss.isInterfaceLanguage());

    gloss.setType(ALCWritingSystemType::INTERFACE);
    EXPECT_FALSE(gloss.isGloss());
    EXPECT_TRUE(gloss.isInterfaceLanguage());
    EXPECT_FALSE(gloss.isIndexed());
    EXPECT_EQ(gloss.getTypes().size(), 1U);

    gloss.setTypes({});
    EXPECT_FALSE(gloss.hasType());
    EXPECT_FALSE(gloss.isInterfaceLanguage());
}

TEST(ALCWritingSystem, itemListsReadFromText_collapseSpacesAndTrim) {
    struct Case {
        const char* text;
        Items items;
        const char* written;
    };
    const Case cases[] = {
        {"  a b    c  ", {"a", "b", "c"}, "a b c"},
        {"a", {"a"}, "a"},
        {"", {}, ""},
        {"   ", {}, ""},
        {"ch sh \xC3\xB1", {"ch", "sh", "\xC3\xB1"}, "ch sh \xC3\xB1"},
        // Tabs are not spaces: they stay inside items and are trimmed at their ends.
        {"a\t b", {"a", "b"}, "a b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ALCWritingSystem ws("xyz");
        ws.setAlphabet(c.text);
        ws.setIgnoreChars(c.text);
        ws.setInputButtons(c.text);
        EXPECT_EQ(ws.getAlphabet(), c.items);
        EXPECT_EQ(ws.getIgnoreChars(), c.items);
        EXPECT_EQ(ws.getInputButtons(), c.items);
        EXPECT_EQ(ws.getAlphabetAsString(), c.written);
        EXPECT_EQ(ws.getIgnoreCharsAsString(), c.written);
        EXPECT_EQ(ws.getInputButtonsAsString(), c.written);
        EXPECT_EQ(ws.hasInputButtons(), !c.items.empty());
        EXPECT_EQ(ws.hasAlphabet(), !c.items.empty());
    }
}

TEST(ALCWritingSystem, defaultAlphabet_followsTheWholeCodeIgnoringCase) {
    struct Case {
        const char* code;
        std::size_t letters;
        const char* tenth;
    };
    const Case cases[] = {
        {"en", 26, "j"}, {"FR", 26, "j"}, {"ES", 27, "j"}, {"de", 26, "j"},  {"pt", 26, "j"},
        {"id", 26, "j"}, {"bm", 27, "i"}, {"BAM", 27, "i"}, {"es-MX", 0, ""}, {"en-US", 0, ""},
        {"xyz", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ALCWritingSystem ws(c.code);
        EXPECT_EQ(ws.hasDefaultAlphabet(), c.letters > 0);
        const Items& alphabet = ws.getAlphabet();
        ASSERT_EQ(alphabet.size(), c.letters);
        if (c.letters > 0) {
            EXPECT_EQ(alphabet[9], c.tenth);
            EXPECT_EQ(ws.getAlphabetAsString(), *ws.getDefaultAlphabet()) << "filled on first request";
        }
    }
    ALCWritingSystem spanish("es");
    EXPECT_EQ(spanish.getAlphabet()[14], "\xC3\xB1") << "n with tilde between n and o";

    ALCWritingSystem own("en");
    own.setAlphabet("x y");
    EXPECT_EQ(own.getAlphabet(), (Items{"x", "y"})) << "a given alphabet is kept";
}

TEST(ALCWritingSystem, codeForLocale_keepsLanguageAndScript) {
    struct Case {
        const char* code;
        const char* forLocale;
        const char* firstPart;
    };
    const Case cases[] = {
        {"hi-Latn-IN", "hi-Latn", "hi"}, {"en-US", "en", "en"}, {"xyz-audio", "xyz", "xyz"},
        {"sr-Cyrl", "sr-Cyrl", "sr"},    {"en", "en", "en"},    {"", "", ""},
        {"-Latn", "-Latn", ""},          {"hi-", "hi", "hi"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const ALCWritingSystem ws(c.code);
        EXPECT_EQ(ws.getCodeForLocale(), c.forLocale);
        EXPECT_EQ(ws.getFirstPartOfCode(), c.firstPart);
    }
}

TEST(ALCWritingSystem, firstNameAndCode_showsCodeAloneUntilNamed) {
    ALCWritingSystem ws("hi");
    EXPECT_EQ(ws.getFirstNameAndCode(), "hi");
    ws.getNames().add("en", "  ");
    EXPECT_EQ(ws.getFirstNameAndCode(), "hi");
    EXPECT_FALSE(ws.hasDisplayNames());
    ws.getNames().add("fr", "Hindi");
    EXPECT_EQ(ws.getFirstNameAndCode(), "Hindi [hi]");
    EXPECT_TRUE(ws.hasDisplayNames());

    ws.getAbbrevNames().add(ALCTranslations::DEFAULT, "HI");
    EXPECT_TRUE(ws.hasAbbrevNames());
}

TEST(ALCWritingSystem, removeIgnoreChars_removesWholeItemsInListOrder) {
    struct Case {
        const char* ignore;
        const char* text;
        const char* result;
    };
    const Case cases[] = {
        {nullptr, "(1) x-y", "1 xy"},
        {nullptr, "\xC2\xBFQu\xC3\xA9?", "Qu\xC3\xA9?"},
        {"ab", "aabb", "ab"},
        // The first item's removal joins the second item's letters.
        {"x ab", "axb", ""},
        {"", "(1) x-y", "(1) x-y"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ALCWritingSystem ws("xyz");
        if (c.ignore != nullptr) {
            ws.setIgnoreChars(c.ignore);
        }
        EXPECT_EQ(ws.removeIgnoreChars(c.text), c.result);
    }
}

TEST(ALCWritingSystem, compare_ordersByUtf16CodeUnits) {
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    const Case cases[] = {
        {"B", "a", -1},
        {"xy", "xyz", -1},
        {"xyz", "xy", 1},
        {"same", "same", 0},
        {"", "", 0},
        {"a-b", "ab", -1},
        // A character beyond U+FFFF starts with a surrogate, below U+E000.
        {"\xF0\x90\x80\x80", "\xEF\xBF\xBD", -1},
    };
    const ALCWritingSystem ws("xyz");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(ws.compare(c.a, c.b), c.order);
    }
}

TEST(ALCWritingSystem, sortAlphabet_usesTheGivenComparerOrItsOwn) {
    ALCWritingSystem ws("xyz");
    ws.setAlphabet("b (a) B a c");
    ws.sortAlphabet();
    EXPECT_EQ(ws.getAlphabet(), (Items{"B", "(a)", "a", "b", "c"})) << "equal items keep their order";

    ALCWritingSystem literal("lit");
    literal.setIgnoreChars("");
    const ALCStringCompare byLiteral(literal);
    ws.setAlphabet("a b (a)");
    ws.sortAlphabet(&byLiteral);
    EXPECT_EQ(ws.getAlphabet(), (Items{"(a)", "a", "b"})) << "brackets count for the other comparer";

    ALCWritingSystem empty("qqq");
    empty.sortAlphabet();
    EXPECT_TRUE(empty.getAlphabet().empty());
}

TEST(ALCWritingSystem, fontFamily_defaultsToFontAndCodeOnce) {
    ALCWritingSystem ws("xyz");
    EXPECT_EQ(ws.getFontFamily(), "font-xyz");
    ws.setCode("abc");
    EXPECT_EQ(ws.getFontFamily(), "font-xyz") << "the family is kept once given";
    ws.setFontFamily(" ");
    EXPECT_EQ(ws.getFontFamily(), "font-abc");
    ws.setFontFamily(ALCWritingSystem::SYSTEM_FONT);
    EXPECT_EQ(ws.getFontFamily(), "system");
}

TEST(ALCWritingSystem, reversalFilename_countsWhenNotBlank) {
    ALCWritingSystem ws("xyz");
    ws.setReversalFilename(" ");
    EXPECT_FALSE(ws.hasReversalFilename());
    ws.setReversalFilename("index-en.txt");
    EXPECT_TRUE(ws.hasReversalFilename());
    EXPECT_EQ(ws.getReversalFilename(), "index-en.txt");
}

TEST(ALCWritingSystemType, textsAreExactAndCaseSensitive) {
    const std::vector<std::pair<ALCWritingSystemType, std::string_view>> rows{
        {ALCWritingSystemType::VERNACULAR, "main"},
        {ALCWritingSystemType::GLOSS, "gloss"},
        {ALCWritingSystemType::INTERFACE, "interface"},
    };
    ASSERT_EQ(ALCWritingSystemType::values().size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& [type, text] = rows[i];
        SCOPED_TRACE(std::string(text));
        EXPECT_EQ(ALCWritingSystemType::values()[i], type);
        EXPECT_EQ(type.getText(), text);
        EXPECT_EQ(ALCWritingSystemType::fromString(text), type);
    }
    EXPECT_EQ(ALCWritingSystemType::fromString("Main"), std::nullopt);
    EXPECT_EQ(ALCWritingSystemType::fromString(""), std::nullopt);
    EXPECT_EQ(ALCWritingSystemType::valueOf("GLOSS"), ALCWritingSystemType::GLOSS);
    EXPECT_EQ(ALCWritingSystemType::valueOf("gloss"), std::nullopt);
}

#include "common/writingsystem/ALCWritingSystems.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/langcodes/ALCLangCodes.h"

namespace {

using Codes = std::vector<std::string>;

std::unique_ptr<ALCWritingSystem> makeWritingSystem(const std::string& code,
                                                    std::optional<ALCWritingSystemType> type = std::nullopt) {
    auto ws = std::make_unique<ALCWritingSystem>(code);
    if (type) {
        ws->addType(*type);
    }
    return ws;
}

// A list holding one writing system per code, without roles.
void fill(ALCWritingSystems& list, const Codes& codes) {
    for (const auto& code : codes) {
        list.add(makeWritingSystem(code));
    }
}

Codes codesOf(const ALCWritingSystems& list) {
    Codes codes;
    for (const auto& ws : list) {
        codes.push_back(ws.getCode());
    }
    return codes;
}

} // namespace

TEST(ALCWritingSystems, lookupByCode_isExactAndIgnoresBlankCodes) {
    ALCWritingSystems list;
    fill(list, {"en", "hi-Latn"});
    EXPECT_EQ(list.getWritingSystem("hi-Latn"), list.get(1));
    EXPECT_TRUE(list.hasWritingSystem("en"));
    for (const char* code : {"", "   ", "EN", "hi-latn", "fr"}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(list.getWritingSystem(code), nullptr);
        EXPECT_FALSE(list.hasWritingSystem(code));
    }

    // Of two with one code the lookup holds the later; both stay in the list.
    ALCWritingSystem* again = list.add(0, makeWritingSystem("en"));
    EXPECT_EQ(list.getWritingSystem("en"), again);
    EXPECT_EQ(codesOf(list), (Codes{"en", "en", "hi-Latn"}));
    EXPECT_EQ(list.add(nullptr), nullptr);
    EXPECT_EQ(list.add(9, makeWritingSystem("xx")), nullptr);
    EXPECT_EQ(list.size(), 3U);
}

TEST(ALCWritingSystems, firstWritingSystemsOfARole_areFoundAndRemembered) {
    ALCWritingSystems list;
    EXPECT_EQ(list.getFirstVernacularWritingSystem(), nullptr);
    EXPECT_EQ(list.getFirstGlossWritingSystem(), nullptr);
    EXPECT_EQ(list.getFirstNonVernacularWritingSystem(), nullptr);

    ALCWritingSystem* x = list.add(makeWritingSystem("x", ALCWritingSystemType::GLOSS));
    EXPECT_EQ(list.getFirstVernacularWritingSystem(), nullptr) << "a miss is not remembered";
    ALCWritingSystem* y = list.add(makeWritingSystem("y", ALCWritingSystemType::VERNACULAR));
    EXPECT_EQ(list.getFirstVernacularWritingSystem(), y);
    EXPECT_EQ(list.getFirstGlossWritingSystem(), x);
    EXPECT_EQ(list.getFirstNonVernacularWritingSystem(), x);

    ALCWritingSystem* earlier = list.add(0, makeWritingSystem("z", ALCWritingSystemType::VERNACULAR));
    EXPECT_EQ(list.getFirstVernacularWritingSystem(), y) << "remembered until reset";
    list.resetFirstWritingSystems();
    EXPECT_EQ(list.getFirstVernacularWritingSystem(), earlier);

    list.removeWritingSystem("z");
    EXPECT_EQ(list.getFirstVernacularWritingSystem(), y) << "a removal makes it search again";
    EXPECT_EQ(list.getWritingSystem("z"), nullptr);
    EXPECT_EQ(codesOf(list), (Codes{"x", "y"}));

    list.removeWritingSystem("unknown");
    EXPECT_EQ(list.size(), 2U);

    list.clear();
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(list.getFirstVernacularWritingSystem(), nullptr);
    EXPECT_EQ(list.getWritingSystem("y"), nullptr);
}

TEST(ALCWritingSystems, firstNonVernacular_countsWritingSystemsWithoutRoles) {
    ALCWritingSystems list;
    list.add(makeWritingSystem("v", ALCWritingSystemType::VERNACULAR));
    ALCWritingSystem* plain = list.add(makeWritingSystem("p"));
    list.add(makeWritingSystem("g", ALCWritingSystemType::GLOSS));
    EXPECT_EQ(list.getFirstNonVernacularWritingSystem(), plain);
}

TEST(ALCWritingSystems, reorder_movesBeforeTheTargetIndex) {
    struct Case {
        std::size_t from;
        std::size_t to;
        Codes result;
    };
    const Case cases[] = {
        {0, 3, {"B", "C", "A", "D"}}, {3, 0, {"D", "A", "B", "C"}}, {0, 4, {"B", "C", "D", "A"}},
        {2, 2, {"A", "B", "C", "D"}}, {1, 2, {"A", "B", "C", "D"}}, {2, 1, {"A", "C", "B", "D"}},
        {4, 0, {"A", "B", "C", "D"}}, {0, 5, {"A", "B", "C", "D"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        ALCWritingSystems list;
        fill(list, {"A", "B", "C", "D"});
        ALCWritingSystem* moved = list.get(c.from);
        list.reorder(c.from, c.to);
        EXPECT_EQ(codesOf(list), c.result);
        if (moved != nullptr) {
            EXPECT_EQ(list.getWritingSystem(moved->getCode()), moved) << "same object, still looked up";
        }
    }
}

TEST(ALCWritingSystems, reorder_forgetsTheRememberedFirstWritingSystems) {
    ALCWritingSystems list;
    ALCWritingSystem* first = list.add(makeWritingSystem("a", ALCWritingSystemType::VERNACULAR));
    ALCWritingSystem* second = list.add(makeWritingSystem("b", ALCWritingSystemType::VERNACULAR));
    EXPECT_EQ(list.getFirstVernacularWritingSystem(), first);
    list.reorder(1, 0);
    EXPECT_EQ(list.getFirstVernacularWritingSystem(), second);
}

TEST(ALCWritingSystems, assignDefaultNamesIfBlank_namesFromTheCodeTable) {
    ALCLangCodes langCodes;
    langCodes.addLangCode("eng", "en", "English");
    langCodes.addLangCode("hin", "hi", "Hindi");

    ALCWritingSystems list;
    fill(list, {"en-fonipa", "hi-Latn", "qqq", "eng", "en"});
    list.get(4)->getNames().add("en", "My English");
    list.get(3)->getNames().add("fr", " ");
    list.assignDefaultNamesIfBlank(langCodes);

    struct Expected {
        const char* code;
        const char* firstName;
        bool assigned;
    };
    const Expected expected[] = {
        {"en-fonipa", "English IPA", true}, {"hi-Latn", "Hindi", true}, {"qqq", "", false},
        {"eng", "English", true},           {"en", "My English", false},
    };
    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(expected[i].code);
        const ALCTranslations& names = list.get(i)->getNames();
        EXPECT_EQ(names.getFirstText(), expected[i].firstName);
        EXPECT_EQ(names.hasTranslation(ALCTranslations::DEFAULT), expected[i].assigned);
    }
}

TEST(ALCWritingSystems, enabledCount_leavesOutDisabledWritingSystems) {
    ALCWritingSystems list;
    EXPECT_EQ(list.getEnabledCount(), 0);
    fill(list, {"a", "b", "c"});
    list.get(1)->setEnabled(false);
    EXPECT_EQ(list.getEnabledCount(), 2);
}

#include "common/utils/ALCStringManager.h"

#include <string>

#include <gtest/gtest.h>

#include "common/config/ALCCommonStringId.h"
#include "common/config/ALCTranslationMappings.h"

namespace {

class ALCStringManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        mMappings.addOrModifyTranslation("fr", ALCCommonStringId::BUTTON_OK, "Valider");
        mMappings.addOrModifyTranslation("en", ALCCommonStringId::BUTTON_OK, "OK");
        mMappings.addOrModifyTranslation("en", "Two_Lines", "one\\ntwo\\\\n");
        mMappings.add("Empty");
    }
    ALCStringManager& manager() { return mManager; }

    ALCTranslationMappings mMappings;
    ALCStringManager mManager;
};

} // namespace

TEST_F(ALCStringManagerTest, withoutTable_answersEmptyText) {
    EXPECT_EQ(manager().getMappings(), nullptr);
    EXPECT_EQ(manager().getString("Button_OK"), "");
    manager().setLanguage("fr");
    EXPECT_EQ(mMappings.getLanguage(), "en") << "no table, nothing to change";
}

TEST_F(ALCStringManagerTest, getString_fallsBackFromCurrentLanguageToFirstTextToId) {
    manager().setMappings(&mMappings);
    struct Case {
        const char* language;
        const char* id;
        const char* text;
    };
    const Case cases[] = {
        {"fr", "button_ok", "Valider"},
        {"en", "Button_OK", "OK"},
        {"de", "Button_OK", "Valider"},
        {"EN", "Button_OK", "Valider"},
        {"en", "Empty", ""},
        {"en", "No_Such_String", "No_Such_String"},
        {"en", " ", ""},
        {"en", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + "/" + c.id);
        manager().setLanguage(c.language);
        EXPECT_EQ(mMappings.getLanguage(), c.language);
        EXPECT_EQ(manager().getString(c.id), c.text);
    }
}

TEST_F(ALCStringManagerTest, getString_turnsBackslashNIntoLineBreaks) {
    manager().setMappings(&mMappings);
    EXPECT_EQ(manager().getString("Two_Lines"), "one\ntwo\\\n");
    EXPECT_EQ(mMappings.getTranslatedString("Two_Lines"), "one\\ntwo\\\\n") << "the table keeps the text";
}

TEST_F(ALCStringManagerTest, twoManagers_answerFromTheirOwnTables) {
    ALCTranslationMappings other;
    other.addOrModifyTranslation("en", "Menu_About", "About");
    manager().setMappings(&mMappings);
    const ALCStringManager otherManager(&other);
    EXPECT_EQ(otherManager.getString("Menu_About"), "About");
    EXPECT_EQ(manager().getString("Menu_About"), "Menu_About");
    EXPECT_EQ(ALCStringManager::getString(other, "Menu_About"), "About");
}

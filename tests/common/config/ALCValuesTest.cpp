/*
 * Checks a store that keeps each value as text under a key and converts it when it is read. The
 * typed puts write a text form, and the typed getters parse that text or answer with the caller's
 * default. Since only text is stored, an entry written with one type can be replaced or read with
 * another.
 */
#include "common/config/ALCValues.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

TEST(ALCValues, typedGettersFallBackOnBlankOrAbsentText) {
    struct Case {
        const char* stored; // nullptr: no entry
        bool boolean;       // with the default true
        int32_t integer;    // with the default 9
        float real;         // with the default 9.5
    };
    // Blank text gives every getter its default. Otherwise only the exact "true" is true, so
    // "TRUE" and "abc" read as false although the default is true. Numbers that fail to parse give
    // the default: " 12" is refused as an integer but read as 12.0 by the float getter, and "2.5"
    // is no integer.
    const Case cases[] = {
        {nullptr, true, 9, 9.5F},
        {"", true, 9, 9.5F},
        {" \t", true, 9, 9.5F},
        {"true", true, 9, 9.5F},
        {"TRUE", false, 9, 9.5F},
        {"false", false, 9, 9.5F},
        {"12", false, 12, 12.0F},
        {"-3", false, -3, -3.0F},
        {" 12", false, 9, 12.0F},
        {"2.5", false, 9, 2.5F},
        {"abc", false, 9, 9.5F},
    };
    for (const auto& c : cases) {
        // The null check comes first because a std::string must not be built from a null pointer.
        SCOPED_TRACE(c.stored != nullptr ? std::string("stored '") + c.stored + "'" : "absent");
        ALCValues values;
        if (c.stored != nullptr) {
            values.putString("k", c.stored);
        }
        EXPECT_EQ(values.getBoolean("k", true), c.boolean);
        EXPECT_EQ(values.getInteger("k", 9), c.integer);
        EXPECT_EQ(values.getFloat("k", 9.5F), c.real);
    }
}

TEST(ALCValues, getStringReturnsStoredEmptyText) {
    ALCValues values;
    EXPECT_EQ(values.getString("k", "fallback"), "fallback");
    // An empty text counts as a stored value here, so the fallback applies only to a missing key.
    // The typed getters treat the same text as absent.
    values.putString("k", "");
    EXPECT_EQ(values.getString("k", "fallback"), "");
    EXPECT_EQ(values.get("k"), std::optional<std::string>(""));
    EXPECT_EQ(values.get("other"), std::nullopt);
}

TEST(ALCValues, putsStoreTextFormsAndReplaceEarlierEntries) {
    ALCValues values;
    values.putBoolean("flag", true);
    values.putInteger("count", -7);
    values.putFloat("speed", 1.0F);
    values.putFloat("tiny", 1.0e-4F);
    // Replaces the boolean stored under the same key, so four entries remain after five puts.
    values.putString("flag", "false");
    std::vector<std::string> entries;
    for (const auto& [key, value] : values) {
        entries.push_back(key + "=" + value);
    }
    // Iteration goes in key order, not in order of insertion. Floats keep a decimal part, as in
    // 1.0, and small ones take the exponent form 1.0E-4.
    EXPECT_EQ(entries, (std::vector<std::string>{"count=-7", "flag=false", "speed=1.0", "tiny=1.0E-4"}));
    EXPECT_FALSE(values.getBoolean("flag", true));
    EXPECT_EQ(values.getInteger("count", 0), -7);
    // The exponent form parses back to exactly the same float.
    EXPECT_EQ(values.getFloat("tiny", 0.0F), 1.0e-4F);

    values.remove("count");
    EXPECT_FALSE(values.containsKey("count"));
    EXPECT_EQ(values.size(), 3U);
    values.clear();
    EXPECT_TRUE(values.isEmpty());
}

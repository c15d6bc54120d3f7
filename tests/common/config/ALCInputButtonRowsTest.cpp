/*
 * Checks how a button's text is split at the bar into a value and a display form, and how rows of
 * such buttons are written back as one text. The row tests fill rows through the reference that
 * addRow returns.
 */
#include "common/config/ALCInputButtonRows.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

TEST(ALCInputButton, construct_splitsValueAndDisplayForm) {
    struct Case {
        std::string text;
        std::string value;
        std::string displayForm;
    };
    // Spaces are trimmed only when the text is split, so " x " stays as it is. Parts after the
    // second are dropped. With nothing before the bar, the whole text serves as both value and
    // label, which lets "|" itself be a key.
    const std::vector<Case> cases = {
        {"a|b", "a", "b"},
        {" a | b ", "a", "b"},
        {"a|b|c", "a", "b"},
        {"a|", "a", ""},
        {"a||b", "a", ""},
        {"|", "|", "|"},
        {"|x", "|x", "|x"},
        {" x ", " x ", " x "},
        {"é|É", "é", "É"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ALCInputButton button(c.text);
        EXPECT_EQ(button.getStringValue(), c.value);
        EXPECT_EQ(button.getDisplayForm(), c.displayForm);
    }
}

TEST(ALCInputButtonRows, getAsString_writesRowsAndLabels) {
    struct Case {
        std::string name;
        std::vector<std::vector<std::string>> rows;
        std::string expected;
    };
    // A label is written only if it is not empty and differs from the value. The separator is a
    // backslash and the letter n, not a line break.
    const std::vector<Case> cases = {
        {"no rows", {}, ""},
        {"label differs", {{"a|A", "b"}, {"c"}}, "a|A b\\nc"},
        {"label equals value", {{"a|a"}}, "a"},
        {"empty label", {{"a|"}}, "a"},
        {"pipe key", {{"|", "x"}}, "| x"},
        {"leading empty rows vanish", {{}, {}, {"a"}}, "a"},
        {"inner empty rows keep separators", {{"a"}, {}, {"b"}}, "a\\n\\nb"},
        {"trailing empty row keeps its separator", {{"a"}, {}}, "a\\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ALCInputButtonRows rows;
        for (const auto& buttons : c.rows) {
            ALCInputButtonRow& row = rows.addRow();
            for (const auto& text : buttons) {
                row.addButton(text);
            }
        }
        EXPECT_EQ(rows.getAsString(), c.expected);
    }
}

TEST(ALCInputButtonRows, addRow_keepsEarlierRowsInPlace) {
    ALCInputButtonRows rows;
    ALCInputButtonRow& first = rows.addRow();
    for (int i = 0; i < 20; ++i) {
        rows.addRow().addButton("z");
    }
    // The first row is filled after twenty more were added, so its reference must outlive the
    // growth of the list.
    first.addButton("x|X");
    ASSERT_EQ(rows.size(), 21u);
    EXPECT_EQ(rows.get(0), &first);
    EXPECT_EQ(rows.get(21), nullptr);
    EXPECT_TRUE(rows.getAsString().starts_with("x|X\\nz\\nz"));
}

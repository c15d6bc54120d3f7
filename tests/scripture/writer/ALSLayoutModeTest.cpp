#include "scripture/writer/ALSLayoutMode.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

TEST(ALSLayoutMode, constants_haveTextsNamesAndOrdinalsInOrder) {
    struct Row {
        ALSLayoutMode mode;
        std::string text;
        std::string name;
    };
    const std::vector<Row> rows = {
        {ALSLayoutMode::SINGLE_PANE, "single", "SINGLE_PANE"},
        {ALSLayoutMode::TWO_PANE, "two", "TWO_PANE"},
        {ALSLayoutMode::VERSE_BY_VERSE, "verse-by-verse", "VERSE_BY_VERSE"},
    };
    const std::vector<ALSLayoutMode> values = ALSLayoutMode::values();
    ASSERT_EQ(values.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(values[i], rows[i].mode);
        EXPECT_EQ(values[i].ordinal(), static_cast<int>(i));
        EXPECT_EQ(values[i].getText(), rows[i].text);
        EXPECT_EQ(ALSLayoutMode::fromString(rows[i].text), rows[i].mode);
        EXPECT_EQ(ALSLayoutMode::valueOf(rows[i].name), rows[i].mode);
        EXPECT_EQ(ALSLayoutMode::fromOrdinal(static_cast<int>(i)), rows[i].mode);
    }
}

TEST(ALSLayoutMode, lookups_answerNoneForOtherInput) {
    EXPECT_EQ(ALSLayoutMode::fromString("Single"), std::nullopt);
    EXPECT_EQ(ALSLayoutMode::fromString(""), std::nullopt);
    EXPECT_EQ(ALSLayoutMode::fromString("VERSE_BY_VERSE"), std::nullopt);
    EXPECT_EQ(ALSLayoutMode::valueOf("verse-by-verse"), std::nullopt);
    EXPECT_EQ(ALSLayoutMode::fromOrdinal(3), std::nullopt);
    EXPECT_EQ(ALSLayoutMode::fromOrdinal(-1), std::nullopt);
}

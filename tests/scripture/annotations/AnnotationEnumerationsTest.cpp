#include "scripture/annotations/ALSAnnotationSortOrder.h"
#include "scripture/annotations/ALSAnnotationType.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Walks the constants in ordinal order against their expected names and texts.
template <typename Enumeration>
void expectConstants(const std::vector<std::pair<std::string_view, std::string_view>>& expected) {
    const std::vector<Enumeration> values = Enumeration::values();
    ASSERT_EQ(values.size(), expected.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto& [name, text] = expected[i];
        SCOPED_TRACE(std::string(name));
        EXPECT_EQ(static_cast<std::size_t>(typename Enumeration::Value(values[i])), i);
        EXPECT_EQ(values[i].getText(), text);
        EXPECT_EQ(Enumeration::fromString(text), values[i]);
        EXPECT_EQ(Enumeration::valueOf(name), values[i]);
    }
    EXPECT_EQ(Enumeration::valueOf("no-such-constant"), std::nullopt);
    EXPECT_EQ(Enumeration::fromString(""), std::nullopt);
}

} // namespace

TEST(AnnotationEnumerations, everyConstantRoundTripsThroughNameAndText) {
    expectConstants<ALSAnnotationType>(
        {{"NONE", "none"}, {"HIGHLIGHT", "highlight"}, {"NOTE", "note"}, {"BOOKMARK", "bookmark"}});
    expectConstants<ALSAnnotationSortOrder>(
        {{"NONE", "none"}, {"REFERENCE", "book"}, {"DATE_MODIFIED", "date-modified"}, {"COLOR", "color"}});
    EXPECT_EQ(ALSAnnotationType::fromString("Highlight"), std::nullopt);
    EXPECT_EQ(ALSAnnotationSortOrder::fromString("reference"), std::nullopt);
}

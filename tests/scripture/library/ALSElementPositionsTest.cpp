/*
 * Checks the lookups that turn a position into a nearby element and an element id into its
 * position. The tests fill a small list through positionsOf and also ask for positions and ids
 * that have no match.
 */
#include "scripture/library/ALSElementPositions.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

ALSElementPositions positionsOf(std::initializer_list<std::pair<const char*, int32_t>> elements) {
    ALSElementPositions positions;
    for (const auto& [id, pos] : elements) {
        positions.add(id, pos);
    }
    return positions;
}

} // namespace

TEST(ALSElementPositions, getPreviousPos_findsTheElementAboveThePosition) {
    const auto positions = positionsOf({{"1", 100}, {"2", 250}, {"3", 400}});
    struct Case {
        int32_t pos;
        int32_t previous;
    };
    // A position equal to an element's own counts as a match, so 250 gives 250. Above the first
    // element, as with 99, the answer is 0, the same as for an empty list.
    const Case cases[] = {{300, 250}, {50, 0}, {500, 400}, {250, 250}, {100, 100}, {99, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pos);
        EXPECT_EQ(positions.getPreviousPos(c.pos), c.previous);
    }
    EXPECT_EQ(ALSElementPositions().getPreviousPos(10), 0);
}

TEST(ALSElementPositions, getNearestElementId_skipsHeadingsOnRequest) {
    const auto positions = positionsOf({{"s1", 90}, {"4", 160}, {"5", 300}});
    struct Case {
        int32_t pos;
        bool verseOnly;
        std::optional<std::string> id;
    };
    // Here the element must lie beyond the position: 160 skips "4" and gives "5". With verseOnly,
    // 50 passes over "s1" to "4".
    const Case cases[] = {
        {50, true, "4"}, {50, false, "s1"}, {120, false, "4"}, {160, false, "5"}, {300, false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pos) + (c.verseOnly ? " verses" : " any"));
        EXPECT_EQ(positions.getNearestElementId(c.pos, c.verseOnly), c.id);
    }
}

TEST(ALSElementPositions, getPositionOfElement_answersLastMatchIgnoringCase) {
    // "2a" and "2A" are the same id, and the later entry wins, giving 260.
    const auto positions = positionsOf({{"1", 100}, {"2a", 250}, {"2A", 260}, {"3", 400}});
    EXPECT_EQ(positions.getPositionOfElement("2a"), 260);
    EXPECT_EQ(positions.getPositionOfElement("9"), -1);
    EXPECT_TRUE(positions.hasElementId("2A"));
    EXPECT_FALSE(positions.hasElementId("9"));
}

/*
 * Checks a reader's place on a page, kept as the first visible element, the one before it with the
 * percentage still showing, and a flag for the top. The tests cover the starting values, the text
 * form and a comparison that depends on which side it is called on.
 */
#include "scripture/library/ALSScrollPosition.h"

#include <gtest/gtest.h>

TEST(ALSScrollPosition, initialisers_setIdsAndTopFlag) {
    const ALSScrollPosition empty;
    EXPECT_FALSE(empty.getFirstVisiblElementId().has_value());
    EXPECT_FALSE(empty.getPrevElementId().has_value());
    EXPECT_TRUE(empty.isAtTop());

    // Giving an element id turns the top flag off and makes the previous id empty but present,
    // unlike the default position, where it is absent.
    const ALSScrollPosition atVerse("v3");
    EXPECT_EQ(atVerse.getFirstVisiblElementId(), "v3");
    EXPECT_EQ(atVerse.getPrevElementId(), "");
    EXPECT_EQ(atVerse.getPrevShowingPercent(), 0);
    EXPECT_FALSE(atVerse.isAtTop());
}

TEST(ALSScrollPosition, description_listsPresentIdsAndPercent) {
    ALSScrollPosition full("v3");
    full.setPrevElementId("v2");
    full.setPrevShowingPercent(40);
    EXPECT_EQ(full.description(), "v3, v2, 40%");
    // An id that is empty but present still takes its place between the commas; absent ids are
    // left out along with theirs.
    EXPECT_EQ(ALSScrollPosition("v3").description(), "v3, , 0%");
    EXPECT_EQ(ALSScrollPosition().description(), "0%");
}

TEST(ALSScrollPosition, equals_comparesOnlyIdsPresentOnThisSide) {
    ALSScrollPosition v3v2("v3");
    v3v2.setPrevElementId("v2");
    ALSScrollPosition v3v2AtTop = v3v2;
    v3v2AtTop.setIsAtTop(true);
    ALSScrollPosition v3v2Percent = v3v2;
    v3v2Percent.setPrevShowingPercent(10);
    ALSScrollPosition upperCase("V3");
    upperCase.setPrevElementId("v2");
    ALSScrollPosition noIds;
    noIds.setIsAtTop(false);
    const ALSScrollPosition fresh;

    // The rows hold references, so the positions above must outlive the table.
    struct Case {
        const char* label;
        const ALSScrollPosition& a;
        const ALSScrollPosition& b;
        bool equal;
    };
    // An id absent on the calling side is not compared. So noIds equals v3v2, but v3v2 does not
    // equal noIds, and swapping the operands can change the answer. The percentage is compared,
    // the top flag is not.
    const Case cases[] = {
        {"same ids, top flag differs", v3v2, v3v2AtTop, true},
        {"percent differs", v3v2, v3v2Percent, false},
        {"id case differs", v3v2, upperCase, false},
        {"no ids here, so none compared", noIds, v3v2, true},
        {"ids here, absent there", v3v2, noIds, false},
        {"both without ids", noIds, fresh, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.a.equals(c.b), c.equal);
    }
}

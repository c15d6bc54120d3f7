/*
 * Checks the starting values of search parameters and the counter of matches.
 */
#include "common/config/ALCSearchParameters.h"

#include <gtest/gtest.h>

TEST(ALCSearchParameters, newParameters_matchWholeWordsAndIgnoreAccents) {
    const ALCSearchParameters parameters;
    EXPECT_TRUE(parameters.isMatchWholeWords());
    EXPECT_FALSE(parameters.isMatchAccents());
    EXPECT_EQ(parameters.getSearchOptions(), 0);
    EXPECT_EQ(parameters.getNumMatches(), 0);
    EXPECT_EQ(parameters.getSearchText(), "");
    EXPECT_EQ(parameters.getSearchRegEx(), "");
}

TEST(ALCSearchParameters, incMatches_countsFromTheCurrentNumber) {
    ALCSearchParameters parameters;
    parameters.incMatches();
    parameters.incMatches();
    parameters.incMatches();
    EXPECT_EQ(parameters.getNumMatches(), 3);
    // The count runs on until it is set back: after three matches, the reset makes the next one
    // give 1 and not 4.
    parameters.setNumMatches(0);
    parameters.incMatches();
    EXPECT_EQ(parameters.getNumMatches(), 1);
}

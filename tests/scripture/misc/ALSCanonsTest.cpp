/*
 * Checks lookups in canons: book codes are compared exactly, while canon names are matched
 * ignoring case and the first match wins.
 */
#include "scripture/misc/ALSCanons.h"

#include <gtest/gtest.h>

TEST(ALSCanon, containsBook_comparesCodesExactly) {
    ALSCanon canon;
    canon.getBooks() = {"GEN", "EXO"};
    EXPECT_TRUE(canon.containsBook("GEN"));
    EXPECT_FALSE(canon.containsBook("gen"));
    EXPECT_FALSE(canon.containsBook("LEV"));
}

TEST(ALSCanons, getFromName_findsTheFirstCanonIgnoringCase) {
    ALSCanons canons;
    EXPECT_EQ(canons.getFromName("Catholic"), nullptr);

    ALSCanon& protestant = canons.addCanon();
    protestant.setName("Protestant");
    ALSCanon& catholic = canons.addCanon();
    catholic.setName("Catholic");
    catholic.setTradition("Western");
    canons.addCanon().setName("CATHOLIC");

    EXPECT_EQ(canons.size(), 3U);
    // Two canons match this name. Comparing addresses shows that the earlier one is returned, not
    // the later "CATHOLIC".
    EXPECT_EQ(canons.getFromName("catholic"), &catholic);
    EXPECT_EQ(canons.getFromName("catholic")->getTradition(), "Western");
    EXPECT_EQ(canons.getFromName("Orthodox"), nullptr);
    // Canons added later leave earlier ones where they are.
    EXPECT_EQ(canons.getFromName("protestant"), &protestant);
}

/*
 * Parses a canons file into a collection and checks the texts and book codes of its two canons in
 * document order. The first canon has all its fields filled; the second shows what blank or
 * missing ones leave behind.
 */
#include "builder/parser/project/ALSCanonsParser.h"

#include "scripture/misc/ALSCanons.h"
#include "support/TestData.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

TEST(ALSCanonsParser, readsCanonElementsWithChildrenInAnyCase) {
    ALSCanons canons;
    ALSCanonsParser parser;
    parser.setCanons(&canons);
    parser.setInputStream(std::make_unique<std::istringstream>(
        vellumry::test::readFile(vellumry::test::dataPath("builder/project/canons.xml"))));
    ASSERT_TRUE(parser.parse()) << parser.getErrorMessage().value_or("");

    // The size is asserted because the iterators below are followed without a further check.
    ASSERT_EQ(canons.size(), 2U); // the lower-case "canon" is none
    const ALSCanon& protestant = *canons.begin();
    EXPECT_EQ(protestant.getId(), "protestant");
    EXPECT_EQ(protestant.getName(), "Protestant");
    EXPECT_EQ(protestant.getAbbreviation(), "Prot");
    EXPECT_EQ(protestant.getDescription(), "The 66 books");
    EXPECT_EQ(protestant.getTradition(), "Protestant");
    EXPECT_EQ(protestant.getRange(), "OT NT");
    EXPECT_EQ(protestant.getBooks(), (std::vector<std::string>{"GEN", "EXO", "LEV"}));

    const ALSCanon& second = *std::next(canons.begin());
    EXPECT_EQ(second.getId(), "");   // blank id
    EXPECT_EQ(second.getName(), ""); // blank texts are skipped
    EXPECT_EQ(second.getRange(), "");
    // Blank texts elsewhere in the canon do not keep its book from being listed.
    EXPECT_EQ(second.getBooks(), std::vector<std::string>{"TOB"});
}

/*
 * Parses a project's book names from attributes into a shared book list, then files that list
 * under a project name and looks it up again. The parser works on a plain pointer, while the items
 * share ownership of the same list.
 */
#include "builder/parser/project/ALSBookNamesParser.h"

#include "builder/parser/dbl/ALSDblBooks.h"
#include "builder/parser/project/ALSBookNamesItems.h"
#include "support/TestData.h"

#include <memory>
#include <sstream>

#include <gtest/gtest.h>

TEST(ALSBookNamesParser, namesBooksByTheirAttributes) {
    auto books = std::make_shared<ALSDblBooks>();
    ALSBookNamesParser parser;
    parser.setBookNames(books.get());
    parser.setInputStream(std::make_unique<std::istringstream>(
        vellumry::test::readFile(vellumry::test::dataPath("builder/project/BookNames.xml"))));
    ASSERT_TRUE(parser.parse()) << parser.getErrorMessage().value_or("");

    ASSERT_EQ(books->size(), 3U);
    const ALSDblBook* genesis = books->getBook("GEN");
    ASSERT_NE(genesis, nullptr);
    EXPECT_EQ(genesis->getAbbrev(), "Gen");
    EXPECT_EQ(genesis->getShortName(), "Genesis");
    EXPECT_EQ(genesis->getLongName(), "The First Book of Moses");
    const ALSDblBook* exodus = books->getBook("EXO");
    ASSERT_NE(exodus, nullptr);
    // A missing name reads as empty text, not as a missing book.
    EXPECT_EQ(exodus->getAbbrev(), "");
    EXPECT_EQ(exodus->getShortName(), "Exodus");
    EXPECT_EQ(exodus->getLongName(), "The Second Book of Moses");
    EXPECT_EQ(books->getBook("LEV")->getLongName(), "");

    ALSBookNamesItems items;
    items.addItem("myproject", books);
    // Project names match in any case, and comparing shared pointers checks that the very same
    // list comes back, not a copy.
    EXPECT_EQ(items.getBookNames("MyProject"), books);
    EXPECT_EQ(items.getBookNames("other"), nullptr);
}

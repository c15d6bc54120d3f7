/*
 * Parses DBL metadata from two data files and two inline texts and compares the book names and
 * language fields that end up in the metadata object. The helper read hands the parser its target
 * and its stream before calling parse, and namesOf flattens the books into plain rows so that one
 * comparison covers their order, duplicates and names. The last test sets up its own parser
 * because it also needs the error message.
 */
#include "builder/parser/dbl/ALSDblMetadataParser.h"

#include "builder/parser/dbl/ALSDblMetadata.h"
#include "support/TestData.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct BookNames {
    std::string code;
    std::string longName;
    std::string shortName;
    std::string abbrev;
    // Compares member by member, which lets EXPECT_EQ compare whole vectors of rows.
    bool operator==(const BookNames&) const = default;
};

// GoogleTest finds this by the argument's namespace and prints the rows of a failed comparison
// with it, as in GEN|Exodus||.
void PrintTo(const BookNames& book, std::ostream* out) {
    *out << book.code << "|" << book.longName << "|" << book.shortName << "|" << book.abbrev;
}

// The parser is given the address of metadata, so what was read stays with the caller after the
// parser is gone.
bool read(const std::string& xml, ALSDblMetadata& metadata) {
    ALSDblMetadataParser parser;
    parser.setMetadata(&metadata);
    parser.setInputStream(std::make_unique<std::istringstream>(xml));
    return parser.parse();
}

std::vector<BookNames> namesOf(const ALSDblBooks& books) {
    std::vector<BookNames> names;
    for (const ALSDblBook& book : books) {
        // A missing code becomes a visible mark, which keeps it apart from a code that is present
        // but empty.
        names.push_back({book.getCode().value_or("<none>"), book.getLongName(), book.getShortName(), book.getAbbrev()});
    }
    return names;
}

} // namespace

TEST(ALSDblMetadataParser, currentFormNamesBooksByTheirPublicationRole) {
    ALSDblMetadata metadata;
    ASSERT_TRUE(read(vellumry::test::readFile(vellumry::test::dataPath("builder/dbl/metadata-current.xml")), metadata));
    EXPECT_EQ(namesOf(metadata.getBookNames()),
              (std::vector<BookNames>{
                  {"GEN", "The First Book of Moses, Commonly Called Genesis", "Genesis", "Gen"},
                  {"1SA", "The First Book of Samuel", "1 Samuel", "1Sa"},
                  {"JHN", "The Good News According to John", "John", "Jn"},
              }));
    const ALSDblLanguage& language = metadata.getLanguage();
    EXPECT_EQ(language.getIso(), "eng");
    EXPECT_EQ(language.getName(), "English");
    EXPECT_EQ(language.getScriptDirection(), "LTR");
    EXPECT_EQ(language.getNumerals(), "Arabic");
    EXPECT_FALSE(language.getScript().has_value());
}

TEST(ALSDblMetadataParser, olderFormReadsBookNamesUnderBookNamesOnly) {
    ALSDblMetadata metadata;
    ASSERT_TRUE(read(vellumry::test::readFile(vellumry::test::dataPath("builder/dbl/metadata-older.xml")), metadata));
    EXPECT_EQ(namesOf(metadata.getBookNames()), (std::vector<BookNames>{
                                                    {"GEN", "The Book of Genesis", "Genesis", "Gen"},
                                                    {"EXO", "Exodus", "", ""},
                                                    {"GEN", "Second Genesis", "", ""},
                                                    {"<none>", "", "No code", ""},
                                                }));
    // Two books carry the code GEN. Both stay in the list, and the lookup gives the first of them.
    ASSERT_NE(metadata.getBookNames().getBook("GEN"), nullptr);
    EXPECT_EQ(metadata.getBookNames().getBook("GEN")->getLongName(), "The Book of Genesis");
    // Codes are matched with their case.
    EXPECT_EQ(metadata.getBookNames().getBook("gen"), nullptr);
    // Texts are not trimmed; the bundle's own name is not the language's.
    EXPECT_EQ(metadata.getLanguage().getIso(), " eng ");
    EXPECT_EQ(metadata.getLanguage().getName(), "English");
    EXPECT_FALSE(metadata.getLanguage().getNumerals().has_value());
}

TEST(ALSDblMetadataParser, namesOutsideTheirElementsChangeNothing) {
    ALSDblMetadata metadata;
    // Here long and abbr stand outside a book, iso and name outside a language, and the book
    // stands under books instead of bookNames. Such elements are passed over without failing the
    // parse.
    ASSERT_TRUE(read(R"(<DBLMetadata><long>L</long><abbr>A</abbr><iso>x</iso><name>Bundle</name>)"
                     R"(<books><book code="GEN"><long>Lost</long></book></books></DBLMetadata>)",
                     metadata));
    EXPECT_TRUE(metadata.getBookNames().empty());
    EXPECT_FALSE(metadata.getLanguage().getIso().has_value());
    EXPECT_FALSE(metadata.getLanguage().getName().has_value());
}

TEST(ALSDblMetadataParser, malformedXmlFailsAndKeepsWhatWasRead) {
    ALSDblMetadata metadata;
    ALSDblMetadataParser parser;
    parser.setMetadata(&metadata);
    parser.setInputStream(std::make_unique<std::istringstream>(
        R"(<DBLMetadata><bookNames><book code="GEN"><long>Genesis</long></book><book code="EXO"></bookNames>)"));
    EXPECT_FALSE(parser.parse());
    EXPECT_NE(parser.getErrorMessage().value_or("").find("Line 1"), std::string::npos);
    // EXO counts although its element was never closed: the book is already in the list when the
    // mismatched end tag stops the parse.
    EXPECT_EQ(metadata.getBookNames().size(), 2U);
    EXPECT_EQ(metadata.getBookNames().getBook("GEN")->getLongName(), "Genesis");
}

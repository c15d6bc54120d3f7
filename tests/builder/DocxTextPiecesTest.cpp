// The pieces of a Word document's text that the importer reads on its own
// terms: symbols of symbol fonts, link fields' instructions, and which
// alternate content it can read.
#include "builder/docx/DocxAlternateContent.h"
#include "builder/docx/DocxLinks.h"
#include "builder/docx/DocxSymbols.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(DocxTextPiecesTest, symbolsAreTheCharactersTheirFontsShow) {
    struct Case {
        const char* font;
        const char* code;
        std::optional<char32_t> character;
    };
    const Case cases[]{
        {"Symbol", "F061", U'\u03B1'},    // alpha, as Word writes it
        {"symbol", "61", U'\u03B1'},      // the font's own code, any case of its name
        {"Symbol", "f0e5", U'\u2211'},    // summation
        {"Symbol", "F0A5", U'\u221E'},    // infinity
        {"Symbol", "F020", U' '},         // the space
        {"Symbol", "F0F0", U'\uF0F0'},    // a code the font has no character for stays as given
        {"Symbol", "0391", U'\u0391'},    // a Unicode character in the Symbol font
        {"Wingdings", "F04A", U'\uF04A'}, // another symbol font: as given
        {"Arial", "20AC", U'\u20AC'},      {"Arial", "1F600", U'\U0001F600'}, {"Symbol", "zz", std::nullopt},
        {"Symbol", "", std::nullopt},      {"Arial", "D800", std::nullopt}, // a surrogate
        {"Arial", "110000", std::nullopt},                                  // beyond Unicode
        {"Arial", "0007", std::nullopt},                                    // a control character
        {"Arial", "FFFE", std::nullopt},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(std::string(entry.font) + " " + entry.code);
        EXPECT_EQ(vellumry::docxSymbolCharacter(entry.font, entry.code), entry.character);
    }
}

TEST(DocxTextPiecesTest, aLinkFieldsAddressIsItsFirstWordThatIsNoSwitch) {
    struct Case {
        const char* instruction;
        std::optional<std::string> address;
    };
    const Case cases[]{
        {R"( HYPERLINK "https://example.org/" )", "https://example.org/"},
        {R"(HYPERLINK \o "A tip" \t "_blank" "https://example.org/a b")", "https://example.org/a b"},
        {R"( hyperlink https://example.org/bare \o "tip")", "https://example.org/bare"},
        {R"( HYPERLINK "https://example.org/" \l "part" )", "https://example.org/"},
        {R"( HYPERLINK \l "bookmark" )", std::nullopt},
        {R"( HYPERLINK "say \"hi\"" )", "say \"hi\""},
        {R"( PAGE \* MERGEFORMAT )", std::nullopt},
        {"", std::nullopt},
        {R"( HYPERLINK "unclosed)", "unclosed"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.instruction);
        EXPECT_EQ(vellumry::docxHyperlinkFieldAddress(entry.instruction), entry.address);
    }
}

TEST(DocxTextPiecesTest, onlyWebAndMailAddressesStayLinksAndKeepToOneWord) {
    EXPECT_TRUE(vellumry::isDocxLinkAddress(" HTTPS://example.org/"));
    EXPECT_TRUE(vellumry::isDocxLinkAddress("mailto:a@example.org"));
    EXPECT_FALSE(vellumry::isDocxLinkAddress("file:///C:/a.doc"));
    EXPECT_FALSE(vellumry::isDocxLinkAddress("javascript:alert(1)"));
    EXPECT_FALSE(vellumry::isDocxLinkAddress("http:"));
    EXPECT_EQ(vellumry::docxLinkAddressForContent(" https://example.org/a b\tc\nd\x7F "),
              "https://example.org/a%20b%09c%0Ad%7F");
}

TEST(DocxTextPiecesTest, choicesAreReadWhenTheyNeedOnlyWhatTheImporterReads) {
    EXPECT_TRUE(vellumry::DocxAlternateContent::isUnderstood("wps"));
    EXPECT_TRUE(vellumry::DocxAlternateContent::isUnderstood("w14 wp14"));
    EXPECT_TRUE(vellumry::DocxAlternateContent::isUnderstood(""));
    EXPECT_FALSE(vellumry::DocxAlternateContent::isUnderstood("wpi"));
    EXPECT_FALSE(vellumry::DocxAlternateContent::isUnderstood("wps m"));
    EXPECT_FALSE(vellumry::DocxAlternateContent::isUnderstood("WPS"));
}

} // namespace

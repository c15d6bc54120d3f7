/*
 * Checks how ALSTextWriter strips markers and notes from scripture text, builds class names and
 * writes style rules for a collection or book. Literal removal cases run through one table, where
 * a small wrapper function gives each removal the same signature. Two further tests compare the
 * hand-written removals with regular expressions on random text, so a change to either side shows
 * as a difference. The style test reuses a single writer, whose HTML builder gathers output across
 * calls and therefore has to be emptied before the next result is read.
 */
#include "scripture/writer/ALSTextWriter.h"

#include "common/config/color/ALCColorDefs.h"
#include "common/config/style/ALCStyle.h"
#include "scripture/config/ALSStylesInfo.h"
#include "scripture/library/ALSBookCollection.h"

#include <string>

#include "support/FuzzInput.h"

#include <gtest/gtest.h>

namespace {

using Removal = std::string (*)(ALSTextWriter&, std::string_view);

// One row of the removal table: remove gets text and has to return expected exactly, blanks
// included. The name serves the failure trace alone.
struct RemovalCase {
    const char* name;
    Removal remove;
    const char* text;
    const char* expected;
};

std::string footnotes(ALSTextWriter& w, std::string_view t) { return w.removeFootnotes(t); }
std::string crossRefs(ALSTextWriter& w, std::string_view t) { return w.removeCrossRefs(t); }
std::string references(ALSTextWriter& w, std::string_view t) { return w.removeReferences(t); }
std::string glossary(ALSTextWriter& w, std::string_view t) { return w.removeGlossary(t); }
// The static removals need no writer, yet take one unnamed so that they fit the Removal pointer
// type next to the member functions.
std::string illustrations(ALSTextWriter&, std::string_view t) { return ALSTextWriter::removeIllustrations(t); }
std::string quotations(ALSTextWriter&, std::string_view t) { return ALSTextWriter::removeInlineQuotationReferences(t); }
std::string combined(ALSTextWriter& w, std::string_view t) { return w.removeCombined(t); }
std::string formatting(ALSTextWriter& w, std::string_view t) { return w.removeAllSfmFormatting(t); }

} // namespace

// A span goes only when its closing marker repeats the opening name. In "\ef + a \f + b\f*c" the
// \ef is never closed and stays as text, while the complete \f note behind it is still found and
// removed, which leaves "\ef + a c".
TEST(ALSTextWriter, removals_leavePlainWords) {
    // Blanks outside a removed span are kept, so "see \xt Gen 1:1\xt* here" ends with two blanks
    // between the words. Formatting goes down one level of nesting: of \add, \+nd and \+wj inside
    // each other, the first two are stripped and the \+wj pair remains.
    const RemovalCase cases[] = {
        {"footnote with caller", footnotes, "\\f + \\fr 1.2 \\ft Note text\\f*In the beginning", "In the beginning"},
        {"extended footnote", footnotes, "a\\ef - \\ft extended\\ef* b", "a b"},
        {"extended footnote alone", footnotes, "a\\ef - extended\\ef* b", "a b"},
        {"extended cross-reference alone", crossRefs, "a\\ex - Gen 2:3\\ex* b", "a b"},
        {"caller ends at other white space", footnotes, "\\f +\u2003x\\f*", "\\f +\u2003x\\f*"},
        {"unclosed note, closed one after", footnotes, "\\ef + a \\f + b\\f*c", "\\ef + a c"},
        {"closing marker must repeat", footnotes, "\\f a\\ef* stays", "\\f a\\ef* stays"},
        {"no-break space after marker", footnotes, "x\\f\u00A0+\u00A0note\\f*y", "xy"},
        {"cross-reference", crossRefs, "Go\\x - \\xo 1:1 \\xt Gen 2:3\\x* on", "Go on"},
        {"target reference", references, "see \\xt Gen 1:1\\xt* here", "see  here"},
        {"glossary with key", glossary, "by \\w grace|grace2\\w* alone", "by grace alone"},
        {"nested glossary", glossary, "\\+w Word\\+w*", "Word"},
        {"glossary needs a blank", glossary, "\\w\u00A0grace\\w*", "\\w\u00A0grace\\w*"},
        {"replacement is literal", glossary, "\\w $1 \\\\ \\w*", "$1 \\\\ "},
        {"figure", illustrations, "text \\fig A map|map.jpg|span|||Caption|1:2\\fig* more", "text  more"},
        {"figure over lines", illustrations, "a\\fig A\nmap\\fig*b", "ab"},
        {"quotation reference", quotations, "said \\rq Isa 1:1\\rq*.", "said ."},
        {"combined keeps words", combined, "\\w grace\\w* and \\f + note\\f*", "grace and "},
        {"character style", formatting, "\\nd Lord\\nd*", "Lord"},
        {"one level of nesting", formatting, "\\add a \\+nd Lord\\+nd* b\\add*", "a Lord b"},
        {"two levels keep inner markers", formatting, "\\add \\+nd \\+wj x\\+wj*\\+nd*\\add*", "\\+wj x\\+wj*"},
        {"unclosed marker stays", formatting, "\\add a", "\\add a"},
        {"formatting alone keeps the key", formatting, "\\w grace|grace2\\w*", "grace|grace2"},
    };
    // One writer serves the whole table, so a removal that left something behind in it could show
    // up as a wrong result in a later row.
    ALSTextWriter writer;
    for (const RemovalCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.remove(writer, c.text), c.expected);
    }
}

TEST(ALSTextWriter, removeAllSfmFormatting_withOwnMatcher_givesSameResult) {
    // The static overload takes its matcher from the caller. The input nests \+add inside \wj, so
    // the result "x" needs both levels stripped with that one matcher.
    const vellumry::Regex matcher = ALSTextWriter::createFormattingMatcher();
    EXPECT_EQ(ALSTextWriter::removeAllSfmFormatting("\\wj \\+add x\\+add*\\wj*", matcher), "x");
}

// The base name comes first, then the base with -bc and the collection, then that form with -bk
// and the book. An empty collection or book leaves out the forms that need it.
TEST(ALSTextWriter, getClassName_addsCollectionAndBookForms) {
    struct Case {
        const char* collection;
        const char* book;
        const char* expected;
    };
    // The blank collection pins an exact string: after "item" follows the book form alone, made of
    // "item-bc", the blank and "-bkGEN", with no collection form before it.
    const Case cases[] = {
        {"", "", "item"},
        {"C01", "", "item item-bcC01"},
        {"C01", "GEN", "item item-bcC01 item-bcC01-bkGEN"},
        {" ", "GEN", "item item-bc -bkGEN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.collection) + "/" + c.book);
        EXPECT_EQ(ALSTextWriter::getClassName("item", c.collection, c.book), c.expected);
    }
    // Hyphens within the base name change nothing: the whole name is repeated at the start of
    // every form.
    EXPECT_EQ(ALSTextWriter::getClassName("history-item-reference", "C01", "GEN"),
              "history-item-reference history-item-reference-bcC01 history-item-reference-bcC01-bkGEN");
}

TEST(ALSTextWriter, addSpecificStyleDefinition_writesRuleOrFontAndAlignment) {
    ALSBookCollection collection("C01");
    ALCColorDefs colorDefs("text");
    ALSStylesInfo stylesInfo;
    stylesInfo.setTextFontFamily("Scheherazade");
    stylesInfo.setTextDirection(ALCTextDirection::RIGHT_TO_LEFT);

    ALSTextWriter writer;
    // No style named div.item has been added yet, so the rule is made from the font family and the
    // text direction, where right to left gives text-align: right. A null book keeps -bk out of
    // the selector.
    writer.addSpecificStyleDefinition("div.item", colorDefs, "Normal", collection, nullptr, stylesInfo);
    EXPECT_EQ(writer.getHtml(), "div.item-bcC01 { font-family: Scheherazade; text-align: right; }\n");

    // Once the style exists, its own properties make up the rule, and the font family and
    // alignment set above no longer appear in it.
    stylesInfo.getStyles().addStyle("div.item", "color: red; font-size: 90%;");
    ALSBook& book = collection.addBook("GEN");
    // getHtml returns what has gathered since the last clear, so without this the first rule would
    // precede the second in the comparison.
    writer.getHtmlStringBuilder().clear();
    writer.addSpecificStyleDefinition("div.item", colorDefs, "Normal", collection, &book, stylesInfo);
    EXPECT_EQ(writer.getHtml(), "div.item-bcC01-bkGEN { color: red; font-size: 90%; }\n");

    // A family or an id that would break out of the rule or the style block.
    ALSStylesInfo hostile;
    // This family is dropped while the rule is still written. What remains is the alignment, left
    // here because no direction was set on this object.
    hostile.setTextFontFamily("x; } </style><a href=\"https://x.example/\">");
    writer.getHtmlStringBuilder().clear();
    writer.addSpecificStyleDefinition("div.item", colorDefs, "Normal", collection, nullptr, hostile);
    EXPECT_EQ(writer.getHtml(), "div.item-bcC01 { text-align: left; }\n");
    // An id that cannot stand in a selector leads to no rule at all, although stylesInfo still
    // holds a usable div.item style.
    ALSBookCollection breaking("C1 { } </style><script>");
    writer.getHtmlStringBuilder().clear();
    writer.addSpecificStyleDefinition("div.item", colorDefs, "Normal", breaking, nullptr, stylesInfo);
    EXPECT_EQ(writer.getHtml(), "");
}

TEST(ALSTextWriter, removedNotes_areThoseOfTheirPatterns) {
    // Footnotes and cross-references are removed without the writer's note
    // expressions, which the pages still use; random texts of their pieces,
    // with other white space, broken UTF-8 and stray backslashes, hold the
    // two to the same result.
    const std::string_view pieces[] = {"\\f + ", "\\ef - ", "\\x + ", "\\ex\u00A0a ", "\\f*",  "\\ef*", "\\x*", "\\ex*",
                                       "\\f",    "\\ex",    " ",      "\u00A0",       "+",     "a",     "\t",   "\v",
                                       "\n",     "\xC2",    "\u0085", "\\",           "\u2003"};
    vellumry::test::FuzzInput fuzz(16);
    ALSTextWriter writer;
    // The patterns come from the writer itself, so the comparison follows them when they change.
    const vellumry::Regex& footnote = writer.getFootnotesPattern();
    const vellumry::Regex& crossRef = writer.getCrossRefPattern();
    int removed = 0;
    for (int i = 0; i < 5000; ++i) {
        std::string text;
        // The count runs from 0 to 13, so empty texts are compared too. Pieces are joined without
        // separators, which lets neighbours form new markers: "\" followed by other bytes, or "\f"
        // followed by "+".
        for (std::size_t count = fuzz.below(14); count > 0; --count) {
            text += pieces[fuzz.below(std::size(pieces))];
        }
        SCOPED_TRACE(text);
        const std::string withoutFootnotes = writer.removeFootnotes(text);
        // ASSERT ends the test at the first difference, with the offending text in the trace,
        // rather than reporting thousands of them.
        ASSERT_EQ(withoutFootnotes, footnote.replaceAllLiteral(text, ""));
        ASSERT_EQ(writer.removeCrossRefs(text), crossRef.replaceAllLiteral(text, ""));
        // Counts the texts that footnote removal changed. Without such a count the comparisons
        // could agree merely because neither side ever found a note.
        removed += withoutFootnotes != text ? 1 : 0;
    }
    EXPECT_GT(removed, 100); // the pieces do make notes
}

TEST(ALSTextWriter, removedFiguresAndQuotationReferences_areThoseOfTheirPatterns) {
    // The spans "\\fig[\s\S]*?\\fig\*" and "\\rq[\s\S]*?\\rq\*" find, checked on
    // random texts of their pieces.
    const vellumry::Regex figure(R"(\\fig[\s\S]*?\\fig\*)");
    // The lazy [\s\S]*? crosses line ends and stops at the first closing marker. No blank is
    // required after the opening name, so a closing marker can open a span as well: "\rq*a\rq*"
    // matches as a whole, with "*a" as its content.
    const vellumry::Regex quotation(R"(\\rq[\s\S]*?\\rq\*)");
    vellumry::test::FuzzInput fuzz(15);
    for (int i = 0; i < 3000; ++i) {
        // The characters are those of both markers plus a blank, an "a" and a line end, so that
        // complete and nearly complete markers turn up by chance.
        const std::string text = fuzz.randomText("\\fig*rq a\n", 30);
        SCOPED_TRACE(text);
        ASSERT_EQ(ALSTextWriter::removeIllustrations(text), figure.replaceAllLiteral(text, ""));
        ASSERT_EQ(ALSTextWriter::removeInlineQuotationReferences(text), quotation.replaceAllLiteral(text, ""));
    }
}

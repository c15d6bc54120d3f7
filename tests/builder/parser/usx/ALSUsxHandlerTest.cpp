/*
 * Runs small USX documents through the parser and checks where the handler puts each paragraph and
 * what text it keeps. Most tests wrap a fragment with usx, parse it with readUsx and compare a
 * flat list of lines made from the resulting book. Two tests call the handler's own functions
 * directly, and the last two check lookups on the parsed book.
 */
#include "builder/parser/usx/ALSUsxHandler.h"

#include "UsxTestSupport.h"
#include "builder/parser/usx/ALSUsxParser.h"
#include "common/xml/XmlAttributes.h"

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using vellumry::test::describeParas;
using vellumry::test::readUsx;
using vellumry::test::UsxRead;
using Lines = std::vector<std::string>;

std::string usx(const std::string& body) {
    return "<usx version=\"3.0\"><book code=\"GEN\" style=\"id\"/>" + body + "</usx>";
}

// Every paragraph of the book, by part: "header:h|Genesis", "1:p|...".
Lines placement(const ALSUsxBook& book) {
    // The parts are listed in a fixed order, whatever their order in the document. The result
    // shows the part a paragraph went to and its order within that part, but not how the parts
    // were mixed.
    Lines lines;
    const auto addPart = [&lines](const std::string& part, const ALSUsxParas& paras) {
        for (const std::string& para : describeParas(paras)) {
            lines.push_back(part + ":" + para);
        }
    };
    addPart("header", book.getHeaderParas());
    addPart("title", book.getTitleParas());
    addPart("intro", book.getIntroParas());
    addPart("other", book.getOtherParas());
    for (const ALSUsxChapter& chapter : book.getChapters()) {
        // The label is the chapter's number, not its position, so two chapters numbered 1 both
        // give lines that begin with 1.
        addPart(std::to_string(chapter.getChapterNumber()), chapter.getParas());
    }
    return lines;
}

} // namespace

TEST(ALSUsxHandler, isIntroStyle_isASmallIExceptIde) {
    // The test goes by the first letter and its case: Ip is no introduction style, and ide is the
    // exception because it begins with a small i too.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"ip", true}, {"is1", true}, {"imt1", true}, {"i", true},   {"ide", false},
        {"IDE", false}, {"Ip", false}, {"p", false}, {"", false},
    };
    for (const auto& [style, intro] : cases) {
        EXPECT_EQ(ALSUsxHandler::isIntroStyle(style), intro) << style;
    }
}

TEST(ALSUsxHandler, fullTag_rebuildsAttributesInDocumentOrder) {
    ALSUsxHandler handler;
    vellumry::XmlAttributes attributes;
    attributes.add("number", "1");
    attributes.add("style", "v");
    // The last argument chooses between a self-closing and an opening tag. Both keep a blank
    // before the closing bracket, and the paragraph texts expected further down contain tags in
    // exactly this form.
    EXPECT_EQ(handler.fullTag("verse", attributes, true), R"(<verse number="1" style="v" />)");
    attributes.clear();
    attributes.add("style", "w");
    EXPECT_EQ(handler.fullTag("char", attributes, false), R"(<char style="w" >)");
    attributes.clear();
    // Values stay escaped, so that the rebuilt tag reads back whole.
    attributes.add("loc", "a<b\"c");
    EXPECT_EQ(handler.fullTag("ref", attributes, false), R"(<ref loc="a&lt;b&quot;c" >)");
}

TEST(ALSUsxHandler, paragraphsArePlacedByChapterIntroductionAndMarkerRoles) {
    struct Case {
        std::string name;
        std::string body;
        Lines expected;
    };
    // Before the first chapter the marker's role decides, until an introduction paragraph comes:
    // from then on mt1 and p go to the introduction as well. A chapter start ends all this, so
    // that even ip and h belong to the chapter. The end milestones, which carry eid instead of a
    // number, must neither open a chapter nor fail for lack of a number.
    const std::vector<Case> cases = {
        {"roles before the first chapter",
         R"(<para style="h">Gen</para><para style="toc1">Genesis</para><para style="mt1">Genesis</para>)"
         R"(<para style="ip">About</para><chapter number="1" style="c"/><para style="p">Text</para>)",
         {"header:h|Gen", "header:toc1|Genesis", "title:mt1|Genesis", "intro:ip|About", "1:p|Text"}},
        {"paragraphs before the first chapter without those roles are the other paragraphs",
         R"(<para style="ide">UTF-8</para><para style="p">Kept</para><para style="rem">Remark</para>)"
         R"(<para style="Ip">Capital</para><para style="cl">Psalm</para>)",
         {"other:ide|UTF-8", "other:p|Kept", "other:rem|Remark", "other:Ip|Capital", "other:cl|Psalm"}},
        {"after an introduction paragraph everything before the chapter is introduction",
         R"(<para style="ip">About</para><para style="mt1">Late title</para><para style="p">Body</para>)",
         {"intro:ip|About", "intro:mt1|Late title", "intro:p|Body"}},
        {"after the first chapter even introduction styles go to the chapter",
         R"(<chapter number="1" style="c"/><para style="ip">Intro</para><para style="h">H</para>)",
         {"1:ip|Intro", "1:h|H"}},
        {"a repeated chapter number gives a second chapter",
         R"(<chapter number="1" style="c"/><para style="p">A</para><chapter number="1" style="c"/>)"
         R"(<para style="p">B</para>)",
         {"1:p|A", "1:p|B"}},
        {"a table row is a paragraph of its style",
         R"(<chapter number="1" style="c"/><table><row style="tr"><cell style="tc1" align="start">A</cell>)"
         R"(</row></table>)",
         {R"(1:tr|<cell style="tc1" align="start" >A</cell>)"}},
        {"end milestones of chapters and verses add nothing",
         R"(<chapter number="1" style="c" sid="GEN 1"/><para style="p"><verse number="1" style="v" sid="GEN 1:1"/>)"
         R"(Text<verse eid="GEN 1:1"/></para><chapter eid="GEN 1"/><chapter number="2" style="c"/>)",
         {R"(1:p|<verse number="1" style="v" sid="GEN 1:1" />Text)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UsxRead read = readUsx(usx(c.body));
        // A failed assertion leaves the whole test, so later cases do not run; a failed comparison
        // below goes on with the next case.
        ASSERT_TRUE(read.parsed) << read.error.value_or("");
        EXPECT_EQ(placement(read.book), c.expected);
    }
}

TEST(ALSUsxHandler, paragraphTextKeepsInlineTagsAndEveryWord) {
    struct Case {
        std::string name;
        std::string content;
        std::string text;
    };
    // Whitespace depends on its place. Before the first element it is dropped, between two
    // elements it shrinks to one blank, and at the end of the paragraph it stays as it is, line
    // break included. Elements without a marker, such as wg, lose their tags but not their words,
    // so that The, light, shines and here all remain.
    const std::vector<Case> cases = {
        {"verse, character style and note",
         R"(<verse number="1" style="v"/>In the <char style="w">beginning</char><note caller="+" style="f">)"
         R"(<char style="ft">Note</char></note>, God)",
         R"(<verse number="1" style="v" />In the <char style="w" >beginning</char><note caller="+" style="f" >)"
         R"(<char style="ft" >Note</char></note>, God)"},
        {"blanks before the first element are the file's layout", "\n  <verse number=\"1\" style=\"v\"/>Word",
         R"(<verse number="1" style="v" />Word)"},
        {"a blank between adjacent elements separates words",
         R"(<char style="nd">Lord</char> <char style="add">God</char>)",
         R"(<char style="nd" >Lord</char> <char style="add" >God</char>)"},
        {"a line break between adjacent elements becomes one blank",
         "<char style=\"nd\">Lord</char>\n    <char style=\"add\">God</char>",
         R"(<char style="nd" >Lord</char> <char style="add" >God</char>)"},
        {"text before, inside and after an element without a marker is kept",
         R"(The <wg>light <x-unknown>shines</x-unknown></wg> here.)", "The light shines here."},
        {"milestones and optional breaks are rebuilt", R"(a<ms style="qt-s" who="Paul"/>b<optbreak/>c)",
         R"(a<ms style="qt-s" who="Paul" />b<optbreak />c)"},
        {"text at the end of the paragraph is kept as it stands", "Word  \n", "Word  \n"},
        {"a nested character style", R"(<char style="wj">I am <char style="w">light</char> indeed</char>)",
         R"(<char style="wj" >I am <char style="w" >light</char> indeed</char>)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The paragraph is put into a chapter so that its marker role plays no part and the text
        // is found in one known place.
        UsxRead read = readUsx(usx(R"(<chapter number="1" style="c"/><para style="p">)" + c.content + "</para>"));
        ASSERT_TRUE(read.parsed) << read.error.value_or("");
        ASSERT_EQ(read.book.getChapters().size(), 1U);
        // Comparing with a list of one line also checks that inline elements did not split the
        // paragraph into several.
        EXPECT_EQ(describeParas(read.book.getChapters().get(0)->getParas()), Lines{"p|" + c.text});
    }
}

TEST(ALSUsxHandler, aChapterWithoutAWholeNumberStopsTheParseAndKeepsWhatCameBefore) {
    // The three cases are a missing number, one with trailing letters and an empty one. 1a must
    // not pass as chapter 1.
    for (const std::string chapter : {R"(<chapter style="c"/>)", R"(<chapter number="1a" style="c"/>)",
                                      R"(<chapter number="" style="c"/>)"}) {
        SCOPED_TRACE(chapter);
        UsxRead read = readUsx(usx(R"(<chapter number="1" style="c"/><para style="p">Kept</para>)" + chapter +
                                   R"(<para style="p">Not read</para>)"));
        EXPECT_FALSE(read.parsed);
        ASSERT_TRUE(read.error.has_value());
        EXPECT_NE(read.error->find("Line 1"), std::string::npos) << *read.error;
        // The bad chapter leaves no trace: neither an empty chapter nor the paragraph after it
        // appears, while chapter 1 keeps its text.
        EXPECT_EQ(placement(read.book), Lines{"1:p|Kept"});
    }
    // A leading plus sign is accepted as part of a whole number, so +2 gives chapter 2.
    const UsxRead signedNumber = readUsx(usx(R"(<chapter number="+2" style="c"/>)"));
    EXPECT_TRUE(signedNumber.parsed);
    EXPECT_EQ(signedNumber.book.getChapters().get(0)->getChapterNumber(), 2);
}

TEST(ALSUsxHandler, parseFailsWithoutMarkerTableOrOnMalformedXml) {
    ALSUsxBook book;
    ALSUsxParser parser;
    parser.setBook(&book);
    // This parser is set up by hand with a book and a stream but no marker table, so the paragraph
    // makes the parse fail. The book element comes earlier and has already set the code.
    parser.setInputStream(std::make_unique<std::istringstream>(usx(R"(<para style="h">Gen</para>)")));
    EXPECT_FALSE(parser.parse());
    EXPECT_EQ(book.getBookCode(), "GEN");

    const UsxRead malformed = readUsx(R"(<usx><book code="GEN"></usx>)");
    EXPECT_FALSE(malformed.parsed);
    EXPECT_NE(malformed.error.value_or("").find("Line 1 Column"), std::string::npos);

    // A document without a book element is not an error; the book just has no code, which callers
    // must allow for.
    const UsxRead noBook = readUsx("<usx/>");
    EXPECT_TRUE(noBook.parsed);
    EXPECT_FALSE(noBook.book.getBookCode().has_value());
}

TEST(ALSUsxBook, firstParaContentIgnoresCaseOfTheStyle) {
    // Two paragraphs share the style, and the lookup gives the text of the first. A style that
    // does not occur gives empty text.
    const UsxRead read = readUsx(usx(R"(<para style="toc1">Genesis</para><para style="toc1">Second</para>)"));
    EXPECT_EQ(read.book.getHeaderParas().getFirstParaContent("TOC1"), "Genesis");
    EXPECT_EQ(read.book.getHeaderParas().getFirstParaContent("toc2"), "");
}

TEST(ALSUsxBook, chapterVerseSeparatorComesFromTheFirstParallelPassageThatTells) {
    // Only r paragraphs are looked at, so the 1:1 in a p paragraph says nothing. One without a
    // separator, such as (John), is passed over for the next. In (Mark 1.2; 3:4) the colon wins
    // although the dot comes first.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {R"(<para style="r">(John 1.1)</para>)", "."},
        {R"(<para style="r">(John 1:1)</para>)", ":"},
        {R"(<para style="r">(John)</para><para style="r">(Mark 1.2; 3:4)</para>)", ":"},
        {R"(<para style="p">1:1</para>)", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [body, separator] : cases) {
        SCOPED_TRACE(body);
        // The chapter start is put before the body so that the passages become paragraphs of a
        // chapter.
        const UsxRead read = readUsx(usx(R"(<chapter number="1" style="c"/>)" + body));
        EXPECT_EQ(read.book.getChapterVerseSeparator(), separator);
    }
}

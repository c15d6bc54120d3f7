/*
 * Feeds small WordprocessingML bodies through ALSDocxParser and compares the resulting elements,
 * flattened to SFM lines, with the expected ones. DocxBook owns the styles, numbering,
 * relationships, markers and notes, lends them to a new parser for each read, and keeps copies of
 * what that parser reports. Notes have to be read before the body that refers to them, because the
 * two reads share the book's note stores. Small helpers build paragraphs and runs as strings, so a
 * case is a concatenation of XML.
 */
#include "builder/docx/ALCDocxNumberingDefinitions.h"
#include "builder/docx/ALCDocxRelationships.h"
#include "builder/docx/ALCDocxStyles.h"
#include "builder/docx/ALSDocxFootnotes.h"
#include "builder/docx/ALSDocxParser.h"

#include "builder/DocxElementLines.h"
#include "builder/DocxTestPackage.h"
#include "scripture/parser/sfm/ALSMarkers.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using vellumry::test::docxDocument;
using vellumry::test::elementLines;

// The styles, numbering and relationships that the cases' bodies refer to.
class DocxBook {
public:
    DocxBook() {
        mStyles.add(ALCDocxStyleType::PARAGRAPH, "Heading1");
        mStyles.add(ALCDocxStyleType::PARAGRAPH, "Heading2");
        mStyles.add(ALCDocxStyleType::PARAGRAPH, "Known");
        // The id and the name differ on purpose. A paragraph that asks for "QUOTE" still finds
        // this style, and its name "Q1" then selects the marker \q1, so neither match depends on
        // case.
        mStyles.add(ALCDocxStyleType::PARAGRAPH, "Quote").setName("Q1");
        // The name, not the id, ties a style to a marker: "c" makes its paragraphs chapter
        // numbers, and "V" makes its runs verse numbers.
        mStyles.add(ALCDocxStyleType::PARAGRAPH, "ChapterNumber").setName("c");
        mStyles.add(ALCDocxStyleType::CHARACTER, "VerseNumber").setName("V");
        // A paragraph gives a number id, which is mapped to an abstract definition, whose level
        // holds the format. Number 1 leads to definition 10 and a bullet at level 0, expected as
        // \zuli1. Number 2 leads to definition 20 and decimals at level 1, expected as \zoli2, so
        // the marker's digit is the zero-based level plus one.
        mNumbering.addAbstractNumDef("10").addLevelDefinition(0).setNumFormat("bullet");
        mNumbering.addAbstractNumDef("20").addLevelDefinition(1).setNumFormat("decimal");
        mNumbering.addNumMapping("1", "10");
        mNumbering.addNumMapping("2", "20");
        mRels.add("rIdImg", "t/image", "media/image1.png");
        // The backslash in the target checks that the file name is cut out after either kind of
        // separator: the expected picture is image2.jpeg.
        mRels.add("rIdImg2", "t/image", "media\\image2.jpeg");
        mRels.add("rIdWeb", "t/hyperlink", "https://example.org/intro.mp4").setExternal(true);
        // The scheme is in capitals to show that it is recognised without regard to case, and that
        // the address is passed on as it was written.
        mRels.add("rIdMail", "t/hyperlink", "MAILTO:someone@example.org").setExternal(true);
        mRels.add("rIdFile", "t/hyperlink", "file:///C:/notes.doc").setExternal(true);
        mRels.add("rIdScript", "t/hyperlink", "javascript:alert(1)").setExternal(true);
        // The outer blanks are expected to go, and the inner tab and line feed to become %09 and
        // %0A, so that the address stays one word inside the link.
        mRels.add("rIdBroken", "t/hyperlink", " https://example.org/a\tb\nc ").setExternal(true);
        mMarkers.addDefaultUsfmMarkers();
    }

    ALCDocxStyles& styles() { return mStyles; }

    // The notes end up in the book's footnote and endnote stores, which a later read() hands to
    // its own parser. The element list is only there because the parser wants one, and its content
    // is dropped.
    bool readNotes(const std::string& notesXml) {
        ALSElements ignored;
        ALSDocxParser parser;
        configure(parser, ignored);
        parser.setInputStream(std::make_unique<std::istringstream>(notesXml));
        return parser.parse();
    }

    // A book type of DEFAULT is handed over as settled, whereas UNDEFINED leaves the parser to
    // choose one from the content, which lastBookType() then tells.
    std::vector<std::string> read(std::string_view body, ALSBookType bookType = ALSBookType::DEFAULT) {
        // The list is a member and would otherwise keep the elements of an earlier read of the
        // same book.
        mElements.clear();
        ALSDocxParser parser;
        configure(parser, mElements);
        parser.setBookType(bookType);
        parser.setInputStream(std::make_unique<std::istringstream>(docxDocument(body)));
        const bool ok = parser.parse();
        // A non-fatal check is needed because GoogleTest's fatal ones work only in functions
        // returning void. After a failed parse the lines read so far are still returned and
        // compared.
        EXPECT_TRUE(ok) << parser.getErrorMessage().value_or("");
        // The parser is local to this call, so its results are copied into the book for the
        // accessors below.
        mLastBookType = parser.getBookType();
        mHasVideo = parser.hasVideo();
        mUsedCharStyles = parser.getUsedCharStyles();
        mLeftOut = parser.getLeftOut();
        return elementLines(mElements);
    }

    ALSBookType lastBookType() const { return mLastBookType; }
    bool hasVideo() const { return mHasVideo; }
    const std::unordered_set<std::string>& usedCharStyles() const { return mUsedCharStyles; }
    const std::vector<std::string>& leftOut() const { return mLeftOut; }

private:
    // The parser is given plain pointers to members, so the book has to outlive it. That holds
    // because both callers create the parser as a local variable.
    void configure(ALSDocxParser& parser, ALSElements& elements) {
        parser.setData(&elements);
        parser.setMarkers(&mMarkers);
        parser.setFootnotes(&mFootnotes);
        parser.setEndnotes(&mEndnotes);
        parser.setNumbering(&mNumbering);
        parser.setRelationships(&mRels);
        parser.setStyles(&mStyles);
    }

    ALCDocxStyles mStyles;
    ALCDocxNumberingDefinitions mNumbering;
    ALCDocxRelationships mRels;
    ALSDocxFootnotes mFootnotes;
    ALSDocxFootnotes mEndnotes;
    ALSMarkers mMarkers;
    ALSElements mElements;
    ALSBookType mLastBookType = ALSBookType::UNDEFINED;
    bool mHasVideo = false;
    std::unordered_set<std::string> mUsedCharStyles;
    std::vector<std::string> mLeftOut;
};

// The property element is written even when it is empty, and the runs follow it as siblings.
// Formatting placed in the properties therefore belongs to the paragraph mark and not to the runs.
std::string para(std::string_view properties, std::string_view runs) {
    return "<w:p><w:pPr>" + std::string(properties) + "</w:pPr>" + std::string(runs) + "</w:p>";
}

// The space attribute keeps leading and trailing blanks, which cases such as "Before " need to
// keep words apart. The text is inserted without escaping, so it must not hold "<" or "&".
std::string run(std::string_view properties, std::string_view text) {
    return "<w:r><w:rPr>" + std::string(properties) + "</w:rPr><w:t xml:space=\"preserve\">" + std::string(text) +
           "</w:t></w:r>";
}

// The body is only the inner part of a document; read() wraps it with docxDocument() before
// parsing. The expected lines hold one entry per element, with character markers inside the line.
struct BodyCase {
    const char* name;
    std::string body;
    std::vector<std::string> sfm;
};

TEST(ALSDocxHandlerTest, bodiesBecomeTheirSfm) {
    const std::string pageBreak = "<w:r><w:br w:type=\"page\"/></w:r>";
    // Without chapter numbers or verses the first content opens \c 1, and a page break counts up
    // once text follows, so A, break, B gives chapters 1 and 2. In the table the empty middle cell
    // takes no column number, which is why C stands in \tc2. Where several sources could choose
    // the marker, a heading style beats a list, and a named style beats the alignment: "styled" is
    // centred but becomes \p_Known.
    const std::vector<BodyCase> cases{
        {"a first heading starts chapter 1",
         para(R"(<w:pStyle w:val="Heading1"/>)", run("", "John")),
         {"\\c 1", "\\s1 John"}},
        {"an empty paragraph is a blank line", para("", "") + "<w:p/>", {"\\c 1", "\\b", "\\b"}},
        {"a paragraph holding only a page break adds no blank line",
         para("", run("", "A")) + para("", pageBreak) + para("", run("", "B")),
         {"\\c 1", "\\p A", "\\c 2", "\\p B"}},
        {"text before a page break is its own element",
         para("", run("", "Before") + pageBreak + run("", "After")),
         {"\\c 1", "\\p Before", "\\c 2", "\\p After"}},
        {"bold and italic, underline and a character style",
         para("", run("<w:b/><w:i/>", "Word") + run(R"(<w:rStyle w:val="X"/><w:u/><w:b/><w:i/>)", "Word")),
         {"\\c 1", "\\p \\bdit Word\\bdit*\\c_X \\ul \\bdit Word\\bdit*\\ul*\\c_X*"}},
        {"switches turned off by their value",
         para("", run(R"(<w:b w:val="0"/><w:i w:val="false"/><w:u w:val="none"/>)", "plain") +
                      run(R"(<w:b w:val="on"/>)", "bold")),
         {"\\c 1", "\\p plain\\bd bold\\bd*"}},
        {"the paragraph mark's formatting stays out of the runs",
         para("<w:rPr><w:b/><w:i/></w:rPr>", run("", "plain")),
         {"\\c 1", "\\p plain"}},
        {"a tab keeps the words apart",
         para("", "<w:r><w:t>one</w:t><w:tab/><w:t>two</w:t></w:r>"),
         {"\\c 1", "\\p one two"}},
        {"a table row with a right-aligned cell and an empty cell",
         "<w:tbl><w:tr><w:tc>" + para(R"(<w:jc w:val="right"/>)", run("", "A")) + "</w:tc><w:tc><w:p/></w:tc><w:tc>" +
             para("", run("", "C")) + "</w:tc></w:tr></w:tbl>",
         {"\\c 1", "\\tr \\tcr1 A\\tc2 C"}},
        {"lists by their numbering, a heading style winning",
         para(R"(<w:numPr><w:ilvl w:val="0"/><w:numId w:val="1"/></w:numPr>)", run("", "bullet")) +
             para(R"(<w:numPr><w:ilvl w:val="1"/><w:numId w:val="2"/></w:numPr>)", run("", "numbered")) +
             para(R"(<w:pStyle w:val="Heading2"/><w:numPr><w:ilvl w:val="0"/><w:numId w:val="1"/></w:numPr>)",
                  run("", "heading")),
         {"\\c 1", "\\zuli1 bullet", "\\zoli2 numbered", "\\s2 heading"}},
        {"styles by id, by a marker name and by alignment",
         para(R"(<w:pStyle w:val="Known"/>)", run("", "known")) + para(R"(<w:pStyle w:val="QUOTE"/>)", run("", "q")) +
             para(R"(<w:jc w:val="center"/>)", run("", "centred")) +
             para(R"(<w:pStyle w:val="Known"/><w:jc w:val="center"/>)", run("", "styled")) +
             para(R"(<w:jc w:val="end"/>)", run("", "right")),
         {"\\c 1", "\\p_Known known", "\\q1 q", "\\pc centred", "\\p_Known styled", "\\pr right"}},
        {"a chapter-number paragraph starts its chapter; the text before it is no chapter",
         para("", run("", "Intro")) + para(R"(<w:pStyle w:val="ChapterNumber"/>)", run("", "12")) +
             para("", run("", "text")) + para("", pageBreak) + para("", run("", "more")),
         {"\\p Intro", "\\c 12", "\\p text", "\\c 13", "\\p more"}},
        {"line breaks: a plain one is marked, a column break keeps the words apart",
         para("", "<w:r><w:rPr><w:b/></w:rPr><w:br/><w:br w:type=\"column\"/></w:r><w:r><w:t>x</w:t>"
                  "<w:noBreakHyphen/></w:r>"),
         {"\\c 1", "\\p \\bd \\zbr \\bd* x\xE2\x80\x91"}},
        {"links keep web and mail addresses only",
         para("", R"(<w:hyperlink r:id="rIdWeb"><w:r><w:t>web</w:t></w:r></w:hyperlink>)"
                  R"(<w:hyperlink r:id="rIdMail"><w:r><w:t>mail</w:t></w:r></w:hyperlink>)"
                  R"(<w:hyperlink r:id="rIdFile"><w:r><w:t>file</w:t></w:r></w:hyperlink>)"
                  R"(<w:hyperlink r:id="rIdScript"><w:r><w:t>script</w:t></w:r></w:hyperlink>)"
                  R"(<w:hyperlink w:anchor="top"><w:r><w:t>anchor</w:t></w:r></w:hyperlink>)"),
         {"\\c 1", "\\p [web](https://example.org/intro.mp4)[mail](MAILTO:someone@example.org)filescriptanchor"}},
        {"a picture given twice is taken once",
         para("", R"(<w:r><mc:AlternateContent><mc:Choice><w:drawing><a:graphic><a:xfrm rot="5400000"/>)"
                  R"(<a:blip r:embed="rIdImg"/></a:graphic></w:drawing></mc:Choice><mc:Fallback><w:pict>)"
                  R"(<v:imagedata r:id="rIdImg"/></w:pict></mc:Fallback></mc:AlternateContent></w:r>)") +
             para("", R"(<w:r><w:pict><v:imagedata r:id="rIdImg2"/></w:pict></w:r>)"),
         {"\\c 1", "\\p \\fig image1.png \\fig*", "\\p \\fig image2.jpeg \\fig*"}},
    };
    for (const BodyCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        // A new book for each case keeps elements and reported results of one case out of the
        // next.
        DocxBook book;
        EXPECT_EQ(book.read(entry.body), entry.sfm);
    }
}

// Chapters as the document numbers them: text before the first chapter
// (a title page) is no chapter, a chapter is numbered once, an empty page is
// no chapter; and runs in the style named after the verse marker are verses.
TEST(ALSDocxHandlerTest, chaptersAreNumberedAsTheDocumentDoesAndVersesMarked) {
    // Here the break is a paragraph of its own, while the same name in the test above is only a
    // run to be placed inside a paragraph.
    const std::string pageBreak = para("", "<w:r><w:br w:type=\"page\"/></w:r>");
    // The number and the words are separate runs because the character style covers the number
    // alone. The number becomes \v and its following blank comes from the marker, so the text run
    // begins with the first word.
    const auto verse = [](std::string_view number, std::string_view text) {
        return run(R"(<w:rStyle w:val="VerseNumber"/>)", number) + run("", text);
    };
    const auto chapterNumber = [](std::string_view number) {
        return para(R"(<w:pStyle w:val="ChapterNumber"/>)", run("", number));
    };
    const std::string title = para("", run("", "The Gospel of John"));
    // A title page stays outside the chapters because verses or chapter numbers further on show
    // where chapter 1 begins. A break followed by a number paragraph starts one chapter, not two,
    // and the verse before chapter number 2 is given \c 1 because that number is still free.
    // Breaks without text between them count once, so One and Two are chapters 1 and 2, although
    // the empty paragraph stays as \b. Runs "1", "0" and " " join to \v 10, and "11-12" passes as
    // a verse range.
    const std::vector<BodyCase> cases{
        {"a title page, then a chapter per page",
         title + pageBreak + para("", verse("1", "In the beginning ") + verse("2", "he was.")) + pageBreak +
             para("", verse("1", "On the third day")) + pageBreak + para("", verse("1", "Now there was")) + pageBreak,
         {"\\p The Gospel of John", "\\c 1", "\\p \\v 1 In the beginning \\v 2 he was.", "\\c 2",
          "\\p \\v 1 On the third day", "\\c 3", "\\p \\v 1 Now there was"}},
        {"a title, then chapter-number paragraphs",
         title + chapterNumber("1") + para("", verse("1", "In the beginning")) + chapterNumber("2") +
             para("", verse("1", "On the third day")),
         {"\\p The Gospel of John", "\\c 1", "\\p \\v 1 In the beginning", "\\c 2", "\\p \\v 1 On the third day"}},
        {"a page break and the chapter number after it are one chapter",
         title + pageBreak + chapterNumber("1") + para("", verse("1", "In the beginning")) + pageBreak +
             chapterNumber("2") + para("", verse("1", "On the third day")),
         {"\\p The Gospel of John", "\\c 1", "\\p \\v 1 In the beginning", "\\c 2", "\\p \\v 1 On the third day"}},
        {"verses before the first chapter number that leaves room for them",
         para("", verse("1", "In the beginning")) + chapterNumber("2") + para("", verse("1", "On the third day")),
         {"\\c 1", "\\p \\v 1 In the beginning", "\\c 2", "\\p \\v 1 On the third day"}},
        {"empty pages are no chapters",
         para("", verse("1", "One")) + pageBreak + pageBreak + "<w:p/>" + pageBreak + para("", verse("1", "Two")) +
             pageBreak,
         {"\\c 1", "\\p \\v 1 One", "\\b", "\\c 2", "\\p \\v 1 Two"}},
        {"a verse number split over runs, and the blank after it",
         para("", run(R"(<w:rStyle w:val="VerseNumber"/>)", "1") + run(R"(<w:rStyle w:val="VerseNumber"/>)", "0") +
                      run(R"(<w:rStyle w:val="VerseNumber"/>)", " ") + run("", "Text ") + verse("11-12", "More")),
         {"\\c 1", "\\p \\v 10 Text \\v 11-12 More"}},
        {"text in the verse style that is no number stays text in the style's span",
         para("", run(R"(<w:rStyle w:val="VerseNumber"/>)", "Verse one") + run("", " text")),
         {"\\c 1", "\\p \\c_VerseNumber Verse one\\c_VerseNumber* text"}},
    };
    for (const BodyCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        DocxBook book;
        EXPECT_EQ(book.read(entry.body), entry.sfm);
    }
}

// A document as a word processor shows it: a text box's paragraphs after
// the paragraph that holds the box, one branch of alternate content,
// tracked changes accepted, link fields as links.
TEST(ALSDocxHandlerTest, aDocumentReadsAsAWordProcessorShowsIt) {
    // The box sits in a run, so its paragraphs are nested inside the paragraph that holds it. The
    // parser thus meets inner paragraphs before the outer one has ended, and has to set them aside
    // until then.
    const auto box = [](std::string_view paragraphs) {
        return "<w:r><w:pict><v:shape><v:textbox><w:txbxContent>" + std::string(paragraphs) +
               "</w:txbxContent></v:textbox></v:shape></w:pict></w:r>";
    };
    // A field is a flat sequence of runs: begin, instruction, separator, result and end. The
    // result is itself XML, so another field can be nested in it, and the parser must match each
    // end with its own begin.
    const auto field = [](std::string_view instruction, std::string_view result) {
        return R"(<w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText xml:space="preserve">)" +
               std::string(instruction) + R"(</w:instrText></w:r><w:r><w:fldChar w:fldCharType="separate"/></w:r>)" +
               std::string(result) + R"(<w:r><w:fldChar w:fldCharType="end"/></w:r>)";
    };
    // The mark in the run properties concerns the paragraph's end only. Words in the paragraph
    // count as moved away only if they are wrapped in a moveFrom element of their own.
    const std::string removedMark = R"(<w:rPr><w:moveFrom w:id="1" w:author="A"/></w:rPr>)";
    // When a paragraph's end is removed, its words join the next paragraph and take that one's
    // style, so "First " and "second" become one \p_Known. "Last" has no follower and stays a
    // paragraph. A nested field adds its words to the link round it, giving "linked3". In the
    // Symbol font the codes F077 and 5C give ω and ∴, while 5C in another font is a backslash,
    // expected doubled because a single one opens a marker.
    const std::vector<BodyCase> cases{
        {"a box's paragraphs, in their own style, follow the paragraph, a box within a box after them",
         para("", run("", "Before ") +
                      box(para(R"(<w:pStyle w:val="Known"/>)", run("", "Boxed") + box(para("", run("", "Inner")))) +
                          para("", run("", "Second"))) +
                      run("", "after.")) +
             para("", run("", "Next")),
         {"\\c 1", "\\p Before after.", "\\p_Known Boxed", "\\p Inner", "\\p Second", "\\p Next"}},
        {"a box in the first paragraph comes after chapter 1 and that paragraph",
         para("", box(para("", run("", "Boxed"))) + run("", "First")),
         {"\\c 1", "\\p First", "\\p Boxed"}},
        {"a choice the importer does not read gives way to the fallback's picture",
         para("", R"(<w:r><mc:AlternateContent><mc:Choice Requires="wpi"><w:drawing><a:blip r:embed="rIdImg"/>)"
                  R"(</w:drawing></mc:Choice><mc:Fallback><w:pict><v:imagedata r:id="rIdImg2"/></w:pict>)"
                  R"(</mc:Fallback></mc:AlternateContent></w:r>)" +
                      run("", "text")),
         {"\\c 1", "\\p \\fig image2.jpeg \\fig*text"}},
        {"a moved paragraph leaves no blank line; a deleted mark joins two paragraphs",
         para(removedMark, R"(<w:moveFrom w:id="2" w:author="A">)" + run("", "Moved") + "</w:moveFrom>") +
             para(R"(<w:rPr><w:del w:id="3" w:author="A"/></w:rPr>)", run("", "First ")) +
             para(R"(<w:pStyle w:val="Known"/>)", run("", "second")) + para(removedMark, run("", "Last")),
         {"\\c 1", "\\p_Known First second", "\\p Last"}},
        {"a link field keeps its address; a field to a bookmark and other fields keep their words",
         para("", field(R"( HYPERLINK "https://example.org/f" \o "tip" )",
                        run("", "linked") + field(" PAGE ", run("", "3"))) +
                      field(R"( HYPERLINK \l "top" )", run("", " anchor")) +
                      field(" HYPERLINK \"C:\\\\docs\\\\a.doc\" ", run("", " file"))),
         {"\\c 1", "\\p [linked3](https://example.org/f) anchor file"}},
        {"a link field over two paragraphs links in the first, and one without words is no link",
         para("", run("", "See ") +
                      R"(<w:r><w:fldChar w:fldCharType="begin"/></w:r>)"
                      R"(<w:r><w:instrText> HYPERLINK "https://example.org/" </w:instrText></w:r>)"
                      R"(<w:r><w:fldChar w:fldCharType="separate"/></w:r>)" +
                      run("", "here")) +
             para("", run("", "and there") + R"(<w:r><w:fldChar w:fldCharType="end"/></w:r>)" +
                          field(R"( HYPERLINK "https://example.org/" )", "")),
         {"\\c 1", "\\p See [here](https://example.org/)", "\\p and there"}},
        {"a link's address with blanks and control characters stays one word",
         para("", R"(<w:hyperlink r:id="rIdBroken"><w:r><w:t>broken</w:t></w:r></w:hyperlink>)"),
         {"\\c 1", "\\p [broken](https://example.org/a%09b%0Ac)"}},
        {"symbols, a carriage return and a line break before a table cell's text",
         para("", R"(<w:r><w:sym w:font="Symbol" w:char="F077"/><w:cr/><w:sym w:font="Symbol" w:char="5C"/>)"
                  R"(<w:sym w:font="Arial" w:char="005C"/></w:r>)") +
             "<w:tbl><w:tr><w:tc>" + para("", "<w:r><w:br/><w:t>cell</w:t></w:r>") + "</w:tc></w:tr></w:tbl>",
         {"\\c 1", "\\p \xCF\x89\\zbr \xE2\x88\xB4\\\\", "\\tr \\tc1 \\zbr cell"}},
    };
    for (const BodyCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        DocxBook book;
        EXPECT_EQ(book.read(entry.body), entry.sfm);
        // These documents are read in full, so nothing may be reported as dropped, not even the
        // deleted or moved text and the unused branch.
        EXPECT_EQ(book.leftOut(), std::vector<std::string>{});
    }
}

// What cannot be imported is named, where it stood; the words round it stay.
TEST(ALSDocxHandlerTest, whatCannotBeImportedIsNamed) {
    DocxBook book;
    // The words round the dropped items must come through unchanged. The tab here is a character
    // within the text and is kept, unlike the tab element, which turns into a blank.
    EXPECT_EQ(book.read(para("", R"(<m:oMathPara><m:oMath><m:r><m:t>x</m:t></m:r></m:oMath></m:oMathPara>)" +
                                     run("", "Then\ta chart") +
                                     R"(<w:r><w:drawing><a:graphic><a:graphicData><c:chart r:id="rId9"/>)"
                                     R"(</a:graphicData></a:graphic></w:drawing><w:sym w:font="Symbol" w:char="zz"/>)"
                                     R"(<mc:AlternateContent><mc:Choice Requires="m"><w:t>choice</w:t></mc:Choice>)"
                                     R"(</mc:AlternateContent></w:r>)")),
              (std::vector<std::string>{"\\c 1", "\\p Then\ta chart"}));
    // Reports follow the order of the document and locate the item by the first words of its
    // paragraph. The equation comes before any words, so it can only be placed at the start of a
    // paragraph. The tab in the quoted words is shown as a backslash and a t, which keeps the
    // message on one line.
    EXPECT_EQ(book.leftOut(),
              (std::vector<std::string>{
                  "The document: an equation was left out, at the start of a paragraph.",
                  "The document: a chart was left out, in the paragraph that begins \"Then\\ta chart\".",
                  "The document: a symbol whose code \"zz\" names no character was left out, in the paragraph that "
                  "begins \"Then\\ta chart\".",
                  "The document: content that only a word processor reading m shows was left out, in the paragraph "
                  "that begins \"Then\\ta chart\"."}));
}

TEST(ALSDocxHandlerTest, aDefaultParagraphStyleWithoutIndentGivesM) {
    DocxBook book;
    // The default style has no indent, so plain paragraphs become \m, and only the one with a
    // first-line indent of its own becomes \p. A paragraph with an unknown style is treated like
    // one of the default style. The other tests define no default style, and there a plain
    // paragraph is \p.
    book.styles().add(ALCDocxStyleType::PARAGRAPH, "Normal").setDefault(true);
    EXPECT_EQ(book.read(para("", run("", "flush")) + para(R"(<w:ind w:firstLine="360"/>)", run("", "indented")) +
                        para(R"(<w:pStyle w:val="Unknown"/>)", run("", "unknown style"))),
              (std::vector<std::string>{"\\c 1", "\\m flush", "\\p indented", "\\m unknown style"}));
}

TEST(ALSDocxHandlerTest, hyperlinkStyleAddsNoSpanAndNoUsedStyle) {
    DocxBook book;
    EXPECT_EQ(book.read(para("", run(R"(<w:rStyle w:val="Hyperlink"/>)", "link") +
                                     run(R"(<w:rStyle w:val="Em"/>)", "em"))),
              (std::vector<std::string>{"\\c 1", "\\p link\\c_Em em\\c_Em*"}));
    // Only "Em" is listed as used, so the link style needs no definition in the result, just as it
    // leaves no span in the text.
    EXPECT_EQ(book.usedCharStyles(), (std::unordered_set<std::string>{"Em"}));
}

TEST(ALSDocxHandlerTest, aVideoParagraphKeepsTheLinkText) {
    DocxBook book;
    // The opening "VIDEO: " turns the paragraph into a \video element and is not part of its text.
    // The line keeps the link's words "Intro" without the bracket form that links have elsewhere.
    EXPECT_EQ(book.read(para("", run("", "VIDEO: ") +
                                     R"(<w:hyperlink r:id="rIdWeb"><w:r><w:t>Intro</w:t></w:r></w:hyperlink>)")),
              (std::vector<std::string>{"\\c 1", "\\video Intro"}));
    EXPECT_TRUE(book.hasVideo());
}

// A note's paragraphs stand in one paragraph of the page, after its
// reference: a footnote as "\\f", an endnote as "\\fe"; a reference to a
// note the part does not hold adds nothing.
TEST(ALSDocxHandlerTest, aNoteReferenceInsertsAllItsParagraphs) {
    for (const std::string kind : {"footnote", "endnote"}) {
        SCOPED_TRACE(kind);
        DocxBook book;
        // Nothing but the XML tells the parser which kind of note it is reading, as readNotes()
        // makes the same calls for both. The check is fatal because without stored notes the
        // comparison below would say nothing useful.
        ASSERT_TRUE(book.readNotes("<w:" + kind + "s " + std::string(vellumry::test::kDocxNamespaces) + "><w:" + kind +
                                   R"( w:id="2"><w:p><w:r><w:t>Note</w:t></w:r></w:p><w:p/>)"
                                   R"(<w:p><w:r><w:t>More</w:t></w:r></w:p></w:)" +
                                   kind + "></w:" + kind + "s>"));
        const std::string marker = kind == "footnote" ? "f" : "fe";
        // The note has the paragraphs "Note", an empty one and "More", which join to "Note More"
        // with a single blank. Reference 9 matches no stored note and leaves no trace in the line.
        EXPECT_EQ(book.read(para("", run("", "Text") + "<w:r><w:" + kind + R"(Reference w:id="2"/></w:r>)" +
                                         "<w:r><w:" + kind + R"(Reference w:id="9"/></w:r>)")),
                  (std::vector<std::string>{"\\c 1", "\\p Text\\" + marker + " + \\ft Note More\\" + marker + "*"}));
    }
}

TEST(ALSDocxHandlerTest, picturesOpeningMostChaptersMakeAPictureStory) {
    const std::string pageBreak = para("", "<w:r><w:br w:type=\"page\"/></w:r>");
    const std::string picture = para("", R"(<w:r><w:pict><v:imagedata r:id="rIdImg"/></w:pict></w:r>)");
    const std::string text = para("", run("", "Story text"));
    // Pages 1, 2 and 4 open with a picture and page 3 does not. The empty paragraphs test that
    // blank lines between a picture and its text are dropped, while one after the text stays as
    // \b.
    const std::string threeOfFour = picture + "<w:p/>" + text + pageBreak + picture + text + pageBreak + text +
                                    pageBreak + picture + "<w:p/><w:p/>" + text + "<w:p/>";
    {
        DocxBook book;
        // UNDEFINED lets the parser decide. Three of four chapters are enough for a picture story,
        // which changes the markers as well: \c becomes \page, and a picture alone in its
        // paragraph becomes \img.
        EXPECT_EQ(book.read(threeOfFour, ALSBookType::UNDEFINED),
                  (std::vector<std::string>{"\\page 1", "\\img image1.png", "\\p Story text", "\\page 2",
                                            "\\img image1.png", "\\p Story text", "\\page 3", "\\p Story text",
                                            "\\page 4", "\\img image1.png", "\\p Story text", "\\b"}));
        EXPECT_EQ(book.lastBookType(), ALSBookType::PICTURE_STORY);
    }
    {
        // Only chapters 1 and 4 open with a picture. Half is not enough, so the type settles on
        // DEFAULT and the picture stays a \fig inside a paragraph.
        const std::string twoOfFour = picture + text + pageBreak + text + pageBreak + text + pageBreak + picture;
        DocxBook book;
        const std::vector<std::string> lines = book.read(twoOfFour, ALSBookType::UNDEFINED);
        EXPECT_EQ(book.lastBookType(), ALSBookType::DEFAULT);
        EXPECT_EQ(lines.front(), "\\c 1");
        EXPECT_EQ(lines[1], "\\p \\fig image1.png \\fig*");
    }
}

TEST(ALSDocxHandlerTest, missingInputsStopTheReadingWithAReason) {
    ALSElements elements;
    ALSDocxParser parser;
    parser.setData(&elements);
    // The body itself is valid, so the failure can only come from the inputs that were not set.
    parser.setInputStream(std::make_unique<std::istringstream>(docxDocument(para("", run("", "text")))));
    EXPECT_FALSE(parser.parse());
    // The message has to mention the styles, which are among the inputs not handed over. If no
    // message is given, value_or() supplies an empty string, in which nothing is found, and the
    // test fails.
    EXPECT_NE(parser.getErrorMessage().value_or("").find("styles"), std::string::npos);
}

} // namespace

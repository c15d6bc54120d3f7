// import-docx keeps every word a word processor shows, once: Word-shaped
// documents (text boxes in each of Word's forms, line breaks, alternate
// content, tracked moves, symbols, carriage returns, field links, in the body
// and in notes) are imported and the written book's words are compared with
// a reading of the same parts done here with expat, on Word's terms. A word
// the importer cannot bring over must be named by it, with exit 3. The book
// then passes `check`, and its page shows the words around a line break apart.
#include "CommandLine.h"
#include "CommandRun.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <expat.h>
#include <gtest/gtest.h>

#include "builder/DocxTestPackage.h"
#include "builder/ExternalTools.h"
#include "builder/WordLayoutDocx.h"
#include "builder/docx/ALSDocxHandler.h"
#include "builder/zip/ZipReader.h"
#include "scripture/parser/sfm/SfmInlineWalk.h"
#include "support/TestData.h"
#include "support/XhtmlTexts.h"

using vellumry::cli::CommandLine;
using vellumry::test::CommandRun;
using vellumry::test::editionCommand;
using vellumry::test::runInProcess;
using vellumry::test::TemporaryFolder;
using vellumry::test::wordNotesPart;
using vellumry::test::wordTextRun;

namespace {

// The edition has one book, JHN, of one chapter, and its filename is the one ImportEdition::import
// writes to. The Check and Page commands run afterwards on the same folder and so work on the
// imported text; a different filename here would part them from it.
constexpr std::string_view kConfig = R"(<?xml version="1.0" encoding="utf-8"?>
<app-definition type="QVT">
  <app-name>Imports</app-name>
  <package>org.example.imports</package>
  <books id="C01">
    <book-collection-name>Imports</book-collection-name>
    <styles-info><text-direction value="LTR"/><language-code value="eng"/></styles-info>
    <book id="JHN"><name>John</name><abbrev>Jhn</abbrev><filename>JHN.usfm</filename><count chapters="1"/></book>
  </books>
</app-definition>
)";

// --- The words as Word shows them ---------------------------------------------

// Reads parts of a document as Word shows them: the text of w:t (and of an
// equation's m:t), a blank for each tab, break and paragraph end, a symbol
// as its character, a text box and a table cell apart from the text round
// them; not deleted or moved-away text, field instructions or
// separator notes; of alternate content the first choice, which Word always
// understands.
class WordShownReader {
public:
    // Parses a whole part in one call, with this object as the user data that the static callbacks
    // cast back. The parser is created without namespace processing, so elements arrive with their
    // prefixes as written and are compared as literal names such as w:t. After a parse error the
    // text gathered so far is still returned.
    static std::string textOf(std::string_view xml) {
        WordShownReader reader;
        XML_Parser parser = XML_ParserCreate("UTF-8");
        XML_SetUserData(parser, &reader);
        XML_SetElementHandler(parser, &WordShownReader::onStart, &WordShownReader::onEnd);
        XML_SetCharacterDataHandler(parser, &WordShownReader::onText);
        // The last argument marks the input as complete, so a part that ends with elements still
        // open counts as an error. The error text is asked of the parser, so this check has to
        // come before XML_ParserFree.
        const bool parsed = XML_Parse(parser, xml.data(), static_cast<int>(xml.size()), 1) == XML_STATUS_OK;
        EXPECT_TRUE(parsed) << XML_ErrorString(XML_GetErrorCode(parser));
        XML_ParserFree(parser);
        return reader.mText;
    }

private:
    // Expat hands attributes over as one array of alternating names and values that ends in a
    // null, hence the step of two. An absent attribute and one with an empty value both give an
    // empty string, so callers cannot tell them apart.
    static std::string attribute(const XML_Char** attributes, std::string_view name) {
        for (std::size_t i = 0; attributes[i] != nullptr; i += 2) {
            if (name == attributes[i]) {
                return attributes[i + 1];
            }
        }
        return {};
    }

    // The few symbols the cases use, from the fonts' own charts.
    static std::string symbolOf(const std::string& font, const std::string& code) {
        // Font and code are compared as exact strings, with the hexadecimal digits in upper case:
        // a case that wrote f061 would reach the failure at the end, although it is the same
        // number.
        if (font == "Symbol" && code == "F061") {
            return "\xCE\xB1"; // alpha
        }
        if (font == "Symbol" && code == "F057") {
            return "\xCE\xA9"; // capital omega
        }
        // No Unicode letter is put in place of this one: the private-use character itself is
        // expected in the book, while the two Symbol codes above become ordinary Greek letters.
        if (font == "Wingdings" && code == "F04A") {
            return "\xEF\x81\x8A"; // U+F04A as given: the smiling face of the font
        }
        // This code is already a Unicode one, so the font is not asked; the case that uses it
        // names Times New Roman.
        if (code == "2665") {
            return "\xE2\x99\xA5"; // black heart suit
        }
        // A symbol without an entry fails the test by name. Returning only an empty string would
        // make the expected words wrong and lay the blame on the importer.
        ADD_FAILURE() << "no symbol " << font << " " << code << " in the reader";
        return {};
    }

    // Skipping is counted by depth. For w:del holding w:r holding w:delText the count goes 1, 2, 3
    // on the way in and 2, 1, 0 on the way out, and reading resumes at 0.
    static void onStart(void* data, const XML_Char* name, const XML_Char** attributes) {
        auto& reader = *static_cast<WordShownReader*>(data);
        const std::string_view element = name;
        // This test comes before the others so that nothing inside a skipped element touches the
        // remaining state. An alternate content nested there pushes no entry, and onEnd, which
        // also tests the count first, pops none.
        if (reader.mSkipped > 0) {
            ++reader.mSkipped;
            return;
        }
        if (element == "mc:AlternateContent") {
            // Alternate content can nest, for example through a text box inside a branch, so each
            // open one has its own flag. The branches below read the last entry and rely on
            // standing inside an mc:AlternateContent.
            reader.mBranchTaken.push_back(false);
        } else if (element == "mc:Choice" || element == "mc:Fallback") {
            // The first branch met sets the flag and is read; a later choice or the fallback finds
            // it set and is skipped. With a drawing and a VML copy of one text box, the box's
            // words are thus counted once.
            if (reader.mBranchTaken.back()) {
                reader.mSkipped = 1;
                return;
            }
            reader.mBranchTaken.back() = true;
        } else if (element == "w:del" || element == "w:moveFrom" || element == "w:instrText" ||
                   ((element == "w:footnote" || element == "w:endnote") && !attribute(attributes, "w:type").empty())) {
            // The element counts itself, so its own end tag brings the count back to 0. For notes
            // the mere presence of w:type decides, whatever its value, as ordinary notes here have
            // none and separators carry one.
            reader.mSkipped = 1;
        } else if (element == "w:t" || element == "m:t") {
            reader.mInText = true;
        } else if (element == "w:tab" || element == "w:br" || element == "w:cr" || element == "w:txbxContent" ||
                   element == "w:tc") {
            // Surplus blanks do no harm, since wordsOf splits on runs of white space; a missing
            // one would fuse two words. The type of a w:br is not looked at, so page and column
            // breaks part words as well.
            reader.mText += ' ';
        } else if (element == "w:sym") {
            // No blank is added round the symbol, so it belongs to the word it touches: the
            // footnote with F061 directly before NOTEALPHA gives one word, alpha and NOTEALPHA
            // together, and the book must keep them joined.
            reader.mText += symbolOf(attribute(attributes, "w:font"), attribute(attributes, "w:char"));
        }
    }

    // Undoes what onStart did, testing in the same order. The blank for a paragraph is added at
    // its end, and a text box gets one at its start and one at its end, so its words touch neither
    // the run before it nor the one after.
    static void onEnd(void* data, const XML_Char* name) {
        auto& reader = *static_cast<WordShownReader*>(data);
        const std::string_view element = name;
        if (reader.mSkipped > 0) {
            --reader.mSkipped;
        } else if (element == "w:t" || element == "m:t") {
            reader.mInText = false;
        } else if (element == "w:p" || element == "w:txbxContent") {
            reader.mText += ' ';
        } else if (element == "mc:AlternateContent") {
            reader.mBranchTaken.pop_back();
        }
    }

    // Expat may deliver the text of one element in several calls, for instance round a character
    // reference, so the pieces are appended with no blank between them. The text has no
    // terminating null and its length must be used. White space between elements is dropped, as it
    // lies outside w:t and m:t.
    static void onText(void* data, const XML_Char* text, int length) {
        auto& reader = *static_cast<WordShownReader*>(data);
        if (reader.mSkipped == 0 && reader.mInText) {
            reader.mText.append(text, static_cast<std::size_t>(length));
        }
    }

    std::string mText;
    // The number of open elements from the skipped one inward, 0 while text is being read.
    int mSkipped = 0;
    bool mInText = false;
    // One entry for each alternate content open outside skipped text, true once a branch of it has
    // begun.
    std::vector<bool> mBranchTaken;
};

// Punctuation stays with its word, so "box" and "box." are different words in the comparison.
// Repeated words stay in the list, which is what lets a word imported twice be noticed; an empty
// text gives no words.
std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream in{std::string(text)};
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// --- The words of the imported book -------------------------------------------

// The paragraph's words as the SFM reader's walk reads them, its notes' words
// with them, and a link's words without its address.
class ImportedWords : public vellumry::SfmInlineOutput {
public:
    // The note's text goes through the same walk with this same object, so links, breaks and
    // styles in a note are treated as in the body. The blanks on both sides keep a note's first
    // word from joining the word its mark follows, as in "pastures." before the psalm's note.
    std::string note(std::string_view, std::string_view, std::string_view text) override {
        std::string words = " ";
        vellumry::writeSfmInline(text, *this, words);
        return words + " ";
    }
    std::string figure(std::string_view, std::string_view, bool) override { return {}; }
    std::string targetReference(std::string_view words) override { return std::string(words); }
    std::string glossaryWord(std::string_view word, std::string_view) override { return std::string(word); }
    // A blank, to match the one WordShownReader adds for w:br and w:cr. Were it empty, "one\\zbr
    // LINETWO" could pass or fail on the blank after the marker alone.
    std::string_view lineBreak() override { return " "; }
    // The value is present but empty, so opening a style adds no character here. A blank in its
    // place would split a word in which the style changes midway.
    std::optional<std::string_view> openStyle(std::string_view, std::string&) override { return ""; }
    // A table cell's marker, which stands apart from the cell before.
    void unclosedMarker(std::string_view, std::string& out) override { out += ' '; }
};

// Rebuilds the shown words from the written file line by line. The text after a line's first blank
// is read, so "\\p First" gives "First", and a table row loses its \\tr but keeps the \\tc1 and
// \\tc2 markers for the walk to handle.
std::string importedText(const std::string& usfm) {
    std::string text;
    std::istringstream lines(usfm);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t blank = line.find(' ');
        // The book and chapter lines are the importer's own and have no counterpart in the Word
        // parts, so counting them would add words such as JHN and 1. A line without a blank is a
        // marker with no text, and substr below needs the blank's position.
        if (line.starts_with("\\id") || line.starts_with("\\c ") || blank == std::string::npos) {
            continue;
        }
        ImportedWords output;
        // The written link holds its address next to its words, while the reader of the Word parts
        // skips the w:instrText that carries the address. It has to go here, or it would show up
        // as a surplus word.
        vellumry::writeSfmInline(ALSDocxHandler::removeLinks(std::string_view(line).substr(blank + 1)), output, text);
        text += ' ';
    }
    return text;
}

// --- The documents ------------------------------------------------------------

std::string paragraph(const std::string& runs) {
    return "<w:p>" + runs + "</w:p>";
}

std::string run(const std::string& inner) {
    return "<w:r>" + inner + "</w:r>";
}

// A text box's content, one paragraph a text.
std::string boxContent(const std::vector<std::string>& texts) {
    // One w:p for each text, which is why a box of "First" and "Second" is expected in the book as
    // two \\p paragraphs.
    std::string content = "<w:txbxContent>";
    for (const std::string& text : texts) {
        content += paragraph(wordTextRun(text));
    }
    return content + "</w:txbxContent>";
}

// A text box as a drawing (Word 2010 and later), and as VML (older Word).
std::string drawingBox(const std::vector<std::string>& texts) {
    return R"(<w:drawing><wp:anchor><wp:docPr id="1" name="Text Box 1"/><a:graphic><a:graphicData )"
           R"(uri="http://schemas.microsoft.com/office/word/2010/wordprocessingShape"><wps:wsp><wps:txbx>)" +
           boxContent(texts) + "</wps:txbx><wps:bodyPr/></wps:wsp></a:graphicData></a:graphic></wp:anchor></w:drawing>";
}

std::string vmlBox(const std::vector<std::string>& texts) {
    return R"(<w:pict><v:shape style="width:100pt;height:50pt"><v:textbox>)" + boxContent(texts) +
           "</v:textbox></v:shape></w:pict>";
}

// An empty fallback leaves the mc:Fallback element out altogether, which gives a document whose
// words stand in the choice alone. Cases that pass the same words in both branches show a doubled
// import as a surplus word.
std::string alternate(const std::string& required, const std::string& choice, const std::string& fallback) {
    return "<mc:AlternateContent><mc:Choice Requires=\"" + required + "\">" + choice + "</mc:Choice>" +
           (fallback.empty() ? "" : "<mc:Fallback>" + fallback + "</mc:Fallback>") + "</mc:AlternateContent>";
}

// The attributes are placed directly after the element's name, so the caller has to begin them
// with a blank.
std::string lineBreak(const std::string& attributes = "") {
    return run("<w:br" + attributes + "/>");
}

// A complex field spread over five runs: begin, instruction, separate, shown words, end. The
// address goes into the XML unescaped, so a caller gives it already escaped; the case with &#10;
// in it is read as a line feed and is expected in the book as %0A. The tip is part of the
// instruction and must not appear among the words.
std::string fieldLink(const std::string& address, const std::string& words) {
    return run(R"(<w:fldChar w:fldCharType="begin"/>)") +
           run(R"(<w:instrText xml:space="preserve"> HYPERLINK ")" + address + R"(" \o "A tip" </w:instrText>)") +
           run(R"(<w:fldChar w:fldCharType="separate"/>)") +
           R"(<w:r><w:rPr><w:rStyle w:val="Hyperlink"/></w:rPr><w:t>)" + words + "</w:t></w:r>" +
           run(R"(<w:fldChar w:fldCharType="end"/>)");
}

std::string symbol(const std::string& font, const std::string& code) {
    return run(R"(<w:sym w:font=")" + font + R"(" w:char=")" + code + R"("/>)");
}

// The comparison counts the words of both notes parts whether or not the body refers to them, so
// the body of each case holds these references somewhere.
constexpr std::string_view kNoteReferences =
    R"(<w:r><w:footnoteReference w:id="1"/></w:r><w:r><w:endnoteReference w:id="1"/></w:r>)";

// The cases fill these fields by position, and most are strings, so a field moved or inserted in
// the middle could still compile while its values land in the wrong place.
struct WordDocument {
    std::string name;
    std::string body;
    // The runs of the one footnote and the one endnote the body refers to.
    std::string footnoteRuns = wordTextRun("Footnote.");
    std::string endnoteRuns = wordTextRun("Endnote.");
    // Words Word shows that the importer cannot bring over, and what it says
    // of them.
    std::vector<std::string> namedWords;
    // Empty means the import must succeed with exit 0. Otherwise exit 3 is expected and this text
    // must be found in the error output, so a case that fills namedWords needs to fill this as
    // well.
    std::string named;
    // Pieces of the written book: where a text box's paragraphs stand, a
    // link's address.
    std::vector<std::string> written;
};

std::string wordXml(const std::string& body) {
    return vellumry::test::docxDocument(body + R"(<w:sectPr><w:pgSz w:w="12240" w:h="15840"/></w:sectPr>)");
}

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. The expected pieces show where a box goes: it stands between two runs in Word, yet
// the book has the host paragraph whole, "Before box. After box.", and the box's paragraphs after
// it.
const std::vector<WordDocument>& wordDocuments() {
    const std::string box = drawingBox({"TEXTBOXWORD in box"});
    const std::string vml = vmlBox({"TEXTBOXWORD in box"});
    static const std::vector<WordDocument> documents{
        {"a text box as Word writes it: a drawing, and VML for older readers",
         paragraph(wordTextRun("Before box. ") + run(alternate("wps", box, vml)) + wordTextRun("After box.")) +
             paragraph(wordTextRun("Next paragraph.") + std::string(kNoteReferences)),
         wordTextRun("Footnote."),
         wordTextRun("Endnote."),
         {},
         "",
         {"\\p Before box. After box.\n\\p TEXTBOXWORD in box\n\\p Next paragraph."}},
        {"a text box as a drawing only, of two paragraphs",
         paragraph(wordTextRun("Before box. ") + run(alternate("wps", drawingBox({"First", "Second"}), "")) +
                   wordTextRun("After box.") + std::string(kNoteReferences)),
         wordTextRun("Footnote."),
         wordTextRun("Endnote."),
         {},
         "",
         {"\\p Before box. After box.\\f", "\n\\p First\n\\p Second\n"}},
        {"a text box in VML only, and a bare drawing's",
         paragraph(wordTextRun("Before box. ") + run(vml) + wordTextRun("Between. ") + run(drawingBox({"BAREBOX"})) +
                   wordTextRun("After box.") + std::string(kNoteReferences)),
         wordTextRun("Footnote."),
         wordTextRun("Endnote."),
         {},
         "",
         {"\\p Before box. Between. After box.", "\n\\p TEXTBOXWORD in box\n\\p BAREBOX\n"}},
        {"a text box in a table cell and in a footnote",
         "<w:tbl><w:tr><w:tc>" +
             paragraph(wordTextRun("Cell ") + run(alternate("wps", box, vml)) + wordTextRun("text")) + "</w:tc><w:tc>" +
             paragraph(wordTextRun("Other cell")) + "</w:tc></w:tr></w:tbl>" +
             paragraph(wordTextRun("Body.") + std::string(kNoteReferences)),
         wordTextRun("Note before ") + run(alternate("wps", drawingBox({"NOTEBOX"}), vmlBox({"NOTEBOX"}))) +
             wordTextRun("note after."),
         wordTextRun("Endnote."),
         {},
         "",
         {"\\tr \\tc1 Cell text\\tc2 Other cell\n\\p TEXTBOXWORD in box\n", "Note before note after. NOTEBOX"}},
        {"line breaks within runs, alone in a run, in a bold run, and in notes",
         paragraph(wordTextRun("Line one") + run("<w:br/><w:t>LINETWO goes</w:t>") +
                   lineBreak(R"( w:type="textWrapping")") + wordTextRun("LINETHREE end ") +
                   R"(<w:r><w:rPr><w:b/></w:rPr><w:t>Bold</w:t><w:br/><w:t>BOLDNEXT</w:t></w:r>)" +
                   std::string(kNoteReferences)),
         wordTextRun("Footnote one") + lineBreak() + wordTextRun("FOOTNOTETWO"),
         wordTextRun("Endnote one") + lineBreak() + wordTextRun("ENDNOTETWO"),
         {},
         "",
         {"Line one\\zbr LINETWO goes\\zbr LINETHREE end", "Footnote one\\zbr FOOTNOTETWO"}},
        {"a page break in a text box is a line break there; a column break keeps the words apart",
         paragraph(wordTextRun("Before") + run(alternate("wps", drawingBox({"BOXPAGE"}), "")) +
                   lineBreak(R"( w:type="column")") + wordTextRun("COLUMN") + std::string(kNoteReferences)) +
             paragraph(run("<w:pict><v:shape><v:textbox><w:txbxContent><w:p><w:r><w:t>Top</w:t>"
                           "<w:br w:type=\"page\"/><w:t>BOTTOM</w:t></w:r></w:p></w:txbxContent></v:textbox>"
                           "</v:shape></w:pict>")),
         wordTextRun("Footnote."),
         wordTextRun("Endnote."),
         {},
         "",
         {"\\c 1\n\\p Before COLUMN", "\\p Top\\zbr BOTTOM"}},
        {"alternate content of runs and of paragraphs: one branch each",
         paragraph(wordTextRun("Runs ") + run(alternate("w14", "<w:t>CHOICEWORD</w:t>", "<w:t>FALLBACKWORD</w:t>")) +
                   std::string(kNoteReferences)) +
             alternate("w14", paragraph(wordTextRun("CHOICEPARAGRAPH")), paragraph(wordTextRun("FALLBACKPARAGRAPH"))),
         wordTextRun("Footnote ") + run(alternate("w14", "<w:t>NOTECHOICE</w:t>", "<w:t>NOTEFALLBACK</w:t>")),
         wordTextRun("Endnote."),
         {},
         "",
         {}},
        {"tracked changes: moved-away and deleted text left out, moved and inserted text kept",
         paragraph(wordTextRun("Kept ") + R"(<w:moveFrom w:id="1" w:author="A">)" + wordTextRun("MOVEDAWAY ") +
                   "</w:moveFrom>" +
                   R"(<w:del w:id="2" w:author="A"><w:r><w:delText>DELETED </w:delText></w:r></w:del>)" +
                   R"(<w:ins w:id="3" w:author="A">)" + wordTextRun("INSERTED ") + "</w:ins>" + wordTextRun("words.") +
                   R"(<w:moveTo w:id="4" w:author="A">)" + wordTextRun(" MOVEDHERE") + "</w:moveTo>" +
                   std::string(kNoteReferences)),
         wordTextRun("Note ") + R"(<w:moveFrom w:id="5" w:author="A">)" + wordTextRun("NOTEMOVED") + "</w:moveFrom>",
         wordTextRun("Endnote."),
         {},
         "",
         {}},
        {"symbols of the Symbol font, another font and Unicode, and a carriage return",
         paragraph(wordTextRun("Angle ") + symbol("Symbol", "F061") + wordTextRun(" and ") + symbol("Symbol", "F057") +
                   wordTextRun(" smile ") + symbol("Wingdings", "F04A") + wordTextRun(" love ") +
                   symbol("Times New Roman", "2665") + wordTextRun(" carriage") + run("<w:cr/>") +
                   wordTextRun("RETURN") + std::string(kNoteReferences)),
         wordTextRun("Note ") + symbol("Symbol", "F061") + wordTextRun("NOTEALPHA"),
         wordTextRun("Endnote."),
         {},
         "",
         {"Angle \xCE\xB1 and \xCE\xA9", "carriage\\zbr RETURN"}},
        {"field links, complex and simple, keep their words and addresses",
         paragraph(wordTextRun("See ") + fieldLink("https://example.org/field", "the site") + wordTextRun(" or ") +
                   R"(<w:fldSimple w:instr=" HYPERLINK &quot;mailto:a@example.org&quot; "><w:r><w:t>write</w:t></w:r>)"
                   "</w:fldSimple>" +
                   wordTextRun(" or ") + fieldLink("https://example.org/a&#10;b", "broken address") +
                   wordTextRun(" now.") + std::string(kNoteReferences)),
         wordTextRun("Note ") + fieldLink("https://example.org/note", "noted"),
         wordTextRun("Endnote."),
         {},
         "",
         {"See [the site](https://example.org/field) or [write](mailto:a@example.org) or [broken "
          "address](https://example.org/a%0Ab) now.",
          "Note [noted](https://example.org/note)"}},
        {"an equation and content for another word processor are named",
         paragraph(wordTextRun("Equation ") + "<m:oMath><m:r><m:t>x=1</m:t></m:r></m:oMath>" + wordTextRun(" here ") +
                   run(alternate("wpi", "<w:t>INKWORD</w:t>", "")) + std::string(kNoteReferences)),
         wordTextRun("Footnote."),
         wordTextRun("Endnote."),
         {"x=1", "INKWORD"},
         "word/document.xml: an equation was left out, in the paragraph that begins \"Equation\".\n"
         "word/document.xml: content that only a word processor reading wpi shows was left out, in the paragraph "
         "that begins \"Equation  here\".\n",
         {}},
    };
    return documents;
}

// An edition of one book, into which a document is imported as its book.
struct ImportEdition {
    TemporaryFolder folder;
    ImportEdition() { folder.write("Config.xml", std::string(kConfig)); }

    // Writes the book inside the edition's own folder, under the name its configuration gives, so
    // page() and the Check command can follow. The exit code is left to the caller, since some
    // documents are meant to end with 3.
    CommandRun import(const std::filesystem::path& docx) const {
        CommandLine import = editionCommand(CommandLine::Command::ImportDocx, folder.path());
        import.input = docx;
        import.output = folder.path() / "JHN.usfm";
        import.book = "JHN";
        return runInProcess(import);
    }
    std::string book() const { return vellumry::test::readFile(folder.path() / "JHN.usfm"); }
    CommandRun page() const {
        CommandLine page = editionCommand(CommandLine::Command::Page, folder.path());
        page.book = "JHN";
        page.chapter = "1";
        // The dash sends the page to standard output, where the tests read it from the run's out
        // text.
        page.output = "-";
        return runInProcess(page);
    }
};

// The words of the imported book are those Word shows in the parts, each as
// often, but for the named ones.
void expectTheWordsWordShows(const std::string& usfm, const std::vector<std::string_view>& partsXml,
                             const std::vector<std::string>& namedWords = {}) {
    std::string shownText;
    for (const std::string_view xml : partsXml) {
        // The blank keeps the last word of one part from joining the first word of the next.
        shownText += WordShownReader::textOf(xml) + " ";
    }
    std::vector<std::string> shown = wordsOf(shownText);
    std::vector<std::string> kept = wordsOf(importedText(usfm));
    for (const std::string& word : namedWords) {
        // One occurrence is taken out for each named word. If the importer named a word and also
        // wrote it, the book would have one more than expected and the comparison would fail. A
        // named word that the reader did not find ends this function at once, before end() could
        // be erased.
        const auto named = std::ranges::find(shown, word);
        ASSERT_NE(named, shown.end()) << word;
        shown.erase(named);
    }
    // Order is not compared, because it differs by design: a note's words stand inside their
    // paragraph in the book but in a part of their own in Word, and a text box moves behind its
    // host. Sorting keeps repeats, so counts still have to agree.
    std::ranges::sort(shown);
    std::ranges::sort(kept);
    EXPECT_EQ(kept, shown) << usfm;
}

} // namespace

TEST(ImportDocxWords, everyWordWordShowsIsImportedOnceOrNamed) {
    for (const WordDocument& document : wordDocuments()) {
        SCOPED_TRACE(document.name);
        // A new folder for each document, so a book left by one case cannot be read as the result
        // of another.
        const ImportEdition edition;
        const std::string documentXml = wordXml(document.body);
        const std::string footnotes = wordNotesPart("footnote", document.footnoteRuns);
        const std::string endnotes = wordNotesPart("endnote", document.endnoteRuns);
        const std::filesystem::path docx = edition.folder.path() / "book.docx";
        // The same strings go into the package and later to the reader, so both sides work from
        // identical XML. The relationship targets are relative to the word folder, where the two
        // notes parts are stored.
        vellumry::test::writeWordPackage(
            docx,
            {{"word/document.xml",
              documentXml,
              {{"rId1", "footnotes", "footnotes.xml"}, {"rId2", "endnotes", "endnotes.xml"}}},
             {"word/footnotes.xml", footnotes, {}},
             {"word/endnotes.xml", endnotes, {}}},
            {});

        const CommandRun imported = edition.import(docx);
        const std::string usfm = edition.book();
        // Expectations are used from here on where an assertion would leave the test, so a failing
        // document does not keep the later ones from running.
        if (document.named.empty()) {
            EXPECT_EQ(imported.exitCode, 0) << imported.err;
        } else {
            EXPECT_EQ(imported.exitCode, 3);
            EXPECT_NE(imported.err.find(document.named), std::string::npos) << imported.err;
        }
        for (const std::string& piece : document.written) {
            EXPECT_NE(usfm.find(piece), std::string::npos) << piece << "\nis not in\n" << usfm;
        }
        expectTheWordsWordShows(usfm, {documentXml, footnotes, endnotes}, document.namedWords);

        // Exit 0 is expected even for the document whose import ended with 3: leaving out words
        // and naming them must still give a book that passes.
        const CommandRun checked = runInProcess(editionCommand(CommandLine::Command::Check, edition.folder.path()));
        EXPECT_EQ(checked.exitCode, 0) << checked.err;
    }
}

// The page draws a line break as one: the words on either side stay words.
TEST(ImportDocxWords, aLineBreakShowsOnThePageBetweenTwoWords) {
    const ImportEdition edition;
    const std::filesystem::path docx = edition.folder.path() / "book.docx";
    vellumry::test::writeWordPackage(docx,
                                     {{"word/document.xml",
                                       wordXml(paragraph(wordTextRun("Line one") + run("<w:br/><w:t>goes</w:t>") +
                                                         lineBreak() + wordTextRun("end"))),
                                       {}}},
                                     {});
    // The page is drawn from the imported book, so going on after a failed import would report
    // misleading errors.
    ASSERT_EQ(edition.import(docx).exitCode, 0);

    const CommandRun written = edition.page();
    ASSERT_EQ(written.exitCode, 0) << written.err;
    EXPECT_NE(written.out.find("Line one<br/> goes<br/> end"), std::string::npos) << written.out;
    // The first check looks at the markup; this one reads the page's text through a separate
    // parser. It comes second so that the markup has been checked even where the tool is absent
    // and the test is skipped.
    const std::optional<vellumry::test::HtmlPageReading> shown = vellumry::test::readHtmlPageWithXmllint(written.out);
    if (!shown) {
        GTEST_SKIP() << "xmllint, the page's second reader, is not installed";
    }
    // If the breaks fused their neighbours into "onegoes" or "goesend", these would not be found
    // as whole words.
    for (const std::string_view word : {"Line", "one", "goes", "end"}) {
        EXPECT_TRUE(vellumry::test::holdsWord(shown->text, word)) << word << " is not a word of the page";
    }
}

// A psalm as pandoc writes it from text with hard line breaks, one in its
// footnote too: every line's words are kept, and the page breaks the lines.
TEST(ImportDocxWords, aPsalmWithHardLineBreaksFromPandocKeepsEveryWord) {
    const auto pandoc = vellumry::test::pandocCommand();
    if (!pandoc) {
        GTEST_SKIP() << "pandoc is not installed";
    }
    const ImportEdition edition;
    // A backslash at a line's end is pandoc's hard line break: the verse has three and the note
    // one. The note's italics end directly before a semicolon, so "grass;" must come through as
    // one word although its style changes inside it.
    const std::filesystem::path markdown =
        edition.folder.write("psalm.md", "Psalm 23\n\nThe Lord is my shepherd;\\\nI shall not want.\\\n"
                                         "He makes me lie down in green pastures.[^1]\\\nHe leads me.\n\n"
                                         "[^1]: Or, *pastures of tender grass*;\\\nliterally, pastures.\n");
    const std::filesystem::path docx = edition.folder.path() / "book.docx";
    const vellumry::test::ToolRun made =
        vellumry::test::runTool(*pandoc, {"-f", "markdown", "-t", "docx", "-o", docx.string(), markdown.string()});
    ASSERT_EQ(made.exitCode, 0) << made.output;

    const CommandRun imported = edition.import(docx);
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    // Pandoc made these parts, so the expected words are read back out of the finished package. A
    // missing document part becomes an empty string, which the reader reports as a parse error;
    // missing footnotes stop the test here, as the line break in the note would go unchecked.
    vellumry::ZipReader zip;
    ASSERT_TRUE(zip.open(docx)) << zip.getErrorMessage();
    const std::string documentXml = zip.read("word/document.xml").value_or("");
    const std::string footnotes = zip.read("word/footnotes.xml").value_or("");
    ASSERT_FALSE(footnotes.empty());
    expectTheWordsWordShows(edition.book(), {documentXml, footnotes});

    const CommandRun written = edition.page();
    ASSERT_EQ(written.exitCode, 0) << written.err;
    // Only the first two breaks are looked for in the markup, because the third follows the note's
    // mark. The words on both sides of it are covered by the comparison above.
    EXPECT_NE(written.out.find("The Lord is my shepherd;<br/> I shall not want.<br/> He makes"), std::string::npos)
        << written.out;
    EXPECT_EQ(runInProcess(editionCommand(CommandLine::Command::Check, edition.folder.path())).exitCode, 0);
}

// Every word of a book reaches its readers, or `check` names its line: one
// one-book edition for each shape a publisher writes where words used to go
// missing (text after a chapter number, its published character or
// alternate number, or a blank line, with notes and figures there; remarks
// over two lines; figures in glossary words and captions; picture files that
// are no picture, a Windows metafile among them; chapter-level figures of a
// translation editor's USX). The words are looked for on the application's
// page as libxml2's HTML parser reads it, in the e-book's pages as expat
// reads them, and in the plain text (the chapter's phrases, and the copied
// text of the verse they stand in); each e-book is checked by epubcheck.
#include "CommandRun.h"

#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "builder/ExternalTools.h"
#include "builder/zip/ZipReader.h"
#include "platform/scripture/Edition.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSSelectedTextItems.h"
#include "scripture/phrases/ALSLabeledPhrases.h"
#include "scripture/phrases/ALSPhraseListWriter.h"
#include "scripture/phrases/ALSPhrasesInfo.h"
#include "scripture/writer/ALSDisplayWriter.h"
#include "support/EditionPages.h"
#include "support/RomansEdition.h"
#include "support/TestData.h"
#include "support/XhtmlTexts.h"

using vellumry::cli::CommandLine;
using vellumry::test::CommandRun;
using vellumry::test::editionCommand;
using vellumry::test::runInProcess;
using vellumry::test::holdsWord;

namespace {

// A word of the text and the verse it stands in ("" for none: it is in the
// chapter's phrases, but no verse's copied text).
struct Word {
    std::string word;
    std::string verse;
};

struct Shape {
    std::string name;
    // The book after its "\id ROM" line (line 1), or a USX book that
    // import-usx makes the book of.
    std::string source;
    std::vector<Word> words;
    // Words the page and the e-book show and the plain text leaves out.
    std::vector<std::string> captions;
    // Words of notes: the e-book's notes show them, the page a caller.
    std::vector<std::string> notes;
    // Words a remark holds, or an alternate chapter number, which show nowhere.
    std::vector<std::string> hidden;
    // The pictures the page shows.
    std::size_t pictures = 0;
    // What check says: "LINE: what".
    std::vector<std::string> problems;
    bool usx = false;
};

std::string outside(int line, std::string_view after, std::string_view text) {
    return std::to_string(line) + ": text after \\" + std::string(after) +
           " stands outside a paragraph; it is shown as a paragraph of its own: \"" + std::string(text) + "\"";
}

constexpr std::string_view kUsx = R"(<?xml version="1.0" encoding="utf-8"?>
<usx version="3.0">
  <book code="ROM" style="id">Words shown</book>
  <para style="h">Romans</para>
  <para style="mt1">Romans</para>
  <chapter number="1" style="c" sid="ROM 1" />
  <figure style="fig" alt="Paul" file="pic.png" size="span" ref="1.0">WORDF chapter figure</figure>
  <para style="p">
    <verse number="1" style="v" sid="ROM 1:1" />WORDA first.<verse eid="ROM 1:1" /></para>
  <para style="b" />
  <figure style="fig" file="pic.png" size="col" ref="1.1">WORDG after a blank line</figure>
  <para style="p">
    <verse number="2" style="v" sid="ROM 1:2" />WORDB second.<verse eid="ROM 1:2" /></para>
  <chapter eid="ROM 1" />
</usx>
)";

std::vector<Shape> shapes() {
    const std::string figure = "|src=\"pic.png\"\\fig*";
    return {
        {"text after \\c",
         "\\c 1\nWORDA plain words\n\\p\n\\v 1 WORDB.\n",
         {{"WORDA", ""}, {"WORDB", "1"}},
         {},
         {},
         {},
         0,
         {outside(3, "c 1", "WORDA plain words")}},
        {"a character style after \\c",
         "\\c 1\n\\bd WORDA bold\\bd*\n\\p\n\\v 1 WORDB.\n",
         {{"WORDA", ""}, {"WORDB", "1"}},
         {},
         {},
         {},
         0,
         {outside(3, "c 1", "\\bd WORDA bold\\bd*")}},
        {"text on the \\c line, after its alternate number (which no page shows), and on the line after it",
         "\\c 1 \\ca 77\\ca* WORDA\nWORDB\n\\p\n\\v 1 WORDC.\n",
         {{"WORDA", ""}, {"WORDB", ""}, {"WORDC", "1"}},
         {},
         {},
         {"77"},
         0,
         {outside(2, "c 1", "WORDA")}},
        {"an alternate number alone on the line after \\c, then text",
         "\\c 1\n\\ca 2\\ca*\nWORDA\n\\p\n\\v 1 WORDB.\n",
         {{"WORDA", ""}, {"WORDB", "1"}},
         {},
         {},
         {},
         0,
         {outside(4, "c 1", "WORDA")}},
        {"a style after \\cp",
         "\\c 1\n\\cp A\n\\wj WORDA said\\wj*\n\\p\n\\v 1 WORDB.\n",
         {{"WORDA", ""}, {"WORDB", "1"}},
         {},
         {},
         {},
         0,
         {outside(4, "cp", "\\wj WORDA said\\wj*")}},
        {"text after \\b",
         "\\c 1\n\\q1\n\\v 1 WORDA\n\\b\nWORDB after\n\\q1\n\\v 2 WORDC\n",
         {{"WORDA", "1"}, {"WORDB", "1"}, {"WORDC", "2"}},
         {},
         {},
         {},
         0,
         {outside(6, "b", "WORDB after")}},
        {"a style on the \\b line",
         "\\c 1\n\\p\n\\v 1 WORDA\n\\b \\bd WORDB\\bd*\n\\p\n\\v 2 WORDC\n",
         {{"WORDA", "1"}, {"WORDB", "1"}, {"WORDC", "2"}},
         {},
         {},
         {},
         0,
         {outside(5, "b", "\\bd WORDB\\bd*")}},
        {"a note after \\c",
         "\\c 1\n\\f + \\ft WORDN note\\f*\n\\p\n\\v 1 WORDA.\n",
         {{"WORDA", "1"}},
         {},
         {"WORDN"},
         {},
         0,
         {outside(3, "c 1", "\\f + \\ft WORDN note\\f*")}},
        {"a figure after \\c",
         "\\c 1\n\\fig WORDF chapter" + figure + "\n\\p\n\\v 1 WORDA.\n",
         {{"WORDA", "1"}},
         {"WORDF"},
         {},
         {},
         1,
         {outside(3, "c 1", "\\fig WORDF chapter|src=\"pic.png\"\\fig*")}},
        {"a figure after \\b and one on the \\b line",
         "\\c 1\n\\p\n\\v 1 WORDA\n\\b\n\\fig WORDF after" + figure + "\n\\b \\fig WORDG on" + figure +
             "\n\\p\n\\v 2 WORDB\n",
         {{"WORDA", "1"}, {"WORDB", "2"}},
         {"WORDF", "WORDG"},
         {},
         {},
         2,
         {outside(6, "b", "\\fig WORDF after|src=\"pic.png\"\\fig*"),
          outside(7, "b", "\\fig WORDG on|src=\"pic.png\"\\fig*")}},
        {"a remark over two lines, one holding a note and a figure",
         "\\c 1\n\\p\n\\v 1 WORDA\n\\rem WORDR remark\nWORDS second line \\f + \\ft WORDT\\f* \\fig WORDU" +
             figure.substr(0, figure.find("pic")) + "gone.png\"\\fig*\n\\v 2 WORDB\n",
         {{"WORDA", "1"}, {"WORDB", "2"}},
         {},
         {},
         {"WORDR", "WORDS", "WORDT", "WORDU"},
         0,
         {}},
        {"a figure inside a glossary word and a reference",
         "\\c 1\n\\p\n\\v 1 WORDA \\w WORDB lamb \\fig WORDF in w" + figure + "\\w* WORDC \\xt 1:1 \\fig WORDG in xt" +
             figure + "\\xt* WORDD.\n",
         {{"WORDA", "1"}, {"WORDB", "1"}, {"WORDC", "1"}, {"WORDD", "1"}},
         {"WORDF", "WORDG"},
         {},
         {},
         2,
         {}},
        {"a figure inside a caption",
         "\\c 1\n\\p\n\\v 1 WORDA \\fig WORDF outer \\fig WORDG inner" + figure + " more" + figure + " WORDB.\n",
         {{"WORDA", "1"}, {"WORDB", "1"}},
         {"WORDF", "WORDG"},
         {},
         {},
         2,
         {"4: a figure stands in another figure's caption, which cannot hold it, so it is shown after that "
          "figure"}},
        {"picture files that are no picture, and a Windows metafile",
         "\\c 1\n\\p\n\\v 1 WORDA \\fig WORDF empty|src=\"empty.png\"\\fig* \\fig WORDG text|src=\"text.png\"\\fig* "
         "WORDB\n\\fig WORDH drawing|src=\"drawing.wmf\"\\fig* WORDC.\n",
         {{"WORDA", "1"}, {"WORDB", "1"}, {"WORDC", "1"}},
         {"WORDF", "WORDG", "WORDH"},
         {},
         {},
         0,
         {"4: the file illustrations/empty.png of a figure is an empty file, so the page and an e-book show the "
          "figure's caption without a picture",
          "4: the file illustrations/text.png of a figure is no picture, so the page and an e-book show the "
          "figure's caption without a picture",
          "5: the file illustrations/drawing.wmf of a figure is a Windows metafile (WMF or EMF), a kind of picture "
          "no page shows, so the page and an e-book show the figure's caption without a picture"}},
        {"chapter-level figures of a translation editor's USX",
         std::string(kUsx),
         {{"WORDA", "1"}, {"WORDB", "2"}},
         {"WORDF", "WORDG"},
         {},
         {},
         2,
         {},
         true},
    };
}

// The edition of the shape's book, with a picture, an empty file, a text
// file and a metafile among its illustrations.
std::unique_ptr<vellumry::test::TemporaryFolder> editionOf(const Shape& shape) {
    auto edition = std::make_unique<vellumry::test::TemporaryFolder>();
    edition->write("Config.xml", vellumry::test::romansEditionConfig("Words", 1));
    edition->write("illustrations/pic.png",
                   vellumry::test::readFile(vellumry::test::dataPath("editions/varied/illustrations/vine.png")));
    edition->write("illustrations/empty.png", "");
    edition->write("illustrations/text.png", "Not a picture.\n");
    // A placeable Windows metafile, as a word processor keeps a drawing.
    edition->write("illustrations/drawing.wmf", std::string("\xD7\xCD\xC6\x9A\0\0\0\0\0\0", 10));
    if (!shape.usx) {
        edition->write("ROM.usfm", "\\id ROM Words shown\n" + shape.source);
        return edition;
    }
    edition->write("usx/ROM.usx", shape.source);
    CommandLine import = editionCommand(CommandLine::Command::ImportUsx, edition->path());
    import.input = edition->path() / "usx";
    import.output = edition->path();
    const CommandRun imported = runInProcess(import);
    EXPECT_EQ(imported.exitCode, 0) << imported.err;
    return edition;
}

// The texts of the chapter's e-book page: outside notes, and inside them.
struct EbookTexts {
    std::string text;
    std::string notes;
};

// A book with figures is checked by epubcheck too; text standing outside a
// paragraph, with figures and without, is in the book FigurePlacements checks.
EbookTexts ebookTexts(const std::filesystem::path& assets, bool withFigures) {
    CommandLine epub = editionCommand(CommandLine::Command::Epub, assets);
    epub.output = assets / "words.epub";
    const CommandRun made = runInProcess(epub);
    EXPECT_EQ(made.exitCode, 0) << made.err;
    // The book it calls written is one a reading system takes.
    if (const auto epubcheck = vellumry::test::epubcheckCommand(); epubcheck && withFigures) {
        const vellumry::test::ToolRun checked = vellumry::test::runTool(*epubcheck, {(assets / "words.epub").string()});
        EXPECT_EQ(checked.exitCode, 0) << checked.output;
        EXPECT_NE(checked.output.find("No errors or warnings detected."), std::string::npos) << checked.output;
    }
    vellumry::ZipReader zip;
    EbookTexts texts;
    if (!zip.open(assets / "words.epub")) {
        ADD_FAILURE() << "no e-book";
        return texts;
    }
    std::vector<vellumry::test::XhtmlText> read;
    std::string error;
    EXPECT_TRUE(vellumry::test::readXhtmlTexts(zip.read("OEBPS/01-ROM-001.xhtml").value_or(""), read, error)) << error;
    for (const vellumry::test::XhtmlText& text : read) {
        (text.inNote ? texts.notes : texts.text) += text.text + "\n";
    }
    return texts;
}

// The plain text of chapter 1: its phrases, as docx-phrases cuts them, and
// each verse's copied text.
struct PlainTexts {
    std::string phrases;
    std::map<std::string, std::string> copied;
};

PlainTexts plainTexts(const std::filesystem::path& assets, const std::vector<Word>& words) {
    PlainTexts texts;
    auto opened = vellumry::Edition::open(assets);
    if (!opened) {
        ADD_FAILURE() << opened.error().describe();
        return texts;
    }
    vellumry::Edition& edition = **opened;
    const vellumry::test::WrittenBook written = vellumry::test::loadAndWriteBook(edition, "ROM");
    if (written.book == nullptr || written.book->getChapter(1) == nullptr) {
        ADD_FAILURE() << "the book does not load";
        return texts;
    }
    ALSChapter& chapter = *written.book->getChapter(1);
    ALSPhrasesInfo info;
    info.setPhraseEndingChars(".,;:!?");
    ALSPhraseListWriter phrases(info, edition.getLibrary().getConfig().getMarkers());
    for (const ALSLabeledPhrase& phrase : phrases.getLabeledPhrasesForChapter(chapter)) {
        texts.phrases += phrase.getPhrase() + "\n";
    }
    ALSDisplayWriter copier(edition.getLibrary(), ALCExportType::APP);
    for (const Word& word : words) {
        if (!word.verse.empty()) {
            ALSSelectedTextItems items;
            items.add(word.verse);
            texts.copied[word.verse] = copier.getSelectedText(chapter, items);
        }
    }
    return texts;
}

} // namespace

TEST(WordsShown, everyWordReachesThePageTheEbookAndThePlainTextOrCheckNamesIt) {
    if (!vellumry::test::readHtmlPageWithXmllint("<html><body></body></html>")) {
        GTEST_SKIP() << "xmllint, the page's second reader, is not installed";
    }
    for (const Shape& shape : shapes()) {
        SCOPED_TRACE(shape.name);
        const std::unique_ptr<vellumry::test::TemporaryFolder> edition = editionOf(shape);

        // check: exactly what it should say, at its lines.
        const CommandRun checked = runInProcess(editionCommand(CommandLine::Command::Check, edition->path()));
        std::string problems;
        for (const std::string& problem : shape.problems) {
            problems += "ROM.usfm:" + problem + "\n";
        }
        if (shape.problems.empty()) {
            EXPECT_EQ(checked.exitCode, 0) << checked.err;
        } else {
            EXPECT_EQ(checked.exitCode, 1);
            EXPECT_EQ(checked.err, problems + std::to_string(shape.problems.size()) +
                                       (shape.problems.size() == 1 ? " problem found.\n" : " problems found.\n"));
        }

        // The application's page.
        CommandLine page = editionCommand(CommandLine::Command::Page, edition->path());
        page.book = "ROM";
        page.chapter = "1";
        page.output = "-";
        const CommandRun written = runInProcess(page);
        ASSERT_EQ(written.exitCode, 0) << written.err;
        const std::optional<vellumry::test::HtmlPageReading> shown =
            vellumry::test::readHtmlPageWithXmllint(written.out);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->pictures, std::vector<std::string>(shape.pictures, "illustrations/pic.png"));
        EXPECT_EQ(written.out.find("href=\"F-") != std::string::npos, !shape.notes.empty());

        const EbookTexts ebook = ebookTexts(edition->path(), !shape.captions.empty());
        const PlainTexts plain = plainTexts(edition->path(), shape.words);
        for (const Word& word : shape.words) {
            EXPECT_TRUE(holdsWord(shown->text, word.word)) << word.word << " is not on the page";
            EXPECT_TRUE(holdsWord(ebook.text, word.word)) << word.word << " is not in the e-book";
            EXPECT_TRUE(holdsWord(plain.phrases, word.word)) << word.word << " is not in the phrases";
            if (!word.verse.empty()) {
                EXPECT_TRUE(holdsWord(plain.copied.at(word.verse), word.word))
                    << word.word << " is not in the copied text of verse " << word.verse;
            }
        }
        for (const std::string& caption : shape.captions) {
            EXPECT_TRUE(holdsWord(shown->text, caption)) << caption << " is not on the page";
            EXPECT_TRUE(holdsWord(ebook.text, caption)) << caption << " is not in the e-book";
            EXPECT_FALSE(holdsWord(plain.phrases, caption)) << caption << " is in the phrases";
        }
        for (const std::string& note : shape.notes) {
            EXPECT_TRUE(holdsWord(ebook.notes, note)) << note << " is not in the e-book's notes";
            EXPECT_FALSE(holdsWord(shown->text, note)) << note << " stands in the page's text";
        }
        for (const std::string& hidden : shape.hidden) {
            EXPECT_FALSE(holdsWord(shown->text, hidden)) << hidden << " is on the page";
            EXPECT_FALSE(holdsWord(ebook.text + ebook.notes, hidden)) << hidden << " is in the e-book";
            EXPECT_FALSE(holdsWord(plain.phrases, hidden)) << hidden << " is in the phrases";
        }
    }
}

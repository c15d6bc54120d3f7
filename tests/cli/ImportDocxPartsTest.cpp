// import-docx of documents laid out as word processors lay them out: the
// pictures and links of the body, the footnotes and the endnotes each come
// from their own part's relationships, linked pictures are named and not
// fetched, books imported one after another keep their own pictures, part
// names may be percent-encoded, and metafiles are named as pictures pages
// do not show. The written book is read back with the SFM reader's own walk,
// the edition is checked with `check`, and the pictures are compared on disk.
#include "CommandLine.h"
#include "CommandRun.h"

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "builder/DocxTestPackage.h"
#include "builder/WordLayoutDocx.h"
#include "scripture/parser/sfm/SfmFigure.h"
#include "scripture/parser/sfm/SfmInlineWalk.h"
#include "support/TestData.h"

using vellumry::cli::CommandLine;
using vellumry::test::CommandRun;
using vellumry::test::TemporaryFolder;
using vellumry::test::wordLink;
using vellumry::test::wordNotesPart;
using vellumry::test::WordPart;
using vellumry::test::wordPictureRun;
using vellumry::test::wordTextRun;

namespace {

constexpr std::string_view kConfig = R"(<?xml version="1.0" encoding="utf-8"?>
<app-definition type="QVT">
  <app-name>Imports</app-name>
  <package>org.example.imports</package>
  <compression enabled="false"/>
  <features type="main">
    <feature name="show-illustrations" value="true"/>
  </features>
  <books id="C01">
    <book-collection-name>Imports</book-collection-name>
    <styles-info>
      <text-direction value="LTR"/>
      <language-code value="eng"/>
    </styles-info>
    <book id="MAT"><name>Matthew</name><abbrev>Mat</abbrev><filename>MAT.usfm</filename><count chapters="1"/></book>
    <book id="JHN"><name>John</name><abbrev>Jhn</abbrev><filename>JHN.usfm</filename><count chapters="1"/></book>
  </books>
</app-definition>
)";

// A PNG picture of its own: the same header (which is all `check` and pages
// read of its kind and size), told apart by what follows its end.
std::string picture(std::string_view label) {
    static const std::string png = vellumry::test::readFile(vellumry::test::dataPath("builder/docx/picture.png"));
    return png + std::string(label);
}

// An edition of two books whose other book is there already, so that
// `check` looks at the imported one.
struct Edition {
    TemporaryFolder folder;
    Edition() {
        folder.write("Config.xml", std::string(kConfig));
        folder.write("MAT.usfm", "\\id MAT\n\\c 1\n\\p Matthew.\n");
        folder.write("JHN.usfm", "\\id JHN\n\\c 1\n\\p John.\n");
    }
    std::filesystem::path illustrations() const { return folder.path() / "illustrations"; }
};

CommandRun run(CommandLine::Command command, const Edition& edition, const std::filesystem::path& input = {},
               const std::string& book = "JHN") {
    CommandLine commandLine;
    commandLine.command = command;
    commandLine.assetsFolder = edition.folder.path();
    commandLine.editionChosen = true;
    if (command == CommandLine::Command::ImportDocx) {
        commandLine.input = input;
        commandLine.output = edition.folder.path() / (book + ".usfm");
        commandLine.book = book;
    }
    return vellumry::test::runInProcess(commandLine);
}

// What the written book shows where, as the SFM reader's walk reads it:
// each figure's picture with the place it stands in ("body", or the note's
// marker "f" or "fe"), and the words of each place.
struct ReadBack {
    std::vector<std::pair<std::string, std::string>> figures;
    std::map<std::string, std::string> words;
};

class PlaceReader : public vellumry::SfmInlineOutput {
public:
    PlaceReader(std::string place, ReadBack& readBack) : mPlace(std::move(place)), mReadBack(readBack) {}

    std::string note(std::string_view name, std::string_view /*caller*/, std::string_view text) override {
        PlaceReader inner{std::string(name), mReadBack};
        std::string words;
        vellumry::writeSfmInline(text, inner, words);
        mReadBack.words[std::string(name)] += words;
        return {};
    }
    std::string figure(std::string_view figure, std::string_view, bool) override {
        mReadBack.figures.emplace_back(mPlace, vellumry::readSfmFigure(figure).file);
        return {};
    }
    std::string targetReference(std::string_view words) override { return std::string(words); }
    std::string glossaryWord(std::string_view word, std::string_view) override { return std::string(word); }
    std::string_view lineBreak() override { return " "; }
    std::optional<std::string_view> openStyle(std::string_view, std::string&) override { return ""; }

private:
    std::string mPlace;
    ReadBack& mReadBack;
};

ReadBack readBack(const std::filesystem::path& book) {
    ReadBack result;
    std::istringstream lines(vellumry::test::readFile(book));
    for (std::string line; std::getline(lines, line);) {
        // Each paragraph on a line of its own, its marker first.
        const std::size_t blank = line.find(' ');
        if (line.starts_with("\\id") || line.starts_with("\\c ") || blank == std::string::npos) {
            continue;
        }
        PlaceReader body{"body", result};
        std::string words;
        vellumry::writeSfmInline(std::string_view(line).substr(blank + 1), body, words);
        result.words["body"] += words;
    }
    return result;
}

using Figures = std::vector<std::pair<std::string, std::string>>;

// A main document of one chapter that opens with text (a chapter that
// opens with a picture would make a picture story), then the paragraphs.
std::string textThen(const std::string& paragraphs) {
    return vellumry::test::docxDocument("<w:p>" + wordTextRun("In the beginning.") + "</w:p>" + paragraphs);
}

constexpr std::string_view kStyles =
    R"(<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">
<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/></w:style></w:styles>)";

// A document whose one picture has that target and is held in that entry.
std::filesystem::path onePictureDocx(const TemporaryFolder& folder, const std::string& target, const std::string& entry,
                                     const std::string& bytes) {
    const std::filesystem::path docx = folder.path() / "book.docx";
    vellumry::test::writeWordPackage(docx,
                                     {{"word/document.xml",
                                       textThen("<w:p>" + wordPictureRun(R"(r:embed="rId1")") + "</w:p>"),
                                       {{"rId1", "image", target}}}},
                                     {{entry, bytes}});
    return docx;
}

// A book whose body, footnote and endnote each show a picture and a link;
// `notesFolder` is where its note parts stand, and `notePictures` the
// relationships that the notes' pictures use ("rId1": their own parts'
// relationships, as Word and LibreOffice write them).
std::vector<WordPart> bookWithNotes(const std::string& notesFolder, const std::string& footnotePicture,
                                    const std::string& endnotePicture, bool notesOwnTheirPictures) {
    const std::string body = "<w:p>" + wordTextRun("In the beginning ") + wordLink("rId3", "body link") +
                             R"(<w:r><w:footnoteReference w:id="1"/></w:r>)" + wordTextRun(" was the Word") +
                             R"(<w:r><w:endnoteReference w:id="1"/></w:r>)" + "</w:p><w:p>" +
                             wordPictureRun(R"(r:embed="rId2")") + "</w:p>";
    const std::string footnoteId = notesOwnTheirPictures ? "rId1" : "rId20";
    const std::string endnoteId = notesOwnTheirPictures ? "rId1" : "rId21";
    const auto notePicture = [](const std::string& id) { return wordPictureRun(R"(r:embed=")" + id + R"(")"); };
    const std::string footnotes = wordNotesPart("footnote", wordTextRun("Footnote ") + notePicture(footnoteId) +
                                                                wordLink("rId2", "footnote link"));
    const std::string endnotes =
        wordNotesPart("endnote", wordTextRun("Endnote ") + notePicture(endnoteId) + wordLink("rId2", "endnote link"));
    const std::string fromNotes = notesFolder == "word/" ? "" : "../word/";
    std::vector<vellumry::test::WordRelationship> documentRels{
        {"rId1", "styles", "styles.xml"},
        {"rId2", "image", "media/image1.png"},
        {"rId3", "hyperlink", "https://body.example/", true},
        {"rId4", "footnotes", notesFolder == "word/" ? "footnotes.xml" : "/" + notesFolder + "footnotes.xml"},
        {"rId5", "endnotes", notesFolder == "word/" ? "endnotes.xml" : "/" + notesFolder + "endnotes.xml"},
    };
    std::vector<vellumry::test::WordRelationship> footnoteRels{
        {"rId2", "hyperlink", "https://footnote.example/", true}};
    std::vector<vellumry::test::WordRelationship> endnoteRels{{"rId2", "hyperlink", "https://endnote.example/", true}};
    if (notesOwnTheirPictures) {
        footnoteRels.push_back({"rId1", "image", fromNotes + footnotePicture});
        endnoteRels.push_back({"rId1", "image", fromNotes + endnotePicture});
    } else {
        // As pandoc writes them: among the main document's relationships only.
        documentRels.push_back({"rId20", "image", footnotePicture});
        documentRels.push_back({"rId21", "image", endnotePicture});
    }
    return {{"word/document.xml", vellumry::test::docxDocument(body), documentRels},
            {"word/styles.xml", std::string(kStyles), {}},
            {notesFolder + "footnotes.xml", footnotes, footnoteRels},
            {notesFolder + "endnotes.xml", endnotes, endnoteRels}};
}

} // namespace

// Each part's pictures and links are its own, whether Word numbers the
// relationships of every part from rId1, the note parts stand in a folder
// of their own, or (as pandoc writes them) the notes name pictures that only
// the main document's relationships hold.
TEST(ImportDocxParts, thePicturesAndLinksOfTheBodyAndEachNoteAreTheirOwn) {
    const struct {
        std::string name;
        std::string notesFolder;
        bool notesOwnTheirPictures;
        std::vector<std::string> said;
    } cases[] = {
        {"Word's layout", "word/", true, {}},
        {"note parts in a folder of their own", "notes/", true, {}},
        {"pandoc's layout",
         "word/",
         false,
         {"word/footnotes.xml names pictures or links by relationships that only word/_rels/document.xml.rels "
          "holds (rId20), and those were taken.\n",
          "word/endnotes.xml names pictures or links by relationships that only word/_rels/document.xml.rels "
          "holds (rId21), and those were taken.\n"}},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        TemporaryFolder documents;
        const std::filesystem::path docx = documents.path() / "book.docx";
        vellumry::test::writeWordPackage(
            docx, bookWithNotes(entry.notesFolder, "media/image2.png", "media/image3.png", entry.notesOwnTheirPictures),
            {{"word/media/image1.png", picture("body")},
             {"word/media/image2.png", picture("footnote")},
             {"word/media/image3.png", picture("endnote")}});
        const Edition edition;
        const CommandRun imported = run(CommandLine::Command::ImportDocx, edition, docx);
        EXPECT_EQ(imported.exitCode, 0) << imported.err;
        for (const std::string& said : entry.said) {
            EXPECT_NE(imported.err.find(said), std::string::npos) << said << imported.err;
        }
        EXPECT_NE(imported.err.find("Extracted 3 pictures"), std::string::npos) << imported.err;

        const ReadBack book = readBack(edition.folder.path() / "JHN.usfm");
        const std::map<std::string, std::string> shown{{"body", "body"}, {"f", "footnote"}, {"fe", "endnote"}};
        ASSERT_EQ(book.figures.size(), shown.size()) << imported.err;
        for (const auto& [place, file] : book.figures) {
            SCOPED_TRACE(place);
            EXPECT_EQ(vellumry::test::readFile(edition.illustrations() / file), picture(shown.at(place)));
            EXPECT_NE(book.words.at(place).find("(https://" + shown.at(place) + ".example/)"), std::string::npos)
                << book.words.at(place);
        }
        const CommandRun checked = run(CommandLine::Command::Check, edition);
        EXPECT_EQ(checked.exitCode, 0) << checked.err;
    }
}

// A picture only linked to is never fetched: its figure names the file it
// will show once the publisher saves it, and the import names its address.
// One linked and kept shows the kept copy; a figure whose relationship is
// missing is named.
TEST(ImportDocxParts, aLinkedPictureIsNamedWithItsAddressAndNotFetched) {
    TemporaryFolder documents;
    const std::filesystem::path docx = documents.path() / "book.docx";
    const std::string body = "<w:p>" + wordPictureRun(R"(r:link="rId2")") + "</w:p><w:p>" +
                             wordPictureRun(R"(r:embed="rId3" r:link="rId4")") + "</w:p><w:p>" +
                             wordPictureRun(R"(r:embed="rId9")") + "</w:p>";
    vellumry::test::writeWordPackage(
        docx,
        {{"word/document.xml",
          textThen(body),
          {{"rId2", "image", "http://127.0.0.1:9/pictures/lion%20cub.png?size=large", true},
           {"rId3", "image", "media/image1.png"},
           {"rId4", "image", "file:///C:/Users/me/Pictures/kept.png", true}}}},
        {{"word/media/image1.png", picture("kept")}});
    const Edition edition;
    // The publisher's own picture of that name stays, and is not shown in its stead.
    edition.folder.write("illustrations/lion cub.png", picture("another lion"));
    const CommandRun imported = run(CommandLine::Command::ImportDocx, edition, docx);
    EXPECT_EQ(imported.exitCode, 3);
    const std::string saveAs = (edition.illustrations() / "lion cub-2.png").string();
    for (const std::string& said : std::vector<std::string>{
             "The picture lion cub-2.png was not extracted: it is linked to "
             "http://127.0.0.1:9/pictures/lion%20cub.png?size=large, not held in the document, and is not fetched; "
             "its figure shows it once it is saved as " +
                 saveAs + ".\n",
             "A figure of word/document.xml shows nothing: its picture's relationship rId9 is not in "
             "word/_rels/document.xml.rels.\n",
             "Extracted 1 picture into " + edition.illustrations().string() + ".\n",
         }) {
        EXPECT_NE(imported.err.find(said), std::string::npos) << said << imported.err;
    }
    EXPECT_EQ(readBack(edition.folder.path() / "JHN.usfm").figures,
              (Figures{{"body", "lion cub-2.png"}, {"body", "image1.png"}}));
    EXPECT_FALSE(std::filesystem::exists(saveAs));
    EXPECT_EQ(vellumry::test::readFile(edition.illustrations() / "image1.png"), picture("kept"));
    EXPECT_EQ(vellumry::test::readFile(edition.illustrations() / "lion cub.png"), picture("another lion"));
    const CommandRun checked = run(CommandLine::Command::Check, edition);
    EXPECT_NE(checked.err.find("the picture lion cub-2.png of a figure is not in the illustrations folder"),
              std::string::npos)
        << checked.err;
}

// Word names every document's pictures image1.png, image2.png ...: a
// second book's picture of a name the first took goes in under a free name
// that its figure gives, and so does a picture whose name differs from a
// file's there only in case or extension. Imported again, both books find
// their pictures where they left them.
TEST(ImportDocxParts, twoBooksImportedInARowEachShowTheirOwnPictures) {
    TemporaryFolder documents;
    const auto book = [&](const std::string& name, const std::string& label) {
        const std::filesystem::path docx = documents.path() / name;
        vellumry::test::writeWordPackage(docx,
                                         bookWithNotes("word/", "media/notes/image1.png", "media/image2.png", true),
                                         {{"word/media/image1.png", picture(label + " body")},
                                          {"word/media/notes/image1.png", picture(label + " footnote")},
                                          {"word/media/image2.png", picture(label + " endnote")}});
        return docx;
    };
    const std::filesystem::path matthew = book("MAT.docx", "Matthew");
    const std::filesystem::path john = book("JHN.docx", "John");
    const Edition edition;
    edition.folder.write("illustrations/IMAGE2.jpg", picture("the publisher's"));

    const auto importBoth = [&] {
        for (const auto& [docx, code] : {std::pair{matthew, "MAT"}, std::pair{john, "JHN"}}) {
            const CommandRun imported = run(CommandLine::Command::ImportDocx, edition, docx, code);
            EXPECT_EQ(imported.exitCode, 0) << imported.err;
        }
        std::map<std::string, std::string> files;
        for (const auto& file : std::filesystem::directory_iterator(edition.illustrations())) {
            files[file.path().filename().string()] = vellumry::test::readFile(file.path());
        }
        return files;
    };
    const std::map<std::string, std::string> once = importBoth();
    for (const auto& [code, label] : {std::pair{"MAT", "Matthew"}, std::pair{"JHN", "John"}}) {
        SCOPED_TRACE(code);
        const ReadBack read = readBack(edition.folder.path() / (std::string(code) + ".usfm"));
        const std::map<std::string, std::string> shown{{"body", " body"}, {"f", " footnote"}, {"fe", " endnote"}};
        ASSERT_EQ(read.figures.size(), shown.size());
        for (const auto& [place, file] : read.figures) {
            EXPECT_EQ(once.at(file), picture(label + shown.at(place))) << place << " shows " << file;
        }
    }
    EXPECT_EQ(once.at("IMAGE2.jpg"), picture("the publisher's"));
    EXPECT_EQ(once.size(), 7U);
    EXPECT_EQ(run(CommandLine::Command::Check, edition).exitCode, 0);
    EXPECT_EQ(importBoth(), once);
}

// Part names are percent-decoded, whether the package keeps its entries
// under the decoded names or as they are escaped; escapes that would give
// markup give a plain name.
TEST(ImportDocxParts, percentEncodedPartNamesAreDecoded) {
    const struct {
        std::string target;
        std::string entry;
        std::string shownAs;
    } cases[] = {
        {"media/my%20picture.png", "word/media/my picture.png", "my picture.png"},
        {"media/caf%C3%A9.png", "word/media/caf\xC3\xA9.png", "caf\xC3\xA9.png"},
        {"/word/media/kept%20escaped.png", "word/media/kept%20escaped.png", "kept escaped.png"},
        {"media/a%5Cfig%20b%7C.png", "word/media/a%5Cfig%20b%7C.png", "a_fig b_.png"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.target);
        TemporaryFolder documents;
        const std::filesystem::path docx = onePictureDocx(documents, entry.target, entry.entry, picture(entry.target));
        const Edition edition;
        const CommandRun imported = run(CommandLine::Command::ImportDocx, edition, docx);
        EXPECT_EQ(imported.exitCode, 0) << imported.err;
        EXPECT_EQ(readBack(edition.folder.path() / "JHN.usfm").figures, (Figures{{"body", entry.shownAs}}));
        EXPECT_EQ(vellumry::test::readFile(edition.illustrations() / entry.shownAs), picture(entry.target));
        EXPECT_EQ(run(CommandLine::Command::Check, edition).exitCode, 0);
    }
}

// A metafile is extracted and its figure names it, but no page shows it:
// the import says so, and `check` names the picture, not a figure without one.
TEST(ImportDocxParts, metafilesAreNamedAsPicturesPagesDoNotShow) {
    const struct {
        std::string file;
        std::string kind;
    } cases[] = {
        {"image1.emf", "an EMF picture (a Windows metafile)"},
        {"image1.wmf", "a WMF picture (a Windows metafile)"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.file);
        TemporaryFolder documents;
        const std::filesystem::path docx =
            onePictureDocx(documents, "media/" + entry.file, "word/media/" + entry.file, "metafile bytes");
        const Edition edition;
        const CommandRun imported = run(CommandLine::Command::ImportDocx, edition, docx);
        EXPECT_EQ(imported.exitCode, 3);
        EXPECT_NE(imported.err.find("The picture " + entry.file + " is " + entry.kind +
                                    ", which pages do not show: its figure shows nothing until it names a PNG, JPEG "
                                    "or SVG picture made from it.\n"),
                  std::string::npos)
            << imported.err;
        EXPECT_EQ(readBack(edition.folder.path() / "JHN.usfm").figures, (Figures{{"body", entry.file}}));
        EXPECT_EQ(vellumry::test::readFile(edition.illustrations() / entry.file), "metafile bytes");
        const CommandRun checked = run(CommandLine::Command::Check, edition);
        EXPECT_EQ(checked.err.find("names no picture"), std::string::npos) << checked.err;
        EXPECT_NE(checked.err.find("illustrations/" + entry.file), std::string::npos) << checked.err;
    }
}

// A note's picture whose relationship its own part lacks is not taken from
// a main document's relationship of that id that is no picture (Word gives
// rId1 to the styles part): it shows nothing, and is named.
TEST(ImportDocxParts, aNotesPictureIsNeverAnotherKindOfPartOfTheDocument) {
    TemporaryFolder documents;
    const std::filesystem::path docx = documents.path() / "book.docx";
    const std::string body =
        "<w:p>" + wordTextRun("In the beginning.") + R"(<w:r><w:footnoteReference w:id="1"/></w:r></w:p>)";
    vellumry::test::writeWordPackage(
        docx,
        {{"word/document.xml",
          vellumry::test::docxDocument(body),
          {{"rId1", "styles", "styles.xml"}, {"rId2", "footnotes", "footnotes.xml"}}},
         {"word/styles.xml", std::string(kStyles), {}},
         {"word/footnotes.xml",
          wordNotesPart("footnote", wordTextRun("Note ") + wordPictureRun(R"(r:embed="rId1")")),
          {}}},
        {});
    const Edition edition;
    const CommandRun imported = run(CommandLine::Command::ImportDocx, edition, docx);
    EXPECT_EQ(imported.exitCode, 3);
    EXPECT_NE(imported.err.find("A figure of word/footnotes.xml shows nothing: its picture's relationship rId1 is "
                                "not in word/_rels/footnotes.xml.rels.\n"),
              std::string::npos)
        << imported.err;
    const ReadBack book = readBack(edition.folder.path() / "JHN.usfm");
    EXPECT_TRUE(book.figures.empty());
    EXPECT_NE(book.words.at("f").find("Note"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(edition.illustrations() / "styles.xml"));
}

// import-docx of a document with pictures: the pictures go into the
// edition's illustrations folder under their names in the document, and the
// figures name them; what cannot be extracted is said, and nothing is
// written outside that folder.
#include "CommandRun.h"
#include "CommandLine.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "builder/DocxTestPackage.h"
#include "builder/WordLayoutDocx.h"
#include "support/TestData.h"

using vellumry::cli::CommandLine;
using vellumry::test::CommandRun;
using vellumry::test::TemporaryFolder;

namespace {

struct DocxPicture {
    std::string id;
    std::string target; // as the relationship gives it
    std::string entry;  // where the package holds it; empty: nowhere
    std::string bytes;
};

// A document of one chapter whose paragraphs each show one picture.
std::filesystem::path writeDocxWithPictures(const std::filesystem::path& folder, const std::string& name,
                                            const std::vector<DocxPicture>& pictures) {
    std::vector<vellumry::test::WordRelationship> relationships;
    std::string body = "<w:p><w:r><w:t>In the beginning.</w:t></w:r></w:p>";
    std::vector<std::pair<std::string, std::string>> entries;
    for (const DocxPicture& picture : pictures) {
        relationships.push_back({picture.id, "image", picture.target});
        body += "<w:p>" + vellumry::test::wordPictureRun(R"(r:embed=")" + picture.id + R"(")") + "</w:p>";
        if (!picture.entry.empty()) {
            entries.emplace_back(picture.entry, picture.bytes);
        }
    }
    const std::filesystem::path path = folder / name;
    vellumry::test::writeWordPackage(path, {{"word/document.xml", vellumry::test::docxDocument(body), relationships}},
                                     entries);
    return path;
}

CommandRun importDocx(const std::filesystem::path& docx, const std::filesystem::path& output,
                      const std::filesystem::path& edition, bool chosen = true) {
    CommandLine commandLine;
    commandLine.command = CommandLine::Command::ImportDocx;
    commandLine.input = docx;
    commandLine.output = output;
    commandLine.book = "JHN";
    commandLine.assetsFolder = edition;
    commandLine.editionChosen = chosen;
    return vellumry::test::runInProcess(commandLine);
}

} // namespace

TEST(ImportDocxPictures, bothPicturesOfTheDocumentGoIntoTheEditionAndTheFiguresNameThem) {
    TemporaryFolder folder;
    TemporaryFolder edition;
    edition.write("Config.xml", "<app-definition/>");
    const std::string png = vellumry::test::readFile(vellumry::test::dataPath("builder/docx/picture.png"));
    const std::string jpeg = vellumry::test::readFile(vellumry::test::dataPath("builder/epub/picture.jpg"));
    const std::filesystem::path docx = writeDocxWithPictures(
        folder.path(), "JHN.docx",
        {{"rId21", "media/rId21.png", "word/media/rId21.png", png},
         {"rId22", "/word/media/Temple photo.jpg", "word/media/Temple photo.jpg", jpeg}});
    const std::filesystem::path output = edition.path() / "JHN.usfm";
    const CommandRun result = importDocx(docx, output, edition.path());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "Wrote " + output.string() + ".\nExtracted 2 pictures into " +
                              (edition.path() / "illustrations").string() + ".\n");
    EXPECT_EQ(vellumry::test::readFile(output), "\\id JHN\n\\c 1\n\\p In the beginning.\n"
                                                "\\p \\fig rId21.png \\fig*\n\\p \\fig Temple photo.jpg \\fig*\n");
    EXPECT_EQ(vellumry::test::readFile(edition.path() / "illustrations/rId21.png"), png);
    EXPECT_EQ(vellumry::test::readFile(edition.path() / "illustrations/Temple photo.jpg"), jpeg);

    // Imported again, the pictures are there already, as they are.
    const CommandRun again = importDocx(docx, output, edition.path());
    EXPECT_EQ(again.exitCode, 0) << again.err;
}

// A picture whose target leads out of the package or that the package
// lacks, and any picture when no edition was chosen: each is said, none is
// written, and the book is written all the same. One whose name a file of
// the folder has goes in under another name, which its figure gives.
TEST(ImportDocxPictures, whatCannotBeExtractedIsSaidAndNothingLeavesTheFolder) {
    TemporaryFolder folder;
    TemporaryFolder edition;
    edition.write("Config.xml", "<app-definition/>");
    edition.write("illustrations/taken.png", "the publisher's own picture");
    const std::filesystem::path docx =
        writeDocxWithPictures(folder.path(), "JHN.docx",
                              {{"rId1", "../../../escape.png", "", ""},
                               {"rId2", "media/missing.png", "", ""},
                               {"rId3", "media/taken.png", "word/media/taken.png", "another picture"},
                               {"rId4", "media/..", "word/media/x.png", "dots"},
                               {"rId5", "media/fine.png", "word/media/fine.png", "fine"}});
    const std::filesystem::path output = folder.path() / "JHN.usfm";
    const CommandRun result = importDocx(docx, output, edition.path());
    EXPECT_EQ(result.exitCode, 3);
    const std::string folderName = (edition.path() / "illustrations").string();
    for (const std::string& said : std::vector<std::string>{
             "The picture escape.png was not extracted: the document does not hold it.\n",
             "The picture missing.png was not extracted: the document does not hold it.\n",
             "The picture taken.png (word/media/taken.png) was extracted as taken-2.png, since " + folderName +
                 " holds another picture of that name (or one that differs from it only in case or extension).\n",
             "The picture word was not extracted: the document does not hold it.\n",
             "Extracted 2 pictures into " + folderName + ".\n",
         }) {
        EXPECT_NE(result.err.find(said), std::string::npos) << said << result.err;
    }
    EXPECT_EQ(vellumry::test::readFile(edition.path() / "illustrations/taken.png"), "the publisher's own picture");
    EXPECT_EQ(vellumry::test::readFile(edition.path() / "illustrations/taken-2.png"), "another picture");
    EXPECT_NE(vellumry::test::readFile(output).find("\\fig taken-2.png \\fig*"), std::string::npos);
    EXPECT_EQ(vellumry::test::readFile(edition.path() / "illustrations/fine.png"), "fine");
    EXPECT_FALSE(std::filesystem::exists(edition.path().parent_path() / "escape.png"));
    EXPECT_TRUE(std::filesystem::exists(output));

    // The pictures folder a link leads elsewhere: nothing goes there.
    TemporaryFolder linked;
    TemporaryFolder elsewhere;
    linked.write("Config.xml", "<app-definition/>");
    std::filesystem::create_directory_symlink(elsewhere.path(), linked.path() / "illustrations");
    const CommandRun throughLink = importDocx(docx, output, linked.path());
    EXPECT_EQ(throughLink.exitCode, 3);
    EXPECT_FALSE(std::filesystem::exists(elsewhere.path() / "fine.png"));

    // No edition chosen: the sample is never written into.
    const CommandRun noEdition = importDocx(docx, output, edition.path(), false);
    EXPECT_EQ(noEdition.exitCode, 3);
    EXPECT_NE(noEdition.err.find("The document's pictures were not extracted, as no edition was chosen"),
              std::string::npos)
        << noEdition.err;
}

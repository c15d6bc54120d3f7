#include "builder/docx/DocxImporter.h"
#include "builder/docx/DocxPartNames.h"

#include "builder/DocxElementLines.h"
#include "builder/DocxTestPackage.h"
#include "builder/HandMadeDocx.h"
#include "builder/zip/ZipWriter.h"
#include "scripture/library/ALSElements.h"
#include "scripture/parser/sfm/ALSMarkers.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using vellumry::DocxImporter;
using vellumry::test::TemporaryFolder;

struct FixtureCase {
    std::string name;
    std::function<std::filesystem::path(const TemporaryFolder&)> docx;
    std::vector<std::string> expectedSfm;
};

std::filesystem::path committed(const std::string& name) {
    return vellumry::test::dataPath("builder/docx/" + name);
}

const std::vector<FixtureCase>& fixtureCases() {
    static const std::vector<FixtureCase> cases{
        {"pandoc styles: heading, bold and italic, web link, file link, footnote",
         [](const TemporaryFolder&) { return committed("pandoc-styles.docx"); },
         {"\\c 1", "\\s1 The Word",
          "\\p_FirstParagraph In the \\bd beginning\\bd* was the \\it Word\\it*, and the \\bdit Word\\bdit* was "
          "with God.\\f + \\ft  Or, the Logos.\\f*",
          "\\p_BodyText Read more at [the web](https://ebible.org/) or a file."}},
        {"pandoc lists and table",
         [](const TemporaryFolder&) { return committed("pandoc-lists-table.docx"); },
         {"\\c 1", "\\p_FirstParagraph Before the list.", "\\zuli1 First point", "\\zuli1 Second point", "\\zoli1 One",
          "\\zoli1 Two", "\\tr \\tcr1 Verse\\tc2 Text", "\\tr \\tcr1 16\\tc2 For God so loved the world"}},
        // One chapter that opens with a picture reads as a picture story.
        {"pandoc picture",
         [](const TemporaryFolder&) { return committed("pandoc-picture.docx"); },
         {"\\page 1", "\\img rId20.png", "\\p_ImageCaption A small square", "\\p_BodyText Text after the picture."}},
        {"hand-made parts",
         [](const TemporaryFolder& folder) { return vellumry::test::writeHandMadeDocx(folder.path()); },
         {"\\c 1", "\\s1 John", "\\p_Intro In the \\it beginning\\it*.\\f + \\ft Or, the Logos. More of it.\\f*",
          "\\m Plain words\\c_Emphasis \\ul here\\ul*\\c_Emphasis*", "\\q1 Quoted", "\\zuli1 Bullet",
          "\\zoli2 Lettered", "\\pc Centred", "\\m [web](https://example.org/) and file", "\\b",
          "\\tr \\tcr1 16\\tc2 For God", "\\m Before", "\\c 2", "\\m After", "\\m \\fig image1.png \\fig*",
          "\\m Line\\zbr break\xE2\x80\x91"}},
    };
    return cases;
}

TEST(DocxImporterTest, fixturesImportAsTheirSfm) {
    ALSMarkers markers;
    markers.addDefaultUsfmMarkers();
    for (const FixtureCase& fixture : fixtureCases()) {
        SCOPED_TRACE(fixture.name);
        TemporaryFolder folder;
        ALSElements elements;
        DocxImporter importer;
        ASSERT_TRUE(importer.importBook(fixture.docx(folder), elements, &markers)) << importer.getErrorMessage();
        const std::vector<std::string> lines = vellumry::test::elementLines(elements);
        EXPECT_EQ(lines, fixture.expectedSfm);
    }
}

TEST(DocxImporterTest, reportsThePackageResults) {
    TemporaryFolder folder;
    ALSElements elements;
    DocxImporter importer;
    ASSERT_TRUE(importer.importBook(vellumry::test::writeHandMadeDocx(folder.path()), elements, nullptr,
                                    ALSBookType::UNDEFINED))
        << importer.getErrorMessage();
    EXPECT_EQ(importer.getProps().getTitle(), "Hand made");
    EXPECT_EQ(importer.getResults().bookType, ALSBookType::DEFAULT);
    EXPECT_EQ(importer.getResults().usedCharStyles, (std::unordered_set<std::string>{"Emphasis"}));
    EXPECT_TRUE(importer.getResults().usedParaStyles.contains("Quote1"));
    // The styles came from the package's own part, not the external target.
    EXPECT_NE(importer.getStyles().getFromStyleId("Intro"), nullptr);
    // Without a marker table a style named after a marker keeps its id.
    EXPECT_EQ(elements.get(4)->getAsString(), "\\p_Quote1 Quoted");
}

TEST(DocxImporterTest, packagesItCannotReadFailWithAReason) {
    TemporaryFolder folder;
    vellumry::ZipWriter noDocument;
    noDocument.addEntry("[Content_Types].xml", "<Types/>");
    ASSERT_TRUE(noDocument.write(folder.path() / "empty.docx"));
    vellumry::ZipWriter brokenDocument;
    brokenDocument.addEntry("word/document.xml", "<w:document><w:body>");
    ASSERT_TRUE(brokenDocument.write(folder.path() / "broken.docx"));
    // A zip bomb's main part: one that declares its size, one that hides it.
    for (const auto& [name, declared] : {std::pair<const char*, std::uint32_t>{"huge.docx", 300U << 20U},
                                         std::pair<const char*, std::uint32_t>{"forged.docx", 16}}) {
        vellumry::ZipWriter bomb;
        bomb.addEntry("word/document.xml", vellumry::test::docxDocument("<w:p><w:r><w:t>Text</w:t></w:r></w:p>"));
        ASSERT_TRUE(bomb.write(folder.path() / name));
        vellumry::test::forgeDeclaredSizes(folder.path() / name, declared);
    }
    const struct {
        std::filesystem::path path;
        const char* reason;
    } cases[] = {
        {folder.write("text.docx", "not a package"), "text.docx"},
        {folder.path() / "missing.docx", "missing.docx"},
        {folder.path() / "empty.docx", "no main document part"},
        {folder.path() / "broken.docx", "word/document.xml"},
        {folder.path() / "huge.docx", "word/document.xml is larger than the 256 MB a part may have"},
        {folder.path() / "forged.docx", "word/document.xml: the part is damaged"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.path.string());
        ALSElements elements;
        DocxImporter importer;
        EXPECT_FALSE(importer.importBook(entry.path, elements, nullptr));
        EXPECT_NE(importer.getErrorMessage().find(entry.reason), std::string::npos) << importer.getErrorMessage();
    }
}

// A long document tells how far its reading has come, once per tenth; a
// short one says nothing.
TEST(DocxImporterTest, aLongDocumentReportsItsProgressByTenths) {
    TemporaryFolder folder;
    const std::string paragraph = "<w:p><w:r><w:t>" + std::string(1000, 'a') + "</w:t></w:r></w:p>";
    const auto document = [&](std::size_t bytes) {
        std::string body;
        while (body.size() < bytes) {
            body += paragraph;
        }
        return vellumry::test::docxDocument(body);
    };
    const struct {
        const char* name;
        std::size_t size;
        std::size_t sentences;
    } cases[] = {
        {"long.docx", DocxImporter::PROGRESS_FROM_SIZE + 1000, 10},
        {"short.docx", DocxImporter::PROGRESS_FROM_SIZE / 2, 0},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        vellumry::ZipWriter zip;
        zip.addEntry("word/document.xml", document(entry.size));
        ASSERT_TRUE(zip.write(folder.path() / entry.name));
        std::vector<std::string> sentences;
        ALSElements elements;
        DocxImporter importer;
        importer.setProgress([&sentences](std::string_view sentence) { sentences.emplace_back(sentence); });
        ASSERT_TRUE(importer.importBook(folder.path() / entry.name, elements, nullptr)) << importer.getErrorMessage();
        ASSERT_EQ(sentences.size(), entry.sentences);
        if (!sentences.empty()) {
            EXPECT_EQ(sentences.front(), "Read 10% of the document");
            EXPECT_EQ(sentences.back(), "Read 100% of the document");
        }
    }
}

// Targets are taken from their part's folder and percent-decoded as part
// names; none leads out of the package.
TEST(DocxImporterTest, partNamesAreDecodedAndStayInsideThePackage) {
    const struct {
        const char* folder;
        const char* target;
        std::optional<std::string> name;
    } cases[] = {
        {"word/", "styles.xml", "word/styles.xml"},
        {"word/", "/customXml/item.xml", "customXml/item.xml"},
        {"word/", "../docProps/core.xml", "docProps/core.xml"},
        {"", "word/./document.xml", "word/document.xml"},
        {"notes/", "../word/media/image1.png", "word/media/image1.png"},
        {"word/", "media/my%20picture.png", "word/media/my picture.png"},
        {"word/", "media/caf%C3%A9.png", "word/media/caf\xC3\xA9.png"},
        {"word/", "media/100%.png", "word/media/100%.png"},
        {"word/", "../../etc/passwd", std::nullopt},
        {"word/", "media\\image.png", std::nullopt},
        {"word/", "media/a%2Fb.png", std::nullopt},
        {"word/", "media/a%5Cb.png", std::nullopt},
        {"word/", "%2E%2E/%2E%2E/etc/passwd", std::nullopt},
        {"word/", "media/%00.png", std::nullopt},
        {"word/", "media/%FF.png", std::nullopt},
        {"", "", std::nullopt},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.target);
        EXPECT_EQ(vellumry::resolveDocxPartName(entry.folder, entry.target), entry.name);
    }
}

} // namespace

#include "builder/epub/ALCEpubWriter.h"

#include "support/XmlRecorder.h"
#include "common/utils/Log.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t end = 0;
    while ((end = text.find("\r\n", start)) != std::string::npos) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

bool hasLine(const std::string& text, const std::string& line) {
    const std::vector<std::string> lines = linesOf(text);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::vector<std::string> linesContaining(const std::string& text, const std::string& fragment) {
    std::vector<std::string> found;
    for (const std::string& line : linesOf(text)) {
        if (line.find(fragment) != std::string::npos) {
            found.push_back(line);
        }
    }
    return found;
}

std::vector<std::string> linesBetween(const std::string& text, const std::string& first, const std::string& last) {
    const std::vector<std::string> lines = linesOf(text);
    const auto begin = std::find(lines.begin(), lines.end(), first);
    const auto end = std::find(begin, lines.end(), last);
    return begin == lines.end() || end == lines.end() ? std::vector<std::string>()
                                                      : std::vector<std::string>(begin + 1, end);
}

TEST(ALCEpubWriterTest, durationsAreClockValues) {
    const struct {
        int64_t milliseconds;
        const char* clock;
    } cases[] = {{3723004, "1:02:03.004"}, {90061001, "25:01:01.001"}, {1500, "0:00:01.500"}, {-20, "0:00:00.000"}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.milliseconds);
        EXPECT_EQ(ALCEpubWriter::getDurationAsHMS(entry.milliseconds), entry.clock);
    }
}

TEST(ALCEpubWriterTest, audioDurationsRefineTheirOverlaysAndAddUp) {
    ALCEpubWriter writer;
    EXPECT_TRUE(linesContaining(writer.getContentOpf(), "media:duration").empty());
    EXPECT_TRUE(hasLine(writer.getContentOpf(),
                        "  <meta property=\"media:active-class\">-epub-media-overlay-active</meta>"));

    writer.addContent("OEBPS", "c1.xhtml", "c1", ALCEpubMediaType::XHTML).setMediaOverlay("smil1");
    writer.addContent("OEBPS", "c1.smil", "smil1", ALCEpubMediaType::SMIL_AUDIO_TIMINGS);
    ALCEpubContentItem& audio1 = writer.addContent("OEBPS", "c1.mp3", "audio1", ALCEpubMediaType::AUDIO_MP3);
    audio1.setAudioDuration(1500);
    audio1.setMediaOverlay("smil1");
    ALCEpubContentItem& audio2 = writer.addContent("OEBPS", "c2.mp3", "audio2", ALCEpubMediaType::AUDIO_MP3);
    audio2.setAudioDuration(2500);
    audio2.setMediaOverlay("smil2");
    ALCEpubContentItem& broken = writer.addContent("OEBPS", "c3.mp3", "audio3", ALCEpubMediaType::AUDIO_MP3);
    broken.setAudioDuration(-700);
    broken.setMediaOverlay("smil3");
    const std::string opf = writer.getContentOpf();
    EXPECT_EQ(linesContaining(opf, "media:duration"),
              (std::vector<std::string>{
                  "  <meta property=\"media:duration\" refines=\"#smil1\">0:00:01.500</meta>",
                  "  <meta property=\"media:duration\" refines=\"#smil2\">0:00:02.500</meta>",
                  "  <meta property=\"media:duration\" refines=\"#smil3\">0:00:00.000</meta>",
                  "  <meta property=\"media:duration\">0:00:04.000</meta>",
              }));
    // Only the page carries the overlay attribute.
    EXPECT_EQ(linesContaining(opf, "media-overlay="),
              (std::vector<std::string>{"  <item id=\"c1\" href=\"c1.xhtml\" media-type=\"application/xhtml+xml\" "
                                        "media-overlay=\"smil1\"/>"}));
}

TEST(ALCEpubWriterTest, tocPlayOrdersFollowChangingReferences) {
    ALCEpubWriter writer;
    writer.addTocItem("a.xhtml", "A");
    writer.addTocItem("a.xhtml", "A again");
    writer.addTocItem("b.xhtml", "B");
    EXPECT_EQ(linesContaining(writer.getTableOfContentsNcx(), "<navPoint"),
              (std::vector<std::string>{"  <navPoint id=\"navPoint-1\" playOrder=\"1\">",
                                        "  <navPoint id=\"navPoint-2\" playOrder=\"1\">",
                                        "  <navPoint id=\"navPoint-3\" playOrder=\"2\">"}));
}

TEST(ALCEpubWriterTest, nestedEntriesCloseTheirLists) {
    ALCEpubWriter writer;
    writer.addTocItem("a.xhtml", "A", 0);
    writer.addTocItem("a.xhtml#b", "B", 1);
    writer.addTocItem("c.xhtml", "C", 0);
    EXPECT_EQ(linesBetween(writer.getTableOfContentsXhtml(), "<nav epub:type=\"toc\" id=\"toc\">", "</nav>"),
              (std::vector<std::string>{
                  "  <ol>",
                  "    <li><a href=\"a.xhtml\">A</a>",
                  "      <ol>",
                  "        <li><a href=\"a.xhtml#b\">B</a></li>",
                  "      </ol>",
                  "    </li>",
                  "    <li><a href=\"c.xhtml\">C</a></li>",
                  "  </ol>",
              }));
    const std::vector<std::string> ncx = linesBetween(writer.getTableOfContentsNcx(), "<navMap>", "</navMap>");
    ASSERT_EQ(ncx.size(), 18U);
    EXPECT_EQ(ncx[4], "    <content src=\"a.xhtml\"/>");
    EXPECT_EQ(ncx[10], "  </navPoint>"); // B
    EXPECT_EQ(ncx[11], "  </navPoint>"); // A
    EXPECT_EQ(ncx[17], "  </navPoint>"); // C
}

TEST(ALCEpubWriterTest, withoutEntriesTheTableOfContentsLeadsToTheFirstPage) {
    ALCEpubWriter writer;
    writer.setTitle("John");
    writer.addContent("OEBPS", "OEBPS/Text/c1.xhtml", "c1", ALCEpubMediaType::XHTML);
    EXPECT_EQ(linesBetween(writer.getTableOfContentsXhtml(), "<nav epub:type=\"toc\" id=\"toc\">", "</nav>"),
              (std::vector<std::string>{"  <ol>", "    <li><a href=\"Text/c1.xhtml\">John</a></li>", "  </ol>"}));
    EXPECT_EQ(linesContaining(writer.getTableOfContentsNcx(), "<content ").size(), 1U);
}

TEST(ALCEpubWriterTest, preparedPackageHasTheFixedItemsInOrder) {
    ALCEpubWriter writer;
    writer.setTitle("John & Acts");
    writer.setLangCode("fr");
    writer.setStylesheetFilename("edition.css");
    writer.setCoverImageFilename("art\\cover.PNG");
    writer.addContent("OEBPS", "OEBPS/Text/c1.xhtml", "c1", ALCEpubMediaType::XHTML);
    writer.addContent("OEBPS", "Text/c2.xhtml", "c2", ALCEpubMediaType::XHTML);
    writer.addTocItem("Text/c1.xhtml", "One < two");
    ASSERT_TRUE(writer.prepareContent());

    std::vector<std::string> names;
    for (const ALCEpubContentItem& item : writer.getContentItems()) {
        names.push_back(item.getFilename().value_or(""));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"mimetype", "titlepage.xhtml", "OEBPS/Text/c1.xhtml", "Text/c2.xhtml",
                                               "META-INF/container.xml", "cover.PNG", "page_styles.css", "edition.css",
                                               "toc.ncx", "toc.xhtml", "content.opf"}));
    const ALCEpubContentItem* cover = writer.getContentItemFromId("cover");
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->getMediaType(), ALCEpubMediaType::IMAGE_PNG);
    EXPECT_EQ(cover->getFileToCopy(), "art\\cover.PNG");

    const std::string opf = writer.getContentItems().back().getContent().value_or("");
    const std::vector<std::string> manifest = linesBetween(opf, "<manifest>", "</manifest>");
    ASSERT_FALSE(manifest.empty());
    EXPECT_EQ(manifest[0],
              "  <item id=\"titlepage\" href=\"titlepage.xhtml\" properties=\"svg\" media-type=\"application/xhtml+xml\"/>");
    EXPECT_EQ(manifest[1], "  <item id=\"c1\" href=\"Text/c1.xhtml\" media-type=\"application/xhtml+xml\"/>");
    EXPECT_EQ(manifest[2], "  <item id=\"c2\" href=\"Text/c2.xhtml\" media-type=\"application/xhtml+xml\"/>");
    EXPECT_EQ(linesBetween(opf, "<spine toc=\"ncx\">", "</spine>"),
              (std::vector<std::string>{"  <itemref idref=\"titlepage\" linear=\"no\"/>",
                                        "  <itemref idref=\"c1\" linear=\"yes\"/>",
                                        "  <itemref idref=\"c2\" linear=\"yes\"/>"}));
    EXPECT_TRUE(hasLine(opf, "  <dc:language>fr</dc:language>"));
    EXPECT_TRUE(hasLine(opf, "  <dc:identifier id=\"uid\">" + writer.getIdentifier() + "</dc:identifier>"));

    const std::string ncx = writer.getContentItemFromId("ncx")->getContent().value_or("");
    EXPECT_TRUE(hasLine(ncx, "    <meta content=\"" + writer.getIdentifier() + "\" name=\"dtb:uid\" />"));
    const std::string nav = writer.getContentItemFromId("toc")->getContent().value_or("");
    EXPECT_NE(nav.find("xml:lang=\"fr\" lang=\"fr\""), std::string::npos);
    EXPECT_NE(nav.find("href=\"edition.css\""), std::string::npos);
    EXPECT_NE(nav.find("One &lt; two"), std::string::npos);

    // Every generated document reads as XML.
    for (const ALCEpubContentItem& item : writer.getContentItems()) {
        const std::string name = item.getFilename().value_or("");
        if (name.ends_with(".xml") || name.ends_with(".opf") || name.ends_with(".ncx") || name.ends_with(".xhtml")) {
            SCOPED_TRACE(name);
            if (item.hasContent()) {
                const vellumry::test::XmlRead read = vellumry::test::readXml(*item.getContent());
                EXPECT_TRUE(read.ok) << read.error;
            }
        }
    }
}

// Titles, labels and references read back as written from the table of
// contents, an "&amp;" of their own included.
TEST(ALCEpubWriterTest, hostileTextsReadBackFromTheTableOfContents) {
    const std::string texts[] = {"&amp;", "One < two & \"three\" 'four'", "\xF0\x9F\x93\x96 \xE2\x80\x8F\xD7\xA9"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        ALCEpubWriter writer;
        writer.setTitle(text);
        writer.addTocItem("Text/c1.xhtml#" + text, text);
        for (const std::string& document : {writer.getTableOfContentsXhtml(), writer.getTableOfContentsNcx()}) {
            const vellumry::test::XmlRead read = vellumry::test::readXml(document);
            ASSERT_TRUE(read.ok) << read.error;
            // An event may begin with the blanks before its tag ("  |<content ...>").
            const auto has = [&read](const std::string& event) {
                return std::any_of(read.events.begin(), read.events.end(),
                                   [&event](const std::string& e) { return e.ends_with(event); });
            };
            EXPECT_TRUE(has("title='" + text + "'") || has("text='" + text + "'"));
            EXPECT_TRUE(has("a='" + text + "'") || has("<content src=\"Text/c1.xhtml#" + text + "\">"));
        }
    }
}

TEST(ALCEpubWriterTest, coverTypesFollowTheExtensionInAnyCase) {
    const struct {
        const char* path;
        const char* filename;
        ALCEpubMediaType type;
    } cases[] = {{"art\\cover.png", "cover.png", ALCEpubMediaType::IMAGE_PNG},
                 {"art/cover.PNG", "cover.PNG", ALCEpubMediaType::IMAGE_PNG},
                 {"cover.jpg", "cover.jpg", ALCEpubMediaType::IMAGE_JPG}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.path);
        ALCEpubWriter writer;
        writer.setCoverImageFilename(entry.path);
        writer.prepareContent();
        const ALCEpubContentItem* cover = writer.getContentItemFromId("cover");
        ASSERT_NE(cover, nullptr);
        EXPECT_EQ(cover->getFilename(), entry.filename);
        EXPECT_EQ(cover->getMediaType(), entry.type);
    }
}

// EPUB does not ask for a cover: without one the package names none.
TEST(ALCEpubWriterTest, withoutACoverThePackageHasNoCoverItems) {
    for (const char* cover : {"", " "}) {
        ALCEpubWriter writer;
        if (*cover != '\0') {
            writer.setCoverImageFilename(cover);
        }
        writer.addContent("OEBPS", "c1.xhtml", "c1", ALCEpubMediaType::XHTML);
        ASSERT_TRUE(writer.prepareContent());
        EXPECT_EQ(writer.getContentItemFromId("cover"), nullptr);
        EXPECT_EQ(writer.getContentItemFromId("titlepage"), nullptr);
        const std::string opf = writer.getContentItems().back().getContent().value_or("");
        EXPECT_EQ(opf.find("cover"), std::string::npos) << opf;
        EXPECT_EQ(opf.find("<guide>"), std::string::npos);
        EXPECT_EQ(linesBetween(opf, "<spine toc=\"ncx\">", "</spine>"),
                  (std::vector<std::string>{"  <itemref idref=\"c1\" linear=\"yes\"/>"}));
    }
}

TEST(ALCEpubWriterTest, prepareContentRunsOnce) {
    ALCEpubWriter writer;
    writer.setCoverImageFilename("cover.jpg");
    ASSERT_TRUE(writer.prepareContent());
    const std::size_t count = writer.getContentItems().size();
    vellumry::log::Capture log;
    EXPECT_FALSE(writer.prepareContent());
    EXPECT_EQ(writer.getContentItems().size(), count);
    EXPECT_EQ(log.lines().size(), 1U);
}

TEST(ALCEpubWriterTest, insertPositionsAndIdLookups) {
    ALCEpubWriter writer;
    writer.addContent("OEBPS", "b.xhtml", "b", ALCEpubMediaType::XHTML, std::vector<std::string>{"x", "y"});
    writer.addContent("OEBPS", "a.xhtml", "a", ALCEpubMediaType::XHTML, std::string("text"), 0);
    EXPECT_EQ(writer.getContentItems()[0].getId(), "a");
    EXPECT_EQ(writer.getContentItemFromId("b")->getContent(), "x\r\ny\r\n");
    EXPECT_EQ(writer.getContentItemFromId("B"), nullptr);
    EXPECT_EQ(writer.getMimetype(), "application/epub+zip");
}

} // namespace

TEST(ALCEpubWriterTest, metadataDirectionAndIdentifierAsSet) {
    struct Case {
        std::string creator;
        std::string direction;
        std::vector<std::string> metadata;
        std::string spine;
    };
    const Case cases[] = {
        // Blank texts are left out; without a direction the spine has none.
        {" ", "", {}, "<spine toc=\"ncx\">"},
        {"Tom & Jerry",
         "rtl",
         {"  <dc:creator>Tom &amp; Jerry</dc:creator>", "  <dc:publisher>Example Press</dc:publisher>",
          "  <dc:rights>Public domain</dc:rights>", "  <dc:rights>Free to share</dc:rights>"},
         "<spine toc=\"ncx\" page-progression-direction=\"rtl\">"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        ALCEpubWriter writer;
        writer.setLangCode("ar");
        writer.setCreator(c.creator);
        if (!c.metadata.empty()) {
            writer.setPublisher("Example Press");
            // Copyright and licence: a rights statement each.
            writer.setRights({"Public domain", " ", "Free to share"});
        }
        writer.setPageProgressionDirection(c.direction);
        writer.setIdentifier("urn:uuid:1b4db7eb-4057-5ddf-91e0-36dec72071f5");
        writer.addContent("OEBPS", "c1.xhtml", "c1", ALCEpubMediaType::XHTML);
        const std::string opf = writer.getContentOpf();
        for (const std::string& line : c.metadata) {
            EXPECT_TRUE(hasLine(opf, line)) << line;
        }
        EXPECT_EQ(linesContaining(opf, "<dc:").size(), 4 + c.metadata.size()) << opf;
        EXPECT_TRUE(hasLine(opf, c.spine)) << opf;
        EXPECT_TRUE(hasLine(opf, "  <dc:language>ar</dc:language>"));
        EXPECT_TRUE(
            hasLine(opf, "  <dc:identifier id=\"uid\">urn:uuid:1b4db7eb-4057-5ddf-91e0-36dec72071f5</dc:identifier>"));
        EXPECT_TRUE(hasLine(writer.getTableOfContentsNcx(),
                            "    <meta content=\"urn:uuid:1b4db7eb-4057-5ddf-91e0-36dec72071f5\" name=\"dtb:uid\" />"));
        const std::string nav = writer.getTableOfContentsXhtml();
        EXPECT_EQ(nav.find(" dir=\"rtl\">") != std::string::npos, c.direction == "rtl");
    }
}

TEST(ALCEpubWriterTest, landmarksLeadToTheCoverAndTheFirstPage) {
    for (const bool cover : {false, true}) {
        SCOPED_TRACE(cover ? "with a cover" : "without a cover");
        ALCEpubWriter writer;
        writer.setTitle("Book");
        if (cover) {
            writer.setCoverImageFilename("art/cover.png");
        }
        writer.addContent("OEBPS", "c1.xhtml", "c1", ALCEpubMediaType::XHTML);
        writer.addContent("OEBPS", "c2.xhtml", "c2", ALCEpubMediaType::XHTML);
        ASSERT_TRUE(writer.prepareContent());
        const std::string nav = writer.getContentItemFromId("toc")->getContent().value_or("");
        std::vector<std::string> expected;
        if (cover) {
            expected.emplace_back("    <li><a epub:type=\"cover\" href=\"titlepage.xhtml\">Cover</a></li>");
        }
        expected.emplace_back("    <li><a epub:type=\"bodymatter\" href=\"c1.xhtml\">Book</a></li>");
        EXPECT_EQ(linesBetween(nav, "<nav epub:type=\"landmarks\" id=\"landmarks\" hidden=\"hidden\">", "</nav>"), [&] {
            std::vector<std::string> lines{"  <ol>"};
            lines.insert(lines.end(), expected.begin(), expected.end());
            lines.emplace_back("  </ol>");
            return lines;
        }());
    }
}

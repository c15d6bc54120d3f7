/*
 * Checks the contents file as the writer produces it and as the parser takes it back. Some tests
 * compare the written text exactly, down to indentation, blank lines and line ends. Others build
 * or load a menu, write it, parse the result into a second menu and compare what comes out. The
 * comparison with literal text is needed alongside the round trips, because a mistake shared by
 * writer and parser would cancel out there.
 */
#include "scripture/contents/ALSContentsWriter.h"

#include "scripture/contents/ALSContents.h"
#include "scripture/contents/ALSContentsParser.h"
#include "support/TestData.h"

#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace {

// Parses from memory. The contents and the stream are both handed over before parse, and the
// parser fills the caller's menu, whose previous state it does not report.
bool read(ALSContents& contents, const std::string& xml) {
    ALSContentsParser parser;
    parser.setContents(&contents);
    parser.setInputStream(std::make_unique<std::istringstream>(xml));
    return parser.parse();
}

} // namespace

// The whole document for the smallest menu with a tile. A missing title, subtitle, image and
// layout leave no element behind, while the link is written even when it leads nowhere and the
// screens element even when it holds none. Each line ends in a carriage return and a line feed.
TEST(ALSContentsWriter, menuWithOneNewTile_isWrittenLineByLine) {
    ALSContents contents;
    contents.getItems().add();
    ALSContentsWriter writer(contents);
    EXPECT_EQ(writer.getContentsXml(),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
              "<contents>\r\n"
              "  <feature name=\"show-titles\" value=\"true\" />\r\n"
              "  <feature name=\"show-subtitles\" value=\"true\" />\r\n"
              "  <feature name=\"show-references\" value=\"true\" />\r\n"
              "  <feature name=\"launch-action\" value=\"contents\" />\r\n"
              "  <feature name=\"navigation-type\" value=\"up\" />\r\n"
              "\r\n"
              "  <contents-items>\r\n"
              "    <contents-item id=\"1\">\r\n"
              "      <link type=\"none\" target=\"\" />\r\n"
              "    </contents-item>\r\n"
              "  </contents-items>\r\n"
              "\r\n"
              "  <contents-screens>\r\n"
              "  </contents-screens>\r\n"
              "</contents>\r\n");
}

TEST(ALSContentsWriter, tilesAndScreens_areWrittenWithTheirParts) {
    ALSContents contents;
    contents.getTitle().add("", "Menu & more");
    ALSContentsItem& tile = contents.getItems().add("t1");
    // An empty title is still written as an empty element, but a subtitle of a single space is
    // dropped, so only the French one appears in the expected text.
    tile.getTitle().add("en", "");
    tile.getSubtitle().add("en", " ");
    tile.getSubtitle().add("fr", "Sous-titre");
    tile.setImageFilename("a<b>.png");
    // No link type at all differs from NONE: it is written as an empty type, where NONE gives
    // "none".
    tile.setLinkType(std::nullopt);
    ALSLayoutConfig layout(ALSLayoutMode::TWO_PANE);
    layout.getItems().add("C01");
    // The type attribute appears only for this entry. The first one, added by id alone, is
    // expected without it.
    layout.getItems().add(ALSLayoutItemType::NOTES, "C02");
    tile.setTargetLayout(std::move(layout));
    // The quote in the id sits inside an attribute and must come out as an entity, or it would end
    // the attribute early.
    ALSContentsScreen& screen = contents.getScreens().add("s\"1");
    screen.getFeatures().add("columns", "2");
    screen.addItemIfNotAlready(tile);
    contents.getScreens().add("empty");

    const std::string xml = ALSContentsWriter(contents).getContentsXml();
    // The menu title comes before the features, and its empty language is written as an empty lang
    // attribute.
    EXPECT_NE(xml.find("<contents>\r\n  <title lang=\"\">Menu &amp; more</title>\r\n\r\n  <feature"), std::string::npos)
        << xml;
    EXPECT_NE(xml.find("      <title lang=\"en\"></title>\r\n"
                       "      <subtitle lang=\"fr\">Sous-titre</subtitle>\r\n"
                       "      <image-filename>a&lt;b&gt;.png</image-filename>\r\n"
                       "      <link type=\"\" target=\"\" />\r\n"
                       "      <layout mode=\"two\">\r\n"
                       "        <layout-collection id=\"C01\"/>\r\n"
                       "        <layout-collection id=\"C02\" type=\"notes\"/>\r\n"
                       "      </layout>\r\n"),
              std::string::npos)
        << xml;
    // A screen refers to its tiles by id only. One without tiles still gets its items element, and
    // a blank line separates the two screens.
    EXPECT_NE(xml.find("    <contents-screen id=\"s&quot;1\">\r\n"
                       "      <feature name=\"columns\" value=\"2\" />\r\n"
                       "      <items>\r\n"
                       "        <item id=\"t1\" />\r\n"
                       "      </items>\r\n"
                       "    </contents-screen>\r\n"
                       "\r\n"
                       "    <contents-screen id=\"empty\">\r\n"
                       "      <items>\r\n"
                       "      </items>\r\n"),
              std::string::npos)
        << xml;
}

TEST(ALSContentsWriter, writtenMenu_readsBackToTheSameMenu) {
    ALSContents original;
    ASSERT_TRUE(read(original, vellumry::test::readFile(vellumry::test::dataPath("scripture/contents/contents.xml"))));
    // The fixture's own layout need not match the writer's, so the text compared is the first
    // writing against the second. Anything lost or altered between the two would show up as a
    // difference.
    const std::string written = ALSContentsWriter(original).getContentsXml();

    ALSContents again;
    ASSERT_TRUE(read(again, written));
    EXPECT_EQ(ALSContentsWriter(again).getContentsXml(), written);
    EXPECT_EQ(again.getItemFromId("3")->getTitle().getString("en"), "Good news & hope");
    // Looks at the raw text too: the title must be escaped in the file, not merely restored by the
    // parser.
    EXPECT_NE(written.find("Good news &amp; hope"), std::string::npos);
}

TEST(ALSContentsWriter, tileWithoutLinkType_readsBackWithoutLinkType) {
    ALSContents contents;
    // Written as an empty type, which the parser must turn back into no value and not into NONE.
    contents.getItems().add("1").setLinkType(std::nullopt);
    ALSContents again;
    ASSERT_TRUE(read(again, ALSContentsWriter(contents).getContentsXml()));
    EXPECT_EQ(again.getItemFromId("1")->getLinkType(), std::nullopt);
}

// Titles, file names and feature values that a publisher types read back as
// typed, an "&amp;" of their own and a line break in an attribute included.
TEST(ALSContentsWriter, hostileTextsReadBackAsWritten) {
    // "&amp;" has to be written with its own ampersand escaped, or it would come back as a bare
    // "&". A literal line break or tab in an attribute is turned into a space by XML's
    // normalisation, so the last text survives only if the writer uses character references.
    const std::string texts[] = {
        "&amp;",
        "Tom & \"Jerry's\" <b>",
        "&lt;i&gt;",
        "\xF0\x9F\x93\x96",
        "\xE2\x80\x8F\xD7\x91\xD7\xA8\xD7\x99\xD7\xAA",
        "two\nlines\tand a tab",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        ALSContents contents;
        // The same text goes through element content (title, subtitle, image file name) and
        // through an attribute (the feature value), since the two need different escaping.
        contents.getTitle().add("en", text);
        ALSContentsItem& tile = contents.getItems().add("1");
        tile.getSubtitle().add("en", text);
        tile.setImageFilename(text);
        contents.getFeatures().add("note", text);

        ALSContents again;
        ASSERT_TRUE(read(again, ALSContentsWriter(contents).getContentsXml()));
        EXPECT_EQ(again.getTitle().getString("en"), text);
        const ALSContentsItem* readTile = again.getItemFromId("1");
        // Stops here when the tile is lost, since the lines below go through the pointer.
        ASSERT_NE(readTile, nullptr);
        EXPECT_EQ(readTile->getSubtitle().getString("en"), text);
        EXPECT_EQ(readTile->getImageFilename(), text);
        EXPECT_EQ(again.getFeatures().getValue("note"), text);
    }
}

#include "builder/epub/ALCEpubContent.h"
#include "builder/epub/ALCEpubContentParser.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

ALCEpubContent readPackage(const std::string& xml) {
    ALCEpubContent content;
    ALCEpubContentParser parser(&content);
    parser.setInputStream(std::make_unique<std::istringstream>(xml));
    EXPECT_TRUE(parser.parse()) << parser.getErrorMessage().value_or("");
    return content;
}

TEST(ALCEpubContentParserTest, readsTheManifestItemsAndTitle) {
    const ALCEpubContent content = readPackage(R"(<package xmlns="http://www.idpf.org/2007/opf">
      <metadata xmlns:dc="http://purl.org/dc/elements/1.1/"><dc:title>John</dc:title></metadata>
      <item id="outside" href="x.xhtml" media-type="application/xhtml+xml"/>
      <MANIFEST>
        <ITEM id="toc" href="toc.xhtml" media-type="application/xhtml+xml" properties="nav"/>
        <item id="css" href="s.css" media-type="text/css"/>
        <item id="none" href="plain.txt"/>
        <item id="video" href="v.mp4" media-type="video/mp4"/>
      </MANIFEST></package>)");
    EXPECT_EQ(content.getTitle(), "John");
    const std::vector<ALCEpubContentItem>& items = content.getContentItems();
    ASSERT_EQ(items.size(), 4U);
    EXPECT_EQ(items[0].getId(), "toc");
    EXPECT_EQ(items[0].getMediaType(), ALCEpubMediaType::XHTML);
    EXPECT_EQ(items[0].getProperties(), "nav");
    EXPECT_EQ(items[1].getMediaType(), ALCEpubMediaType::STYLESHEET_CSS);
    EXPECT_EQ(items[1].getProperties(), "");
    EXPECT_EQ(items[2].getMediaType(), ALCEpubMediaType::NONE);
    EXPECT_FALSE(items[2].hasMediaType());
    EXPECT_EQ(items[3].getMediaType(), std::nullopt);
    EXPECT_FALSE(items[3].hasMediaType());
}

TEST(ALCEpubContentParserTest, aTitleWithoutThePrefixIsNotRead) {
    const ALCEpubContent content =
        readPackage(R"(<package><metadata><title xmlns="http://purl.org/dc/elements/1.1/">John</title></metadata>
                       </package>)");
    EXPECT_EQ(content.getTitle(), "");
}

TEST(ALCEpubMediaTypeTest, mimeTextsAndNames) {
    EXPECT_EQ(ALCEpubMediaType::fromString(std::string("text/css")), ALCEpubMediaType::STYLESHEET_CSS);
    EXPECT_EQ(ALCEpubMediaType::valueOf("STYLESHEET_CSS"), ALCEpubMediaType::STYLESHEET_CSS);
    EXPECT_EQ(ALCEpubMediaType::fromString(std::nullopt), ALCEpubMediaType::NONE);
    EXPECT_EQ(ALCEpubMediaType::valueOf("CSS"), std::nullopt);
    EXPECT_EQ(ALCEpubMediaType::values().size(), 14U);
    EXPECT_EQ(ALCEpubMediaType::fromString(std::string("image/svg+xml")), ALCEpubMediaType::IMAGE_SVG);
    EXPECT_EQ(ALCEpubMediaType::fromString(std::string("font/woff2")), ALCEpubMediaType::FONT_WOFF2);
}

} // namespace

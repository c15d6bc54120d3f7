/*
 * Checks how the address of a \video marker becomes an embedded player. One test renders a chapter
 * for each address and looks for the frame in the page body. The other calls the address
 * conversion directly and compares the player's host with both the host check and the page's
 * content security policy. These three belong together: a browser refuses a frame whose host the
 * policy does not list.
 */
#include "PageTestLibrary.h"

#include "common/writer/ALCBaseWriter.h"
#include "common/writer/VideoPlayerHosts.h"

#include <gtest/gtest.h>

namespace vellumry::test {
namespace {

TEST(EmbeddedVideo, watchPagesBecomePlayersInASandboxedFrame) {
    struct Case {
        std::string name;
        std::string address;
        std::string src; // "" when no frame is written
    };
    // Blanks around the address are cut off, and the extra t=5 does not reach the player. The film
    // interface gets a default style and player only when the address names no playerStyle itself.
    // Ampersands and quotes appear escaped, since src is compared as it stands in the attribute.
    const std::vector<Case> cases = {
        {"watch page", " https://www.youtube.com/watch?v=abc_12-3&t=5 ", "https://www.youtube.com/embed/abc_12-3"},
        {"short link", "https://youtu.be/XyZ9", "https://www.youtube.com/embed/XyZ9"},
        {"second service", "http://vimeo.com/76979871", "https://player.vimeo.com/video/76979871"},
        {"third service", "https://dai.ly/x7tgad0", "https://www.dailymotion.com/embed/video/x7tgad0"},
        {"film interface", "https://api.arclight.org/videoPlayerUrl?refId=1_529",
         "https://api.arclight.org/videoPlayerUrl?refId=1_529&amp;playerStyle=default&amp;player=bc.vanilla5"},
        {"film interface with its style", "https://api.arclight.org/v?refId=1&playerStyle=x",
         "https://api.arclight.org/v?refId=1&amp;playerStyle=x"},
        {"other address kept, quotes escaped", "https://example.org/v\"onload=\"x",
         "https://example.org/v&quot;onload=&quot;x"},
        {"not a web address", "javascript:alert(1)", ""},
    };
    for (const Case& c : cases) {
        // Every case gets its own library, so the same book id can be added again.
        PageTestLibrary lib;
        ALSBook& book =
            lib.addBook("JHN", "\\id JHN\n\\c 1\n\\p\n\\v 1 Before.\n\\video " + c.address + "\n\\p After.\n");
        const std::string body = lib.body(book, 1);
        if (c.src.empty()) {
            EXPECT_EQ(body.find("<iframe"), std::string::npos) << c.name << ": " << body;
            continue;
        }
        // The expected text stops after the sandbox attribute, and the end of the frame is checked
        // separately, which leaves the attributes between them free to change.
        const std::string frame =
            "<div class=\"video-block\"><div class=\"video-container\">\n  <iframe width=\"420\" src=\"" + c.src +
            "\" sandbox=\"allow-scripts allow-same-origin allow-presentation\"";
        EXPECT_NE(body.find(frame), std::string::npos) << c.name << ": " << body;
        EXPECT_NE(body.find("allowfullscreen></iframe>\n</div></div>\n"), std::string::npos) << c.name;
    }
}

// A player the writer makes must be one the page's policy lets its frame show.
TEST(EmbeddedVideo, everyPlayerOfAKnownServiceIsOnAHostThePageLetsFramesShow) {
    const std::string policy = ALCBaseWriter::contentSecurityPolicy();
    for (const char* address : {"https://www.youtube.com/watch?v=abc", "https://youtu.be/XyZ9", "http://vimeo.com/7",
                                "https://dai.ly/x7tgad0", "https://www.dailymotion.com/video/x7tgad0",
                                "https://api.arclight.org/videoPlayerUrl?refId=1_529"}) {
        SCOPED_TRACE(address);
        const std::string player = ALSDisplayWriter::getEmbeddedVideoAddress(address);
        // The host is cut out by position below, which is right only if this eight-character
        // prefix is there.
        ASSERT_TRUE(player.starts_with("https://"));
        const std::string host = player.substr(8, player.find('/', 8) - 8);
        EXPECT_TRUE(vellumry::html::isVideoPlayerHost(host)) << host;
        // The leading blank and the scheme tie the match to the start of a policy entry, so a host
        // that merely ends in this name does not count.
        EXPECT_NE(policy.find(" https://" + host), std::string::npos);
    }
    EXPECT_FALSE(vellumry::html::isVideoPlayerHost("example.org"));
    EXPECT_FALSE(vellumry::html::isVideoPlayerHost("youtube.com"));
    EXPECT_NE(policy.find("frame-src https://"), std::string::npos);
}

} // namespace
} // namespace vellumry::test

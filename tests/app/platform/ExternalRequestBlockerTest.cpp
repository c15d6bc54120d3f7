#include "app/platform/qt/ExternalRequestBlocker.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace vellumry::platform {
namespace {

using Type = QWebEngineUrlRequestInfo::ResourceType;

TEST(ExternalRequestBlocker, letsThroughTheEditionAndVideoPlayersInFramesOnly) {
    struct Case {
        const char* url;
        Type type;
        const char* initiator;
        bool allowed;
    };
    const char* const page = "vellumry://edition";
    const char* const player = "https://www.youtube.com";
    const Case cases[] = {
        {"vellumry://edition/.vellumry-page-1.html", Type::ResourceTypeMainFrame, "", true},
        {"vellumry://edition/css/page.css", Type::ResourceTypeStylesheet, page, true},
        {"data:image/png;base64,AAAA", Type::ResourceTypeImage, page, true},
        // The writer's video frames, and what their players load from their own hosts.
        {"https://www.youtube.com/embed/abc", Type::ResourceTypeSubFrame, page, true},
        {"https://player.vimeo.com/video/7", Type::ResourceTypeSubFrame, page, true},
        {"https://www.dailymotion.com/embed/video/x7", Type::ResourceTypeSubFrame, page, true},
        {"https://api.arclight.org/videoPlayerUrl?refId=1", Type::ResourceTypeSubFrame, page, true},
        {"https://www.youtube.com/s/player.js", Type::ResourceTypeScript, player, true},
        // The same hosts for the main frame or for the edition's page itself.
        {"https://www.youtube.com/embed/abc", Type::ResourceTypeMainFrame, page, false},
        {"https://www.youtube.com/s/player.js", Type::ResourceTypeScript, page, false},
        {"https://www.youtube.com/pixel.png", Type::ResourceTypeImage, "", false},
        // Other hosts, other schemes and look-alikes, also in frames.
        {"https://example.org/", Type::ResourceTypeSubFrame, page, false},
        {"https://i.ytimg.com/vi/abc/0.jpg", Type::ResourceTypeImage, player, false},
        {"http://www.youtube.com/embed/abc", Type::ResourceTypeSubFrame, page, false},
        {"https://www.youtube.com.example.org/embed/abc", Type::ResourceTypeSubFrame, page, false},
        {"https://youtube.com/embed/abc", Type::ResourceTypeSubFrame, page, false},
        {"file:///etc/passwd", Type::ResourceTypeSubFrame, page, false},
        {"https://example.org/", Type::ResourceTypeMainFrame, page, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.url) + " from " + c.initiator + " as " + std::to_string(static_cast<int>(c.type)));
        EXPECT_EQ(ExternalRequestBlocker::allows(QUrl(QString::fromLatin1(c.url)), c.type,
                                                 QUrl(QString::fromLatin1(c.initiator))),
                  c.allowed);
    }
}

} // namespace
} // namespace vellumry::platform

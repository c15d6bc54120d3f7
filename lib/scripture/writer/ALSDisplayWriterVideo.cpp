// Embedded videos: a frame with the player of the video's address. Watch
// pages of the video-sharing services are turned into their embeddable
// players' addresses; the frame may not navigate the page that holds it.
#include "scripture/writer/ALSDisplayWriter.h"

#include "common/utils/Regex.h"
#include "common/utils/TextHelpers.h"
#include "common/writer/HtmlAttribute.h"

namespace {

using vellumry::Regex;
using vellumry::RegexFlag;

struct PlayerRewrite {
    Regex watchPage; // group 1: the video's id
    std::string_view playerPrefix;
};

// Watch pages and short links of the services, and their players.
const std::vector<PlayerRewrite>& playerRewrites() {
    static const std::vector<PlayerRewrite> rewrites = [] {
        std::vector<PlayerRewrite> list;
        const vellumry::RegexFlags caseless = RegexFlag::CaseInsensitive;
        list.push_back({Regex(R"(^https?://(?:www\.|m\.)?youtube\.com/watch\?(?:[^#]*&)?v=([A-Za-z0-9_-]+))", caseless),
                        "https://www.youtube.com/embed/"});
        list.push_back({Regex(R"(^https?://youtu\.be/([A-Za-z0-9_-]+))", caseless), "https://www.youtube.com/embed/"});
        list.push_back(
            {Regex(R"(^https?://(?:www\.)?vimeo\.com/([0-9]+))", caseless), "https://player.vimeo.com/video/"});
        list.push_back({Regex(R"(^https?://(?:www\.)?dailymotion\.com/video/([A-Za-z0-9]+))", caseless),
                        "https://www.dailymotion.com/embed/video/"});
        list.push_back(
            {Regex(R"(^https?://dai\.ly/([A-Za-z0-9]+))", caseless), "https://www.dailymotion.com/embed/video/"});
        return list;
    }();
    return rewrites;
}

// The film service's programming interface plays in its plain player style.
bool needsFilmPlayerStyle(std::string_view address) {
    static const Regex kFilmApi(R"(^https?://api\.arclight\.org/)", RegexFlag::CaseInsensitive);
    return kFilmApi.contains(address) && address.find("playerStyle") == std::string_view::npos;
}

bool isWebAddress(std::string_view address) {
    static const Regex kWeb(R"(^https?://[^\s]+$)", RegexFlag::CaseInsensitive);
    return kWeb.matches(address);
}

} // namespace

std::string ALSDisplayWriter::getEmbeddedVideoAddress(std::string_view address) {
    std::string trimmed(vellumry::text::trimBlanks(address));
    for (const PlayerRewrite& rewrite : playerRewrites()) {
        if (const std::optional<vellumry::RegexMatch> match = rewrite.watchPage.find(trimmed)) {
            return std::string(rewrite.playerPrefix) + std::string(match->group(1));
        }
    }
    if (needsFilmPlayerStyle(trimmed)) {
        trimmed += "&playerStyle=default&player=bc.vanilla5";
    }
    return trimmed;
}

void ALSDisplayWriter::writeEmbeddedVideo(std::string& builder, std::string_view address) {
    // An e-book frames no player from the web (and its XHTML could not hold
    // the frame's attributes without values).
    if (isEpub()) {
        return;
    }
    const std::string player = getEmbeddedVideoAddress(address);
    // Only a web address plays: any other scheme could run in the page's name.
    if (!isWebAddress(player)) {
        return;
    }
    builder += NEWLINE;
    builder += NEWLINE;
    builder += R"(<div class="video-block">)";
    builder += R"(<div class="video-container">)";
    builder += NEWLINE;
    builder += R"(  <iframe width="420" src=")";
    vellumry::html::appendAttributeValue(builder, player);
    // The player may run its scripts but never navigate the page around it.
    builder += R"(" sandbox="allow-scripts allow-same-origin allow-presentation" frameborder="0" )"
               R"(webkitallowfullscreen mozallowfullscreen allowfullscreen></iframe>)";
    builder += NEWLINE;
    builder += "</div>";
    builder += "</div>";
    builder += NEWLINE;
}

/*
 * Looks the host up by an exact search of the fixed list, so a bare "youtube.com" does not match.
 */
#include "common/writer/VideoPlayerHosts.h"

#include <algorithm>

namespace vellumry::html {

bool isVideoPlayerHost(std::string_view host) {
    return std::find(kVideoPlayerHosts.begin(), kVideoPlayerHosts.end(), host) != kVideoPlayerHosts.end();
}

} // namespace vellumry::html

#pragma once

#include <array>
#include <string_view>

// Embedded videos play in frames whose players come from a few hosts, over
// https only. The page's policy lets frames load from these hosts alone, and
// the web view lets a frame's requests go to them alone; the writer makes
// every watch page it knows into a player on one of them.
namespace vellumry::html {

inline constexpr std::array<std::string_view, 4> kVideoPlayerHosts = {"www.youtube.com", "player.vimeo.com",
                                                                      "www.dailymotion.com", "api.arclight.org"};

// Exact comparison with a host as a URL parser gives it (in lower case).
bool isVideoPlayerHost(std::string_view host);

} // namespace vellumry::html

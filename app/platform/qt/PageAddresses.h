#pragma once

#include <QUrl>

namespace vellumry::platform {

// The addresses a page of the edition may load besides inline data: its own
// files, under the application's scheme, and the players of embedded videos.

// An address under the application's own scheme and host.
bool isEditionAddress(const QUrl& url);
// An https address on one of the hosts of the video players that the page
// writer embeds in frames.
bool isVideoPlayerAddress(const QUrl& url);

} // namespace vellumry::platform

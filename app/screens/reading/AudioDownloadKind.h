#pragma once

namespace vellumry::reading {

// What a download of missing audio is for.
enum class AudioDownloadKind {
    ChapterAudio,    // the chapter's own recording
    AudioClip,       // a clip a link on the page plays
    BackgroundSound, // the sound under a picture book's pages
};

} // namespace vellumry::reading

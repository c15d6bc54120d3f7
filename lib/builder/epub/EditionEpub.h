#pragma once

#include "common/utils/Result.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace vellumry {

class Edition;

// Makes an EPUB 3 book of one collection of an edition: one XHTML page per
// chapter (and per introduction) written by the display writer's EPUB mode,
// a table of contents of books and chapters, the collection's cover image
// when it names one, and for every chapter with audio and timings its
// recording with a media overlay that follows the timed phrases or verses.
//
// The book carries the collection's language (as a BCP 47 tag), text
// direction, title, creator, publisher and rights, and an identifier made
// from the edition and the collection, so that every export of one edition
// is the same book to a store or a reading system.
//
// EPUB readers play MP3 (and MP4) audio; a recording in another format is
// taken from an MP3 file of the same name beside it, and a chapter without
// one is written without audio (a warning says so). What the export changes
// to make a valid book (ids a page repeats, links to text outside the book,
// a missing language) is a warning; a page that is not well-formed XHTML or
// that holds text or other elements straight inside a table or a row, or
// a collection without a page to write, fails the export, and no file is
// left.
class EditionEpub {
public:
    struct Options {
        // The collection's id; empty for the edition's first collection.
        std::string collectionId;
        // Sentences on how the work goes (one per book).
        std::function<void(std::string_view)> progress;
        // Sentences on what the export had to change or leave out.
        std::function<void(std::string_view)> warning;
    };

    EditionEpub() = delete;

    static Result write(Edition& edition, const std::filesystem::path& output, const Options& options);
};

} // namespace vellumry

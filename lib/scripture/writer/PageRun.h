#pragma once

#include "scripture/annotations/ALSAnnotations.h"
#include "scripture/library/ALSBookChapter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

class ALSLinks;
class ALSTimings;

namespace vellumry {

// What the display writer knows only while it writes one page: the open
// paragraph, verse, table, lists and text section, the note callers given
// out, the audio timings being followed and the annotation marks still to
// place. Every page starts from a fresh one, so nothing of one page reaches
// the next, and a page written in the middle of another leaves the outer
// page's state as it was.
struct PageRun {
    // Open elements of the element writer.
    bool inParagraph = false;
    bool inVerse = false;
    bool inTable = false;
    bool inTextSection = false;
    bool isVerseByVerseLayout = false;
    bool isOneVersePerLine = false;
    std::vector<std::string> listLevels;
    // The text being written goes inside inline markup (a note, a title's
    // span): a figure there is written as spans, never as a block.
    bool figuresInline = false;
    int32_t alternatingStyle = 0;

    // Generated note callers draw on one counter per chapter.
    int32_t callerIndex = 0;
    // The links that a markdown link being written records into.
    ALSLinks* markdownLinks = nullptr;
    // Verse-by-verse layout: the chapters of the other current collections.
    std::vector<std::optional<ALSBookChapter>> matchingBooksAndChapters;

    // Audio timing of the chapter being written.
    ALSTimings* timings = nullptr;
    int32_t nextPhraseTimingIndex = 0;
    int32_t timingIndexToSearchFrom = 0;
    std::string phraseEndChars;
    // The audio segment of a picture book page read from one audio file,
    // from the audio timing script to the audio start script of the page.
    int64_t startTime = 0;
    int64_t stopTime = 0;

    // Annotations of the verse being written, until the verse is closed.
    std::optional<ALSAnnotations> annotationBookmarks;
    std::optional<ALSAnnotations> annotationNotes;
    // The verses whose bookmark container is written: a verse split over
    // paragraphs gets one, so no id repeats.
    std::unordered_set<std::string> bookmarkContainersWritten;
};

} // namespace vellumry

/*
 * Fills a chapter for the phrase tests by cutting each SFM line at its blanks and adding one
 * element per line, then marks the chapter as loaded.
 */
#include "PhraseTestChapters.h"

#include "common/utils/ALCStringUtils.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/parser/sfm/ALSMarkers.h"

#include <string>

namespace vellumry::test {

namespace {

// The text up to the first blank, and what follows that blank.
std::pair<std::string_view, std::string_view> splitWord(std::string_view text) {
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) {
        return {text, {}};
    }
    return {text.substr(0, blank), text.substr(blank + 1)};
}

} // namespace

void addSfmElements(ALSChapter& chapter, std::string_view sfm) {
    for (const std::string& line : ALCStringUtils::splitByNewLine(sfm)) {
        // Blank lines and text continued on a line of its own are dropped, not joined to the
        // element before.
        if (!line.starts_with('\\')) {
            continue;
        }
        auto [marker, rest] = splitWord(std::string_view(line).substr(1));
        std::string_view index;
        if (ALSMarkers::markerTakesIndex(marker)) {
            // The second cut takes "3 Do not fear" apart into "3" and "Do not fear".
            std::tie(index, rest) = splitWord(rest);
        }
        chapter.addElement(marker, index, rest);
    }
    chapter.setLoaded(true);
}

} // namespace vellumry::test

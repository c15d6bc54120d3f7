#include "scripture/parser/sfm/SfmLineParts.h"

#include "common/utils/ALCStringUtils.h"
#include "scripture/parser/sfm/ALSMarkers.h"
#include "scripture/parser/sfm/SfmCharacters.h"

#include <cstddef>

namespace vellumry {

namespace {

// The text from `pos` on with its leading blanks and tabs dropped.
std::string_view afterBlanks(std::string_view line, std::size_t pos) {
    return line.substr(skipSfmBlanks(line, pos));
}

// What may follow the backslash of a marker: a name, "+" of a nested style,
// or "*" of "\*". Any other character makes the backslash text: an escape
// ("\\", "\|") or a backslash that starts nothing.
bool startsMarker(char c) {
    return isSfmNameCharacter(c) || c == '+' || c == '*';
}

// "\+w": a character style nested in the one around it, which only an inline
// marker can be, whatever its name.
bool isNested(std::string_view marker) {
    return marker.starts_with('+');
}

} // namespace

std::string_view withoutByteOrderMarks(std::string_view line) {
    while (line.starts_with(ALCStringUtils::UTF8_BOM)) {
        line.remove_prefix(ALCStringUtils::UTF8_BOM.size());
    }
    return line;
}

SfmLineParts splitSfmLine(std::string_view line, const ALSMarkers& markers) {
    line = withoutByteOrderMarks(line);
    if (line.size() < 2 || line.front() != '\\' || !startsMarker(line[1])) {
        return {.content = line};
    }
    const std::size_t blank = findSfmBlank(line);
    // "\zaln-s|x-strong=...", "\w word|lemma=...": a milestone or an inline
    // marker whose attribute list follows its name with no blank goes on with
    // the element before it, as it does with the blank.
    const std::size_t bar = line.substr(0, blank).find('|');
    if (bar < blank) {
        const std::string_view name = line.substr(1, bar - 1);
        if (isNested(name) || isSfmMilestoneName(name) || ALSMarker::isInline(markers.getFromName(name))) {
            return {.content = line};
        }
    }
    if (blank == std::string_view::npos) {
        // "\ts\*", "\qt-e\*" or "\zaln-e\*\zaln-e\*": milestones, which carry
        // no text, go on with the element before them; so does one that the
        // table does not know ("\k-e\*,"), as "\*" marks it.
        const std::size_t nextMarker = line.find('\\', 1);
        if (nextMarker != std::string_view::npos &&
            (ALSMarker::isInline(markers.getFromName(line.substr(1, nextMarker - 1))) ||
             line.substr(nextMarker).starts_with("\\*"))) {
            return {.content = line};
        }
        // "\p", "\b" or "\f*" alone: an element of its own, even when inline.
        const std::string_view marker = line.substr(1);
        return {.marker = marker, .definition = markers.getFromName(marker)};
    }
    const std::string_view marker = line.substr(1, blank - 1);
    const ALSMarker* definition = markers.getFromName(marker);
    if (ALSMarkers::markerTakesIndex(marker)) {
        // Extra blanks around the number are not part of it or of the text.
        const std::string_view rest = afterBlanks(line, blank);
        const std::string_view index = rest.substr(0, findSfmBlank(rest));
        return {.marker = marker, .index = index, .content = afterBlanks(rest, index.size()), .definition = definition};
    }
    // "\k-s |key="x"\*" is a milestone even where the table does not know it.
    if (ALSMarker::isInline(definition) || isSfmMilestoneName(marker) || isNested(marker) ||
        marker.find('*') != std::string_view::npos) {
        return {.content = line};
    }
    return {.marker = marker, .content = line.substr(blank + 1), .definition = definition};
}

} // namespace vellumry

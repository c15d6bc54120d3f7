// Looking into SFM lines without loading them.
#include "scripture/parser/sfm/ALSSfmParser.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextCompare.h"
#include "common/utils/TextHelpers.h"
#include "common/utils/Utf8.h"
#include "scripture/library/ALSBook.h"
#include "scripture/parser/sfm/SfmCharacters.h"
#include "scripture/parser/sfm/SfmLineParts.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// A line that starts with a backslash and has a blank after it: the text
// between them and the text after the blank.
struct TaggedLine {
    // Both views point into the line they were cut from, so a TaggedLine must not outlive the
    // file's lines.
    std::string_view tag;
    std::string_view content;
};

std::optional<TaggedLine> taggedLine(std::string_view line) {
    if (!line.starts_with('\\')) {
        return std::nullopt;
    }
    // A marker alone on its line ("\p") has no blank and counts as untagged, so the look-ups below
    // treat it as absent.
    const std::size_t blank = vellumry::findSfmBlank(line);
    if (blank == std::string_view::npos) {
        return std::nullopt;
    }
    // In "\toc1 Genesis" the blank is at 5, which gives the tag "toc1" and the content "Genesis".
    // Further blanks stay in the content.
    return TaggedLine{line.substr(1, blank - 1), line.substr(blank + 1)};
}

// Calls `visit` for each tagged line, without a byte-order mark at its
// start, until it answers false.
template <typename Visit>
void forEachTaggedLine(const ALSSfmParser::Lines& lines, Visit&& visit) {
    for (const std::string& text : lines) {
        // With the mark still in front, the line would not start with a backslash and a file's
        // first marker would be missed.
        const std::string_view line = vellumry::withoutByteOrderMarks(text);
        if (const std::optional<TaggedLine> tagged = taggedLine(line); tagged && !visit(*tagged)) {
            return;
        }
    }
}

// The content of a marker, the empty text when the file lacks it.
std::string contentOf(std::string_view marker, const ALSSfmParser::Lines& lines) {
    return ALSSfmParser::getMarkerContentFromUsfmStringList(marker, lines).value_or(std::string());
}

// Counts code points, not bytes, so names in non-Latin scripts compare by characters. The signed
// result lets a caller subtract from a short length without wrapping round.
int64_t lengthOf(std::string_view text) {
    return static_cast<int64_t>(vellumry::utf8::codePointCount(text));
}

// A header or main title replaces the name when it is clearly shorter and
// not written in capitals only.
void preferShorterTitle(std::string& name, const std::string& title) {
    if (ALCStringUtils::isBlank(name)) {
        // Against a name of 23 characters a title may have at most 20: "Genesis" replaces "The
        // First Book of Moses", while "GENESIS" does not.
        name = title;
    } else if (ALCStringUtils::isNotBlank(title) && lengthOf(title) < lengthOf(name) - 2 &&
               ALCStringUtils::containsLowerCase(title)) {
        name = title;
    }
}

} // namespace

// The first line with the marker decides, even when its content is blank; later ones are not
// looked at. The result is empty only when no tagged line has the marker.
std::optional<std::string> ALSSfmParser::getMarkerContentFromUsfmStringList(std::string_view marker,
                                                                            const Lines& lines) {
    std::optional<std::string> content;
    forEachTaggedLine(lines, [&](const TaggedLine& line) {
        if (!vellumry::equalsIgnoreCase(line.tag, marker)) {
            return true;
        }
        std::string text(line.content);
        const std::size_t blank = vellumry::findSfmBlank(text);
        if (vellumry::text::equalsIgnoreAsciiCase(marker, "id") && blank != std::string::npos && blank >= 1) {
            // "GEN, Genesis" or "GEN. World English Bible": the code alone.
            text.resize(blank);
            std::erase_if(text, [](char c) { return c == ',' || c == '.'; });
        }
        content = std::string(vellumry::text::trimBlanks(text));
        return false;
    });
    return content;
}

bool ALSSfmParser::isPictureStoryBook(const Lines& lines) {
    return ALCStringUtils::isNotBlank(getMarkerContentFromUsfmStringList("page", lines));
}

std::string ALSSfmParser::getChapterVerseSeparator(const Lines& lines) {
    const std::string reference = contentOf("r", lines);
    if (ALCStringUtils::isNotBlank(reference)) {
        // The colon is tried first, so a reference holding both characters gives ":".
        if (reference.find(':') != std::string::npos) {
            return ":";
        }
        if (reference.find('.') != std::string::npos) {
            return ".";
        }
    }
    return {};
}

// The order matters, as each candidate is measured against the name chosen so far. The "toc2" name
// wins by being shorter at all, "h" and "mt" only by three characters or more.
void ALSSfmParser::updateBookNameFromSfmFile(const Lines& lines, ALSBook& book) {
    std::string name = contentOf("toc1", lines);
    const std::string shortName = contentOf("toc2", lines);
    if (ALCStringUtils::isBlank(name)) {
        name = shortName;
    } else if (ALCStringUtils::isNotBlank(shortName) && lengthOf(shortName) < lengthOf(name)) {
        name = shortName;
    }
    preferShorterTitle(name, contentOf("h", lines));
    preferShorterTitle(name, contentOf("mt", lines));
    if (ALCStringUtils::isBlank(name)) {
        // The book's id is the last resort; if that is blank too, the book keeps the name it has.
        name = book.getBookId();
    }
    if (ALCStringUtils::isNotBlank(name)) {
        book.setName(name);
    }
}

void ALSSfmParser::updateBookAbbrevFromSfmFile(const Lines& lines, ALSBook& book) {
    const std::string abbreviation = contentOf("toc3", lines);
    if (ALCStringUtils::isNotBlank(abbreviation)) {
        book.setAbbrevName(abbreviation);
    }
}

std::string ALSSfmParser::getSampleTextFromFile(const Lines& lines) {
    constexpr std::size_t kTextsTaken = 4;
    constexpr std::size_t kShortestText = 8; // characters
    std::string sample;
    std::size_t taken = 0;
    forEachTaggedLine(lines, [&](const TaggedLine& line) {
        // The length test also drops chapter lines such as "\c 1". A verse line is measured and
        // taken with its number, since that is part of the content.
        if (line.tag == "id" || vellumry::utf8::codePointCount(line.content) < kShortestText) {
            return true;
        }
        if (!sample.empty()) {
            sample += ' ';
        }
        sample += line.content;
        // Answering false after the fourth text ends the walk, so the rest of the file is not
        // read.
        return ++taken < kTextsTaken;
    });
    return std::string(vellumry::text::trimBlanks(sample));
}

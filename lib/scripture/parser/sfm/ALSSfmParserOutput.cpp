// Rewriting SFM lines, and writing a loaded book back as USFM.
#include "scripture/parser/sfm/ALSSfmParser.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/WorkMeter.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSElements.h"
#include "scripture/parser/sfm/ALSMarkers.h"
#include "scripture/parser/sfm/SfmInlineTokens.h"

#include <algorithm>
#include <bitset>
#include <cstddef>

namespace {

using Type = ALSSfmMarkerType;

// A marker inside a line: a backslash, lower-case letters and the digits 1
// to 9, and an optional "*" ("\v", "\q2", "\f*"; not "\+nd").
struct MarkerInLine {
    std::size_t start = 0; // at the backslash
    std::size_t end = 0;   // just after the marker
    std::string_view marker;
};

bool isMarkerCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '1' && c <= '9');
}

// `meter` gets the bytes passed over, from `from` to the marker's end.
std::optional<MarkerInLine> findMarker(std::string_view line, std::size_t from, vellumry::WorkMeter* meter = nullptr) {
    for (std::size_t start = line.find('\\', from); start != std::string_view::npos;
         start = line.find('\\', start + 1)) {
        std::size_t end = start + 1;
        while (end < line.size() && isMarkerCharacter(line[end])) {
            ++end;
        }
        if (end == start + 1) {
            // "\\v": an escaped backslash before text, no marker.
            start += vellumry::isSfmEscape(line, start) ? 1U : 0U;
            continue;
        }
        if (end < line.size() && line[end] == '*') {
            ++end;
        }
        vellumry::addWork(meter, end - from);
        return MarkerInLine{start, end, line.substr(start + 1, end - start - 1)};
    }
    vellumry::addWork(meter, line.size() - from);
    return std::nullopt;
}

// Cuts one line into segments at the markers that start a paragraph-level
// unit. The flag that a table row came last carries over from line to line.
class LineBreaker {
public:
    LineBreaker(const ALSMarkers& markers, ALSSfmParser::Lines& result) : mMarkers(markers), mResult(result) {}

    // When loading, a marker after text that continues the line before
    // starts a line too; every new line records the line it comes from.
    void breakAfterText(std::vector<std::size_t>& origins) { mOrigins = &origins; }
    void breakLine(std::string_view line, std::size_t origin = 0);

private:
    void emit();

    const ALSMarkers& mMarkers;
    ALSSfmParser::Lines& mResult;
    std::vector<std::size_t>* mOrigins = nullptr;
    std::size_t mOrigin = 0;
    bool mAfterTable = false;
    // Per line: the segment being built, whether it belongs at the end of the
    // line before (a verse inside a table), and whether the line starts with
    // a verse inside a table.
    std::string mSegment;
    bool mJoin = false;
    bool mVerseInTable = false;
};

// Text before the first marker of a line, other than blanks and the
// byte-order mark of a file's first line.
bool isText(std::string_view prefix) {
    if (prefix.starts_with(ALCStringUtils::UTF8_BOM)) {
        prefix.remove_prefix(ALCStringUtils::UTF8_BOM.size());
    }
    return ALCStringUtils::isNotBlank(prefix);
}

void LineBreaker::breakLine(std::string_view line, std::size_t origin) {
    mOrigin = origin;
    mSegment.clear();
    mJoin = false;
    mVerseInTable = false;
    // Up to here the line is in the segment or emitted.
    std::size_t copied = 0;
    const auto keepThrough = [&](std::size_t end) {
        mSegment.append(line.substr(copied, end - copied));
        copied = end;
    };
    for (std::optional<MarkerInLine> found = findMarker(line, 0); found; found = findMarker(line, found->end)) {
        const ALSMarker* definition = mMarkers.getFromName(found->marker);
        if (definition == nullptr) {
            keepThrough(found->end);
            continue;
        }
        // The segment so far ends with the previous marker; the text since
        // then does not count, so the first marker of a line never breaks.
        const bool afterText = mOrigins != nullptr && isText(line.substr(copied, found->start - copied));
        const bool breakWanted =
            !definition->isInline() && (!mSegment.empty() || afterText) && !found->marker.ends_with('*');
        if (mAfterTable && definition->hasMarkerType(Type::VERSE_NUMBER)) {
            if (mSegment.empty()) {
                mVerseInTable = true;
            }
            keepThrough(found->end);
            continue;
        }
        const bool tableCell = definition->hasMarkerType(Type::TABLE);
        if (mVerseInTable && definition->isInline() && tableCell) {
            mJoin = true;
        }
        mAfterTable = tableCell;
        if (!breakWanted) {
            keepThrough(found->end);
            continue;
        }
        keepThrough(found->start);
        emit();
        mSegment.append("\\").append(found->marker);
        copied = found->end;
        mJoin = false;
    }
    keepThrough(line.size());
    emit();
}

void LineBreaker::emit() {
    if (mJoin && !mResult.empty()) {
        mResult.back().append(" ").append(mSegment);
    } else {
        mResult.push_back(mSegment);
        if (mOrigins != nullptr) {
            mOrigins->push_back(mOrigin);
        }
    }
    mSegment.clear();
}

// The published chapter character is no element, so it is written as its
// "\cp" line after the chapter line (or the chapter's first line when the
// file had none) to reach the next reader.
void addChapter(const ALSChapter& chapter, ALSSfmParser::Lines& lines) {
    if (!chapter.hasPublishedChapterCharacter()) {
        ALSSfmParser::addElements(chapter.getElements(), lines);
        return;
    }
    const ALSElements& elements = chapter.getElements();
    std::size_t chapterLine = 0;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (elements.get(i)->getMarker() == "c") {
            chapterLine = i;
            break;
        }
    }
    ALSSfmParser::Lines chapterLines;
    ALSSfmParser::addElements(elements, chapterLines);
    for (std::size_t i = 0; i < chapterLines.size(); ++i) {
        lines.push_back(std::move(chapterLines[i]));
        if (i == chapterLine) {
            lines.push_back("\\cp " + chapter.getPublishedChapterCharacter());
        }
    }
}

} // namespace

ALSSfmParser::Lines ALSSfmParser::reformatWithLineBreaks(const Lines& lines, const ALSMarkers& markers) {
    Lines result;
    result.reserve(lines.size());
    LineBreaker breaker(markers, result);
    for (const std::string& line : lines) {
        breaker.breakLine(line);
    }
    return result;
}

ALSSfmParser::Lines ALSSfmParser::breakLinesForLoading(const Lines& lines, const ALSMarkers& markers,
                                                       std::vector<std::size_t>& origins) {
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    return breakLinesForLoading(LineViews(views), markers, origins);
}

ALSSfmParser::Lines ALSSfmParser::breakLinesForLoading(LineViews lines, const ALSMarkers& markers,
                                                       std::vector<std::size_t>& origins) {
    Lines result;
    result.reserve(lines.size());
    origins.clear();
    origins.reserve(lines.size());
    LineBreaker breaker(markers, result);
    breaker.breakAfterText(origins);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        breaker.breakLine(lines[i], i);
    }
    return result;
}

namespace {

// The first two characters of the markers that break a line: most inline
// markers (\f, \fr, \w) share them with none of those, and are passed
// over without a look-up in the table. Made for one pass over a file's lines,
// as the table may change between loads.
class BreakingMarkerPrefixes {
public:
    explicit BreakingMarkerPrefixes(const ALSMarkers& markers) {
        for (const auto& [name, marker] : markers) {
            if (!name.empty() && !marker.isInline()) {
                mPrefixes.set(key(name));
            }
        }
    }

    // False only when no marker that breaks a line has that name.
    bool mayBreak(std::string_view name) const { return name.empty() || mPrefixes.test(key(name)); }

private:
    // Letters, digits and one code for any other character.
    static constexpr std::size_t kCodes = 38;
    static std::size_t code(char c) {
        if (c >= 'a' && c <= 'z') {
            return static_cast<std::size_t>(c - 'a');
        }
        if (c >= '0' && c <= '9') {
            return 26 + static_cast<std::size_t>(c - '0');
        }
        return 36;
    }
    // A one-character name has a second code of its own.
    static std::size_t key(std::string_view name) {
        return code(name[0]) * kCodes + (name.size() > 1 ? code(name[1]) : 37);
    }

    std::bitset<kCodes * kCodes> mPrefixes;
};

bool lineNeedsBreaks(std::string_view line, const ALSMarkers& markers, const BreakingMarkerPrefixes* prefixes,
                     vellumry::WorkMeter* meter) {
    // Most lines hold one marker, at their start: nothing to break.
    const std::size_t firstBackslash = line.find('\\');
    if (firstBackslash == std::string_view::npos ||
        (line.find('\\', firstBackslash + 1) == std::string_view::npos && !isText(line.substr(0, firstBackslash)))) {
        vellumry::addWork(meter, line.size());
        return false;
    }
    vellumry::addWork(meter, firstBackslash);
    std::size_t textEnd = 0; // the end of the previous marker
    bool markerBefore = false;
    for (std::optional<MarkerInLine> found = findMarker(line, firstBackslash, meter); found;
         found = findMarker(line, found->end, meter)) {
        if (!markerBefore) {
            vellumry::addWork(meter, found->start - textEnd);
        }
        if (found->marker.ends_with('*') || (!markerBefore && !isText(line.substr(textEnd, found->start - textEnd)))) {
            markerBefore = true;
            textEnd = found->end;
            continue;
        }
        if (prefixes == nullptr || prefixes->mayBreak(found->marker)) {
            const ALSMarker* definition = markers.getFromName(found->marker);
            if (definition != nullptr && !definition->isInline()) {
                return true;
            }
        }
        markerBefore = true;
        textEnd = found->end;
    }
    return false;
}

} // namespace

bool ALSSfmParser::needsLineBreaks(std::string_view line, const ALSMarkers& markers, vellumry::WorkMeter* meter) {
    return lineNeedsBreaks(line, markers, nullptr, meter);
}

bool ALSSfmParser::anyLineNeedsBreaks(LineViews lines, const ALSMarkers& markers) {
    const BreakingMarkerPrefixes prefixes(markers);
    // Only a line with a marker after its start that may break it is looked
    // at closely: in most lines every later marker is a note's or a
    // character style's, which one glance at its name tells.
    const auto mayNeedBreaks = [&prefixes](std::string_view line) {
        for (std::size_t at = line.find('\\', 1); at != std::string_view::npos; at = line.find('\\', at + 1)) {
            std::size_t end = at + 1;
            while (end < line.size() && isMarkerCharacter(line[end])) {
                ++end;
            }
            const bool ending = end < line.size() && line[end] == '*';
            if (end > at + 1 && !ending && prefixes.mayBreak(line.substr(at + 1, end - at - 1))) {
                return true;
            }
            at += end == at + 1 && vellumry::isSfmEscape(line, at) ? 1U : 0U;
        }
        return false;
    };
    return std::any_of(lines.begin(), lines.end(), [&](std::string_view line) {
        return mayNeedBreaks(line) && lineNeedsBreaks(line, markers, &prefixes, nullptr);
    });
}

ALSSfmParser::Lines ALSSfmParser::getUsfmForBook(ALSBook& book) {
    Lines lines{"\\id " + book.getBookId()};
    addElements(book.getHeaders(), lines);
    addElements(book.getTitles(), lines);
    // Only an introduction that holds text, so that writing makes none.
    if (book.hasIntroduction()) {
        addElements(book.getIntroduction().getElements(), lines);
    }
    if (book.hasChapter()) {
        for (const ALSChapter& chapter : book.getChapters()) {
            addChapter(chapter, lines);
        }
    }
    return lines;
}

void ALSSfmParser::addElements(const ALSElements& elements, Lines& lines) {
    for (const ALSElement& element : elements) {
        std::string line = "\\" + element.getMarker();
        if (!element.getIndex().empty()) {
            line.append(" ").append(element.getIndex());
        }
        if (!element.getContent().empty()) {
            line.append(" ").append(element.getContent());
        }
        lines.push_back(std::move(line));
    }
}

#pragma once

#include "scripture/parser/sfm/SfmMarkerTypeSet.h"

#include <optional>
#include <string_view>

namespace vellumry {

// What the reader and the checker of a file both need to know of the lines
// that hold text no page shows.

// A remark ("\rem", "\restore"): the lines that go on after it are its
// own, as USFM reads them, and show nowhere.
bool isSfmRemark(std::string_view marker, SfmMarkerTypeSet types);

// A line of the file's own data ("\usfm", "\sts", "\ide", "\periph"): its
// value stands on its line and shows nowhere; a line after it that goes on
// without a marker is none of it.
bool isSfmFileData(std::string_view marker, SfmMarkerTypeSet types);

// A page break ("\pb") or the end of an introduction ("\ie"), read as
// comments are: they take no text, and the lines after them go on with the
// element before. Text on the line of one stands outside any paragraph.
bool isSfmTextlessComment(std::string_view marker, SfmMarkerTypeSet types);

// A chapter number, a blank line, a rule or the start or end of a sidebar
// ("\c", "\b", "\ib", "\sd", "\zhr", "\esb", "\esbe"), whose own text no
// page shows: text written after it stands outside any paragraph.
bool keepsNoSfmText(std::string_view marker, SfmMarkerTypeSet types);

// The start or end of a sidebar ("\esb", "\esbe"); the paragraphs between
// them are the sidebar's.
bool isSfmSidebarBoundary(std::string_view marker);

// Whether the text holds nothing a page shows: blanks and milestones
// ("\ts\*", "\qt-s |who="Jesus"\*") only.
bool holdsOnlySfmMilestones(std::string_view text);

// The text with the first span of the character style `style` cut out
// ("\ca 53\ca*", "\cat People\cat*"): the span with its markers (empty
// for none) and the text before and after it.
struct SfmSpanCut {
    std::string_view span;
    std::string_view before;
    std::string_view after;
};
SfmSpanCut cutSfmSpan(std::string_view content, std::string_view style);

// The text after a chapter's number, cut into its alternate number ("\ca
// 53\ca*", which USFM writes there and no page shows as text), a label
// ("\c 1 \cl Psalm One", the chapter's label written on its line) and the
// rest.
struct SfmChapterLineText {
    // The alternate number with its markers; empty for none.
    std::string_view alternateNumber;
    // The text before and after it; views into the line where one will do.
    std::string_view before;
    std::string_view after;
    // The label's text, when "\cl" starts the rest: `before` and `after`
    // then hold nothing else.
    std::optional<std::string_view> label;
};
SfmChapterLineText splitSfmChapterLineText(std::string_view content);

} // namespace vellumry

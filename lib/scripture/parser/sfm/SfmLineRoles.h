#pragma once

#include "scripture/parser/sfm/SfmMarkerTypeSet.h"

#include <string_view>

namespace vellumry {

// What the reader and the checker of a file both need to know of the lines
// that hold text no page shows.

// A remark ("\rem", "\sts", "\ide", "\usfm", "\restore", "\periph"): the
// lines that go on after it are its own, as USFM reads them, and show
// nowhere. A page break ("\pb") and the end of an introduction ("\ie") take
// no text: what follows them goes on with the element before.
bool isSfmRemark(std::string_view marker, SfmMarkerTypeSet types);

// A chapter number, a blank line or a rule ("\c", "\b", "\ib", "\sd",
// "\zhr"), whose own text no page shows: text written after it stands
// outside any paragraph.
bool keepsNoSfmText(std::string_view marker, SfmMarkerTypeSet types);

// The text after a chapter's number, cut into its alternate number ("\ca
// 53\ca*", which USFM writes there and no page shows as text) and the rest.
struct SfmChapterLineText {
    // The alternate number with its markers; empty for none.
    std::string_view alternateNumber;
    // The text before and after it; views into the line where one will do.
    std::string_view before;
    std::string_view after;
};
SfmChapterLineText splitSfmChapterLineText(std::string_view content);

} // namespace vellumry

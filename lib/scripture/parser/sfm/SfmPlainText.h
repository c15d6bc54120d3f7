#pragma once

#include "scripture/parser/sfm/SfmMarkerTypeSet.h"

#include <string>
#include <string_view>

class ALSMarkers;

namespace vellumry {

// The words of a paragraph's SFM text as its page shows them, and nothing
// else: the plain text that is copied, shared, searched, kept with an
// annotation and cut into phrases. The markup is read as the page reads it
// (`writeSfmInline`): notes, figures, milestones and invisible styles
// (`markers` tells which) are left out, and so are the published and
// alternative verse numbers ("\vp", "\va"), which the page shows as verse
// numbers, and inline quotation references ("\rq"). Glossary words, target
// references and character styles give their words without markers or
// attribute lists; a marker never closed goes and its text stays; table
// cells are kept apart by a blank. "~" is the no-break space the page
// shows, an optional break ("//" after a blank) a blank, and the escapes
// give their characters. Runs of white space are one blank, and none
// starts or ends the text.
std::string sfmPlainText(std::string_view text, const ALSMarkers& markers);

// Whether the page shows the text of an element of these roles as words of
// the verse it stands in: not that of headings and titles, which stand
// apart, nor that of blank lines, rules, videos, invisible elements and
// chapter numbers (an alternate number), which it does not show as text.
bool isSfmVerseText(SfmMarkerTypeSet types);

} // namespace vellumry

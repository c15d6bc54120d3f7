#pragma once

class QTextDocument;

namespace vellumry::screens {

// The height, in whole points, that the formatted text needs when it wraps
// at the width: every wrapped line counts, measured from the top of the
// first line without margins; a fractional height is raised to the next
// whole point, and an empty text needs none.
double heightAtWidth(const QTextDocument& text, double width);

} // namespace vellumry::screens

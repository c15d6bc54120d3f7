#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class ALSMarkers;

namespace vellumry {

// One figure ("\fig ...\fig*") of a file's lines: the line it starts on
// (1-based), its text between its markers with the lines it runs over
// joined as the reader joins them (without any figure written in its
// caption), whether its paragraph closes it, and whether it stands in
// another figure's caption, after which the page shows it.
struct SfmFigureOfLines {
    std::size_t line = 0;
    std::string text;
    bool closed = true;
    bool insideCaption = false;
};

// The figures of the lines as a page reads them: each paragraph's text with
// the lines that continue it (by the marker table), cut into the tokens the
// page's writer cuts it into, so that a figure over several lines, inside a
// character style, a note or a caption, is found where it stands. A
// remark's figures, which show nowhere, are not. One pass over the lines,
// linear in their length.
std::vector<SfmFigureOfLines> findSfmFigures(std::span<const std::string_view> lines, const ALSMarkers& markers);

} // namespace vellumry

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vellumry {

// What a table cell marker says of its cell: a heading ("th") or a plain
// cell ("tc"), aligned to the start, centred ("thc", "tcc") or to the end
// ("thr", "tcr"), in one column ("tc3") or across several ("tc1-2").
struct SfmTableCell {
    // "th", "thc", "thr", "tc", "tcc" or "tcr".
    std::string_view kind;
    uint32_t firstColumn = 1;
    uint32_t lastColumn = 1;

    uint32_t columnCount() const { return lastColumn - firstColumn + 1; }
};

// The most columns a cell may name or span; a page takes no wider span.
inline constexpr uint32_t kMaxSfmTableColumns = 1000;

// The cell that a marker name (without backslash) opens, or none when the
// name is no cell: columns count from 1, are written without leading zeros,
// and a span runs forwards ("tc3-1" is no cell).
std::optional<SfmTableCell> readSfmTableCell(std::string_view name);

// A table row's text cut at its cell markers. Views point into the text,
// which must outlive them.
struct SfmTableRow {
    struct Cell {
        // The marker without backslash ("tc1", "thr2-3").
        std::string_view marker;
        SfmTableCell cell;
        // Up to the next cell marker, trimmed of blanks.
        std::string_view text;
    };

    // The text before the first cell marker, trimmed of blanks.
    std::string_view before;
    std::vector<Cell> cells;
};

// Cuts the row at each marker that opens a cell; any other marker stays in
// the text of its cell.
SfmTableRow readSfmTableRow(std::string_view rowText);

} // namespace vellumry

#include "scripture/parser/sfm/SfmTableCells.h"

#include "common/utils/TextHelpers.h"
#include "scripture/parser/sfm/SfmInlineTokens.h"

#include <array>
#include <charconv>

namespace vellumry {

namespace {

// Longest first, so that "thc" is not read as "th" followed by "c".
constexpr std::array<std::string_view, 6> kKinds = {"thc", "thr", "tcc", "tcr", "th", "tc"};

// The column number at the start of `text`, and the rest after it.
std::optional<uint32_t> readColumn(std::string_view& text) {
    if (text.empty() || text.front() < '1' || text.front() > '9') {
        return std::nullopt;
    }
    uint32_t column = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), column);
    if (error != std::errc{} || column > kMaxSfmTableColumns) {
        return std::nullopt;
    }
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return column;
}

} // namespace

std::optional<SfmTableCell> readSfmTableCell(std::string_view name) {
    if (!name.starts_with('t')) {
        return std::nullopt;
    }
    for (const std::string_view kind : kKinds) {
        if (!name.starts_with(kind)) {
            continue;
        }
        std::string_view rest = name.substr(kind.size());
        const std::optional<uint32_t> first = readColumn(rest);
        if (!first) {
            return std::nullopt;
        }
        uint32_t last = *first;
        if (rest.starts_with('-')) {
            rest.remove_prefix(1);
            const std::optional<uint32_t> end = readColumn(rest);
            if (!end || *end <= *first) {
                return std::nullopt;
            }
            last = *end;
        }
        if (!rest.empty()) {
            return std::nullopt;
        }
        return SfmTableCell{kind, *first, last};
    }
    return std::nullopt;
}

SfmTableRow readSfmTableRow(std::string_view rowText) {
    SfmTableRow row;
    // Where the text of the row's part being read starts.
    std::size_t partStart = 0;
    const auto endPart = [&](std::size_t end) {
        const std::string_view part = text::trimBlanks(rowText.substr(partStart, end - partStart));
        (row.cells.empty() ? row.before : row.cells.back().text) = part;
    };
    for (const SfmInlineToken& token : tokenizeSfmInline(rowText)) {
        if (token.kind != SfmInlineToken::Kind::Open || token.nested) {
            continue;
        }
        const std::optional<SfmTableCell> cell = readSfmTableCell(token.name);
        if (!cell) {
            continue;
        }
        const auto start = static_cast<std::size_t>(token.source.data() - rowText.data());
        endPart(start);
        row.cells.push_back({token.name, *cell, {}});
        partStart = start + token.source.size();
    }
    endPart(rowText.size());
    return row;
}

} // namespace vellumry

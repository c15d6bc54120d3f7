/*
 * Keeps the facts about each kind of audio source in one constant table and answers from it. A
 * kind's enumeration value is also its row index, so the getters read their row directly, while
 * fromString and valueOf scan the rows for a match and give none when the scan runs out.
 */
#include "common/config/ALCAudioSourceType.h"

#include <array>

namespace {

struct Row {
    ALCAudioSourceType::Value value;
    std::string_view name;
    std::string_view text;
    std::string_view prefix;
    bool needsReadStorage;
    bool needsWriteStorage;
    bool canDownload;
};

// No prefix equals any text, so one lookup serves both.
constexpr std::array<Row, 6> kRows{{
    {ALCAudioSourceType::NONE, "NONE", "none", "n", false, false, false},
    {ALCAudioSourceType::ASSETS, "ASSETS", "assets", "a", false, false, false},
    {ALCAudioSourceType::EXPANSION_FILE, "EXPANSION_FILE", "expansion", "e", false, false, false},
    {ALCAudioSourceType::FOLDER, "FOLDER", "folder", "f", true, false, false},
    {ALCAudioSourceType::DOWNLOAD, "DOWNLOAD", "download", "d", true, true, true},
    {ALCAudioSourceType::FCBH, "FCBH", "fcbh", "h", true, true, true},
}};

// Evaluated at compile time, so a row out of place stops the build. It looks only at the rows
// present, so a new constant needs its own row as well.
constexpr bool rowsInOrdinalOrder() {
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        if (static_cast<std::size_t>(kRows[i].value) != i) {
            return false;
        }
    }
    return true;
}
static_assert(rowsInOrdinalOrder(), "rowOf indexes the rows by ordinal");

// Indexes without a bounds check, so the value must be one of the enumeration's constants.
const Row& rowOf(ALCAudioSourceType::Value value) {
    return kRows[static_cast<std::size_t>(value)];
}

} // namespace

std::string_view ALCAudioSourceType::getText() const {
    return rowOf(mValue).text;
}

std::string_view ALCAudioSourceType::getPrefix() const {
    return rowOf(mValue).prefix;
}

bool ALCAudioSourceType::needsReadStorage() const {
    return rowOf(mValue).needsReadStorage;
}

bool ALCAudioSourceType::needsWriteStorage() const {
    return rowOf(mValue).needsWriteStorage;
}

bool ALCAudioSourceType::canDownload() const {
    return rowOf(mValue).canDownload;
}

std::optional<ALCAudioSourceType> ALCAudioSourceType::fromString(std::string_view text) {
    for (const Row& row : kRows) {
        // Both "download" and "d" give DOWNLOAD; "D" gives none, as the comparison is exact.
        if (row.text == text || row.prefix == text) {
            return row.value;
        }
    }
    return std::nullopt;
}

std::vector<ALCAudioSourceType> ALCAudioSourceType::values() {
    std::vector<ALCAudioSourceType> values;
    for (const Row& row : kRows) {
        values.emplace_back(row.value);
    }
    return values;
}

std::optional<ALCAudioSourceType> ALCAudioSourceType::valueOf(std::string_view name) {
    for (const Row& row : kRows) {
        // Matches the constant's spelling only: "DOWNLOAD" is found here, "download" is not.
        if (row.name == name) {
            return row.value;
        }
    }
    return std::nullopt;
}

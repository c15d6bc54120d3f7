/*
 * Translates boundary algorithms to and from strings through two constant tables. The stored texts
 * serve getText and fromString; the constant names serve values and valueOf. A constant added to
 * the enumeration has to be entered in both tables, with the row count in each table's type raised
 * to match.
 */
#include "scripture/phrases/ALSSyncTaskAdjustBoundaryAlgorithm.h"

#include "common/utils/TextEnumValues.h"

namespace {

// These texts have no underscores: AFTER_CURRENT is "aftercurrent" here. Changing one would stop
// fromString from recognising settings already saved with the old text.
constexpr vellumry::TextTable<ALSSyncTaskAdjustBoundaryAlgorithm::Value, 6> kTexts{{
    {ALSSyncTaskAdjustBoundaryAlgorithm::NONE, "none"},
    {ALSSyncTaskAdjustBoundaryAlgorithm::PERCENT, "percent"},
    {ALSSyncTaskAdjustBoundaryAlgorithm::PERCENT_50, "percent50"},
    {ALSSyncTaskAdjustBoundaryAlgorithm::AFTER_CURRENT, "aftercurrent"},
    {ALSSyncTaskAdjustBoundaryAlgorithm::BEFORE_NEXT, "beforenext"},
    {ALSSyncTaskAdjustBoundaryAlgorithm::RATE, "rate"},
}};

constexpr vellumry::TextTable<ALSSyncTaskAdjustBoundaryAlgorithm::Value, 6> kNames{{
    {ALSSyncTaskAdjustBoundaryAlgorithm::NONE, "NONE"},
    {ALSSyncTaskAdjustBoundaryAlgorithm::PERCENT, "PERCENT"},
    {ALSSyncTaskAdjustBoundaryAlgorithm::PERCENT_50, "PERCENT_50"},
    {ALSSyncTaskAdjustBoundaryAlgorithm::AFTER_CURRENT, "AFTER_CURRENT"},
    {ALSSyncTaskAdjustBoundaryAlgorithm::BEFORE_NEXT, "BEFORE_NEXT"},
    {ALSSyncTaskAdjustBoundaryAlgorithm::RATE, "RATE"},
}};

} // namespace

std::string_view ALSSyncTaskAdjustBoundaryAlgorithm::getText() const {
    return vellumry::textOf(kTexts, mValue);
}

// Takes the stored text only; a constant name such as "BEFORE_NEXT" gives none here and belongs to
// valueOf.
std::optional<ALSSyncTaskAdjustBoundaryAlgorithm> ALSSyncTaskAdjustBoundaryAlgorithm::fromString(std::string_view text) {
    return vellumry::findConstant<ALSSyncTaskAdjustBoundaryAlgorithm>(kTexts, text);
}

std::vector<ALSSyncTaskAdjustBoundaryAlgorithm> ALSSyncTaskAdjustBoundaryAlgorithm::values() {
    return vellumry::valuesOf<ALSSyncTaskAdjustBoundaryAlgorithm>(kNames);
}

std::optional<ALSSyncTaskAdjustBoundaryAlgorithm> ALSSyncTaskAdjustBoundaryAlgorithm::valueOf(std::string_view name) {
    return vellumry::findConstant<ALSSyncTaskAdjustBoundaryAlgorithm>(kNames, name);
}

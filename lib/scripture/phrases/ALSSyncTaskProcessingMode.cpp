/*
 * Converts processing modes to and from strings: getText and fromString share the stored texts,
 * values and valueOf the constant names. The two kinds of string are not interchangeable, so a
 * caller must know which one it holds.
 */
#include "scripture/phrases/ALSSyncTaskProcessingMode.h"

#include "common/utils/TextEnumValues.h"

namespace {

// Each text is only the last word of its constant's name, in lower case: SINGLE_JOB is "job" and
// MULTIPLE_TASKS is "tasks".
constexpr vellumry::TextTable<ALSSyncTaskProcessingMode::Value, 2> kTexts{{
    {ALSSyncTaskProcessingMode::MULTIPLE_TASKS, "tasks"},
    {ALSSyncTaskProcessingMode::SINGLE_JOB, "job"},
}};

constexpr vellumry::TextTable<ALSSyncTaskProcessingMode::Value, 2> kNames{{
    {ALSSyncTaskProcessingMode::MULTIPLE_TASKS, "MULTIPLE_TASKS"},
    {ALSSyncTaskProcessingMode::SINGLE_JOB, "SINGLE_JOB"},
}};

} // namespace

std::string_view ALSSyncTaskProcessingMode::getText() const {
    return vellumry::textOf(kTexts, mValue);
}

std::optional<ALSSyncTaskProcessingMode> ALSSyncTaskProcessingMode::fromString(std::string_view text) {
    return vellumry::findConstant<ALSSyncTaskProcessingMode>(kTexts, text);
}

std::vector<ALSSyncTaskProcessingMode> ALSSyncTaskProcessingMode::values() {
    return vellumry::valuesOf<ALSSyncTaskProcessingMode>(kNames);
}

std::optional<ALSSyncTaskProcessingMode> ALSSyncTaskProcessingMode::valueOf(std::string_view name) {
    return vellumry::findConstant<ALSSyncTaskProcessingMode>(kNames, name);
}

#pragma once

#include <optional>
#include <string_view>
#include <vector>

// How the forced aligner is run over a list of sync tasks.
// The text is the form used in files and settings.
class ALSSyncTaskProcessingMode {
public:
    enum Value {
        MULTIPLE_TASKS, // one aligner run per task
        SINGLE_JOB,     // one job for all tasks
    };

    constexpr ALSSyncTaskProcessingMode(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }

    std::string_view getText() const;
    // Exact, case-sensitive; none for any other text.
    static std::optional<ALSSyncTaskProcessingMode> fromString(std::string_view text);
    static std::vector<ALSSyncTaskProcessingMode> values();
    // By constant name; none for any other name.
    static std::optional<ALSSyncTaskProcessingMode> valueOf(std::string_view name);

private:
    Value mValue;
};

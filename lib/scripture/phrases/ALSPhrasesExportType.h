#pragma once

#include <optional>
#include <string_view>
#include <vector>

// Which phrase list the builder exports.
// The text is the form used in files and settings.
class ALSPhrasesExportType {
public:
    enum Value {
        NONE,   // no export
        DOCX,   // a word-processor document
        AENEAS, // the forced aligner's phrase list
        CSV,    // a comma-separated list
        TAB,    // a tab-separated list
    };

    constexpr ALSPhrasesExportType(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }

    std::string_view getText() const;
    // Exact, case-sensitive; none for any other text.
    static std::optional<ALSPhrasesExportType> fromString(std::string_view text);
    static std::vector<ALSPhrasesExportType> values();
    // By constant name; none for any other name.
    static std::optional<ALSPhrasesExportType> valueOf(std::string_view name);

private:
    Value mValue;
};

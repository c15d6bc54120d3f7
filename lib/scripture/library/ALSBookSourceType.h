#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The format of a book's source file, told from its file name.
class ALSBookSourceType {
public:
    enum Value {
        NONE,
        SFM,
        USX,
        DOCX,
        HTML,
        EPUB,
    };

    constexpr ALSBookSourceType(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }
    constexpr int ordinal() const { return static_cast<int>(mValue); }

    // NONE for a blank name; otherwise by the extension, ignoring case: "usx",
    // "docx", "htm"/"html"/"xhtml" and "epub" have their own types, and
    // every other extension (or none) is SFM.
    static ALSBookSourceType getFromFilename(std::string_view filename);
    static std::vector<ALSBookSourceType> values();
    // By constant name; none for any other name.
    static std::optional<ALSBookSourceType> valueOf(std::string_view name);
    // None outside 0 to 5.
    static std::optional<ALSBookSourceType> fromOrdinal(int ordinal);

private:
    Value mValue;
};

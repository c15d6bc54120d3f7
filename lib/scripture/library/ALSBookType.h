#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The kind of a book; the text forms are the "type" values of the app
// definition. A book is UNDEFINED until the app definition gives its type.
class ALSBookType {
public:
    enum Value {
        DEFAULT,
        PICTURE_STORY,
        SONG_BOOK,
        AUDIO_ONLY,
        GLOSSARY,
        UNDEFINED,
    };

    constexpr ALSBookType(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }
    constexpr int ordinal() const { return static_cast<int>(mValue); }

    std::string_view getText() const;
    // Exact, case-sensitive; none for any other text.
    static std::optional<ALSBookType> fromString(std::string_view text);
    static std::vector<ALSBookType> values();
    // By constant name; none for any other name.
    static std::optional<ALSBookType> valueOf(std::string_view name);
    // None outside 0 to 5.
    static std::optional<ALSBookType> fromOrdinal(int ordinal);

private:
    Value mValue;
};

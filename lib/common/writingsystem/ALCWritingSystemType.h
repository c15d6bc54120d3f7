#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The roles a writing system plays in an edition: the language of a book
// collection's text, a language of glosses, or a language of the interface.
class ALCWritingSystemType {
public:
    enum Value { VERNACULAR, GLOSS, INTERFACE };

    constexpr ALCWritingSystemType(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }

    // "main", "gloss" or "interface".
    std::string_view getText() const;
    // Exact, case-sensitive; none for an unknown text.
    static std::optional<ALCWritingSystemType> fromString(std::string_view text);
    static std::vector<ALCWritingSystemType> values();
    // By constant name ("VERNACULAR"); none for any other name.
    static std::optional<ALCWritingSystemType> valueOf(std::string_view name);

private:
    Value mValue;
};

#pragma once

#include <optional>
#include <string_view>
#include <vector>

// Where the recorded audio of an edition comes from. Each kind has a text
// form and a one-letter prefix; ids of sources begin with their kind's prefix.
class ALCAudioSourceType {
public:
    // FCBH is the outside audio-Scripture web service.
    enum Value { NONE, ASSETS, EXPANSION_FILE, FOLDER, DOWNLOAD, FCBH };

    constexpr ALCAudioSourceType(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }

    std::string_view getText() const;
    std::string_view getPrefix() const;
    bool needsReadStorage() const;
    bool needsWriteStorage() const;
    bool canDownload() const;

    // The kind whose text or prefix is exactly the given text ("fcbh" or "h");
    // none for anything else.
    static std::optional<ALCAudioSourceType> fromString(std::string_view text);
    static std::vector<ALCAudioSourceType> values();
    // By constant name ("EXPANSION_FILE"); none for any other name.
    static std::optional<ALCAudioSourceType> valueOf(std::string_view name);

private:
    Value mValue;
};

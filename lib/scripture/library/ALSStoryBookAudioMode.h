#pragma once

#include <optional>
#include <string_view>
#include <vector>

// How a picture book's narration is split into audio files.
class ALSStoryBookAudioMode {
public:
    enum Value {
        NONE,
        SINGLE_FILE,
        FILE_PER_PAGE,
        FILE_PER_PHRASE,
    };

    constexpr ALSStoryBookAudioMode(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }
    constexpr int ordinal() const { return static_cast<int>(mValue); }

    std::string_view getText() const;
    // Exact, case-sensitive; none for any other text.
    static std::optional<ALSStoryBookAudioMode> fromString(std::string_view text);
    static std::vector<ALSStoryBookAudioMode> values();
    // By constant name; none for any other name.
    static std::optional<ALSStoryBookAudioMode> valueOf(std::string_view name);
    // None outside 0 to 3.
    static std::optional<ALSStoryBookAudioMode> fromOrdinal(int ordinal);

private:
    Value mValue;
};

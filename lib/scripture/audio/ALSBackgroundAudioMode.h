#pragma once

#include <optional>
#include <string_view>
#include <vector>

// What the background sound does while a chapter plays.
class ALSBackgroundAudioMode {
public:
    enum Value {
        NONE,                   // no background sound
        CONTINUE_FROM_PREVIOUS, // the previous chapter's background sound goes on
        PLAY_FILE,              // the chapter's own background file plays
    };

    constexpr ALSBackgroundAudioMode(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }

    std::string_view getText() const;
    // Exact, case-sensitive; none for any other text.
    static std::optional<ALSBackgroundAudioMode> fromString(std::string_view text);
    static std::vector<ALSBackgroundAudioMode> values();
    // By constant name; none for any other name.
    static std::optional<ALSBackgroundAudioMode> valueOf(std::string_view name);

private:
    Value mValue;
};

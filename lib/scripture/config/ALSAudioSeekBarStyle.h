#pragma once

#include <optional>
#include <string_view>
#include <vector>

// When the audio bar shows a seek bar; the text form is the value of the
// feature "audio-seekbar-style".
class ALSAudioSeekBarStyle {
public:
    enum Value {
        NEVER,
        SHOW_ALWAYS,
        SHOW_IF_NO_TIMING_INFO,
    };

    constexpr ALSAudioSeekBarStyle(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }
    constexpr int ordinal() const { return static_cast<int>(mValue); }

    std::string_view getText() const;
    // Exact, case-sensitive; none for any other text.
    static std::optional<ALSAudioSeekBarStyle> fromString(std::string_view text);
    static std::vector<ALSAudioSeekBarStyle> values();
    // By constant name; none for any other name.
    static std::optional<ALSAudioSeekBarStyle> valueOf(std::string_view name);
    // None outside 0 to 2.
    static std::optional<ALSAudioSeekBarStyle> fromOrdinal(int ordinal);

private:
    Value mValue;
};

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The about box of an app: whether it is shown, and its text, which may come
// from an asset file and still holds its %variables%.
class ALCAbout {
public:
    ALCAbout() = default;

    // Never absent: "" until set.
    const std::string& getText() const { return mText; }
    void setText(std::string_view text) { mText = text; }
    void setText(const char* text) { setText(std::string_view(text)); }
    // An absent text is stored as "".
    void setText(const std::optional<std::string>& text) { mText = text.value_or(""); }

    // The asset file that holds the text; none until set.
    const std::optional<std::string>& getFilename() const { return mFilename; }
    void setFilename(std::string_view filename) { mFilename = std::string(filename); }

    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool enabled) { mEnabled = enabled; }

private:
    std::string mText;
    bool mEnabled = true;
    std::optional<std::string> mFilename;
};

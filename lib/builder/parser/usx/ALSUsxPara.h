#pragma once

#include <optional>
#include <string>
#include <utility>

// One paragraph of a USX book: its style ("p", "s1", "mt1", "tr" for a table
// row, "" for content found outside any paragraph) and its content with the
// inline elements kept as rebuilt XML tags.
class ALSUsxPara {
public:
    explicit ALSUsxPara(std::string style) : mStyle(std::move(style)) {}

    const std::string& getStyle() const { return mStyle; }
    // None until the paragraph's end tag has been read.
    const std::optional<std::string>& getText() const { return mText; }
    void setText(std::string text) { mText = std::move(text); }

private:
    std::string mStyle;
    std::optional<std::string> mText;
};

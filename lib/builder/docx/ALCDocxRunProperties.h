/*
 * Holds the character formatting of a style or run as plain values: flags that start off and texts
 * that start empty. A flag that is off does not tell whether it was set so or never set.
 */
#pragma once

#include "common/utils/ALCStringUtils.h"

#include <string>
#include <string_view>

// Character properties of a style or of the run being read.
class ALCDocxRunProperties {
public:
    // Assigning a fresh object puts every field back to its initial value, so a field added later
    // is reset as well, provided it has a default.
    void clear() { *this = ALCDocxRunProperties(); }

    const std::string& getFontName() const { return mFontName; }
    void setFontName(std::string_view name) { mFontName = name; }
    bool isBold() const { return mBold; }
    void setBold(bool bold) { mBold = bold; }
    bool isItalic() const { return mItalic; }
    void setItalic(bool italic) { mItalic = italic; }
    bool isUnderline() const { return mUnderline; }
    void setUnderline(bool underline) { mUnderline = underline; }
    bool isStrikethrough() const { return mStrikethrough; }
    void setStrikethrough(bool strikethrough) { mStrikethrough = strikethrough; }
    const std::string& getColor() const { return mColor; }
    void setColor(std::string_view color) { mColor = color; }
    // A color of blanks only counts as none, though getColor still returns it as stored.
    bool hasColor() const { return ALCStringUtils::isNotBlank(mColor); }
    const std::string& getHighlightColor() const { return mHighlightColor; }
    void setHighlightColor(std::string_view color) { mHighlightColor = color; }

private:
    std::string mFontName;
    bool mBold = false;
    bool mItalic = false;
    bool mUnderline = false;
    bool mStrikethrough = false;
    std::string mColor;
    std::string mHighlightColor;
};

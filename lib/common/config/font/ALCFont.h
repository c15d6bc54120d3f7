#pragma once

#include "common/config/style/ALCBaseStyle.h"

#include <optional>
#include <string>
#include <string_view>

// A font file that the edition carries in its assets, with the family it
// serves. Weight, style, direction, language and smart-font features are
// CSS-like declarations ("font-weight: bold", "font-features: smcp=1 ss01=0").
class ALCFont : public ALCBaseStyle {
public:
    explicit ALCFont(std::string_view family) : mFamily(family) {}

    const std::string& getFamily() const { return mFamily; }
    void setFamily(std::string_view family) { mFamily = family; }

    const std::optional<std::string>& getName() const { return mName; }
    void setName(std::string_view name) { mName = std::string(name); }
    bool hasName() const;

    // The file's name or path inside the assets folder, with "\" stored as "/".
    const std::string& getFilename() const { return mFilename; }
    void setFilename(std::string_view filename);

    // Only the exact keywords count: a weight of "700" is not bold.
    bool isBold() const;
    bool isItalic() const;
    bool isBoldItalic() const { return isBold() && isItalic(); }
    bool isRtl() const;

    // The "font-language" value, or "" when it is blank.
    std::string getLanguage() const;
    bool hasLanguage() const;
    // The "font-features" value, or "" when it is blank.
    std::string getFeatures() const;
    bool hasSlatewickFeatures() const;
    // The features as a CSS font-feature-settings value: ‘"smcp" 1, "ss01" 0’.
    // Pieces that are not one tag=value pair are left out.
    std::string getFeaturesInCssFormat() const;

    // Negative, zero or positive. Families ignoring case first; within a
    // family regular, italic, bold, bold italic.
    int compareTo(const ALCFont& other) const;

    const std::optional<std::string>& getFormat() const { return mFormat; }
    void setFormat(std::string_view format) { mFormat = std::string(format); }
    bool hasFormat() const;

    // The CSS format of a font file by its extension, ignoring case:
    // "truetype" (ttf), "font-woff" (woff), "woff2"; "" for any other.
    static std::string getFormatFromFilename(std::string_view filename);

private:
    // The value of the declaration when it is present and not blank.
    std::optional<std::string> getNonBlankValue(std::string_view property) const;

    std::string mFamily;
    std::optional<std::string> mName;
    std::string mFilename;
    std::optional<std::string> mFormat;
};

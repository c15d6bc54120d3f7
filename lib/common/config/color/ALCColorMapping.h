#pragma once

#include <string>
#include <string_view>

// The value of one colour for one colour theme: a hex colour, the name of
// another colour definition, or a CSS colour name.
class ALCColorMapping {
public:
    ALCColorMapping(std::string colorTheme, std::string_view color);

    const std::string& getColorTheme() const { return mColorTheme; }
    const std::string& getColorString() const { return mColor; }
    // Hex colours are kept in upper case ("#d0d0d0" becomes "#D0D0D0");
    // names are kept as given.
    void setColorString(std::string_view color);

private:
    std::string mColorTheme;
    std::string mColor;
};

#pragma once

#include "common/config/color/ALCColorMapping.h"

#include <string>
#include <string_view>
#include <vector>

// One named colour with its values for the colour themes.
class ALCColorDef {
public:
    explicit ALCColorDef(std::string name);

    const std::string& getName() const { return mName; }

    // Appends a mapping even when the theme has one already.
    void addColorMapping(std::string_view colorTheme, std::string_view color);
    // Changes the theme's first mapping, or appends one when it has none.
    void updateColorMapping(std::string_view colorTheme, std::string_view color);
    // The first mapping of exactly that theme (case matters), or nullptr.
    // The pointer stays valid until a mapping is added.
    ALCColorMapping* getMapping(std::string_view colorTheme);
    const ALCColorMapping* getMapping(std::string_view colorTheme) const;

    // The theme's value when it is not blank; otherwise the value of the
    // nearest earlier mapping that has one; for a theme without a mapping the
    // last non-blank value; "" when every value is blank.
    std::string getColorString(std::string_view colorTheme) const;

    bool isDefault() const { return mIsDefault; }
    void setIsDefault(bool isDefault) { mIsDefault = isDefault; }

    std::vector<ALCColorMapping>& getColorMappings() { return mColorMappings; }
    const std::vector<ALCColorMapping>& getColorMappings() const { return mColorMappings; }

    // Takes over the other definition's value for each of its themes; themes
    // that only this definition has keep their values.
    void copyColorMappings(const ALCColorDef& other);

private:
    std::string mName;
    std::vector<ALCColorMapping> mColorMappings;
    bool mIsDefault = false;
};

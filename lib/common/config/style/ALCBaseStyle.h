#pragma once

#include "common/config/style/ALCCssRuleStyle.h"
#include "common/config/style/ALCStyleDeclarations.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class ALCColorDefs;

// Base of every style-like object (style rules, fonts): one list of CSS
// declarations, and whether the object is a built-in default rather than
// something the app definition gave.
class ALCBaseStyle {
public:
    virtual ~ALCBaseStyle() = default;

    void addOrModifyDeclaration(std::string_view property, std::string_view value);
    void removeDeclaration(std::string_view property);
    ALCStyleDeclaration* getDeclaration(std::string_view property) { return mDeclarations.getFromProperty(property); }
    const ALCStyleDeclaration* getDeclaration(std::string_view property) const {
        return mDeclarations.getFromProperty(property);
    }
    std::optional<std::string> getPropertyValue(std::string_view property) const {
        return mDeclarations.getPropertyValue(property);
    }
    // True also when the declaration's value is empty.
    bool hasProperty(std::string_view property) const { return getDeclaration(property) != nullptr; }
    // 0 when there is no such declaration.
    int32_t getPropertyIntegerValue(std::string_view property) const;

    std::string getDeclarationsString(ALCCssRuleStyle style) const {
        return mDeclarations.getDeclarationsString(style);
    }
    std::string getDeclarationsString(const ALCColorDefs* colorDefs, std::string_view colorTheme,
                                      ALCCssRuleStyle style) const {
        return mDeclarations.getDeclarationsString(colorDefs, colorTheme, style);
    }

    ALCStyleDeclarations& getDeclarations() { return mDeclarations; }
    const ALCStyleDeclarations& getDeclarations() const { return mDeclarations; }
    // Replaces every declaration by those parsed from the text.
    void setDeclarations(std::string_view declarations);

    bool isDefault() const { return mIsDefault; }
    void setIsDefault(bool isDefault) { mIsDefault = isDefault; }

protected:
    ALCBaseStyle() = default;
    ALCBaseStyle(const ALCBaseStyle&) = default;
    ALCBaseStyle& operator=(const ALCBaseStyle&) = default;
    ALCBaseStyle(ALCBaseStyle&&) noexcept = default;
    ALCBaseStyle& operator=(ALCBaseStyle&&) noexcept = default;

private:
    ALCStyleDeclarations mDeclarations;
    bool mIsDefault = false;
};

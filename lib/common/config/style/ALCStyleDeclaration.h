#pragma once

#include "common/config/style/StyleAllowList.h"

#include <cstdint>
#include <string>
#include <string_view>

// One CSS declaration: a property name as first given, and its value without
// surrounding blanks.
class ALCStyleDeclaration {
public:
    ALCStyleDeclaration(std::string property, std::string_view value);

    const std::string& getProperty() const { return mProperty; }
    void setProperty(std::string property);
    const std::string& getValue() const { return mValue; }
    // Removes every character up to U+0020 from both ends.
    void setValue(std::string_view value);
    // Why the declaration may not go into a page's rule of that reach,
    // worded to end a log line; empty when it may. Checked whenever the
    // property or the value changes.
    std::string_view refusal(vellumry::css::StyleReach reach) const {
        return reach == vellumry::css::StyleReach::Link ? mLinkRefusal : mRefusal;
    }
    // The same for any property and value: one that is no CSS property name
    // and value (`vellumry::css`), that the edition's styles may not give
    // (`vellumry::css::allowListRefusal`), or that loads a file from outside
    // the edition's assets.
    static std::string_view refusalOf(std::string_view property, std::string_view value,
                                      vellumry::css::StyleReach reach);

    // The value's ASCII digits read as one number ("16px" 16, "-2px" 2,
    // "1.5em" 15); 0 when there are none or they exceed 32 bits.
    int32_t getIntegerValue() const;

private:
    void check();

    std::string mProperty;
    std::string mValue;
    std::string_view mRefusal;
    std::string_view mLinkRefusal;
};

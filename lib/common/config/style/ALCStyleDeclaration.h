#pragma once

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
    // Whether the property reads as a CSS property name and the value as a
    // CSS value (`vellumry::css`), so that the declaration may go into a
    // page; checked whenever either changes.
    bool isCss() const { return mIsCss; }

    // The value's ASCII digits read as one number ("16px" 16, "-2px" 2,
    // "1.5em" 15); 0 when there are none or they exceed 32 bits.
    int32_t getIntegerValue() const;

private:
    void check();

    std::string mProperty;
    std::string mValue;
    bool mIsCss = false;
};

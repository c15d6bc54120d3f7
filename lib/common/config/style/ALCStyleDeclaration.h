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
    void setProperty(std::string property) { mProperty = std::move(property); }
    const std::string& getValue() const { return mValue; }
    // Removes every character up to U+0020 from both ends.
    void setValue(std::string_view value);

    // The value's ASCII digits read as one number ("16px" 16, "-2px" 2,
    // "1.5em" 15); 0 when there are none or they exceed 32 bits.
    int32_t getIntegerValue() const;

private:
    std::string mProperty;
    std::string mValue;
};

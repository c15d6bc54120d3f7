#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// One named switch or small setting of an app, its value held as text, with
// boolean, integer and float views of the value.
class ALCFeature {
public:
    ALCFeature(std::string_view name, std::string_view value);

    const std::string& getName() const { return mName; }
    void setName(std::string_view name) { mName = name; }
    const std::string& getValue() const { return mValue; }
    void setValue(std::string_view value) { mValue = value; }

    // True for "true" in any case; every other value, "yes" and "1" included, is false.
    bool getBooleanValue() const;
    void setBooleanValue(bool value);

    // The value read as a plain decimal 32-bit integer; 0 when it does not read.
    int32_t getIntegerValue() const;
    void setIntegerValue(int32_t value);

    // The value read as a decimal number, blanks around it ignored; 0.0 when
    // blank or when it does not read. Stored in the float text form ("1.0").
    float getFloatValue() const;
    void setFloatValue(float value);

private:
    std::string mName;
    std::string mValue;
};

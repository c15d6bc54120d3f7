#pragma once

#include <cstdint>
#include <string_view>

// A version text such as "2.3.1" read into three numbers. The first run of
// "digits, point, digits, point, digits" in the text is read; missing parts
// are 0, and so is a part too long for 32 bits. A text that starts with
// anything but a digit or a point reads as 0.0.0 ("x2.3", "beta").
class ALCVersion {
public:
    explicit ALCVersion(std::string_view text);

    int32_t majorVersion = 0;
    int32_t minorVersion = 0;
    int32_t releaseVersion = 0;
};

#pragma once

#include "common/utils/ALCFileUtilsCommon.h"

#include <string>
#include <string_view>

// The device's side of the file utilities: joining path parts with its folder
// separator.
class AICFileUtilsIOS : public ALCFileUtilsCommon {
public:
    AICFileUtilsIOS() = delete;

    // The parts are joined as they are: no separator at their ends is removed
    // or added ("a/" and "b" give "a//b").
    static std::string fileSep(std::string_view part1, std::string_view part2);
    static std::string fileSep(std::string_view part1, std::string_view part2, std::string_view part3);
};

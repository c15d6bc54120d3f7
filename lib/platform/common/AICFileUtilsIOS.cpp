#include "platform/common/AICFileUtilsIOS.h"

std::string AICFileUtilsIOS::fileSep(std::string_view part1, std::string_view part2) {
    std::string joined;
    joined.reserve(part1.size() + 1 + part2.size());
    joined.append(part1).append("/").append(part2);
    return joined;
}

std::string AICFileUtilsIOS::fileSep(std::string_view part1, std::string_view part2, std::string_view part3) {
    return fileSep(fileSep(part1, part2), part3);
}

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/utils/ALCNumeralSystem.h"

// Writing numbers in the digits of an edition's script, and reading number
// texts of any script back.
class ALCNumeralUtils {
public:
    ALCNumeralUtils() = delete;

    // The text with every ASCII digit written in the system's digit of the same
    // value; other characters, digits of other scripts included, stay.
    static std::string convertNumerals(std::string_view text, ALCNumeralSystem system);

    // The system's digits for 0 to 9; none for DEFAULT.
    static std::optional<std::array<char32_t, 10>> getReplacementsForNumeralsType(ALCNumeralSystem system);

    // The number a number text stands for. A plain decimal integer in the
    // digits of any script reads as itself ("+7", "١٢"). Any other text reads
    // as the decimal numbers of its characters joined together: digits give
    // their value, letters a to z (also fullwidth) 10 to 35, other characters
    // their whole numeric value, so "12a" gives 1210 and "p3" 253. 0 when
    // nothing is left, and when the joined number is beyond 32 bits.
    static int32_t getIntFromNumberString(std::string_view text);
};

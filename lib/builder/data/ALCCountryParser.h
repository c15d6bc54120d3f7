#pragma once

#include <string>
#include <string_view>
#include <vector>

class ALCCountryList;

// Reads country names from lines of "code,name" (the name possibly in double
// quotation marks) into a list, under one language per call, so that reading
// several languages' lines gathers each country's names in all of them.
class ALCCountryParser {
public:
    ALCCountryParser() = delete;

    // A line counts when it has exactly two comma-separated pieces, or when
    // its name is in quotation marks (it may then hold commas); any other line
    // is skipped.
    static void readFromLines(ALCCountryList& list, const std::vector<std::string>& lines, std::string_view language);
};

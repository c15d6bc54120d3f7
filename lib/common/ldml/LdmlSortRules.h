#pragma once

#include <string>
#include <vector>

class ALCLdmlRules;

// The two forms a writing system keeps its sort rules in, built from the
// rules of a locale-data file.
namespace vellumry::ldml {

// One line per primary rule ("p") with the values of the secondary rules
// ("s") that follow it, separated by spaces: p b, s B, p c give "b B" and
// "c". Other rules are passed over; blank lines are not kept.
std::vector<std::string> simpleLinesFromRules(const ALCLdmlRules& rules);

// The rules in the ICU tailoring syntax, one line per reset: reset a, p b,
// s B, a reset to last_variable and pc xyz give "&a<b<<B", a line feed and
// "&[last variable] <* xyz".
std::string icuRulesFromRules(const ALCLdmlRules& rules);

} // namespace vellumry::ldml

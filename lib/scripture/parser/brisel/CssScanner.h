#pragma once

// The three patterns of the picture-book style-sheet cleaner, found by hand in
// one pass each: comments "/\*.*?\*/" (across lines), rules
// "(.*?)\s?\{(.*?)\}(\s*\})?" (across lines) and declarations
// "([-\w]*)\s*:\s*(.*?)\s*;", each match exactly where the regular expression
// would find it (Unicode \s and \w as the regular-expression engine reads
// them). The regular expressions themselves retry from every position when a
// closing brace or semicolon never comes, which makes hostile sheets quadratic.

#include "common/utils/WorkMeter.h"

#include <functional>
#include <string>
#include <string_view>

namespace vellumry::css {

// The sheet without its comments.
std::string removeComments(std::string_view sheet, WorkMeter* meter = nullptr);

struct Rule {
    std::string_view selector;      // the text before "{", less one blank just before it
    std::string_view declarations;  // between "{" and the first "}"
    bool closesNestedBlock = false; // a second "}" follows, after blanks only
};

// The sheet with every rule replaced by what `replace` makes of it; text
// after the last rule stays.
std::string replaceRules(std::string_view sheet, const std::function<std::string(const Rule&)>& replace,
                         WorkMeter* meter = nullptr);

struct Declaration {
    std::string_view property; // the run of word characters and "-" before ":"
    std::string_view text;     // the whole declaration, from the property to ";"
};

// The declarations with each replaced by what `replace` makes of it; text
// between them stays.
std::string replaceDeclarations(std::string_view declarations,
                                const std::function<std::string(const Declaration&)>& replace,
                                WorkMeter* meter = nullptr);

} // namespace vellumry::css

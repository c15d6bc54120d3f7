#pragma once

#include <string>

// One letter replacement applied when accents are ignored: every literal
// occurrence of `find` becomes `repl`.
struct ALSScriptureSearcher_Replacement {
    std::string find;
    std::string repl;
};

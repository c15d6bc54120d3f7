#pragma once

#include <cstddef>
#include <string>

namespace vellumry {

// Something the SFM reader met in a file that a reader of the edition would
// miss or see wrongly: a marker nothing knows, text that is dropped, a
// chapter number out of range. The reader still loads what it can.
struct SfmReadProblem {
    std::size_t line = 0; // 1-based line of the file
    std::string what;
};

} // namespace vellumry

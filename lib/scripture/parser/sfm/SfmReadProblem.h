#pragma once

#include "common/utils/Result.h"

namespace vellumry {

// Something the SFM reader met in a file that a reader of the edition would
// miss or see wrongly: a marker nothing knows, text that is dropped, a
// chapter number out of range. The reader still loads what it can, so each
// is a PROBLEM with its 1-based line; the caller fills in the file.
using SfmReadProblem = Result;

} // namespace vellumry

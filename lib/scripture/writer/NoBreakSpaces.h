#pragma once

#include "common/utils/WorkMeter.h"

#include <string>

namespace vellumry::html {

// Puts "&nbsp;" for every "~", for the blank after "«" and for the blank
// before "»", "?" and "!", in one pass over the bytes. The result is that of
// replacing each of these in turn, in that order, over the whole text.
void writeNoBreakSpaces(std::string& text, WorkMeter* meter = nullptr);

} // namespace vellumry::html

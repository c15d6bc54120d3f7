#pragma once

#include <string>
#include <string_view>

namespace vellumry::html {

// Appends a value for a quoted attribute with "&", quotes and angle brackets
// escaped, so that no value can close its quotes or smuggle in a character
// reference (an "&amp;" already in the value is kept as it is).
void appendAttributeValue(std::string& out, std::string_view value);

} // namespace vellumry::html

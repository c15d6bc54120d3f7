#pragma once

#include <string>
#include <string_view>

namespace vellumry::test {

// The Config.xml of an uncompressed edition that shows its illustrations,
// with one collection "C01" named `name` that holds Romans (ROM.usfm) of
// `chapters` chapters.
std::string romansEditionConfig(std::string_view name, int chapters);

} // namespace vellumry::test

#pragma once

#include <string>
#include <string_view>

namespace vellumry {

// The name-based (version 5, SHA-1) UUID of `name` in the URL namespace, in
// its standard 36-character lower-case form: the same name gives the same
// identifier on every machine and at every run.
std::string nameBasedUuid(std::string_view name);

} // namespace vellumry

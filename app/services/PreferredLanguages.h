#pragma once

#include <string>
#include <vector>

namespace vellumry::services {

// The platform's preferred interface languages as language tags ("en-US"),
// most preferred first.
std::vector<std::string> systemPreferredLanguages();

} // namespace vellumry::services

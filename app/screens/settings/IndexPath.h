#pragma once

#include <cstddef>

namespace vellumry::settings {

// A row of a sectioned list: for the settings, the category index and the
// setting's position in it.
struct IndexPath {
    std::size_t section = 0;
    std::size_t row = 0;

    bool operator==(const IndexPath&) const = default;
};

} // namespace vellumry::settings

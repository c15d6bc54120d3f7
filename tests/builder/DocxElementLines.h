#pragma once

#include "scripture/library/ALSElements.h"

#include <string>
#include <vector>

namespace vellumry::test {

// Each element as one SFM line: "\marker", then its index and content when
// they are not blank.
inline std::vector<std::string> elementLines(const ALSElements& elements) {
    std::vector<std::string> lines;
    for (const ALSElement& element : elements) {
        lines.push_back(element.getAsString());
    }
    return lines;
}

} // namespace vellumry::test

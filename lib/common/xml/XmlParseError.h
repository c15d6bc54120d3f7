#pragma once

#include <cstdint>
#include <string>

namespace vellumry {

// A document that is not well-formed, as the streaming reader reports it.
// Line and column count from 1; -1 where the position is unknown.
struct XmlParseError {
    int64_t line = -1;
    int64_t column = -1;
    std::string message;
};

} // namespace vellumry

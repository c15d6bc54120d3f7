#pragma once

#include <cstdint>

namespace vellumry {

// Where the reader stands while it hands an event to a handler: the start of
// the construct being reported (the "<" of a tag, say). Lines and columns
// count from 1.
class XmlLocator {
public:
    virtual ~XmlLocator() = default;

    virtual int64_t getLineNumber() const = 0;
    virtual int64_t getColumnNumber() const = 0;
};

} // namespace vellumry

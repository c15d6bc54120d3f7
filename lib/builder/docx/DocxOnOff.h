#pragma once

#include "common/xml/XmlAttributes.h"

#include <optional>
#include <string>
#include <string_view>

namespace vellumry {

// Word-processor switches: a property element such as <w:b/> is on unless
// its w:val says "0", "false", "off" or "none"; a flag attribute such as
// w:default is on when it says "1", "true" or "on".
class DocxOnOff {
public:
    DocxOnOff() = delete;

    static bool isPropertyOn(const XmlAttributes& attributes);
    static bool isTrue(const std::optional<std::string>& value);
};

} // namespace vellumry

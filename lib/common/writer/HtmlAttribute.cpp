#include "common/writer/HtmlAttribute.h"

#include "common/utils/ALCStringUtils.h"

namespace vellumry::html {

void appendAttributeValue(std::string& out, std::string_view value) {
    // Class names and ids rarely need escaping: copy them straight.
    if (value.find_first_of("&\"'<>") == std::string_view::npos) {
        out += value;
        return;
    }
    out += ALCStringUtils::encodeForXml(value);
}

} // namespace vellumry::html

/*
 * Values are compared exactly, case included, so an unlisted spelling such as "False" leaves a
 * property on but a flag off.
 */
#include "builder/docx/DocxOnOff.h"

namespace vellumry {

bool DocxOnOff::isPropertyOn(const XmlAttributes& attributes) {
    const std::optional<std::string> value = attributes.getValue("w:val");
    if (!value) {
        return true;
    }
    return *value != "0" && *value != "false" && *value != "off" && *value != "none";
}

bool DocxOnOff::isTrue(const std::optional<std::string>& value) {
    return value && (*value == "1" || *value == "true" || *value == "on");
}

} // namespace vellumry

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vellumry {

// The app type an app-definition document declares, read before the
// configuration is made so that the defaults of the right kind apply: the
// attribute "type" of the root element "app-definition" as written, or "QVT"
// when it is missing or blank (as the full reader sets it). Reading stops at
// the root's start tag, so the cost does not grow with the document.
//
// None when the document has no root element "app-definition" or is not
// well-formed up to its start tag; the full reading then reports the fault.
std::optional<std::string> readAppType(std::string_view appDefinition);

} // namespace vellumry

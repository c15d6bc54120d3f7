#pragma once

#include <istream>
#include <memory>
#include <string>

namespace vellumry {

// What names an app in its app definition: the package identifier and the
// app name in the default language (the "app-name" without a language, or
// with the language "default"; the first "app-name" when none is so), each
// trimmed, "" when missing.
struct AppIdentity {
    std::string packageName;
    std::string appName;

    bool operator==(const AppIdentity&) const = default;
};

// Reads the identity from the head of an app definition, before the app is
// opened: only the elements of the app's identity that open the root element
// are read, so the cost does not grow with the document. A document that is
// missing, broken or has another root gives what was read before the fault.
AppIdentity readAppIdentity(std::unique_ptr<std::istream> appDefinition);

} // namespace vellumry

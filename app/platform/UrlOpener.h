#pragma once

#include <string>

namespace vellumry::platform {

// Hands an address to the desktop (its browser, mail program, ...), outside
// the application.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    // False when the desktop could not open it; nothing else happens then.
    virtual bool openUrl(const std::string& address) = 0;
};

} // namespace vellumry::platform

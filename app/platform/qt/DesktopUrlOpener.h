#pragma once

#include "app/platform/UrlOpener.h"

namespace vellumry::platform {

// Opens addresses with the desktop's default handler for their scheme.
class DesktopUrlOpener final : public UrlOpener {
public:
    bool openUrl(const std::string& address) override;
};

} // namespace vellumry::platform

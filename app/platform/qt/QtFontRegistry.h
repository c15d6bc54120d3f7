#pragma once

#include "app/platform/FontRegistry.h"

#include <filesystem>

namespace vellumry::platform {

// Registers font files of the assets folder with Qt's font database.
class QtFontRegistry final : public FontRegistry {
public:
    explicit QtFontRegistry(std::filesystem::path assetsFolder) : mAssets(std::move(assetsFolder)) {}

protected:
    std::string loadFont(std::string_view fileName) override;

private:
    std::filesystem::path mAssets;
};

} // namespace vellumry::platform

#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vellumry::platform {

// Makes the edition's font files usable by the application's own screens.
// A font is registered once per key (family, weight and style); later
// requests for the key answer the remembered name without reading the file.
// A file that is missing or no font gives the empty text and is not
// remembered, so the next request tries again.
class FontRegistry {
public:
    virtual ~FontRegistry() = default;

    // The font's family name to ask the platform for, or "" (use the system
    // font). The file name comes from the edition and stays inside its assets.
    std::string registerFont(const std::string& key, std::string_view fileName) {
        if (const auto found = mRegistered.find(key); found != mRegistered.end()) {
            return found->second;
        }
        std::string family = loadFont(fileName);
        if (!family.empty()) {
            mRegistered.emplace(key, family);
        }
        return family;
    }

protected:
    // Registers the file with the platform; its family name or "".
    virtual std::string loadFont(std::string_view fileName) = 0;

private:
    std::map<std::string, std::string> mRegistered;
};

} // namespace vellumry::platform

#pragma once

#include "scripture/library/ALSAppLibrary.h"

#include <optional>
#include <string>
#include <string_view>

// The library of the application on this device: the version shown in
// about texts is the version of the device build.
class AISAppLibraryIOS : public ALSAppLibrary {
public:
    explicit AISAppLibraryIOS(std::string_view appType) : ALSAppLibrary(appType) {}

    // "version-name" is the device build's version name; every other name
    // is the library's.
    std::optional<std::string> getVariableValue(std::string_view name) const override;
};

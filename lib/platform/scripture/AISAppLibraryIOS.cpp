/*
 * Answers the version variable from the device build and passes other names on.
 */
#include "platform/scripture/AISAppLibraryIOS.h"

std::optional<std::string> AISAppLibraryIOS::getVariableValue(std::string_view name) const {
    if (name == "version-name") {
        return getIpaVersionName();
    }
    return ALSAppLibrary::getVariableValue(name);
}

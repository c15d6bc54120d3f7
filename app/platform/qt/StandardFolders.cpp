#include "app/platform/qt/StandardFolders.h"

#include <QStandardPaths>
#include <QString>

namespace vellumry::platform {

Folders standardFolders(std::filesystem::path assets) {
    const auto location = [](QStandardPaths::StandardLocation kind) {
        return std::filesystem::path(QStandardPaths::writableLocation(kind).toStdString());
    };
    return Folders(std::move(assets), location(QStandardPaths::AppDataLocation),
                   location(QStandardPaths::AppConfigLocation));
}

} // namespace vellumry::platform

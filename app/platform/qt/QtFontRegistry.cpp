#include "app/platform/qt/QtFontRegistry.h"

#include "common/utils/ContainedName.h"
#include "common/utils/Log.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace vellumry::platform {

std::string QtFontRegistry::loadFont(std::string_view fileName) {
    const std::optional<std::filesystem::path> file = resolvedContainedPath(mAssets, fileName);
    std::error_code error;
    if (!file || !std::filesystem::is_regular_file(*file, error)) {
        return {};
    }
    const int id = QFontDatabase::addApplicationFont(QString::fromStdString(file->string()));
    const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
    if (families.isEmpty()) {
        log::write("Font file cannot be read: " + file->string());
        return {};
    }
    return families.front().toStdString();
}

} // namespace vellumry::platform

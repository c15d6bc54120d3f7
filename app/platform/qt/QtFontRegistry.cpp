#include "app/platform/qt/QtFontRegistry.h"

#include "common/utils/ContainedName.h"
#include "common/utils/Log.h"
#include "common/utils/RegularFile.h"
#include "common/writer/AssetAddresses.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace vellumry::platform {

std::string QtFontRegistry::loadFont(std::string_view fileName) {
    // The file a page loads for the name, as the edition's fonts are measured.
    const std::optional<std::string> name = html::assetFileName(fileName);
    const std::optional<std::filesystem::path> file = name ? resolvedContainedPath(mAssets, *name) : std::nullopt;
    if (!file) {
        log::write("Font file refused, it is not inside the edition's folder: " + std::string(fileName));
        return {};
    }
    // Read here, so that a FIFO or a device in the font's place cannot hold
    // the start up.
    const RegularFileRead read = readRegularFile(*file);
    if (!read.isRead()) {
        if (read.outcome != RegularFileRead::Outcome::MISSING) {
            log::write("Font file cannot be read: " + file->string() + ": " + read.reason);
        }
        return {};
    }
    const int id = QFontDatabase::addApplicationFontFromData(
        QByteArray(read.bytes.data(), static_cast<qsizetype>(read.bytes.size())));
    const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
    if (families.isEmpty()) {
        log::write("Font file cannot be read: " + file->string());
        return {};
    }
    return families.front().toStdString();
}

} // namespace vellumry::platform

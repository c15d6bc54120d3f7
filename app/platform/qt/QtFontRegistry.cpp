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

namespace {

// The families that edition fonts brought into the process: only these may
// be registered again (an edition opened anew, or another edition's font).
QStringList& editionFamilies() {
    static QStringList families;
    return families;
}

// The first of the families that the desktop has and no edition brought:
// a font of that family would draw the program's own text (which is in the
// desktop's font) in its place. Empty when there is none.
QString desktopFamilyClaimed(const QStringList& families, const QStringList& installed) {
    for (const QString& family : families) {
        if (installed.contains(family, Qt::CaseInsensitive) && !editionFamilies().contains(family, Qt::CaseInsensitive)) {
            return family;
        }
    }
    return {};
}

} // namespace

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
    const QStringList installed = QFontDatabase::families();
    const int id = QFontDatabase::addApplicationFontFromData(
        QByteArray(read.bytes.data(), static_cast<qsizetype>(read.bytes.size())));
    const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
    if (families.isEmpty()) {
        log::write("Font file cannot be read: " + file->string());
        return {};
    }
    // The edition's file never takes the place of a family the desktop has:
    // the screens ask for that family by its name and get the desktop's.
    if (const QString claimed = desktopFamilyClaimed(families, installed); !claimed.isEmpty()) {
        QFontDatabase::removeApplicationFont(id);
        log::write("Font file not registered, it names a family the desktop has (" + claimed.toStdString() +
                   "): " + file->string());
        return claimed.toStdString();
    }
    for (const QString& family : families) {
        if (!editionFamilies().contains(family, Qt::CaseInsensitive)) {
            editionFamilies().append(family);
        }
    }
    return families.front().toStdString();
}

} // namespace vellumry::platform

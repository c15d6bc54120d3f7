#include "app/platform/qt/SettingsFileMerge.h"

#include "app/platform/qt/JsonFileSettingsStore.h"
#include "common/utils/AtomicFile.h"
#include "common/utils/Expected.h"
#include "common/utils/RegularFile.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QString>

namespace vellumry::platform {

namespace {

// The file's object; empty for a file that is not there.
Expected<QJsonObject> readSettings(const std::filesystem::path& file) {
    const RegularFileRead read = readRegularFile(file, JsonFileSettingsStore::kMaxFileBytes);
    if (read.outcome == RegularFileRead::Outcome::MISSING) {
        return QJsonObject();
    }
    if (!read.isRead()) {
        return Result::failed(file.string(), read.isRefused() ? "it is not a settings file"
                                                              : "it cannot be read: " + read.reason);
    }
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(read.bytes.data(), static_cast<qsizetype>(read.bytes.size())), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        return Result::failed(file.string(), "it is not a settings file");
    }
    return document.object();
}

} // namespace

Result mergeSettingsFiles(const std::filesystem::path& from, const std::filesystem::path& into, bool fromWins) {
    Expected<QJsonObject> earlier = readSettings(from);
    if (!earlier) {
        return std::move(earlier).error();
    }
    Expected<QJsonObject> merged = readSettings(into);
    if (!merged) {
        return std::move(merged).error();
    }
    for (auto entry = earlier->begin(); entry != earlier->end(); ++entry) {
        if (fromWins || !merged->contains(entry.key())) {
            merged->insert(entry.key(), entry.value());
        }
    }
    const QByteArray bytes = QJsonDocument(*merged).toJson(QJsonDocument::Indented);
    return writeFileAtomically(into, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace vellumry::platform

#include "app/platform/qt/SettingsFileMerge.h"

#include "app/platform/qt/JsonFileSettingsStore.h"
#include "common/utils/AtomicFile.h"
#include "common/utils/Expected.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QString>

#include <system_error>

namespace vellumry::platform {

namespace {

// The file's object; empty for a file that is not there.
Expected<QJsonObject> readSettings(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, error))) {
        return QJsonObject();
    }
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > JsonFileSettingsStore::kMaxFileBytes) {
        return Result::failed(file.string(), "it is not a settings file");
    }
    QFile input(QString::fromStdString(file.string()));
    if (!input.open(QIODevice::ReadOnly)) {
        return Result::failed(file.string(), "it cannot be opened: " + input.errorString().toStdString());
    }
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(input.readAll(), &parseError);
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

#include "app/platform/qt/JsonFileSettingsStore.h"

#include "app/platform/MainLoop.h"
#include "common/utils/AtomicFile.h"
#include "common/utils/Log.h"
#include "common/utils/RegularFile.h"
#include "platform/scripture/ReaderDataFile.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace vellumry::platform {

namespace {

constexpr std::string_view kTypeInteger = "integer";
constexpr std::string_view kTypeNumber = "number";
constexpr std::string_view kTypeText = "text";
constexpr std::string_view kTypeFlag = "flag";

QString toQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QJsonObject toJson(const SettingValue& value) {
    QJsonObject entry;
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        entry.insert(QStringLiteral("type"), toQString(kTypeInteger));
        entry.insert(QStringLiteral("value"), QString::number(*integer));
    } else if (const auto* number = std::get_if<double>(&value)) {
        entry.insert(QStringLiteral("type"), toQString(kTypeNumber));
        entry.insert(QStringLiteral("value"), *number);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        entry.insert(QStringLiteral("type"), toQString(kTypeText));
        entry.insert(QStringLiteral("value"), toQString(*text));
    } else {
        entry.insert(QStringLiteral("type"), toQString(kTypeFlag));
        entry.insert(QStringLiteral("value"), std::get<bool>(value));
    }
    return entry;
}

std::optional<SettingValue> fromJson(const QJsonValue& json) {
    const QJsonObject entry = json.toObject();
    const std::string type = entry.value(QStringLiteral("type")).toString().toStdString();
    const QJsonValue value = entry.value(QStringLiteral("value"));
    if (type == kTypeInteger && value.isString()) {
        const std::string digits = value.toString().toStdString();
        std::int64_t integer = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), integer);
        if (error == std::errc() && end == digits.data() + digits.size() && !digits.empty()) {
            return SettingValue(integer);
        }
    } else if (type == kTypeNumber && value.isDouble()) {
        return SettingValue(value.toDouble());
    } else if (type == kTypeText && value.isString()) {
        return SettingValue(value.toString().toStdString());
    } else if (type == kTypeFlag && value.isBool()) {
        return SettingValue(value.toBool());
    }
    return std::nullopt;
}

} // namespace

JsonFileSettingsStore::JsonFileSettingsStore(MainLoop& loop, std::filesystem::path file,
                                             std::optional<std::string> writesRefused)
    : MemorySettingsStore(loop), mFile(std::move(file)), mWritesRefused(std::move(writesRefused)) {
    load();
}

JsonFileSettingsStore::~JsonFileSettingsStore() {
    flush();
}

void JsonFileSettingsStore::load() {
    const RegularFileRead file = readRegularFile(mFile, kMaxFileBytes);
    if (file.outcome == RegularFileRead::Outcome::MISSING) {
        return;
    }
    if (file.outcome == RegularFileRead::Outcome::NOT_A_FILE) {
        // A FIFO, a folder or a device was put there by someone for reasons
        // of their own: it stays as it is, and nothing is saved over it.
        log::write("Settings file is " + file.reason + ", starting from defaults and saving nothing: " +
                   mFile.string());
        mNotAFile = file.reason;
        if (!mWritesRefused) {
            mWritesRefused = "it is " + file.reason + ", which is left as it is";
        }
        return;
    }
    std::string damage;
    QJsonParseError parseError{};
    QJsonDocument document;
    if (!file.isRead()) {
        // Read as it stands, a file too large would take more memory and
        // time than the whole start of the program.
        damage = file.outcome == RegularFileRead::Outcome::TOO_LARGE ? file.reason : "cannot be read: " + file.reason;
    } else {
        document = QJsonDocument::fromJson(
            QByteArray::fromRawData(file.bytes.data(), static_cast<qsizetype>(file.bytes.size())), &parseError);
        if (parseError.error != QJsonParseError::NoError) {
            damage = parseError.errorString().toStdString();
        } else if (!document.isObject()) {
            damage = "not a JSON object";
        }
    }
    if (!damage.empty()) {
        log::write("Settings file is damaged (" + damage + "), starting from defaults: " + mFile.string());
        mDamagedFileInPlace = true;
        if (!mWritesRefused) {
            putDamagedFileAside();
        }
        return;
    }
    std::map<std::string, SettingValue, std::less<>> values;
    const QJsonObject object = document.object();
    for (auto entry = object.begin(); entry != object.end(); ++entry) {
        if (std::optional<SettingValue> value = fromJson(entry.value())) {
            values.insert_or_assign(entry.key().toStdString(), std::move(*value));
        } else {
            log::write("Settings entry dropped, its value is malformed: " + entry.key().toStdString());
            mCopyBeforeSave = true;
        }
    }
    replaceValues(std::move(values));
}

std::optional<Result> JsonFileSettingsStore::refusal() const {
    if (!mNotAFile) {
        return std::nullopt;
    }
    return Result::failed(mFile.string(), "it is " + *mNotAFile);
}

void JsonFileSettingsStore::set(std::string_view key, SettingValue value) {
    // A value of one kind replaced by one of another: the file's value is
    // left out of the next save.
    const std::optional<SettingValue> stored = MemorySettingsStore::value(key);
    if (stored && stored->index() != value.index()) {
        log::write("Settings entry of another kind replaced: " + std::string(key));
        mCopyBeforeSave = true;
    }
    // The same value written again changes nothing that waits.
    if (stored != value && std::ranges::find(mUnsavedKeys, key) == mUnsavedKeys.end()) {
        mUnsavedKeys.emplace_back(key);
    }
    MemorySettingsStore::set(key, std::move(value));
}

void JsonFileSettingsStore::setProgramValue(std::string_view key, SettingValue value) {
    const bool readerChangeWaits = std::ranges::find(mUnsavedKeys, key) != mUnsavedKeys.end();
    set(key, std::move(value));
    if (!readerChangeWaits) {
        std::erase(mUnsavedKeys, key);
    }
}

bool JsonFileSettingsStore::putDamagedFileAside() {
    if (!mDamagedFileInPlace) {
        return true;
    }
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(mFile, error))) {
        // Gone meanwhile: nothing is left to keep.
        mDamagedFileInPlace = false;
        return true;
    }
    const std::filesystem::path aside = readerdata::damagedCopyPath(mFile);
    std::filesystem::rename(mFile, aside, error);
    if (error) {
        log::write("Damaged settings file cannot be put aside: " + mFile.string() + ": " + error.message());
        return false;
    }
    mDamagedFileInPlace = false;
    mDamagedFile = aside;
    log::write("Damaged settings file kept as " + aside.string());
    return true;
}

void JsonFileSettingsStore::valuesChanged() {
    mUnsaved = true;
    if (mSavePosted) {
        return;
    }
    mSavePosted = true;
    loop().post([self = std::weak_ptr(mSelf)]() {
        if (const auto alive = self.lock()) {
            (*alive)->mSavePosted = false;
            (*alive)->flush();
        }
    });
}

void JsonFileSettingsStore::flush() {
    if (mUnsaved) {
        save();
    }
}

void JsonFileSettingsStore::save() {
    const Result written = write();
    mLastSaveSucceeded = written.isUsable();
    // A failed save is tried again with the next change or at the end.
    mUnsaved = !mLastSaveSucceeded;
    if (mLastSaveSucceeded) {
        mUnsavedKeys.clear();
    }
    if (!written) {
        log::write("Settings cannot be saved: " + written.describe());
    }
    if (mSaveListener) {
        mSaveListener(written);
    }
}

Result JsonFileSettingsStore::write() {
    if (mWritesRefused) {
        return Result::failed(mFile.string(), *mWritesRefused);
    }
    if (!putDamagedFileAside()) {
        return Result::failed(mFile.string(), "the damaged settings file in its place cannot be put aside");
    }
    if (mCopyBeforeSave) {
        if (Result kept = readerdata::keepAside(mFile, true); !kept) {
            return kept;
        }
        mCopyBeforeSave = false;
    }
    QJsonObject object;
    for (const auto& [key, value] : values()) {
        object.insert(toQString(key), toJson(value));
    }
    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Indented);
    std::error_code error;
    std::filesystem::create_directories(mFile.parent_path(), error);
    return writeFileAtomically(mFile, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace vellumry::platform

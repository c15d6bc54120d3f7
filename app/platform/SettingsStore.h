#pragma once

#include "common/utils/Result.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vellumry::platform {

// One stored preference: an integer, a number, a text or a flag. A value
// keeps its kind: an integer stored is an integer read back, never a number.
using SettingValue = std::variant<std::int64_t, double, std::string, bool>;

// The reader's preferences by key (the user defaults): typed values that
// survive a restart. Readers ask for the kind they expect and get nothing
// when the key holds another kind.
class SettingsStore {
public:
    using ObserverId = std::uint64_t;
    // Told the key whose value changed or went; called on the main loop.
    using Observer = std::function<void(const std::string& key)>;

    virtual ~SettingsStore() = default;

    virtual std::optional<SettingValue> value(std::string_view key) const = 0;
    // Stores the value under the key, replacing what was there, and keeps it.
    virtual void set(std::string_view key, SettingValue value) = 0;
    // The same for a value the program chose itself, not the reader (an
    // edition's default written back): a failed save loses nothing of the
    // reader's by it.
    virtual void setProgramValue(std::string_view key, SettingValue value) { set(key, std::move(value)); }
    virtual void remove(std::string_view key) = 0;

    virtual ObserverId addObserver(Observer observer) = 0;
    virtual void removeObserver(ObserverId id) = 0;

    // Stores at once what is kept but not stored yet (a store that keeps
    // its values only in memory has nothing to do).
    virtual void flush() {}
    // Gives up storing what is not stored yet (the reader chose to quit
    // without it): the values stay as they are in memory.
    virtual void dropUnsaved() {}

    // Why the stored preferences are neither read nor saved in this run
    // (what stands in their file's place is no file), naming that place;
    // none while they are.
    virtual std::optional<Result> refusal() const { return std::nullopt; }

    std::optional<std::int64_t> integer(std::string_view key) const { return as<std::int64_t>(key); }
    std::optional<double> number(std::string_view key) const { return as<double>(key); }
    std::optional<std::string> text(std::string_view key) const { return as<std::string>(key); }
    std::optional<bool> flag(std::string_view key) const { return as<bool>(key); }

    void setInteger(std::string_view key, std::int64_t value) { set(key, SettingValue(value)); }
    void setNumber(std::string_view key, double value) { set(key, SettingValue(value)); }
    void setText(std::string_view key, std::string value) { set(key, SettingValue(std::move(value))); }
    void setFlag(std::string_view key, bool value) { set(key, SettingValue(value)); }

private:
    template <typename T>
    std::optional<T> as(std::string_view key) const {
        std::optional<SettingValue> stored = value(key);
        if (!stored || !std::holds_alternative<T>(*stored)) {
            return std::nullopt;
        }
        return std::get<T>(std::move(*stored));
    }
};

} // namespace vellumry::platform

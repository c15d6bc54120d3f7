#include "app/platform/MemorySettingsStore.h"

#include "app/platform/MainLoop.h"

namespace vellumry::platform {

std::optional<SettingValue> MemorySettingsStore::value(std::string_view key) const {
    const auto found = mValues.find(key);
    if (found == mValues.end()) {
        return std::nullopt;
    }
    return found->second;
}

void MemorySettingsStore::set(std::string_view key, SettingValue value) {
    const auto found = mValues.find(key);
    if (found != mValues.end() && found->second == value) {
        return;
    }
    mValues.insert_or_assign(std::string(key), std::move(value));
    valuesChanged();
    notify(std::string(key));
}

void MemorySettingsStore::remove(std::string_view key) {
    const auto found = mValues.find(key);
    if (found == mValues.end()) {
        return;
    }
    mValues.erase(found);
    valuesChanged();
    notify(std::string(key));
}

SettingsStore::ObserverId MemorySettingsStore::addObserver(Observer observer) {
    const ObserverId id = ++mLastObserverId;
    mObservers->emplace(id, std::move(observer));
    return id;
}

void MemorySettingsStore::removeObserver(ObserverId id) { mObservers->erase(id); }

void MemorySettingsStore::notify(const std::string& key) {
    for (const auto& entry : *mObservers) {
        // Looked up again when the task runs: an observer removed meanwhile,
        // or one of a store that is gone, is not told.
        mLoop.post([observers = std::weak_ptr(mObservers), id = entry.first, key]() {
            const auto alive = observers.lock();
            if (!alive) {
                return;
            }
            const auto found = alive->find(id);
            if (found != alive->end()) {
                found->second(key);
            }
        });
    }
}

} // namespace vellumry::platform

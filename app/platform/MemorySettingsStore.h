#pragma once

#include "app/platform/SettingsStore.h"

#include <map>
#include <memory>

namespace vellumry::platform {

class MainLoop;

// Preferences held in memory, with observers told on the main loop. Tests
// use it as the fake store; the file-backed store builds on it.
class MemorySettingsStore : public SettingsStore {
public:
    explicit MemorySettingsStore(MainLoop& loop) : mLoop(loop) {}

    std::optional<SettingValue> value(std::string_view key) const override;
    void set(std::string_view key, SettingValue value) override;
    void remove(std::string_view key) override;
    ObserverId addObserver(Observer observer) override;
    void removeObserver(ObserverId id) override;

protected:
    // Called after every change of the values, before observers are told.
    virtual void valuesChanged() {}

    const std::map<std::string, SettingValue, std::less<>>& values() const { return mValues; }
    MainLoop& loop() const { return mLoop; }
    // Replaces all values at once, without telling anybody (loading).
    void replaceValues(std::map<std::string, SettingValue, std::less<>> values) { mValues = std::move(values); }

private:
    void notify(const std::string& key);

    MainLoop& mLoop;
    std::map<std::string, SettingValue, std::less<>> mValues;
    // Shared with the notifications waiting on the loop, which skip their
    // call once the store is gone.
    std::shared_ptr<std::map<ObserverId, Observer>> mObservers = std::make_shared<std::map<ObserverId, Observer>>();
    ObserverId mLastObserverId = 0;
};

} // namespace vellumry::platform

#pragma once

#include "app/services/Setting.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vellumry::services {

// The settings the edition offers, grouped by category: categories are
// numbered in the order they are first met, and each keeps its settings in
// the order they were added. Settings are never removed.
class Settings {
public:
    Settings() = default;
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    void addSetting(std::unique_ptr<Setting> setting);

    std::size_t numberOfCategories() const { return mCategories.size(); }
    // `category` below numberOfCategories().
    std::size_t numberOfSettings(std::size_t category) const { return mCategories.at(category).settings.size(); }
    // The category's interface text; "" for an index no category has.
    std::string categoryTitle(std::size_t category) const;
    // Both indexes in range.
    Setting& setting(std::size_t category, std::size_t index) const;
    // The first setting with exactly that key, by category and then by
    // position; nullptr when none has it.
    Setting* setting(std::string_view key) const;

private:
    struct Category {
        std::string id;
        std::vector<std::unique_ptr<Setting>> settings;
    };

    std::vector<Category> mCategories;
};

} // namespace vellumry::services

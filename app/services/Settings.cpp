/*
 * Groups settings under their categories as they are added and finds them again by position or by
 * key. The groups own the settings, so the references and pointers handed out last as long as this
 * object.
 */
#include "app/services/Settings.h"

#include <algorithm>

namespace vellumry::services {

void Settings::addSetting(std::unique_ptr<Setting> setting) {
    // This reference points into the setting itself, which stays in place until the move at the
    // end.
    const std::string& id = setting->getCategory();
    auto category =
        std::find_if(mCategories.begin(), mCategories.end(), [&id](const Category& known) { return known.id == id; });
    if (category == mCategories.end()) {
        // Inserting can reallocate the vector, so the iterator is taken afresh from the result.
        category = mCategories.insert(mCategories.end(), Category{id, {}});
    }
    category->settings.push_back(std::move(setting));
}

std::string Settings::categoryTitle(std::size_t category) const {
    if (category >= mCategories.size() || mCategories[category].settings.empty()) {
        return "";
    }
    // A group holds only the category's id, so its first setting supplies the translated title.
    return mCategories[category].settings.front()->categoryTitle();
}

Setting& Settings::setting(std::size_t category, std::size_t index) const {
    return *mCategories.at(category).settings.at(index);
}

Setting* Settings::setting(std::string_view key) const {
    for (const Category& category : mCategories) {
        for (const std::unique_ptr<Setting>& setting : category.settings) {
            if (setting->getKey() == key) {
                return setting.get();
            }
        }
    }
    return nullptr;
}

} // namespace vellumry::services

#include "common/config/ALCMetadata.h"

#include <algorithm>
#include <utility>

void ALCMetadata::addOrModifyItem(std::string_view name, std::string_view content) {
    addOrModifyItem(name, std::nullopt, content);
}

void ALCMetadata::addOrModifyItem(std::string_view name, std::optional<std::string_view> language,
                                  std::string_view content) {
    if (ALCMetadataItem* item = getItem(name, language)) {
        item->setContent(content);
    } else {
        mItems.push_back(std::make_unique<ALCMetadataItem>(name, language, content));
    }
}

ALCMetadataItem* ALCMetadata::getItem(std::string_view name, std::optional<std::string_view> language) {
    return const_cast<ALCMetadataItem*>(std::as_const(*this).getItem(name, language));
}

const ALCMetadataItem* ALCMetadata::getItem(std::string_view name, std::optional<std::string_view> language) const {
    const auto found = std::find_if(begin(), end(), [name, language](const ALCMetadataItem& item) {
        return item.getName() == name && item.getLanguage() == language;
    });
    return found != end() ? &*found : nullptr;
}

std::optional<std::string> ALCMetadata::getItemContent(std::string_view name) const {
    const ALCMetadataItem* item = getItem(name);
    return item != nullptr ? std::optional<std::string>(item->getContent()) : std::nullopt;
}

ALCMetadataItem* ALCMetadata::at(std::size_t index) {
    return index < mItems.size() ? mItems[index].get() : nullptr;
}

const ALCMetadataItem* ALCMetadata::at(std::size_t index) const {
    return index < mItems.size() ? mItems[index].get() : nullptr;
}

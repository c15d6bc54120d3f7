/*
 * Stores texts under a pair of name and language, with one predicate shared by both lookups.
 * Adding goes through the same lookup first, which is what keeps a pair from occurring twice.
 */
#include "common/config/ALCMetadata.h"

namespace {
// An item without language matches only a lookup without language.
auto matching(std::string_view name, std::optional<std::string_view> language) {
    // Two absent languages compare equal, but an absent one differs from an empty string. The
    // captured views must outlive the search.
    return [name, language](const ALCMetadataItem& item) {
        return item.getName() == name && item.getLanguage() == language;
    };
}
} // namespace

void ALCMetadata::addOrModifyItem(std::string_view name, std::string_view content) {
    addOrModifyItem(name, std::nullopt, content);
}

void ALCMetadata::addOrModifyItem(std::string_view name, std::optional<std::string_view> language,
                                  std::string_view content) {
    if (ALCMetadataItem* item = getItem(name, language)) {
        item->setContent(content);
    } else {
        mItems.emplace(name, language, content);
    }
}

ALCMetadataItem* ALCMetadata::getItem(std::string_view name, std::optional<std::string_view> language) {
    return mItems.findFirst(matching(name, language));
}

const ALCMetadataItem* ALCMetadata::getItem(std::string_view name, std::optional<std::string_view> language) const {
    return mItems.findFirst(matching(name, language));
}

// Returns a copy, so later changes to the item do not reach it. An item with empty content gives
// an empty string, not none.
std::optional<std::string> ALCMetadata::getItemContent(std::string_view name) const {
    const ALCMetadataItem* item = getItem(name);
    return item != nullptr ? std::optional<std::string>(item->getContent()) : std::nullopt;
}

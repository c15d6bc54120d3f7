/*
 * Builds a metadata item and keeps its language as an owned copy, with absence preserved.
 */
#include "common/config/ALCMetadataItem.h"

#include "common/utils/ALCStringUtils.h"

ALCMetadataItem::ALCMetadataItem(std::string_view name, std::string_view content)
    : ALCMetadataItem(name, std::nullopt, content) {}

ALCMetadataItem::ALCMetadataItem(std::string_view name, std::optional<std::string_view> language,
                                 std::string_view content)
    : mName(name), mContent(content) {
    setLanguage(language);
}

void ALCMetadataItem::setLanguage(std::optional<std::string_view> language) {
    // The view is read only when present; an empty language stays present.
    mLanguage = language ? std::optional<std::string>(*language) : std::nullopt;
}

bool ALCMetadataItem::hasLanguage() const {
    // False for an empty language too, although getLanguage then holds a value.
    return ALCStringUtils::isNotBlank(mLanguage);
}

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/config/ALCMetadataItem.h"
#include "common/utils/OwnedList.h"

// The named texts about a book collection or a book, in the order they were
// added. Names and languages compare exactly; an item without language is
// found only by a lookup without language.
class ALCMetadata {
public:
    static constexpr std::string_view COPYRIGHT_TEXT = "copyright-text";
    static constexpr std::string_view COPYRIGHT_AUDIO = "copyright-audio";
    static constexpr std::string_view COPYRIGHT_IMAGES = "copyright-images";
    static constexpr std::string_view LICENCE_TEXT = "license-text";
    static constexpr std::string_view LICENCE_AUDIO = "license-audio";
    static constexpr std::string_view LICENCE_IMAGES = "license-images";
    static constexpr std::string_view COPY_SHARE_MESSAGE = "copy-share-message";

    using iterator = vellumry::OwnedList<ALCMetadataItem>::iterator;
    using const_iterator = vellumry::OwnedList<ALCMetadataItem>::const_iterator;

    // Replaces the content of the item of that name and language, or appends
    // a new item, so each pair of name and language occurs once.
    void addOrModifyItem(std::string_view name, std::string_view content);
    void addOrModifyItem(std::string_view name, std::optional<std::string_view> language, std::string_view content);

    // The first item of the name whose language matches: none asks for an item
    // without language, a text for an item of exactly that language.
    ALCMetadataItem* getItem(std::string_view name, std::optional<std::string_view> language = std::nullopt);
    const ALCMetadataItem* getItem(std::string_view name,
                                   std::optional<std::string_view> language = std::nullopt) const;
    // The content of the item of the name without language.
    std::optional<std::string> getItemContent(std::string_view name) const;

    std::size_t size() const { return mItems.size(); }
    bool isEmpty() const { return mItems.empty(); }
    // The item at the index; nullptr when the index is out of range.
    ALCMetadataItem* at(std::size_t index) { return mItems.get(index); }
    const ALCMetadataItem* at(std::size_t index) const { return mItems.get(index); }

    iterator begin() { return mItems.begin(); }
    iterator end() { return mItems.end(); }
    const_iterator begin() const { return mItems.begin(); }
    const_iterator end() const { return mItems.end(); }

private:
    vellumry::OwnedList<ALCMetadataItem> mItems;
};

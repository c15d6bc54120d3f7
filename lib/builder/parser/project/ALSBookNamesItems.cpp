#include "builder/parser/project/ALSBookNamesItems.h"

#include "common/utils/TextCompare.h"

#include <string>

ALSBookNamesItem& ALSBookNamesItems::addItem(std::string_view folder, std::shared_ptr<ALSDblBooks> bookNames) {
    ALSBookNamesItem& item = mItems.emplace();
    item.setFolder(std::string(folder));
    item.setBookNames(std::move(bookNames));
    return item;
}

std::shared_ptr<ALSDblBooks> ALSBookNamesItems::getBookNames(std::string_view folder) const {
    const ALSBookNamesItem* item = mItems.findFirst([folder](const ALSBookNamesItem& candidate) {
        return candidate.getFolder() && vellumry::equalsIgnoreCase(*candidate.getFolder(), folder);
    });
    return item != nullptr ? item->getBookNames() : nullptr;
}

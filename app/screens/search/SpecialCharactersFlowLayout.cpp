/*
 * Turns a key's row and its place in that row into a frame on a fixed grid, and works out the
 * whole keyboard's size from the same cell size, so every key fits inside it.
 */
#include "app/screens/search/SpecialCharactersFlowLayout.h"

#include <algorithm>

namespace vellumry::search {

QRect SpecialCharactersFlowLayout::placedAttributes(int item, int section) const {
    // Both indexes count from zero: item 3 of section 1 starts at x 150, y 50.
    return {static_cast<int>(item * CellWidth), static_cast<int>(section * CellHeight), static_cast<int>(CellWidth),
            static_cast<int>(CellHeight)};
}

std::vector<QRect> SpecialCharactersFlowLayout::layoutAttributesForElementsInRect(const QRect& /*rect*/) const {
    std::vector<QRect> frames;
    for (std::size_t section = 0; section < mSpecialCharacters.size(); ++section) {
        for (std::size_t item = 0; item < mSpecialCharacters[section].size(); ++item) {
            frames.push_back(placedAttributes(static_cast<int>(item), static_cast<int>(section)));
        }
    }
    return frames;
}

QSize SpecialCharactersFlowLayout::collectionViewContentSize() const {
    if (mSpecialCharacters.empty()) {
        return {0, 0};
    }
    // Rows of 4, 0 and 2 keys give 200 by 150; rows that are all empty give a width of 0.
    std::size_t widest = 0;
    for (const std::vector<std::string>& row : mSpecialCharacters) {
        widest = std::max(widest, row.size());
    }
    return {static_cast<int>(static_cast<double>(widest) * CellWidth),
            static_cast<int>(static_cast<double>(mSpecialCharacters.size()) * CellHeight)};
}

} // namespace vellumry::search

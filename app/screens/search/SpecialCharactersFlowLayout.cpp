#include "app/screens/search/SpecialCharactersFlowLayout.h"

#include <algorithm>

namespace vellumry::search {

QRect SpecialCharactersFlowLayout::placedAttributes(int item, int section) const {
    return {static_cast<int>(item * cellWidth), static_cast<int>(section * cellHeight), static_cast<int>(cellWidth),
            static_cast<int>(cellHeight)};
}

std::vector<QRect> SpecialCharactersFlowLayout::layoutAttributesForElementsInRect(const QRect& /*rect*/) const {
    std::vector<QRect> frames;
    for (std::size_t section = 0; section < specialCharacters.size(); ++section) {
        for (std::size_t item = 0; item < specialCharacters[section].size(); ++item) {
            frames.push_back(placedAttributes(static_cast<int>(item), static_cast<int>(section)));
        }
    }
    return frames;
}

QSize SpecialCharactersFlowLayout::collectionViewContentSize() const {
    if (specialCharacters.empty()) {
        return {0, 0};
    }
    std::size_t widest = 0;
    for (const std::vector<std::string>& row : specialCharacters) {
        widest = std::max(widest, row.size());
    }
    return {static_cast<int>(static_cast<double>(widest) * cellWidth),
            static_cast<int>(static_cast<double>(specialCharacters.size()) * cellHeight)};
}

} // namespace vellumry::search

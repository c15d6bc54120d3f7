#pragma once

#include <QRect>
#include <QSize>

#include <string>
#include <vector>

namespace vellumry::search {

// Where the special-character keyboard puts its keys: a fixed grid of
// 50 by 50 points, one row of the grid per row of keys, every row starting
// at the left edge, without gaps. It keeps no cache: every answer is worked
// out afresh.
class SpecialCharactersFlowLayout {
public:
    using Rows = std::vector<std::vector<std::string>>;

    explicit SpecialCharactersFlowLayout(Rows rows) : mSpecialCharacters(std::move(rows)) {}

    // The frame of key `item` of row `section`.
    QRect placedAttributes(int item, int section) const;
    // The frames of every key, row by row; the rectangle asked for is not
    // consulted.
    std::vector<QRect> layoutAttributesForElementsInRect(const QRect& rect) const;
    // The widest row by the number of rows; empty rows count in the height.
    QSize collectionViewContentSize() const;

    const Rows& specialCharacters() const { return mSpecialCharacters; }

private:
    static constexpr double CellWidth = 50.0;
    static constexpr double CellHeight = 50.0;

    Rows mSpecialCharacters;
};

} // namespace vellumry::search

/*
 * Tests membership with a linear, case-sensitive search of the book list.
 */
#include "scripture/misc/ALSCanon.h"

#include <algorithm>

bool ALSCanon::containsBook(std::string_view code) const {
    return std::find(mBooks.begin(), mBooks.end(), code) != mBooks.end();
}

#pragma once

#include <compare>
#include <cstddef>
#include <iterator>
#include <memory>
#include <type_traits>
#include <vector>

namespace vellumry {

// Walks a vector of owning pointers and hands out the objects themselves, so
// a model list that keeps its elements behind std::unique_ptr (to keep their
// addresses stable) still iterates like a list of elements.
template <typename Element, typename BaseIterator>
class IndirectIterator {
public:
    using iterator_category = std::random_access_iterator_tag;
    using iterator_concept = std::random_access_iterator_tag;
    using value_type = std::remove_const_t<Element>;
    using difference_type = std::ptrdiff_t;
    using pointer = Element*;
    using reference = Element&;

    IndirectIterator() = default;
    explicit IndirectIterator(BaseIterator base) : mBase(base) {}

    reference operator*() const { return **mBase; }
    pointer operator->() const { return mBase->get(); }
    reference operator[](difference_type n) const { return *mBase[n]; }

    IndirectIterator& operator++() { ++mBase; return *this; }
    IndirectIterator operator++(int) { auto old = *this; ++mBase; return old; }
    IndirectIterator& operator--() { --mBase; return *this; }
    IndirectIterator operator--(int) { auto old = *this; --mBase; return old; }
    IndirectIterator& operator+=(difference_type n) { mBase += n; return *this; }
    IndirectIterator& operator-=(difference_type n) { mBase -= n; return *this; }
    friend IndirectIterator operator+(IndirectIterator it, difference_type n) { return it += n; }
    friend IndirectIterator operator+(difference_type n, IndirectIterator it) { return it += n; }
    friend IndirectIterator operator-(IndirectIterator it, difference_type n) { return it -= n; }
    friend difference_type operator-(const IndirectIterator& a, const IndirectIterator& b) { return a.mBase - b.mBase; }

    friend bool operator==(const IndirectIterator& a, const IndirectIterator& b) { return a.mBase == b.mBase; }
    friend auto operator<=>(const IndirectIterator& a, const IndirectIterator& b) { return a.mBase <=> b.mBase; }

    BaseIterator base() const { return mBase; }

private:
    BaseIterator mBase{};
};

// The iterator types of a std::vector<std::unique_ptr<Element>>.
template <typename Element>
using OwnedIterator = IndirectIterator<Element, typename std::vector<std::unique_ptr<Element>>::iterator>;
template <typename Element>
using OwnedConstIterator =
    IndirectIterator<const Element, typename std::vector<std::unique_ptr<Element>>::const_iterator>;

} // namespace vellumry

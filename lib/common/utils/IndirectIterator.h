#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <type_traits>

namespace vellumry {

// Walks a container of pointers (shared or owning) as if it held the objects
// themselves, so a list of shared elements can offer
// `for (ALCStyle& style : styles)`. `Element` may add const, so that a const
// list hands out const elements even though its pointers are not.
template <typename BaseIterator,
          typename Element = std::remove_reference_t<decltype(**std::declval<BaseIterator>())>>
class IndirectIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::remove_cv_t<Element>;
    using difference_type = std::ptrdiff_t;
    using reference = Element&;
    using pointer = Element*;

    IndirectIterator() = default;
    explicit IndirectIterator(BaseIterator base) : mBase(base) {}

    reference operator*() const { return **mBase; }
    pointer operator->() const { return std::addressof(**mBase); }
    IndirectIterator& operator++() {
        ++mBase;
        return *this;
    }
    IndirectIterator operator++(int) {
        IndirectIterator before = *this;
        ++mBase;
        return before;
    }
    bool operator==(const IndirectIterator& other) const { return mBase == other.mBase; }

private:
    BaseIterator mBase{};
};

} // namespace vellumry

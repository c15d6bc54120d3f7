#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "common/utils/IndirectIterator.h"

namespace vellumry {

// An ordered list that owns its elements one by one, so that a pointer or
// reference to an element stays valid while other elements come and go.
// Model lists (images, audio sources, file records) keep their elements in one
// and hand out references to them.
template <typename T>
class OwnedList {
    using Storage = std::vector<std::unique_ptr<T>>;

public:
    using iterator = IndirectIterator<typename Storage::iterator, T>;
    using const_iterator = IndirectIterator<typename Storage::const_iterator, const T>;

    OwnedList() = default;
    OwnedList(OwnedList&&) noexcept = default;
    OwnedList& operator=(OwnedList&&) noexcept = default;
    OwnedList(const OwnedList&) = delete;
    OwnedList& operator=(const OwnedList&) = delete;

    template <typename... Args>
    T& emplace(Args&&... args) {
        return *mItems.emplace_back(std::make_unique<T>(std::forward<Args>(args)...));
    }

    // Inserts a new element before the one at the index; an index past the
    // end appends.
    template <typename... Args>
    T& emplaceAt(std::size_t index, Args&&... args) {
        const auto position = mItems.begin() + static_cast<std::ptrdiff_t>(std::min(index, mItems.size()));
        return **mItems.insert(position, std::make_unique<T>(std::forward<Args>(args)...));
    }

    // Takes over an element made elsewhere, keeping it at its address. The
    // element must not be null.
    T& add(std::unique_ptr<T> item) { return *mItems.emplace_back(std::move(item)); }

    // Takes over an element made elsewhere and puts it before the element at
    // the index, or at the end when the index is the size. An index past the
    // end, or a null element, adds nothing and gives nullptr.
    T* insert(std::size_t index, std::unique_ptr<T> item) {
        if (!item || index > mItems.size()) {
            return nullptr;
        }
        return mItems.insert(mItems.begin() + static_cast<std::ptrdiff_t>(index), std::move(item))->get();
    }

    // Hands every element, in order, to the caller and leaves the list empty;
    // the elements keep their addresses.
    std::vector<std::unique_ptr<T>> releaseAll() { return std::exchange(mItems, {}); }

    std::size_t size() const { return mItems.size(); }
    bool empty() const { return mItems.empty(); }

    // The element at the index, or nullptr past the end.
    T* get(std::size_t index) { return index < mItems.size() ? mItems[index].get() : nullptr; }
    const T* get(std::size_t index) const { return index < mItems.size() ? mItems[index].get() : nullptr; }

    // Removes that very element (not an equal one); false when it is not here.
    bool remove(const T* item) {
        const auto found = std::find_if(mItems.begin(), mItems.end(), [item](const auto& owned) {
            return owned.get() == item;
        });
        if (found == mItems.end()) {
            return false;
        }
        mItems.erase(found);
        return true;
    }

    void clear() { mItems.clear(); }
    // Gives back the room that growing the list left unused.
    void shrinkToFit() { mItems.shrink_to_fit(); }
    void reserve(std::size_t count) { mItems.reserve(count); }

    // Takes the element at `from` out and puts it back at `to`, a position of
    // the list without it; the others keep their order. False, and nothing
    // moves, when either position is out of range.
    bool move(std::size_t from, std::size_t to) {
        if (from >= mItems.size() || to >= mItems.size()) {
            return false;
        }
        const auto first = mItems.begin();
        if (from < to) {
            std::rotate(first + static_cast<std::ptrdiff_t>(from), first + static_cast<std::ptrdiff_t>(from) + 1,
                        first + static_cast<std::ptrdiff_t>(to) + 1);
        } else {
            std::rotate(first + static_cast<std::ptrdiff_t>(to), first + static_cast<std::ptrdiff_t>(from),
                        first + static_cast<std::ptrdiff_t>(from) + 1);
        }
        return true;
    }

    // The first element for which the predicate holds, or nullptr.
    template <typename Predicate>
    const T* findFirst(Predicate&& predicate) const {
        for (const auto& item : mItems) {
            if (predicate(std::as_const(*item))) {
                return item.get();
            }
        }
        return nullptr;
    }
    template <typename Predicate>
    T* findFirst(Predicate&& predicate) {
        // The element is ours to change when the list is.
        return const_cast<T*>(std::as_const(*this).findFirst(std::forward<Predicate>(predicate)));
    }

    // Sorts in place; elements that compare equal keep their order.
    template <typename Less>
    void stableSort(Less&& less) {
        std::stable_sort(mItems.begin(), mItems.end(), [&less](const auto& a, const auto& b) {
            return less(std::as_const(*a), std::as_const(*b));
        });
    }

    iterator begin() { return iterator(mItems.begin()); }
    iterator end() { return iterator(mItems.end()); }
    const_iterator begin() const { return const_iterator(mItems.cbegin()); }
    const_iterator end() const { return const_iterator(mItems.cend()); }

private:
    Storage mItems;
};

} // namespace vellumry

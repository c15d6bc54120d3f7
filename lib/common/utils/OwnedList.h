#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vellumry {

// An ordered list that owns its elements one by one, so that a pointer or
// reference to an element stays valid while other elements come and go.
// Model lists (images, audio sources, file records) keep their elements in one
// and hand out references to them.
template <typename T>
class OwnedList {
    using Storage = std::vector<std::unique_ptr<T>>;

    // Walks the owning pointers but yields the elements themselves.
    template <typename Element, typename Base>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::remove_const_t<Element>;
        using difference_type = std::ptrdiff_t;
        using reference = Element&;
        using pointer = Element*;

        Iterator() = default;
        explicit Iterator(Base base) : mBase(base) {}

        reference operator*() const { return **mBase; }
        pointer operator->() const { return mBase->get(); }
        Iterator& operator++() {
            ++mBase;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++mBase;
            return before;
        }
        bool operator==(const Iterator& other) const { return mBase == other.mBase; }

    private:
        Base mBase{};
    };

public:
    using iterator = Iterator<T, typename Storage::iterator>;
    using const_iterator = Iterator<const T, typename Storage::const_iterator>;

    OwnedList() = default;
    OwnedList(OwnedList&&) noexcept = default;
    OwnedList& operator=(OwnedList&&) noexcept = default;
    OwnedList(const OwnedList&) = delete;
    OwnedList& operator=(const OwnedList&) = delete;

    template <typename... Args>
    T& emplace(Args&&... args) {
        return *mItems.emplace_back(std::make_unique<T>(std::forward<Args>(args)...));
    }

    // Takes over an element made elsewhere (a subclass of T, say); a null
    // pointer is not added and gives nullptr.
    T* add(std::unique_ptr<T> item) { return item ? mItems.emplace_back(std::move(item)).get() : nullptr; }
    // Inserts before the element at the index, or at the end when the index
    // is the size. An index past the end, or a null pointer, adds nothing.
    T* insert(std::size_t index, std::unique_ptr<T> item) {
        if (!item || index > mItems.size()) {
            return nullptr;
        }
        return mItems.insert(mItems.begin() + static_cast<std::ptrdiff_t>(index), std::move(item))->get();
    }
    // Takes the element at the index out of the list and hands it over;
    // nullptr past the end.
    std::unique_ptr<T> take(std::size_t index) {
        if (index >= mItems.size()) {
            return nullptr;
        }
        std::unique_ptr<T> item = std::move(mItems[index]);
        mItems.erase(mItems.begin() + static_cast<std::ptrdiff_t>(index));
        return item;
    }
    // The index of that very element; none when it is not here.
    std::optional<std::size_t> indexOf(const T* item) const {
        for (std::size_t i = 0; i < mItems.size(); ++i) {
            if (mItems[i].get() == item) {
                return i;
            }
        }
        return std::nullopt;
    }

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

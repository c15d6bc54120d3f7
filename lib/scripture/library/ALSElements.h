#pragma once

#include "common/utils/OwnedList.h"
#include "scripture/library/ALSElement.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The text of a chapter, an introduction, a book's headers or titles, or a
// glossary entry, as elements in reading order. Elements keep their address
// while the list changes, and when they are handed on to another list.
class ALSElements {
public:
    using iterator = vellumry::OwnedList<ALSElement>::iterator;
    using const_iterator = vellumry::OwnedList<ALSElement>::const_iterator;

    ALSElements() = default;
    ALSElements(ALSElements&&) noexcept = default;
    ALSElements& operator=(ALSElements&&) noexcept = default;
    ALSElements(const ALSElements&) = delete;
    ALSElements& operator=(const ALSElements&) = delete;
    ~ALSElements() = default;

    ALSElement& add(ALSElement element) { return mElements.emplace(std::move(element)); }
    // Takes over an element of another list, at its address; must not be null.
    ALSElement& add(std::unique_ptr<ALSElement> element) { return mElements.add(std::move(element)); }
    // Appends an element with no index.
    void addElement(std::string_view marker, std::string_view content) { mElements.emplace(marker, content); }
    // Hands every element, in order, to the caller and leaves the list empty.
    std::vector<std::unique_ptr<ALSElement>> releaseAll() { return mElements.releaseAll(); }
    // Removes that very element; false when it is not in this list.
    bool remove(const ALSElement* element) { return mElements.remove(element); }
    void clear() { mElements.clear(); }
    void shrinkToFit() { mElements.shrinkToFit(); }
    void reserve(std::size_t count) { mElements.reserve(count); }

    // Some element is a verse ("v"; "va" and "vp" are not).
    bool hasVerses() const;
    // Nullptr for an empty list.
    ALSElement* getLastElement() { return mElements.empty() ? nullptr : mElements.get(mElements.size() - 1); }
    const ALSElement* getLastElement() const {
        return mElements.empty() ? nullptr : mElements.get(mElements.size() - 1);
    }

    // Appends the elements as SFM lines, one per element. A chapter or page
    // line is set off by an empty line unless it comes first; an "s" or "s1"
    // heading always is.
    void addToLinesAsSfm(std::vector<std::string>& lines) const;
    std::vector<std::string> getLines() const;

    std::size_t size() const { return mElements.size(); }
    bool isEmpty() const { return mElements.empty(); }
    // Nullptr past the last element.
    ALSElement* get(std::size_t index) { return mElements.get(index); }
    const ALSElement* get(std::size_t index) const { return mElements.get(index); }
    iterator begin() { return mElements.begin(); }
    iterator end() { return mElements.end(); }
    const_iterator begin() const { return mElements.begin(); }
    const_iterator end() const { return mElements.end(); }

private:
    vellumry::OwnedList<ALSElement> mElements;
};

/*
 * Gathers book items in a list that it owns, each made in place from a filename.
 */
#pragma once

#include "builder/data/ALSBriselBookItem.h"
#include "common/utils/OwnedList.h"

#include <cstddef>
#include <string>

// Picture-book files in the order they were added.
class ALSBriselBookItems {
public:
    ALSBriselBookItems() = default;

    // The returned item has no title or collection yet and is not selected; the caller sets these
    // through the reference.
    ALSBriselBookItem& add(std::string filename) { return mItems.emplace(std::move(filename)); }

    std::size_t size() const { return mItems.size(); }
    auto begin() { return mItems.begin(); }
    auto end() { return mItems.end(); }
    auto begin() const { return mItems.begin(); }
    auto end() const { return mItems.end(); }

private:
    vellumry::OwnedList<ALSBriselBookItem> mItems;
};

#pragma once

#include "common/utils/OwnedList.h"
#include "scripture/contents/ALSContentsScreen.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The screens of the contents menu in order; the first is the start screen.
// Screen ids are not checked for uniqueness: a lookup finds the first.
class ALSContentsScreens {
public:
    using iterator = vellumry::OwnedList<ALSContentsScreen>::iterator;
    using const_iterator = vellumry::OwnedList<ALSContentsScreen>::const_iterator;

    ALSContentsScreen& add(std::string_view id) { return mScreens.emplace(id); }
    ALSContentsScreen& add() { return add(getUniqueId()); }

    // The decimal text of the smallest whole number from 1 that no screen
    // has as its id.
    std::string getUniqueId() const;
    // The first screen whose id equals the text ignoring case; nullptr for none.
    ALSContentsScreen* getFromId(std::string_view id);
    const ALSContentsScreen* getFromId(std::string_view id) const;
    // A target at or past the end means the last place. Positions outside
    // the list move nothing.
    void reorder(int32_t from, int32_t to);

    std::size_t size() const { return mScreens.size(); }
    bool isEmpty() const { return mScreens.empty(); }
    // Nullptr past the end.
    ALSContentsScreen* at(std::size_t index) { return mScreens.get(index); }
    const ALSContentsScreen* at(std::size_t index) const { return mScreens.get(index); }

    iterator begin() { return mScreens.begin(); }
    iterator end() { return mScreens.end(); }
    const_iterator begin() const { return mScreens.begin(); }
    const_iterator end() const { return mScreens.end(); }

private:
    vellumry::OwnedList<ALSContentsScreen> mScreens;
};

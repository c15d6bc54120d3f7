#pragma once

#include "common/utils/OwnedList.h"
#include "scripture/misc/ALSCanon.h"

#include <cstddef>
#include <string_view>

// An ordered list of canons.
class ALSCanons {
public:
    ALSCanons() = default;

    // Appends a new empty canon and answers it.
    ALSCanon& addCanon();
    // The first canon whose name equals the text ignoring case, or nullptr.
    ALSCanon* getFromName(std::string_view name);
    const ALSCanon* getFromName(std::string_view name) const;

    std::size_t size() const { return mCanons.size(); }
    bool isEmpty() const { return mCanons.empty(); }
    auto begin() { return mCanons.begin(); }
    auto end() { return mCanons.end(); }
    auto begin() const { return mCanons.begin(); }
    auto end() const { return mCanons.end(); }

private:
    vellumry::OwnedList<ALSCanon> mCanons;
};

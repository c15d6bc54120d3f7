/*
 * Wraps an ordered list of schemes and offers search by name, access by index and iteration. A
 * scheme is added with its name alone and then filled in through the returned reference.
 */
#pragma once

#include "common/config/color/ALCColorScheme.h"
#include "common/utils/OwnedList.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

// The colour schemes an app can choose from, in order.
class ALCColorSchemes {
public:
    using iterator = vellumry::OwnedList<ALCColorScheme>::iterator;
    using const_iterator = vellumry::OwnedList<ALCColorScheme>::const_iterator;

    // Does not look for an existing scheme of that name. A second one is still stored, but the
    // name search stops at the first, so it can be reached only by index or iteration.
    ALCColorScheme& add(std::string name) { return mSchemes.emplace(std::move(name)); }
    // The first scheme of exactly that name (case matters), or nullptr.
    const ALCColorScheme* getFromName(std::string_view name) const {
        return mSchemes.findFirst([name](const ALCColorScheme& scheme) { return scheme.getName() == name; });
    }
    ALCColorScheme* getFromName(std::string_view name) {
        // Casting const away is sound because this overload runs on a non-const list.
        return const_cast<ALCColorScheme*>(std::as_const(*this).getFromName(name));
    }

    std::size_t size() const { return mSchemes.size(); }
    bool empty() const { return mSchemes.empty(); }
    ALCColorScheme* get(std::size_t index) { return mSchemes.get(index); }
    const ALCColorScheme* get(std::size_t index) const { return mSchemes.get(index); }
    iterator begin() { return mSchemes.begin(); }
    iterator end() { return mSchemes.end(); }
    const_iterator begin() const { return mSchemes.begin(); }
    const_iterator end() const { return mSchemes.end(); }

private:
    vellumry::OwnedList<ALCColorScheme> mSchemes;
};

#pragma once

#include "common/config/color/ALCColorTheme.h"
#include "common/utils/IndirectIterator.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// An ordered list of colour themes. Themes are shared, so that a list of the
// enabled themes can hold the very theme objects of the configuration's list.
class ALCColorThemes {
    using Storage = std::vector<std::shared_ptr<ALCColorTheme>>;

public:
    using iterator = vellumry::IndirectIterator<Storage::iterator>;
    using const_iterator = vellumry::IndirectIterator<Storage::const_iterator, const ALCColorTheme>;

    ALCColorTheme& add(std::string name);
    // Appends a theme that another list holds too.
    void append(std::shared_ptr<ALCColorTheme> theme);

    // The first theme whose name equals the text ignoring case, or nullptr.
    const ALCColorTheme* getFromName(std::string_view name) const;
    ALCColorTheme* getFromName(std::string_view name) {
        return const_cast<ALCColorTheme*>(std::as_const(*this).getFromName(name));
    }

    std::size_t size() const { return mThemes.size(); }
    bool empty() const { return mThemes.empty(); }
    ALCColorTheme* get(std::size_t index) { return index < mThemes.size() ? mThemes[index].get() : nullptr; }
    const ALCColorTheme* get(std::size_t index) const {
        return index < mThemes.size() ? mThemes[index].get() : nullptr;
    }
    // The shared handle of a theme, for another list of the same themes;
    // empty past the end.
    std::shared_ptr<ALCColorTheme> getShared(std::size_t index) const {
        return index < mThemes.size() ? mThemes[index] : nullptr;
    }
    iterator begin() { return iterator(mThemes.begin()); }
    iterator end() { return iterator(mThemes.end()); }
    const_iterator begin() const { return const_iterator(mThemes.cbegin()); }
    const_iterator end() const { return const_iterator(mThemes.cend()); }

private:
    Storage mThemes;
};

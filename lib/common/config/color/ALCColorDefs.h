#pragma once

#include "common/config/color/ALCColorDef.h"
#include "common/utils/OwnedList.h"
#include "common/utils/StringMap.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

// The named colours of one kind ("main" for the app, "books" for book
// colours, "" for a colour scheme), in the order they were added.
class ALCColorDefs {
public:
    using iterator = vellumry::OwnedList<ALCColorDef>::iterator;
    using const_iterator = vellumry::OwnedList<ALCColorDef>::const_iterator;

    explicit ALCColorDefs(std::string type) : mType(std::move(type)) {}

    const std::string& getType() const { return mType; }

    // Appends a new definition and makes it the one the name finds exactly,
    // even when a definition of that name exists already.
    ALCColorDef& add(std::string_view name);
    void clear();
    // Removes that very definition and every index entry that refers to it,
    // so the name no longer leads to it; false when the list does not hold it.
    bool remove(const ALCColorDef* colorDef);

    // The newest definition added under exactly this name; otherwise the
    // first whose name equals it ignoring case; otherwise nullptr.
    const ALCColorDef* getFromName(std::string_view name) const;
    ALCColorDef* getFromName(std::string_view name) {
        return const_cast<ALCColorDef*>(std::as_const(*this).getFromName(name));
    }
    bool hasColorDef(std::string_view name) const { return getFromName(name) != nullptr; }
    // The named colour's value for the theme; "" when no definition has the name.
    std::string getColorStringFromName(std::string_view name, std::string_view colorTheme) const;

    std::size_t size() const { return mColorDefs.size(); }
    bool empty() const { return mColorDefs.empty(); }
    ALCColorDef* get(std::size_t index) { return mColorDefs.get(index); }
    const ALCColorDef* get(std::size_t index) const { return mColorDefs.get(index); }
    iterator begin() { return mColorDefs.begin(); }
    iterator end() { return mColorDefs.end(); }
    const_iterator begin() const { return mColorDefs.begin(); }
    const_iterator end() const { return mColorDefs.end(); }

private:
    std::string mType;
    vellumry::OwnedList<ALCColorDef> mColorDefs;
    // Names as added, each to the newest definition of that name; and
    // case-folded names, each to the first definition of that name.
    vellumry::StringMap<ALCColorDef*> mLookup;
    vellumry::StringMap<ALCColorDef*> mFoldedLookup;
};

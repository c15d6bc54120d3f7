/*
 * Holds font groups in an owning list and looks them up by name. The searching is done in the
 * const lookups; their non-const overloads call them and pass the result through mutableGroup, so
 * the matching rules exist once. Size, index access, removal and iteration go straight to the
 * list.
 */
#pragma once

#include "common/config/font/ALCFontGroup.h"
#include "common/utils/OwnedList.h"

#include <cstddef>
#include <string_view>
#include <utility>

// Font groups in the order they were added; names match exactly.
class ALCFontGroups {
public:
    using iterator = vellumry::OwnedList<ALCFontGroup>::iterator;
    using const_iterator = vellumry::OwnedList<ALCFontGroup>::const_iterator;

    // Duplicates are not checked: after adding the same name twice, lookups by that name return
    // the earlier group.
    ALCFontGroup& add(std::string_view name) { return mGroups.emplace(name); }

    // By display name first, then by family name.
    const ALCFontGroup* getFromName(std::string_view name) const;
    // Without as_const this overload would pick itself and recurse without end.
    ALCFontGroup* getFromName(std::string_view name) { return mutableGroup(std::as_const(*this).getFromName(name)); }
    const ALCFontGroup* getFromDisplayName(std::string_view displayName) const;
    ALCFontGroup* getFromDisplayName(std::string_view displayName) {
        return mutableGroup(std::as_const(*this).getFromDisplayName(displayName));
    }
    const ALCFontGroup* getFromFamilyName(std::string_view familyName) const;
    ALCFontGroup* getFromFamilyName(std::string_view familyName) {
        return mutableGroup(std::as_const(*this).getFromFamilyName(familyName));
    }

    std::size_t size() const { return mGroups.size(); }
    bool empty() const { return mGroups.empty(); }
    ALCFontGroup* get(std::size_t index) { return mGroups.get(index); }
    const ALCFontGroup* get(std::size_t index) const { return mGroups.get(index); }
    bool remove(const ALCFontGroup* group) { return mGroups.remove(group); }
    void clear() { mGroups.clear(); }

    iterator begin() { return mGroups.begin(); }
    iterator end() { return mGroups.end(); }
    const_iterator begin() const { return mGroups.begin(); }
    const_iterator end() const { return mGroups.end(); }

private:
    // The const being cast away was added only by as_const in the non-const lookups; a null result
    // stays null.
    static ALCFontGroup* mutableGroup(const ALCFontGroup* group) { return const_cast<ALCFontGroup*>(group); }

    vellumry::OwnedList<ALCFontGroup> mGroups;
};

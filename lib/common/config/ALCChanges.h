#pragma once

#include "common/config/ALCChange.h"
#include "common/utils/OwnedList.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// An ordered list of change rules, applied to a text one after the other.
// Rules stay where they are in memory while others come, go or move.
class ALCChanges {
public:
    using iterator = vellumry::OwnedList<ALCChange>::iterator;
    using const_iterator = vellumry::OwnedList<ALCChange>::const_iterator;

    ALCChanges() = default;

    // Appends a new enabled rule and returns it.
    ALCChange& add(std::string_view name);
    ALCChange& add(std::string_view name, std::string_view find, std::string_view replace);

    // The text after every enabled rule, in list order, has been applied to
    // what the rules before it made. However many rules there are, the result
    // stays within ALCChange::resultSizeLimit of the given text: a rule that
    // would go beyond it leaves its input as it is.
    std::string findAndReplace(std::string_view text, int flags) const;

    // One rule per line, fields separated by tabs: "find", "find<TAB>replace"
    // or "name<TAB>find<TAB>replace[<TAB>ignored...]". Empty lines and lines
    // whose find field is blank are skipped without a report.
    void loadFromStrings(const std::vector<std::string>& lines);

    // Moves the rule at `from` so that it stands just before the rule that
    // was at `to` (`to` may be size() for the end). Nothing happens when a
    // position is out of range.
    void reorder(std::size_t from, std::size_t to);

    // A list the app definition did not give (the writer leaves it out).
    bool isDefault() const { return mDefault; }
    void setDefault(bool isDefault) { mDefault = isDefault; }

    std::size_t size() const { return mChanges.size(); }
    bool isEmpty() const { return mChanges.empty(); }
    // The rule at the index; nullptr when the index is out of range.
    ALCChange* get(std::size_t index) { return mChanges.get(index); }
    const ALCChange* get(std::size_t index) const { return mChanges.get(index); }
    // Removes that very rule; false when it is not in this list.
    bool remove(const ALCChange* change) { return mChanges.remove(change); }
    void clear() { mChanges.clear(); }

    iterator begin() { return mChanges.begin(); }
    iterator end() { return mChanges.end(); }
    const_iterator begin() const { return mChanges.begin(); }
    const_iterator end() const { return mChanges.end(); }

private:
    vellumry::OwnedList<ALCChange> mChanges;
    bool mDefault = false;
};

#pragma once

#include "common/config/style/ALCStyle.h"
#include "common/utils/IndirectIterator.h"
#include "common/utils/Regex.h"
#include "common/utils/StringMap.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The style sheet: every style rule of the edition in order, found by name
// ignoring case. Rules are shared so that the sheet of one category can hold
// the very rules of the full sheet.
class ALCStyles {
    using Storage = std::vector<std::shared_ptr<ALCStyle>>;

public:
    using iterator = vellumry::IndirectIterator<Storage::iterator>;
    using const_iterator = vellumry::IndirectIterator<Storage::const_iterator, const ALCStyle>;

    ALCStyles();
    // A sheet of fresh copies of the other's rules (none marked default), as
    // the right-to-left writer needs before it swaps left and right.
    static ALCStyles copyOf(const ALCStyles& other);

    ALCStyles(ALCStyles&&) noexcept = default;
    ALCStyles& operator=(ALCStyles&&) noexcept = default;
    ALCStyles(const ALCStyles&) = delete;
    ALCStyles& operator=(const ALCStyles&) = delete;

    // The rule last added under exactly this text, else the first whose name
    // equals it ignoring case, else nullptr. A blank name finds nothing. Both
    // are indexed as rules are added, so a lookup changes nothing.
    ALCStyle* getStyle(std::string_view name);
    const ALCStyle* getStyle(std::string_view name) const;
    ALCStyle& getOrAddStyle(std::string_view name);
    bool hasStyle(std::string_view name) const { return getStyle(name) != nullptr; }

    // Appends a new rule even when one of that name exists; the name then finds the new one.
    ALCStyle& addStyle(std::string_view name);
    ALCStyle& addStyle(std::string_view name, std::string_view declarations);
    // Gets or adds the rule, sets its description and category (also when
    // empty) and adds or overrides the parsed declarations.
    ALCStyle& addStyle(std::string_view name, std::string_view description, std::string_view declarations,
                       std::string_view category);
    // Nullptr, and nothing changes, when a rule of that name exists.
    ALCStyle* addStyleIfNotAlready(std::string_view name, std::string_view description,
                                   std::string_view declarations);
    // Parses the text into the rule with the sheet's compiled patterns.
    void addOrModifyDeclarations(ALCStyle& style, std::string_view declarations) const;

    ALCStyle& addStyleSectionHeading(std::string_view description);
    // The first section heading whose description is exactly the text.
    ALCStyle* getStyleSectionHeadingFromDescription(std::string_view description);

    bool hasStyleOfCategory(std::string_view category) const;
    bool hasStylesForCategory(std::string_view category) const { return hasStyleOfCategory(category); }
    // A sheet of the very rules of this category (not copies), without the
    // section headings left empty.
    ALCStyles getStylesForCategory(std::string_view category) const;
    void removeStylesForCategory(std::string_view category);

    void removeStyle(std::string_view name);
    // Removes that very rule, and every name the sheet remembers for it.
    void removeStyle(const ALCStyle* style);

    void swapLeftAndRightStyles();

    // A new rule, in no sheet: a copy of the first, whose declarations the
    // second and then the third (when given) add to or override.
    static ALCStyle mergeStyles(const ALCStyle* style, const ALCStyle* override1, const ALCStyle* override2 = nullptr);
    // Removes from `list` every rule equal to a rule of `toRemove`, then the
    // section headings left empty.
    static void removeStylesFromList(ALCStyles& list, const ALCStyles& toRemove);
    // Removes every section heading followed by no rule before the next
    // heading or the end.
    static void removeSectionHeadingsWithNoStyles(ALCStyles& list);

    // List operations.
    std::size_t size() const { return mStyles.size(); }
    bool empty() const { return mStyles.empty(); }
    // The rule at the index, or nullptr past the end.
    ALCStyle* get(std::size_t index) { return index < mStyles.size() ? mStyles[index].get() : nullptr; }
    const ALCStyle* get(std::size_t index) const { return index < mStyles.size() ? mStyles[index].get() : nullptr; }
    void clear();
    iterator begin() { return iterator(mStyles.begin()); }
    iterator end() { return iterator(mStyles.end()); }
    const_iterator begin() const { return const_iterator(mStyles.cbegin()); }
    const_iterator end() const { return const_iterator(mStyles.cend()); }

private:
    // Drops the rules for which `shouldRemove` holds, with every name the
    // lookup remembers for them.
    template <typename Predicate>
    void removeStylesWhere(Predicate shouldRemove);
    // Appends a rule, indexing it under its name ignoring case when it is
    // the first of that name.
    ALCStyle& append(std::shared_ptr<ALCStyle> style);
    // Indexes every rule under its name ignoring case afresh, after removals.
    void reindexFoldedNames();

    Storage mStyles;
    // Names as added by addStyle, each to the last rule added under it; and
    // case-folded names, each to the first rule of that name. Removing a rule
    // drops its entries, so no entry outlives its rule.
    vellumry::StringMap<ALCStyle*> mLookup;
    vellumry::StringMap<ALCStyle*> mFoldedLookup;
};

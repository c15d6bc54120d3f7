#pragma once

#include "common/utils/IndirectIterator.h"
#include "scripture/annotations/ALSAnnotation.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ALSSelectedTextItem;
class ALSSelectedTextItems;

// An ordered list of annotations: a chapter's, the marks of a chapter page's
// links, or every chapter's for the annotation screens. Lists share their
// annotations, so one annotation can be in a chapter's list, in its page's
// links and in a list made by a lookup below at once, and stays alive as
// long as any of them holds it; nothing a list removes can leave another
// list pointing at freed memory. Lookups hand out the shared objects.
//
// An annotation's id matches when its section id is present and equal
// (case counts) to the given one. Lists made by lookups are absent, not
// empty, when nothing matches.
class ALSAnnotations {
    using Storage = std::vector<std::shared_ptr<ALSAnnotation>>;

public:
    using Date = ALCDateUtils::Date;
    using iterator = vellumry::IndirectIterator<Storage::iterator, ALSAnnotation>;
    using const_iterator = vellumry::IndirectIterator<Storage::const_iterator, const ALSAnnotation>;

    ALSAnnotations() = default;

    // --- List -------------------------------------------------------------------
    // Appends a share of the annotation; a null pointer adds nothing.
    void add(std::shared_ptr<ALSAnnotation> annotation);
    // Removes that very annotation; false when it is not in the list.
    bool remove(const ALSAnnotation* annotation);
    void clear() { mAnnotations.clear(); }
    std::size_t size() const { return mAnnotations.size(); }
    bool isEmpty() const { return mAnnotations.empty(); }
    // Nullptr past the end.
    ALSAnnotation* get(std::size_t index) const {
        return index < mAnnotations.size() ? mAnnotations[index].get() : nullptr;
    }
    // The shares themselves, to hand an annotation on to another list.
    const std::vector<std::shared_ptr<ALSAnnotation>>& items() const { return mAnnotations; }
    iterator begin() { return iterator(mAnnotations.begin()); }
    iterator end() { return iterator(mAnnotations.end()); }
    const_iterator begin() const { return const_iterator(mAnnotations.cbegin()); }
    const_iterator end() const { return const_iterator(mAnnotations.cend()); }

    // --- Bookmarks ----------------------------------------------------------------
    // The item's id and text (none when it has none), the title and the date.
    std::shared_ptr<ALSAnnotation> addBookmark(const ALSSelectedTextItem& item, std::optional<std::string> title,
                                               Date date);
    std::optional<ALSAnnotations> getBookmarks(std::string_view sectionId) const;
    std::optional<ALSAnnotations> getBookmarks() const { return getAnnotations(ALSAnnotationType::BOOKMARK); }
    bool hasBookmark(std::string_view sectionId) const { return getBookmarks(sectionId).has_value(); }

    // --- Notes -----------------------------------------------------------------------
    void addNote(ALSReference reference, const ALSSelectedTextItem& item, std::string_view noteText, Date date);
    std::optional<ALSAnnotations> getNotes(std::string_view sectionId) const;
    std::optional<ALSAnnotations> getNotes() const { return getAnnotations(ALSAnnotationType::NOTE); }
    bool hasNote(std::string_view sectionId) const { return getNotes(sectionId).has_value(); }

    // --- Highlights ------------------------------------------------------------------
    // One highlight per item, in order, with the colour number in decimal and
    // the item's text when it is not blank. Highlights the items had already
    // stay: an item highlighted twice has two.
    void addHighlighting(const ALSSelectedTextItems& items, int32_t color, Date date);
    // Every highlight of each item's id.
    void removeHighlighting(const ALSSelectedTextItems& items);
    // The first (the oldest) highlight of the id; nullptr when there is none.
    ALSAnnotation* getHighlighting(std::string_view sectionId) const {
        return getAnnotation(ALSAnnotationType::HIGHLIGHT, sectionId);
    }
    ALSAnnotation* getHighlighting() const { return getAnnotation(ALSAnnotationType::HIGHLIGHT); }

    // --- Any type --------------------------------------------------------------------
    // The first match; nullptr when there is none.
    ALSAnnotation* getAnnotation(ALSAnnotationType type, std::string_view sectionId) const;
    // Also dated exactly then (to the millisecond).
    ALSAnnotation* getAnnotation(ALSAnnotationType type, std::string_view sectionId, Date date) const;
    ALSAnnotation* getAnnotation(ALSAnnotationType type) const;
    std::optional<ALSAnnotations> getAnnotations(std::string_view sectionId) const;
    std::optional<ALSAnnotations> getAnnotations(std::string_view sectionId, ALSAnnotationType type) const;
    std::optional<ALSAnnotations> getAnnotations(ALSAnnotationType type) const;
    // Every annotation of the type and id; nothing for a blank id.
    void remove(ALSAnnotationType type, std::string_view sectionId);
    // Every annotation of the type dated exactly then; nothing without a date.
    void remove(ALSAnnotationType type, std::optional<Date> date);

private:
    template <typename Predicate>
    ALSAnnotation* findFirst(Predicate&& matches) const;
    template <typename Predicate>
    std::optional<ALSAnnotations> findAll(Predicate&& matches) const;
    template <typename Predicate>
    void removeAll(Predicate&& matches);

    Storage mAnnotations;
};

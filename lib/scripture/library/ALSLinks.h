#pragma once

#include "common/utils/OwnedList.h"
#include "scripture/annotations/ALSAnnotations.h"
#include "scripture/library/ALSCrossRef.h"
#include "scripture/library/ALSFootnote.h"
#include "scripture/library/ALSReferences.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ALSBook;

// The register of what a chapter page links to. The page writer empties it,
// then adds every footnote, cross-reference, reference link, illustration and
// annotation mark as it writes them, and puts the index it gets back into the
// link address; a tapped link finds its item again by kind and index. Indexes
// count from 0 within each kind and hold for the page last written.
class ALSLinks {
public:
    using Footnotes = vellumry::OwnedList<ALSFootnote>;
    using CrossRefs = vellumry::OwnedList<ALSCrossRef>;

    ALSLinks() = default;
    ALSLinks(const ALSLinks&) = delete;
    ALSLinks& operator=(const ALSLinks&) = delete;

    // Each add answers the new item's index.
    int32_t addFootnote(std::string_view caller, std::string_view text, ALSBook* book);
    int32_t addExtendedFootnote(std::string_view caller, std::string_view text, ALSBook* book);
    int32_t addCrossReference(std::string_view text, ALSBook* book);
    int32_t addExtendedCrossReference(std::string_view text, ALSBook* book);
    int32_t addImage(std::string_view filename);
    // The links share the annotation with the chapter's list, so a mark of
    // the page last written still finds its annotation after the reader has
    // removed it from the chapter. A null annotation adds nothing and gives -1.
    int32_t addAnnotation(std::shared_ptr<ALSAnnotation> annotation);
    // A glossary entry's index in the collection's glossary, kept once.
    void addGlossaryEntryIdIfNotAlready(int32_t id);

    // Nullptr for an index outside the list (indexes come from page links).
    const ALSFootnote* getFootnote(int32_t index) const { return itemAt(mFootnotes, index); }
    const ALSFootnote* getExtendedFootnote(int32_t index) const { return itemAt(mExtendedFootnotes, index); }
    const ALSCrossRef* getCrossReference(int32_t index) const { return itemAt(mCrossRefs, index); }
    const ALSCrossRef* getExtendedCrossReference(int32_t index) const { return itemAt(mExtendedCrossRefs, index); }
    const ALSReference* getScriptureReference(int32_t index) const;
    // The empty text for an index outside the list.
    std::string getFootnoteText(int32_t index) const;
    std::string getExtendedFootnoteText(int32_t index) const;
    std::string getImage(int32_t index) const;

    const Footnotes& getFootnotes() const { return mFootnotes; }
    const Footnotes& getExtendedFootnotes() const { return mExtendedFootnotes; }
    const CrossRefs& getCrossRefs() const { return mCrossRefs; }
    const CrossRefs& getExtendedCrossRefs() const { return mExtendedCrossRefs; }
    // The page writer adds reference links here directly.
    ALSReferences& getScriptureRefs() { return mScriptureRefs; }
    const ALSReferences& getScriptureRefs() const { return mScriptureRefs; }
    const std::vector<int32_t>& getGlossaryEntryIds() const { return mGlossaryEntryIds; }
    const std::vector<std::string>& getImages() const { return mImages; }
    ALSAnnotations& getAnnotations() { return mAnnotations; }
    const ALSAnnotations& getAnnotations() const { return mAnnotations; }

    bool hasFootnotes() const { return !mFootnotes.empty(); }
    bool hasExtendedFootnotes() const { return !mExtendedFootnotes.empty(); }
    bool hasCrossRefs() const { return !mCrossRefs.empty(); }
    bool hasExtendedCrossRefs() const { return !mExtendedCrossRefs.empty(); }
    bool hasGlossaryEntryIds() const { return !mGlossaryEntryIds.empty(); }

    void clearFootnotes() { mFootnotes.clear(); }
    void clearExtendedFootnotes() { mExtendedFootnotes.clear(); }
    void clearCrossRefs() { mCrossRefs.clear(); }
    void clearExtendedCrossRefs() { mExtendedCrossRefs.clear(); }
    void clearScriptureRefs() { mScriptureRefs.clear(); }
    void clearGlossaryEntryIds() { mGlossaryEntryIds.clear(); }
    void clearImages() { mImages.clear(); }
    void clearAnnotations() { mAnnotations.clear(); }
    // Empties every kind, before the chapter's page is written anew.
    void clear();

private:
    template <typename Note>
    static const Note* itemAt(const vellumry::OwnedList<Note>& notes, int32_t index) {
        return index < 0 ? nullptr : notes.get(static_cast<std::size_t>(index));
    }
    template <typename Note>
    static int32_t addNote(vellumry::OwnedList<Note>& notes, std::optional<std::string> caller,
                           std::string_view text, ALSBook* book);

    Footnotes mFootnotes;
    Footnotes mExtendedFootnotes;
    CrossRefs mCrossRefs;
    CrossRefs mExtendedCrossRefs;
    std::vector<int32_t> mGlossaryEntryIds;
    std::vector<std::string> mImages;
    ALSReferences mScriptureRefs;
    ALSAnnotations mAnnotations;
};

#include "scripture/library/ALSLinks.h"

#include <algorithm>
#include <utility>

namespace {

int32_t lastIndex(std::size_t size) {
    return static_cast<int32_t>(size) - 1;
}

} // namespace

template <typename Note>
int32_t ALSLinks::addNote(vellumry::OwnedList<Note>& notes, std::optional<std::string> caller, std::string_view text,
                          ALSBook* book) {
    Note& note = notes.emplace();
    note.setCaller(std::move(caller));
    note.setText(text);
    note.setBook(book);
    return lastIndex(notes.size());
}

int32_t ALSLinks::addFootnote(std::string_view caller, std::string_view text, ALSBook* book) {
    return addNote(mFootnotes, std::string(caller), text, book);
}

int32_t ALSLinks::addExtendedFootnote(std::string_view caller, std::string_view text, ALSBook* book) {
    return addNote(mExtendedFootnotes, std::string(caller), text, book);
}

int32_t ALSLinks::addCrossReference(std::string_view text, ALSBook* book) {
    return addNote(mCrossRefs, std::nullopt, text, book);
}

int32_t ALSLinks::addExtendedCrossReference(std::string_view text, ALSBook* book) {
    return addNote(mExtendedCrossRefs, std::nullopt, text, book);
}

int32_t ALSLinks::addImage(std::string_view filename) {
    mImages.emplace_back(filename);
    return lastIndex(mImages.size());
}

int32_t ALSLinks::addAnnotation(std::shared_ptr<ALSAnnotation> annotation) {
    if (!annotation) {
        return -1;
    }
    mAnnotations.add(std::move(annotation));
    return lastIndex(mAnnotations.size());
}

void ALSLinks::addGlossaryEntryIdIfNotAlready(int32_t id) {
    if (std::find(mGlossaryEntryIds.begin(), mGlossaryEntryIds.end(), id) == mGlossaryEntryIds.end()) {
        mGlossaryEntryIds.push_back(id);
    }
}

const ALSReference* ALSLinks::getScriptureReference(int32_t index) const {
    return index < 0 ? nullptr : mScriptureRefs.get(static_cast<std::size_t>(index));
}

std::string ALSLinks::getFootnoteText(int32_t index) const {
    const ALSFootnote* note = getFootnote(index);
    return note != nullptr ? note->getText() : std::string();
}

std::string ALSLinks::getExtendedFootnoteText(int32_t index) const {
    const ALSFootnote* note = getExtendedFootnote(index);
    return note != nullptr ? note->getText() : std::string();
}

std::string ALSLinks::getImage(int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= mImages.size()) {
        return {};
    }
    return mImages[static_cast<std::size_t>(index)];
}

void ALSLinks::clear() {
    clearFootnotes();
    clearExtendedFootnotes();
    clearCrossRefs();
    clearExtendedCrossRefs();
    clearScriptureRefs();
    clearGlossaryEntryIds();
    clearImages();
    clearAnnotations();
}

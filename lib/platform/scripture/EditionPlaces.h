#pragma once

#include <optional>
#include <set>
#include <string>

class ALSAnnotation;
class ALSBook;

namespace vellumry {

class Edition;

// Whether an edition has the places the reader's annotations are on: the
// book collection, the book, the chapter and the verse. A book is read the
// first time one of its places is asked for; one that cannot be read tells
// nothing of its chapters and verses, which are then taken to be there.
class EditionPlaces {
public:
    // `edition` outlives this.
    explicit EditionPlaces(Edition& edition) : mEdition(edition) {}

    // What the edition lacks of the annotation's place ("verse 40 of John
    // 3"); none when it has it, or when that cannot be told (no reference,
    // a section that is no verse, a book that does not read).
    std::optional<std::string> lacks(const ALSAnnotation& annotation);

private:
    bool loaded(ALSBook& book);

    Edition& mEdition;
    std::set<const ALSBook*> mLoaded;
    std::set<const ALSBook*> mUnread;
};

} // namespace vellumry

#pragma once

#include <string>

class ALSAudioInfo;
class ALSBook;
class ALSBookCollection;

namespace vellumry::services {

// What the services need of the application's wrapper of one book
// collection: its id and name, its core collection, the core book it shows
// now and its set-up with the display writer. The app model's book
// collection implements it; tests use a small fake.
class ShownBookCollection {
public:
    virtual ~ShownBookCollection() = default;

    virtual const std::string& id() const = 0;
    // The core collection's first abbreviation, or its name.
    virtual std::string firstAbbrevOrName() const = 0;
    // The core collection of the id; nullptr when the library has none.
    virtual ALSBookCollection* alsBookCollection() const = 0;
    // The core book of the collection's current book; nullptr without one.
    virtual const ALSBook* currentCoreBook() const = 0;
    // Popup handler, book groups and glossary made with the model object's
    // display writer.
    virtual void setUp() = 0;
    // The text shown while that chapter audio downloads.
    virtual std::string downloadingMessage(const ALSAudioInfo& audioInfo) const = 0;
};

} // namespace vellumry::services

#pragma once

#include "app/platform/MemorySettingsStore.h"
#include "app/platform/fakes/FakeFontRegistry.h"
#include "app/platform/fakes/FakeMainLoop.h"
#include "app/services/EditionServices.h"
#include "app/model/ShownBookCollection.h"
#include "platform/scripture/AISAppLibraryIOS.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vellumry::services::testing {

// A book collection wrapper over a core collection that counts its set-ups.
class FakeBookCollection final : public ShownBookCollection {
public:
    explicit FakeBookCollection(ALSBookCollection& collection) : mCollection(collection) {}

    const std::string& id() const override { return mCollection.getId(); }
    std::string firstAbbrevOrName() const override { return mCollection.getFirstAbbrevOrName(); }
    ALSBookCollection* alsBookCollection() const override { return &mCollection; }
    const ALSBook* currentCoreBook() const override { return currentBook; }
    void setUp() override { ++setUps; }
    std::string downloadingMessage(const ALSAudioInfo& /*audioInfo*/) const override {
        return "Downloading for " + id();
    }

    const ALSBook* currentBook = nullptr;
    int setUps = 0;

private:
    ALSBookCollection& mCollection;
};

// A fresh library with the configuration's defaults, an empty settings
// store, a fake font registry and fresh services over them.
class ServicesFixture : public ::testing::Test {
protected:
    // Adds a core collection with that id and abbreviation.
    ALSBookCollection& addCollection(const std::string& id, const std::string& abbrev) {
        ALSBookCollection& collection = library.addBookCollection(id);
        collection.setAbbrev(abbrev);
        return collection;
    }

    // Wraps every collection of the library with fakes and chooses the panes.
    void loadCollections() {
        services.bookCollections().loadBookCollections([this](ALSBookCollection& collection) {
            auto wrapper = std::make_unique<FakeBookCollection>(collection);
            wrappers.push_back(wrapper.get());
            return wrapper;
        });
    }

    FakeBookCollection& wrapper(std::size_t index) { return *wrappers.at(index); }
    ALSConfig& config() { return library.getConfig(); }

    std::vector<std::string> libraryCurrentIds() {
        std::vector<std::string> ids;
        for (const ALSBookCollection* collection : library.getCurrentBookCollections()) {
            ids.push_back(collection->getId());
        }
        return ids;
    }

    AISAppLibraryIOS library{""};
    platform::FakeMainLoop loop;
    platform::MemorySettingsStore prefs{loop};
    platform::FakeFontRegistry fonts;
    EditionServices services{library, prefs, fonts};
    std::vector<FakeBookCollection*> wrappers;
};

} // namespace vellumry::services::testing

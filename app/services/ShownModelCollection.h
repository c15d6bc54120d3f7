#pragma once

#include "app/model/BookCollection.h"
#include "app/services/ShownBookCollection.h"

class ALSDisplayWriter;

namespace vellumry::services {

// The services' view of the app model's wrapper of one book collection,
// which it owns.
class ShownModelCollection final : public ShownBookCollection {
public:
    // `displayWriter` is the one the collection is set up with; it outlives
    // this object.
    ShownModelCollection(std::unique_ptr<model::BookCollection> collection, ALSDisplayWriter& displayWriter)
        : mCollection(std::move(collection)), mDisplayWriter(displayWriter) {}

    model::BookCollection& collection() { return *mCollection; }

    const std::string& id() const override { return mCollection->id(); }
    std::string firstAbbrevOrName() const override { return mCollection->firstAbbrevOrName(); }
    ALSBookCollection& alsBookCollection() override { return *mCollection->alsBookCollection(); }
    const ALSBookCollection& alsBookCollection() const override { return *mCollection->alsBookCollection(); }
    const ALSBook* currentCoreBook() const override;
    void setUp() override { mCollection->setUp(mDisplayWriter); }
    std::string downloadingMessage(const ALSAudioInfo& audioInfo) const override {
        return mCollection->downloadingMessage(audioInfo);
    }

private:
    std::unique_ptr<model::BookCollection> mCollection;
    ALSDisplayWriter& mDisplayWriter;
};

} // namespace vellumry::services

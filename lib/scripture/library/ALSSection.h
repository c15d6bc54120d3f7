#pragma once

#include "scripture/library/ALSReference.h"

#include <string>
#include <string_view>
#include <utility>

// One section of a book: its heading and the chapter and verses it covers.
class ALSSection {
public:
    ALSSection(std::string_view heading, ALSReference reference) : mHeading(heading), mReference(std::move(reference)) {}

    const std::string& getHeading() const { return mHeading; }
    void setHeading(std::string_view heading) { mHeading = heading; }
    ALSReference& getReference() { return mReference; }
    const ALSReference& getReference() const { return mReference; }
    void setReference(ALSReference reference) { mReference = std::move(reference); }

private:
    std::string mHeading;
    ALSReference mReference;
};

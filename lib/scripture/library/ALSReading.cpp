#include "scripture/library/ALSReading.h"

void ALSReading::addReference(std::string_view referenceText) {
    mReferences.emplace_back(referenceText);
}

/*
 * Keeps named text settings in a list that owns them and fixes their order, with a lookup from
 * name to feature pointer beside it. The typed getters and setters go through get, which tries the
 * lookup and then the list; a setter changes the feature it finds and otherwise appends one
 * through add. Both containers must change together: add writes to both, and remove drops the
 * lookup entries of a feature that leaves the list.
 */
#include "common/config/ALCFeatures.h"

#include <algorithm>
#include <utility>

#include "common/utils/ALCStringUtils.h"
#include "common/utils/Numbers.h"

// The other lookup's pointers lead to the other object's features, so a new lookup is built
// through add rather than copied. Of two features with one name the later again wins, and a
// renamed feature is entered under its current name.
ALCFeatures::ALCFeatures(const ALCFeatures& other) {
    for (const auto& feature : other) {
        add(feature.getName(), feature.getValue());
    }
}

ALCFeatures& ALCFeatures::operator=(const ALCFeatures& other) {
    // The copy is built in full before the move assignment replaces this list, so a copy that
    // throws leaves it as it was.
    if (this != &other) {
        *this = ALCFeatures(other);
    }
    return *this;
}

// Until features are added again, get walks the list, so of two features sharing a name the first
// is found instead of the last.
void ALCFeatures::initLookup() {
    mLookup.clear();
}

bool ALCFeatures::isEqual(const ALCFeatures& other) const {
    if (size() != other.size()) {
        return false;
    }
    return std::all_of(begin(), end(), [&other](const ALCFeature& feature) {
        const ALCFeature* match = other.get(feature.getName());
        return match != nullptr && match->getValue() == feature.getValue();
    });
}

ALCFeature& ALCFeatures::add(std::string_view name, std::string_view value) {
    ALCFeature& feature = mFeatures.emplace(name, value);
    mLookup.insert_or_assign(std::string(name), &feature);
    return feature;
}

ALCFeature& ALCFeatures::addOrModify(std::string_view name, std::string_view value) {
    if (ALCFeature* feature = get(name)) {
        feature->setValue(value);
        return *feature;
    }
    return add(name, value);
}

ALCFeature* ALCFeatures::get(std::string_view name) {
    return const_cast<ALCFeature*>(std::as_const(*this).get(name));
}

const ALCFeature* ALCFeatures::get(std::string_view name) const {
    // An entry keeps the name given to add, so a renamed feature still answers to its old name
    // here.
    if (const auto found = mLookup.find(name); found != mLookup.end()) {
        return found->second;
    }
    // The walk finds features renamed after they were added; it does not
    // touch the lookup.
    return mFeatures.findFirst([name](const ALCFeature& feature) { return feature.getName() == name; });
}

bool ALCFeatures::featureExists(std::string_view name) const {
    return get(name) != nullptr;
}

bool ALCFeatures::getBooleanValue(std::string_view name) const {
    const ALCFeature* feature = get(name);
    return feature != nullptr && feature->getBooleanValue();
}

int32_t ALCFeatures::getIntegerValue(std::string_view name) const {
    const ALCFeature* feature = get(name);
    return feature != nullptr ? feature->getIntegerValue() : 0;
}

float ALCFeatures::getFloatValue(std::string_view name) const {
    const ALCFeature* feature = get(name);
    return feature != nullptr ? feature->getFloatValue() : 0.0F;
}

std::string ALCFeatures::getValue(std::string_view name) const {
    const ALCFeature* feature = get(name);
    return feature != nullptr ? feature->getValue() : std::string();
}

void ALCFeatures::setBooleanValue(std::string_view name, bool value) {
    if (ALCFeature* feature = get(name)) {
        feature->setBooleanValue(value);
    } else {
        add(name, ALCStringUtils::booleanToString(value));
    }
}

void ALCFeatures::setIntegerValue(std::string_view name, int32_t value) {
    if (ALCFeature* feature = get(name)) {
        feature->setIntegerValue(value);
    } else {
        add(name, std::to_string(value));
    }
}

void ALCFeatures::setFloatValue(std::string_view name, float value) {
    if (ALCFeature* feature = get(name)) {
        feature->setFloatValue(value);
    } else {
        add(name, vellumry::numbers::formatFloat(value));
    }
}

void ALCFeatures::removeFeature(std::string_view name) {
    if (const ALCFeature* feature = get(name)) {
        remove(*feature);
    }
}

void ALCFeatures::remove(const ALCFeature& feature) {
    // Every lookup entry of the feature goes with it, also one under an older
    // name, so the lookup never answers a feature that has left the list.
    if (mFeatures.remove(&feature)) {
        // The feature may be gone by now, so only its address is compared and its name is not
        // read.
        std::erase_if(mLookup, [&feature](const auto& entry) { return entry.second == &feature; });
    }
}

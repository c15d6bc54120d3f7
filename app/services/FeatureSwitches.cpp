/*
 * Answers questions about the edition's features by passing them to the configuration and turning
 * the stored text into a yes or no. The named questions rest on one of two base tests, and that
 * choice settles what a missing feature means: off with hasFeature, on with isFeatureEnabled. No
 * value is kept here.
 */
#include "app/services/FeatureSwitches.h"

#include "app/services/EditionServices.h"
#include "app/services/Scripture.h"

#include "common/config/ALCFeatures.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextCompare.h"
#include "scripture/config/ALSConfig.h"

namespace vellumry::services {

bool FeatureSwitches::hasFeature(std::string_view name) const {
    return mConfig.hasFeature(name);
}

std::string FeatureSwitches::featureValue(std::string_view name) const {
    return mConfig.getFeatures().getValue(name);
}

// The comparison is exact, so an absent feature, which reads as "", counts as enabled, and so does
// "False".
bool FeatureSwitches::isFeatureEnabled(std::string_view name) const {
    return featureValue(name) != "false";
}

void FeatureSwitches::setFeatureValue(std::string_view name, std::string_view value) {
    mConfig.getFeatures().setValue(name, value);
}

bool FeatureSwitches::isBookSelectList() const {
    const std::string value = featureValue("book-select");
    // Blank also covers an absent feature; a value such as "grid" gives false.
    return ALCStringUtils::isBlank(value) || vellumry::equalsIgnoreCase(value, "list");
}

bool FeatureSwitches::isSearchEnabled() const {
    return isFeatureEnabled("search");
}

bool FeatureSwitches::hasBookGroupTitles() const {
    return hasFeature("book-group-titles");
}

bool FeatureSwitches::searchAccentsDefault() const {
    return isFeatureEnabled("search-accents-default");
}

bool FeatureSwitches::searchWholeWordsDefault() const {
    return isFeatureEnabled("search-whole-words-default");
}

bool FeatureSwitches::searchAccentsShow() const {
    return isFeatureEnabled("search-accents-show");
}

bool FeatureSwitches::searchWholeWordsShow() const {
    return isFeatureEnabled("search-whole-words-show");
}

std::pair<std::string, std::string> FeatureSwitches::annotationShareFeatures() const {
    return {featureValue("annotation-share-email"), featureValue("annotation-share-subject")};
}

// The null check has to come first, since there are no switches to ask before an edition is
// loaded.
bool editionHasFeature(Scripture& scripture, std::string_view name) {
    EditionServices* services = scripture.services();
    return services != nullptr && services->features().hasFeature(name);
}

} // namespace vellumry::services

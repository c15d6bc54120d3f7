#pragma once

#include <string>
#include <string_view>
#include <utility>

class ALSConfig;

namespace vellumry::services {

// Whether the edition switches a feature on, read afresh from the
// configuration's features on every call. Two tests that must not be mixed:
// hasFeature is true only for a Boolean true; isFeatureEnabled is true
// unless the value is exactly "false".
class FeatureSwitches {
public:
    // Not owned; outlives this object.
    explicit FeatureSwitches(ALSConfig& config) : mConfig(config) {}

    bool hasFeature(std::string_view name) const;
    // "" when the feature is absent.
    std::string featureValue(std::string_view name) const;
    bool isFeatureEnabled(std::string_view name) const;
    void setFeatureValue(std::string_view name, std::string_view value);

    // The book picker's list form: "book-select" blank or "list" in any case.
    bool isBookSelectList() const;
    bool isSearchEnabled() const;
    bool hasBookGroupTitles() const;
    bool searchAccentsDefault() const;
    bool searchWholeWordsDefault() const;
    bool searchAccentsShow() const;
    bool searchWholeWordsShow() const;
    // The address and subject for sharing annotations by mail.
    std::pair<std::string, std::string> annotationShareFeatures() const;

private:
    ALSConfig& mConfig;
};

class Scripture;

// Whether the loaded edition switches that feature on; false while no
// edition is loaded.
bool editionHasFeature(Scripture& scripture, std::string_view name);

} // namespace vellumry::services

/*
 * Holds one setting as three owned strings and an on/off flag, with no logic beyond reading and
 * replacing them. The setters copy the characters they are given, so callers may pass short-lived
 * text, while the string getters return references to the members and show later changes.
 */
#pragma once

#include <string>
#include <string_view>

// A feature offered on the settings screen, with the interface strings that
// name and describe it.
class ALCSettingFeature {
public:
    ALCSettingFeature() = default;
    ALCSettingFeature(std::string_view featureName, std::string_view nameStringId, std::string_view descriptionStringId);

    const std::string& getFeatureName() const { return mFeatureName; }
    void setFeatureName(std::string_view featureName) { mFeatureName = featureName; }
    const std::string& getNameStringId() const { return mNameStringId; }
    void setNameStringId(std::string_view nameStringId) { mNameStringId = nameStringId; }
    const std::string& getDescriptionStringId() const { return mDescriptionStringId; }
    void setDescriptionStringId(std::string_view descriptionStringId) { mDescriptionStringId = descriptionStringId; }
    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool enabled) { mEnabled = enabled; }

private:
    std::string mFeatureName;
    std::string mNameStringId;
    std::string mDescriptionStringId;
    // No constructor takes this flag, so an entry stays off until setEnabled(true).
    bool mEnabled = false;
};

/*
 * Copies the three given views into strings the object owns and leaves the enabled flag at its
 * default.
 */
#include "common/config/ALCSettingFeature.h"

ALCSettingFeature::ALCSettingFeature(std::string_view featureName, std::string_view nameStringId,
                                     std::string_view descriptionStringId)
    : mFeatureName(featureName), mNameStringId(nameStringId), mDescriptionStringId(descriptionStringId) {}

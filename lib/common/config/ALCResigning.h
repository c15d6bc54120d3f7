#pragma once

#include <string>
#include <string_view>

// The identity and provisioning profile with which the builder re-signs an
// iOS app.
class ALCResigning {
public:
    ALCResigning() = default;

    // A name such as "iPhone Distribution: Example (ABCDE12345)".
    const std::string& getSigningIdentity() const { return mSigningIdentity; }
    void setSigningIdentity(std::string_view identity) { mSigningIdentity = identity; }
    bool hasSigningIdentity() const;

    // The ten characters in the parentheses that end the identity (its team
    // id); "" when there is no identity or it is too short to hold them.
    std::string getSigningOrganizationalUnit() const;

    const std::string& getProvisioningProfile() const { return mProvisioningProfile; }
    void setProvisioningProfile(std::string_view profile) { mProvisioningProfile = profile; }
    bool hasProvisioningProfile() const;

private:
    std::string mSigningIdentity;
    std::string mProvisioningProfile;
};

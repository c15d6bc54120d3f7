#pragma once

#include "common/config/ALCFeatures.h"

#include <string_view>

// Which parts of the Firebase service an app uses, each a feature that is
// on when its value reads as true.
class ALCFirebaseConfig {
public:
    static constexpr std::string_view FIREBASE_ANALYTICS = "firebase-analytics";
    static constexpr std::string_view FIREBASE_CRASHLYTICS = "firebase-crashlytics";
    static constexpr std::string_view FIREBASE_DATABASE = "firebase-database";
    static constexpr std::string_view FIREBASE_MESSAGING = "firebase-messaging";

    // The service's configuration files, as the platforms name them.
    static constexpr std::string_view ANDROID_CONFIG_FILENAME = "google-services.json";
    static constexpr std::string_view IOS_CONFIG_FILENAME = "GoogleService-Info.plist";

    ALCFirebaseConfig() = default;

    // Some part of the service is on.
    bool isUsingFirebase() const;
    bool isUsingFirebaseAnalytics() const { return hasFeature(FIREBASE_ANALYTICS); }
    bool isUsingFirebaseCrashlytics() const { return hasFeature(FIREBASE_CRASHLYTICS); }
    bool isUsingFirebaseDatabase() const { return hasFeature(FIREBASE_DATABASE); }
    bool isUsingFirebaseMessaging() const { return hasFeature(FIREBASE_MESSAGING); }

    ALCFeatures& getFeatures() { return mFeatures; }
    const ALCFeatures& getFeatures() const { return mFeatures; }
    bool hasFeature(std::string_view name) const { return mFeatures.hasFeature(name); }

private:
    ALCFeatures mFeatures;
};

/*
 * Firebase counts as used once one of its four parts is on.
 */
#include "common/config/ALCFirebaseConfig.h"

bool ALCFirebaseConfig::isUsingFirebase() const {
    return isUsingFirebaseAnalytics() || isUsingFirebaseCrashlytics() || isUsingFirebaseDatabase() ||
           isUsingFirebaseMessaging();
}

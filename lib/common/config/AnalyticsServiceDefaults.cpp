/*
 * Holds one process-wide set of defaults that the setter replaces; overrides save and restore it,
 * so nested ones must end in reverse order of creation.
 */
#include "common/config/AnalyticsServiceDefaults.h"

#include <utility>

namespace vellumry {

namespace {

// Built on the first call, so start-up code elsewhere can already use it.
AnalyticsServiceDefaults& current() {
    static AnalyticsServiceDefaults defaults;
    return defaults;
}

} // namespace

const AnalyticsServiceDefaults& analyticsServiceDefaults() {
    return current();
}

void setAnalyticsServiceDefaults(AnalyticsServiceDefaults defaults) {
    current() = std::move(defaults);
}

AnalyticsServiceDefaultsOverride::AnalyticsServiceDefaultsOverride(AnalyticsServiceDefaults defaults)
    : mPrevious(current()) {
    current() = std::move(defaults);
}

AnalyticsServiceDefaultsOverride::~AnalyticsServiceDefaultsOverride() {
    current() = std::move(mPrevious);
}

} // namespace vellumry

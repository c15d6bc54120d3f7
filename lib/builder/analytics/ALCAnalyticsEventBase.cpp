#include "builder/analytics/ALCAnalyticsEventBase.h"

ALCAnalyticsEventBase& ALCAnalyticsEventBase::withAttribute(std::string_view key, std::string_view value) {
    mAttributes.insert_or_assign(std::string(key), std::string(value));
    return *this;
}

ALCAnalyticsEventBase& ALCAnalyticsEventBase::withAttributes(const Attributes& attributes) {
    for (const auto& [key, value] : attributes) {
        mAttributes.insert_or_assign(key, value);
    }
    return *this;
}

ALCAnalyticsEventBase& ALCAnalyticsEventBase::withMetric(std::string_view key, int32_t value) {
    mMetrics.insert_or_assign(std::string(key), value);
    return *this;
}

ALCAnalyticsEventBase& ALCAnalyticsEventBase::withMetrics(const Metrics& metrics) {
    for (const auto& [key, value] : metrics) {
        mMetrics.insert_or_assign(key, value);
    }
    return *this;
}

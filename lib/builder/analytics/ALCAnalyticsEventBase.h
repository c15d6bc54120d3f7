#pragma once

#include "common/utils/StringMap.h"

#include <cstdint>
#include <string>
#include <string_view>

// A usage event that an application reports through the analytics
// dispatcher: a name and two maps the caller fills, text attributes and
// integer metrics. The chaining operations return the same event.
class ALCAnalyticsEventBase {
public:
    using Attributes = vellumry::StringMap<std::string>;
    using Metrics = vellumry::StringMap<int32_t>;

    // Keys of the reading position.
    static constexpr std::string_view KEY_BOOK_COLLECTION = "bookCol";
    static constexpr std::string_view KEY_BOOK_ABBREV = "bookAbbrev";
    static constexpr std::string_view KEY_BOOK_ID = "bookId";
    static constexpr std::string_view KEY_CHAPTER = "chapter";

    ALCAnalyticsEventBase() = default;
    virtual ~ALCAnalyticsEventBase() = default;

    virtual std::string_view getEventName() const { return "fv_base"; }

    // Replaces an earlier value under the same key.
    ALCAnalyticsEventBase& withAttribute(std::string_view key, std::string_view value);
    ALCAnalyticsEventBase& withAttributes(const Attributes& attributes);
    ALCAnalyticsEventBase& withMetric(std::string_view key, int32_t value);
    ALCAnalyticsEventBase& withMetrics(const Metrics& metrics);

    const Attributes& getAttributes() const { return mAttributes; }
    const Metrics& getMetrics() const { return mMetrics; }

protected:
    ALCAnalyticsEventBase(const ALCAnalyticsEventBase&) = default;
    ALCAnalyticsEventBase& operator=(const ALCAnalyticsEventBase&) = default;

private:
    Attributes mAttributes;
    Metrics mMetrics;
};

#include "common/utils/Device.h"

#include <memory>

#include <unicode/locid.h>
#include <unicode/timezone.h>

#include "common/utils/Utf8.h"

namespace vellumry::device {

namespace {
Override::Values gPinned;
} // namespace

Clock::time_point now() {
    return gPinned.now.value_or(Clock::now());
}

std::string timeZoneId() {
    if (gPinned.timeZoneId) {
        return *gPinned.timeZoneId;
    }
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createDefault());
    icu::UnicodeString id;
    zone->getID(id);
    return utf8::fromUnicode(id);
}

std::string localeId() {
    if (gPinned.localeId) {
        return *gPinned.localeId;
    }
    return icu::Locale::getDefault().getName();
}

Override::Override(Values values) : mPrevious(gPinned) {
    if (values.now) gPinned.now = values.now;
    if (values.timeZoneId) gPinned.timeZoneId = values.timeZoneId;
    if (values.localeId) gPinned.localeId = values.localeId;
}

Override::~Override() {
    gPinned = mPrevious;
}

} // namespace vellumry::device

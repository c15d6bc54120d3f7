#include "common/utils/ALCDateUtils.h"

#include <limits>

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include "common/utils/Device.h"
#include "common/utils/Log.h"
#include "common/utils/Utf8.h"

namespace {

using namespace std::chrono;

icu::TimeZone* currentTimeZone() {
    return icu::TimeZone::createTimeZone(vellumry::utf8::toUnicode(vellumry::device::timeZoneId()));
}

ALCDateUtils::Date nowInMilliseconds() {
    return floor<milliseconds>(vellumry::device::now());
}

UDate toUDate(ALCDateUtils::Date date) {
    return static_cast<UDate>(date.time_since_epoch().count());
}

// Multiplies without overflow: a span too long for the unit saturates.
int64_t scaleSaturating(int64_t value, int64_t factor) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    if (value > kMax / factor) {
        return kMax;
    }
    if (value < kMin / factor) {
        return kMin;
    }
    return value * factor;
}

} // namespace

std::unique_ptr<icu::Calendar> ALCDateUtils::dateToCalendar(Date date) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(
        icu::Calendar::createInstance(currentTimeZone(), icu::Locale(vellumry::device::localeId().c_str()), status));
    if (U_FAILURE(status) || calendar == nullptr) {
        // Still answer a usable calendar, in the default zone and locale.
        vellumry::log::write("Cannot create a calendar: " + std::string(u_errorName(status)));
        status = U_ZERO_ERROR;
        calendar.reset(icu::Calendar::createInstance(status));
    }
    calendar->setTime(toUDate(date), status);
    return calendar;
}

std::string ALCDateUtils::formatDate(Date date, std::string_view pattern, std::string_view localeId) {
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(vellumry::utf8::toUnicode(pattern), icu::Locale(std::string(localeId).c_str()),
                                 status);
    if (U_FAILURE(status)) {
        vellumry::log::write("Cannot create a date format: " + std::string(u_errorName(status)));
        return {};
    }
    format.adoptTimeZone(currentTimeZone());
    icu::UnicodeString text;
    format.format(toUDate(date), text);
    return vellumry::utf8::fromUnicode(text);
}

std::optional<ALCDateUtils::Date> ALCDateUtils::parseDate(std::string_view text, std::string_view pattern) {
    if (text.empty()) {
        return std::nullopt;
    }
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(vellumry::utf8::toUnicode(pattern), icu::Locale::getUS(), status);
    if (U_FAILURE(status)) {
        vellumry::log::write("Cannot create a date format: " + std::string(u_errorName(status)));
        return std::nullopt;
    }
    format.adoptTimeZone(currentTimeZone());
    format.setLenient(false);
    const icu::UnicodeString input = vellumry::utf8::toUnicode(text);
    icu::ParsePosition position(0);
    const UDate parsed = format.parse(input, position);
    if (position.getErrorIndex() >= 0 || position.getIndex() != input.length()) {
        return std::nullopt;
    }
    return Date(milliseconds(static_cast<int64_t>(parsed)));
}

ALCDateUtils::Date ALCDateUtils::getCurrentDateToNearestSecond() {
    const int64_t t = nowInMilliseconds().time_since_epoch().count();
    return Date(milliseconds((t + 500) / 1000 * 1000));
}

bool ALCDateUtils::isSameDay(Date a, Date b) {
    // Day texts in the United States English form of the current time zone.
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(icu::UnicodeString(u"yyyy-MM-dd"), icu::Locale::getUS(), status);
    format.adoptTimeZone(currentTimeZone());
    if (U_FAILURE(status)) {
        vellumry::log::write("Cannot create a date format: " + std::string(u_errorName(status)));
        return false;
    }
    icu::UnicodeString dayA;
    icu::UnicodeString dayB;
    format.format(toUDate(a), dayA);
    format.format(toUDate(b), dayB);
    return dayA == dayB;
}

bool ALCDateUtils::isToday(Date date) {
    return isSameDay(nowInMilliseconds(), date);
}

bool ALCDateUtils::isYesterday(Date date) {
    UErrorCode status = U_ZERO_ERROR;
    const auto yesterday = dateToCalendar(nowInMilliseconds());
    yesterday->add(UCAL_DAY_OF_YEAR, -1, status);
    const auto calendar = dateToCalendar(date);
    const bool sameYear = yesterday->get(UCAL_YEAR, status) == calendar->get(UCAL_YEAR, status);
    const bool sameDay = yesterday->get(UCAL_DAY_OF_YEAR, status) == calendar->get(UCAL_DAY_OF_YEAR, status);
    return U_SUCCESS(status) && sameYear && sameDay;
}

int64_t ALCDateUtils::getDateDifference(Date from, Date to, TimeUnit unit) {
    int64_t span = 0;
    if (__builtin_sub_overflow(to.time_since_epoch().count(), from.time_since_epoch().count(), &span)) {
        span = to > from ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    switch (unit) {
    case TimeUnit::NANOSECONDS:
        return scaleSaturating(span, 1'000'000);
    case TimeUnit::MICROSECONDS:
        return scaleSaturating(span, 1'000);
    case TimeUnit::MILLISECONDS:
        return span;
    case TimeUnit::SECONDS:
        return span / 1'000;
    case TimeUnit::MINUTES:
        return span / 60'000;
    case TimeUnit::HOURS:
        return span / 3'600'000;
    case TimeUnit::DAYS:
        return span / 86'400'000;
    }
    return span;
}

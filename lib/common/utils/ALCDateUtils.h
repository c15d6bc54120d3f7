#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class Calendar;
U_NAMESPACE_END

// The date questions of the reading history and of annotations. Calendar
// questions are answered in the device's current time zone (see Device.h).
class ALCDateUtils {
public:
    // A moment in milliseconds since 1970-01-01T00:00:00Z.
    using Date = std::chrono::sys_time<std::chrono::milliseconds>;

    enum class TimeUnit { NANOSECONDS, MICROSECONDS, MILLISECONDS, SECONDS, MINUTES, HOURS, DAYS };

    ALCDateUtils() = delete;

    // A calendar of the device's time zone and locale set to the moment.
    static std::unique_ptr<icu::Calendar> dateToCalendar(Date date);

    // The moment written in an ICU date pattern ("dd MMM yyyy") for the
    // locale (an ICU locale id such as "en_US" or "fr"), in the device's
    // time zone.
    static std::string formatDate(Date date, std::string_view pattern, std::string_view localeId);
    // A text written in the pattern for United States English in the
    // device's time zone, read back; none unless the whole text is such a
    // date. Days and months out of range are refused, not rolled over.
    static std::optional<Date> parseDate(std::string_view text, std::string_view pattern);

    // Now, rounded to the nearest whole second (half a second rounds up).
    static Date getCurrentDateToNearestSecond();

    // Both moments fall on the same calendar day in the current time zone.
    static bool isSameDay(Date a, Date b);
    static bool isToday(Date date);
    // The moment falls on the day before today (across the turn of a year too).
    static bool isYesterday(Date date);

    // `to` minus `from` in the unit, truncated toward zero (-1999 ms is -1 s);
    // spans too long for nanoseconds or microseconds saturate.
    static int64_t getDateDifference(Date from, Date to, TimeUnit unit);
};

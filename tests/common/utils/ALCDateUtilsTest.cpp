/*
 * Checks the date helpers at moments built by at(), which names its zone outright, while pinned()
 * fills the values that an Override takes to fix the zone, locale and, if wanted, the current
 * time. Tests that depend on the current zone or time keep such an Override alive while they call
 * the helper. Expected results therefore hold on a machine in another zone and on another day.
 * Many cases sit just beside a boundary: midnight, new year, half a second or the limits of 64
 * bits.
 */
#include "common/utils/ALCDateUtils.h"

#include <chrono>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/timezone.h>

#include "common/utils/Device.h"

using namespace std::chrono;
using Date = ALCDateUtils::Date;
using vellumry::device::Override;

namespace {

constexpr const char* kAuckland = "Pacific/Auckland";

// A moment given as wall-clock time in a time zone.
Date at(const char* zone, int year, int month, int day, int hour, int minute, int second = 0, int millisecond = 0) {
    UErrorCode status = U_ZERO_ERROR;
    // The calendar takes ownership of the zone object, so nothing here deletes it.
    icu::GregorianCalendar calendar(icu::TimeZone::createTimeZone(zone), status);
    // A new calendar holds the current moment. Clearing it first keeps fields that are not set
    // below from leaking into the result.
    calendar.clear();
    // ICU counts months from 0, so callers pass 1 for January and it becomes 0 here.
    calendar.set(year, month - 1, day, hour, minute, second);
    calendar.set(UCAL_MILLISECOND, millisecond);
    const UDate time = calendar.getTime(status);
    // EXPECT rather than ASSERT, as ASSERT returns without a value and would not compile in a
    // function that returns a Date.
    EXPECT_TRUE(U_SUCCESS(status));
    return Date(milliseconds(static_cast<int64_t>(time)));
}

// Without a second argument, now is left unset and just the zone and locale are given. The locale
// is the same for all tests, so results do not follow the machine's settings.
Override::Values pinned(const char* zone, std::optional<Date> now = std::nullopt) {
    Override::Values values;
    values.timeZoneId = zone;
    values.localeId = "en_US";
    if (now) {
        // Date and the device clock may count in different units, so the conversion is spelled
        // out.
        values.now = time_point_cast<vellumry::device::Clock::duration>(*now);
    }
    return values;
}

} // namespace

TEST(ALCDateUtils, currentDateRoundsToTheNearestSecond) {
    struct Case {
        int millisecond;
        int microsecond;
        int expectedSecond;
    };
    // 499 ms and 999 us is one microsecond short of half and must go down. Rounding to
    // milliseconds first would make it 500 ms and then wrongly a full second.
    const Case cases[] = {{0, 0, 0}, {499, 999, 0}, {500, 0, 1}, {999, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.millisecond) + " ms " + std::to_string(c.microsecond) + " us");
        const Date noon = at("UTC", 2024, 5, 1, 12, 0, 0);
        Override::Values values = pinned("UTC");
        // The fraction is added to a time point of the device clock, not to a Date, so the
        // microseconds do not depend on how finely a Date counts.
        values.now = vellumry::device::Clock::time_point(noon.time_since_epoch()) + milliseconds(c.millisecond) +
                     microseconds(c.microsecond);
        // A named object lives until the end of this pass, so the call below runs while it exists;
        // an unnamed temporary would already be gone.
        const Override clock(values);
        EXPECT_EQ(ALCDateUtils::getCurrentDateToNearestSecond(), noon + seconds(c.expectedSecond));
    }
}

TEST(ALCDateUtils, isSameDayComparesDaysOfTheCurrentTimeZone) {
    struct Case {
        const char* name;
        Date a;
        Date b;
        bool sameDay;
    };
    // Auckland is 13 hours ahead of UTC in January. 10:30 UTC is therefore 23:30 on the 1st there,
    // and 11:30 UTC is 00:30 on the 2nd, which makes two days out of one UTC day.
    const Case cases[] = {
        {"late and early of next day", at(kAuckland, 2024, 1, 1, 23, 59), at(kAuckland, 2024, 1, 2, 0, 1), false},
        {"first and last minute of a day", at(kAuckland, 2024, 1, 1, 0, 0), at(kAuckland, 2024, 1, 1, 23, 59), true},
        {"one UTC day, two local days", at("UTC", 2024, 1, 1, 10, 30), at("UTC", 2024, 1, 1, 11, 30), false},
        {"a year apart", at(kAuckland, 2023, 6, 1, 9, 0), at(kAuckland, 2024, 6, 1, 9, 0), false},
    };
    const Override zone(pinned(kAuckland));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ALCDateUtils::isSameDay(c.a, c.b), c.sameDay);
        // Swapping the dates must not change the answer.
        EXPECT_EQ(ALCDateUtils::isSameDay(c.b, c.a), c.sameDay);
    }
}

TEST(ALCDateUtils, isTodayAndIsYesterdayFollowTheCalendarOfNow) {
    struct Case {
        const char* name;
        Date now;
        Date date;
        bool today;
        bool yesterday;
    };
    // Days are counted by calendar and not by 24 hours: midnight on 1 May is 32 hours before 08:00
    // on 2 May and is still yesterday, while one minute earlier is not. The new year cases need
    // the year compared as well as the day, and the leap day shows that 1 March follows 29
    // February in 2024.
    const Case cases[] = {
        {"same day", at(kAuckland, 2024, 5, 2, 8, 0), at(kAuckland, 2024, 5, 2, 23, 0), true, false},
        {"day before", at(kAuckland, 2024, 5, 2, 8, 0), at(kAuckland, 2024, 5, 1, 0, 0), false, true},
        {"two days before", at(kAuckland, 2024, 5, 2, 8, 0), at(kAuckland, 2024, 4, 30, 23, 59), false, false},
        {"new year's eve", at(kAuckland, 2024, 1, 1, 0, 30), at(kAuckland, 2023, 12, 31, 12, 0), false, true},
        {"new year's eve two years back", at(kAuckland, 2024, 1, 1, 0, 30), at(kAuckland, 2022, 12, 31, 12, 0), false,
         false},
        {"leap day", at(kAuckland, 2024, 3, 1, 9, 0), at(kAuckland, 2024, 2, 29, 9, 0), false, true},
        {"tomorrow", at(kAuckland, 2024, 5, 2, 8, 0), at(kAuckland, 2024, 5, 3, 8, 0), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Override clock(pinned(kAuckland, c.now));
        EXPECT_EQ(ALCDateUtils::isToday(c.date), c.today);
        EXPECT_EQ(ALCDateUtils::isYesterday(c.date), c.yesterday);
    }
}

TEST(ALCDateUtils, dateToCalendarUsesTheCurrentTimeZone) {
    const Override zone(pinned(kAuckland));
    // 11:30 UTC plus 13 hours is 00:30 on 2 January in Auckland, so both day and hour differ from
    // UTC.
    const auto calendar = ALCDateUtils::dateToCalendar(at("UTC", 2024, 1, 1, 11, 30));
    UErrorCode status = U_ZERO_ERROR;
    EXPECT_EQ(calendar->get(UCAL_DAY_OF_MONTH, status), 2);
    EXPECT_EQ(calendar->get(UCAL_HOUR_OF_DAY, status), 0);
    EXPECT_EQ(calendar->get(UCAL_MINUTE, status), 30);
    // ICU calls do nothing once the status holds an error, so one check at the end covers the
    // three reads.
    EXPECT_TRUE(U_SUCCESS(status));
}

TEST(ALCDateUtils, dateDifferenceTruncatesTowardZero) {
    using Unit = ALCDateUtils::TimeUnit;
    struct Case {
        int64_t milliseconds;
        Unit unit;
        int64_t difference;
    };
    constexpr int64_t kDay = 86'400'000;
    // -4'999 ms gives -4 seconds, where rounding down would give -5, and one millisecond less than
    // two days is one day. The last two cases no longer fit into 64 bits after conversion and stop
    // at the largest or smallest value instead of wrapping round.
    const Case cases[] = {
        {4'999, Unit::SECONDS, 4},
        {-4'999, Unit::SECONDS, -4},
        {1'999, Unit::SECONDS, 1},
        {-1'999, Unit::SECONDS, -1},
        {4'999, Unit::MILLISECONDS, 4'999},
        {3, Unit::MICROSECONDS, 3'000},
        {3, Unit::NANOSECONDS, 3'000'000},
        {119'999, Unit::MINUTES, 1},
        {-7'200'000, Unit::HOURS, -2},
        {2 * kDay - 1, Unit::DAYS, 1},
        {std::numeric_limits<int64_t>::max() / 1000, Unit::NANOSECONDS, std::numeric_limits<int64_t>::max()},
        {std::numeric_limits<int64_t>::min() / 1000 - 1, Unit::MICROSECONDS, std::numeric_limits<int64_t>::min()},
    };
    // Starting from zero makes the end moment equal to the offset, so the huge offsets are not
    // pushed further by a start date.
    const Date epoch(milliseconds(0));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.milliseconds) + " ms, unit " + std::to_string(static_cast<int>(c.unit)));
        EXPECT_EQ(ALCDateUtils::getDateDifference(epoch, epoch + milliseconds(c.milliseconds), c.unit), c.difference);
    }
    const Date from = at("UTC", 2024, 1, 1, 0, 0);
    EXPECT_EQ(ALCDateUtils::getDateDifference(from, from + milliseconds(4'999), Unit::SECONDS), 4);
    // The result is the second date minus the first, so swapping them flips the sign.
    EXPECT_EQ(ALCDateUtils::getDateDifference(from + milliseconds(4'999), from, Unit::SECONDS), -4);
}

TEST(ALCDateUtils, formatAndParseDate_useThePatternInTheCurrentTimeZone) {
    const Override zone(pinned("Europe/Paris"));
    const Date march = at("Europe/Paris", 2018, 3, 5, 14, 7, 9);
    EXPECT_EQ(ALCDateUtils::formatDate(march, "yyyy-MM-dd HH:mm:ss", "en_US"), "2018-03-05 14:07:09");
    EXPECT_EQ(ALCDateUtils::formatDate(march, "dd MMM yyyy | HH:mm", "en_US"), "05 Mar 2018 | 14:07");
    // The locale changes the month's name but not the order of the parts, which the pattern sets.
    EXPECT_EQ(ALCDateUtils::formatDate(march, "dd MMM yyyy", "fr"), "05 mars 2018");
    // The round trip is exact because the pattern goes down to seconds and march has no
    // milliseconds.
    EXPECT_EQ(ALCDateUtils::parseDate("2018-03-05 14:07:09", "yyyy-MM-dd HH:mm:ss"), march);

    // Parsing is strict: 30 February does not roll over into March, text after the date is
    // refused, and so is a date without the time that the pattern asks for.
    for (const char* text : {"", "yesterday", "2018-02-30 10:00:00", "2018-03-05 14:07:09 later", "2018-03-05"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ALCDateUtils::parseDate(text, "yyyy-MM-dd HH:mm:ss"), std::nullopt);
    }
}

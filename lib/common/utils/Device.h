#pragma once

#include <chrono>
#include <optional>
#include <string>

// What the core asks of the device about time and place: the clock, the time
// zone of calendars and the locale of displayed numbers and dates. Tests pin
// them with Device::Override so results do not depend on the machine.
namespace vellumry::device {

using Clock = std::chrono::system_clock;

Clock::time_point now();

// An ICU / IANA time-zone id such as "Europe/Paris".
std::string timeZoneId();

// An ICU locale id such as "en_US".
std::string localeId();

// Pins any of the three while it lives; unset ones keep the device's value.
class Override {
public:
    struct Values {
        std::optional<Clock::time_point> now = std::nullopt;
        std::optional<std::string> timeZoneId = std::nullopt;
        std::optional<std::string> localeId = std::nullopt;
    };

    explicit Override(Values values);
    ~Override();
    Override(const Override&) = delete;
    Override& operator=(const Override&) = delete;

private:
    Values mPrevious;
};

} // namespace vellumry::device

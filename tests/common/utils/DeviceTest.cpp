#include "common/utils/Device.h"

#include <gtest/gtest.h>

using namespace vellumry;

TEST(Device, overridePinsAndRestores) {
    const auto moment = device::Clock::time_point(std::chrono::seconds(1'000'000'000));
    const std::string zoneBefore = device::timeZoneId();
    {
        device::Override pinned({.now = moment, .timeZoneId = "Asia/Tokyo", .localeId = "fr_FR"});
        EXPECT_EQ(device::now(), moment);
        EXPECT_EQ(device::timeZoneId(), "Asia/Tokyo");
        EXPECT_EQ(device::localeId(), "fr_FR");
        {
            device::Override inner({.localeId = "de_DE"});
            EXPECT_EQ(device::localeId(), "de_DE");
            EXPECT_EQ(device::timeZoneId(), "Asia/Tokyo");
        }
        EXPECT_EQ(device::localeId(), "fr_FR");
    }
    EXPECT_EQ(device::timeZoneId(), zoneBefore);
    EXPECT_NE(device::now(), moment);
}

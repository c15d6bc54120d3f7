#include "common/utils/Gzip.h"

#include "support/FuzzInput.h"
#include "support/TestData.h"

#include <string>

#include <gtest/gtest.h>

using vellumry::test::FuzzInput;

namespace {

std::string fixture(const std::string& name) {
    return vellumry::test::readFile(vellumry::test::dataPath("common/assets/" + name));
}

TEST(Gzip, inflate_dataCutAnywhere_failsWithAReason) {
    const std::string compressed = fixture("jude-two-members.sfm.gz");
    ASSERT_TRUE(vellumry::gzip::inflate(compressed).has_value());
    for (const std::size_t cut : FuzzInput::cutPoints(compressed.size() - 1, 1000)) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        const auto inflated = vellumry::gzip::inflate(std::string_view(compressed).substr(0, cut));
        // A cut right after the first member leaves one whole member.
        if (!inflated) {
            EXPECT_TRUE(inflated.error().isFailed());
            EXPECT_FALSE(inflated.error().message.empty());
        }
    }
}

TEST(Gzip, inflate_damagedData_failsWithAReasonOrInflates) {
    const std::string compressed = fixture("jude.sfm.gz");
    FuzzInput fuzz(1952);
    for (int i = 0; i < 1000; ++i) {
        std::string description;
        const std::string damaged = fuzz.mutate(compressed, description);
        SCOPED_TRACE(description);
        const auto inflated = vellumry::gzip::inflate(damaged);
        if (!inflated) {
            EXPECT_FALSE(inflated.error().message.empty());
        }
    }
}

TEST(Gzip, inflate_moreThanTheLimit_isRefused) {
    struct Case {
        const char* file;
        std::size_t limit;
        bool inflates;
    };
    const Case cases[] = {
        {"jude.sfm.gz", 370, true},
        {"jude.sfm.gz", 369, false},
        {"jude.sfm.gz", 0, false},
        // The limit holds for all members together.
        {"jude-two-members.sfm.gz", 370, true},
        {"jude-two-members.sfm.gz", 369, false},
        // The last member's trailer states less than the first member holds.
        {"jude-long-then-short.sfm.gz", 370, true},
        {"jude-long-then-short.sfm.gz", 369, false},
        {"jude-long-then-short.sfm.gz", 300, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " within " + std::to_string(c.limit));
        const auto inflated = vellumry::gzip::inflate(fixture(c.file), c.limit);
        EXPECT_EQ(inflated.has_value(), c.inflates);
        if (inflated) {
            EXPECT_EQ(*inflated, fixture("jude.sfm"));
        } else {
            EXPECT_EQ(inflated.error().message, "uncompressed data too large");
        }
    }
}

} // namespace

#include "common/utils/Numbers.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace vellumry;

TEST(Numbers, parseInt32AcceptsOnlyPlainDecimalIntegers) {
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    };
    const Case cases[] = {
        {"12", 12},          {"+7", 7},           {"-2147483648", INT32_MIN}, {"2147483647", INT32_MAX},
        {"2147483648", {}},  {"", {}},            {" 12", {}},               {"12 ", {}},
        {"1.5", {}},         {"+-1", {}},         {"abc", {}},               {"+", {}},
        {"007", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(numbers::parseInt32(c.text), c.value);
    }
}

TEST(Numbers, parseDoubleReadsStoredForms) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"2.5", 2.5},  {" 2.5 ", 2.5}, {"-1e3", -1000}, {"+.5", 0.5},      {"1.0E7", 1e7}, {"3f", 3},
        {"abc", {}},   {"", {}},       {"1,5", {}},     {"inf", {}},       {"1e400", INFINITY},
        {"1e-400", 0}, {"-Infinity", -INFINITY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(numbers::parseDouble(c.text), c.value);
    }
    EXPECT_TRUE(std::isnan(*numbers::parseDouble("NaN")));
}

TEST(Numbers, formatFloatWritesShortestJavaStyleText) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {1.0F, "1.0"},       {0.4F, "0.4"},     {-2.5F, "-2.5"},   {1e7F, "1.0E7"}, {1.0e-4F, "1.0E-4"},
        {0.001F, "0.001"},   {123456.7F, "123456.7"}, {1.5e10F, "1.5E10"}, {0.0F, "0.0"},
        {9999999.0F, "9999999.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(numbers::formatFloat(c.value), c.text);
        EXPECT_EQ(numbers::parseFloat(c.text), c.value);
    }
    EXPECT_EQ(numbers::formatDouble(0.1), "0.1");
}

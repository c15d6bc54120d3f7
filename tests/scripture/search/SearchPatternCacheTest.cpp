#include "scripture/search/SearchPatternCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vellumry::search {
namespace {

TEST(SearchPatternCache, compilesEachPatternOnceAndKeepsTheLastFew) {
    SearchPatternCache cache;
    const std::shared_ptr<CompiledPattern> the = cache.compiled("(the)", RegexFlag::CaseInsensitive);
    ASSERT_NE(the, nullptr);
    EXPECT_EQ(cache.compiled("(the)", RegexFlag::CaseInsensitive), the);
    // Other flags are another expression.
    EXPECT_NE(cache.compiled("(the)", RegexFlags()), the);
    EXPECT_EQ(cache.getCompilations(), 2U);

    // An expression that does not compile is none, and is not kept.
    EXPECT_EQ(cache.compiled("(the", RegexFlags()), nullptr);
    EXPECT_EQ(cache.compiled("(the", RegexFlags()), nullptr);
    EXPECT_EQ(cache.getCompilations(), 4U);

    // Eight others push the first out; one used again stays.
    for (int i = 0; i < 8; ++i) {
        cache.compiled("(word" + std::to_string(i) + ")", RegexFlags());
        cache.compiled("(the)", RegexFlag::CaseInsensitive);
    }
    EXPECT_EQ(cache.compiled("(the)", RegexFlag::CaseInsensitive), the);
    const std::size_t before = cache.getCompilations();
    cache.compiled("(the)", RegexFlags());
    EXPECT_EQ(cache.getCompilations(), before + 1);
}

TEST(SearchPatternCache, readsTheAccentTablesOfASettingOnce) {
    SearchPatternCache cache;
    int decoded = 0;
    const auto decode = [&decoded] {
        ++decoded;
        AccentTables tables;
        tables.replacements.push_back({"\xC3\xA9", "e"});
        return tables;
    };
    EXPECT_EQ(cache.accentTables("\xC3\xA9>e", decode).replacements.size(), 1U);
    cache.accentTables("\xC3\xA9>e", decode);
    EXPECT_EQ(decoded, 1);
    cache.accentTables("", decode);
    cache.accentTables("\xC3\xA9>e", decode);
    EXPECT_EQ(decoded, 3);
}

} // namespace
} // namespace vellumry::search

#include "scripture/search/SearchPatternCache.h"

#include <algorithm>
#include <iterator>

namespace vellumry::search {

namespace {
// Patterns kept: a reader going back and forth between a few words.
constexpr std::size_t kPatternsKept = 8;
} // namespace

const AccentTables& SearchPatternCache::accentTables(std::string_view settings,
                                                     const std::function<AccentTables()>& decode) {
    if (mAccentSettings != settings) {
        mAccentTables = decode();
        mAccentSettings = std::string(settings);
    }
    return mAccentTables;
}

std::shared_ptr<CompiledPattern> SearchPatternCache::compiled(std::string_view pattern, RegexFlags flags) {
    const auto found = std::find_if(mPatterns.begin(), mPatterns.end(),
                                    [&](const Kept& kept) { return kept.flags == flags && kept.pattern == pattern; });
    if (found != mPatterns.end()) {
        std::rotate(mPatterns.begin(), found, std::next(found));
        return mPatterns.front().compiled;
    }
    ++mCompilations;
    std::optional<Regex> regex = Regex::fromData(pattern, flags);
    if (!regex) {
        return nullptr;
    }
    auto made = std::make_shared<CompiledPattern>(std::move(*regex));
    if (mPatterns.size() == kPatternsKept) {
        mPatterns.pop_back();
    }
    mPatterns.insert(mPatterns.begin(), Kept{std::string(pattern), flags, made});
    return made;
}

} // namespace vellumry::search

#pragma once

#include "common/utils/Regex.h"
#include "common/utils/RegexScanner.h"
#include "scripture/search/ALSScriptureSearcher_Replacement.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellumry::search {

// An expression compiled for a search, with the scanner that runs it over
// the searched texts.
struct CompiledPattern {
    explicit CompiledPattern(Regex compiled) : regex(std::move(compiled)), scanner(regex) {}

    Regex regex;
    RegexScanner scanner;
};

// The accent tables read from one "search-accents-to-remove" setting.
struct AccentTables {
    // The characters to delete; none when the setting names none.
    std::optional<std::u32string> deleted;
    std::vector<ALSScriptureSearcher_Replacement> replacements;
    // Folding changes no text made of ASCII and the signs that never fold to ASCII.
    bool foldingLeavesPlainTextAlone = true;
};

// What searchers prepare before they search, kept from one search to the
// next by whoever runs searches one after another on one thread: the accent
// tables of the last setting read and the expressions of the last few
// patterns searched for, so that searching again for a text compiles and
// decodes nothing. Not shared between threads.
class SearchPatternCache {
public:
    // The tables of the setting, made by `decode` unless they were kept.
    const AccentTables& accentTables(std::string_view settings, const std::function<AccentTables()>& decode);
    // The pattern compiled as a pattern from data with the flags; nullptr
    // when it does not compile (which is not kept).
    std::shared_ptr<CompiledPattern> compiled(std::string_view pattern, RegexFlags flags);

    // How many compilations the cache has asked for, so that a test can see
    // a pattern compiled once.
    std::size_t getCompilations() const { return mCompilations; }

private:
    struct Kept {
        std::string pattern;
        RegexFlags flags;
        std::shared_ptr<CompiledPattern> compiled;
    };

    std::optional<std::string> mAccentSettings;
    AccentTables mAccentTables;
    // The most recently used first.
    std::vector<Kept> mPatterns;
    std::size_t mCompilations = 0;
};

} // namespace vellumry::search

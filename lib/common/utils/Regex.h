#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class RegexPattern;
U_NAMESPACE_END

namespace vellumry {

// Named pattern flags; ICU's own numbers never leak out of the adapter.
enum class RegexFlag : uint32_t {
    None = 0,
    CaseInsensitive = 1U << 0, // always Unicode-aware in ICU
    Multiline = 1U << 1,       // ^ and $ match at line ends
    DotAll = 1U << 2,          // . matches line terminators
    Comments = 1U << 3,        // white space and # comments in the pattern
    Literal = 1U << 4,         // the pattern is plain text
    UnixLines = 1U << 5,       // only \n ends a line
    UnicodeWords = 1U << 6,    // \b follows Unicode word boundaries
};

class RegexFlags {
public:
    constexpr RegexFlags() = default;
    constexpr RegexFlags(RegexFlag flag) : mBits(static_cast<uint32_t>(flag)) {} // NOLINT: flags combine freely
    constexpr bool has(RegexFlag flag) const { return (mBits & static_cast<uint32_t>(flag)) != 0; }
    constexpr RegexFlags operator|(RegexFlags other) const { return fromBits(mBits | other.mBits); }
    constexpr bool operator==(const RegexFlags&) const = default;

private:
    static constexpr RegexFlags fromBits(uint32_t bits) {
        RegexFlags flags;
        flags.mBits = bits;
        return flags;
    }
    uint32_t mBits = 0;
};

constexpr RegexFlags operator|(RegexFlag a, RegexFlag b) { return RegexFlags(a) | RegexFlags(b); }

// One match: byte offsets into the text that was searched.
class RegexMatch {
public:
    RegexMatch(std::string_view text, std::vector<std::pair<std::ptrdiff_t, std::ptrdiff_t>> spans);

    std::size_t start() const { return static_cast<std::size_t>(mSpans[0].first); }
    std::size_t end() const { return static_cast<std::size_t>(mSpans[0].second); }
    std::string_view str() const { return group(0); }
    std::size_t groupCount() const { return mSpans.size() - 1; }
    // False when the group took no part in the match (or does not exist).
    bool matched(std::size_t group) const;
    // The group's text; empty when it took no part in the match.
    std::string_view group(std::size_t group) const;
    std::size_t groupStart(std::size_t group) const { return static_cast<std::size_t>(mSpans.at(group).first); }

private:
    std::string_view mText;
    std::vector<std::pair<std::ptrdiff_t, std::ptrdiff_t>> mSpans;
};

// The core's one regular-expression type, over ICU. Texts are UTF-8 and every
// offset is a byte offset. A Regex is immutable and may be shared by threads.
class Regex {
public:
    // A pattern written in the code. An invalid one is a programming error: it
    // is logged and the Regex never matches.
    explicit Regex(std::string_view pattern, RegexFlags flags = {});

    // A pattern that comes from data (an edition's change rules): matching has
    // a time limit, and an invalid pattern gives none with a log line.
    static std::optional<Regex> fromData(std::string_view pattern, RegexFlags flags = {});

    // Maps the numeric flags of stored patterns (the Java constants: 2 case
    // insensitive, 8 multi-line, 32 dot-all, 64 Unicode case, ...) to ours.
    static RegexFlags flagsFromJava(int javaFlags);

    // A pattern that matches the text literally, for text a reader typed.
    static std::string quote(std::string_view literal);

    bool isValid() const { return mPattern != nullptr; }
    std::size_t groupCount() const;

    // True when the whole text matches.
    bool matches(std::string_view text) const;
    // True when some part of the text matches.
    bool contains(std::string_view text) const;

    std::optional<RegexMatch> find(std::string_view text, std::size_t from = 0) const;
    std::vector<RegexMatch> findAll(std::string_view text) const;

    // Replacement texts refer to groups with "$1" or "${name}"; "\" makes the
    // next character literal.
    std::string replaceAll(std::string_view text, std::string_view replacement) const;
    std::string replaceFirst(std::string_view text, std::string_view replacement) const;
    // Puts `literal` in place of every match without reading group references.
    std::string replaceAllLiteral(std::string_view text, std::string_view literal) const;
    std::string replaceAll(std::string_view text, const std::function<std::string(const RegexMatch&)>& replacer) const;
    // As replaceAll with a replacer, but none when the search stopped before
    // the end of the text (a pattern from data that ran out of time), so that
    // a text replaced only up to some point is never taken for the result.
    std::optional<std::string> tryReplaceAll(std::string_view text,
                                             const std::function<std::string(const RegexMatch&)>& replacer) const;
    // The replacement text for one match, read as replaceAll reads it. With the
    // replacer form of replaceAll, a caller can watch what the replacements
    // add up to (a rule from data that would make a huge text).
    std::string expandReplacement(const RegexMatch& match, std::string_view replacement) const;

    // Pieces between matches; trailing empty pieces are dropped and a
    // zero-width match at the start makes no leading empty piece.
    std::vector<std::string> split(std::string_view text) const;

private:
    friend class RegexScanner;

    Regex() = default;
    bool compile(std::string_view pattern, RegexFlags flags);
    // False when the engine stopped the search (time limit, stack) before
    // the visitor or the limit did.
    bool forEachMatch(std::string_view text, std::size_t from, std::size_t limit,
                      const std::function<bool(const RegexMatch&)>& visit) const;
    std::string replace(std::string_view text, std::size_t limit,
                        const std::function<std::string(const RegexMatch&)>& replacer,
                        bool* complete = nullptr) const;

    std::shared_ptr<const icu::RegexPattern> mPattern;
    int32_t mTimeLimit = 0;
};

} // namespace vellumry

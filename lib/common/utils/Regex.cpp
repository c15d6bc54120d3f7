#include "common/utils/Regex.h"

#include "common/utils/Log.h"
#include "common/utils/RegexScanner.h"
#include "common/utils/Utf8.h"

#include <cctype>

#include <unicode/regex.h>
#include <unicode/utext.h>

namespace vellumry {

namespace {

// Steps of ICU's match engine, roughly milliseconds: ends runaway patterns
// that come from data.
constexpr int32_t kDataPatternTimeLimit = 2000;

uint32_t icuFlags(RegexFlags flags) {
    uint32_t bits = 0;
    if (flags.has(RegexFlag::CaseInsensitive)) bits |= UREGEX_CASE_INSENSITIVE;
    if (flags.has(RegexFlag::Multiline)) bits |= UREGEX_MULTILINE;
    if (flags.has(RegexFlag::DotAll)) bits |= UREGEX_DOTALL;
    if (flags.has(RegexFlag::Comments)) bits |= UREGEX_COMMENTS;
    if (flags.has(RegexFlag::Literal)) bits |= UREGEX_LITERAL;
    if (flags.has(RegexFlag::UnixLines)) bits |= UREGEX_UNIX_LINES;
    if (flags.has(RegexFlag::UnicodeWords)) bits |= UREGEX_UWORD;
    return bits;
}

struct UTextCloser {
    void operator()(UText* text) const { utext_close(text); }
};
using UTextPtr = std::unique_ptr<UText, UTextCloser>;

UTextPtr openUtf8(std::string_view text, UErrorCode& status) {
    return UTextPtr(utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status));
}

} // namespace

RegexMatch::RegexMatch(std::string_view text, std::vector<std::pair<std::ptrdiff_t, std::ptrdiff_t>> spans)
    : mText(text), mSpans(std::move(spans)) {}

bool RegexMatch::matched(std::size_t group) const {
    return group < mSpans.size() && mSpans[group].first >= 0;
}

std::string_view RegexMatch::group(std::size_t group) const {
    if (!matched(group)) {
        return {};
    }
    const auto [begin, end] = mSpans[group];
    return mText.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
}

Regex::Regex(std::string_view pattern, RegexFlags flags) {
    compile(pattern, flags);
}

std::optional<Regex> Regex::fromData(std::string_view pattern, RegexFlags flags) {
    Regex regex;
    if (!regex.compile(pattern, flags)) {
        return std::nullopt;
    }
    regex.mTimeLimit = kDataPatternTimeLimit;
    return regex;
}

bool Regex::compile(std::string_view pattern, RegexFlags flags) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError{};
    std::unique_ptr<icu::RegexPattern> compiled(
        icu::RegexPattern::compile(utf8::toUnicode(pattern), icuFlags(flags), parseError, status));
    if (U_FAILURE(status) || compiled == nullptr) {
        log::write("Invalid regular expression \"" + std::string(pattern) + "\": " + u_errorName(status) +
                   " at offset " + std::to_string(parseError.offset));
        return false;
    }
    mPattern = std::move(compiled);
    return true;
}

RegexFlags Regex::flagsFromJava(int javaFlags) {
    // java.util.regex.Pattern: UNIX_LINES 1, CASE_INSENSITIVE 2, COMMENTS 4,
    // MULTILINE 8, LITERAL 16, DOTALL 32, UNICODE_CASE 64,
    // UNICODE_CHARACTER_CLASS 256. ICU folds case by Unicode whenever it folds,
    // so UNICODE_CASE adds nothing of its own.
    struct Mapping {
        int java;
        RegexFlag flag;
    };
    static constexpr Mapping kMappings[] = {
        {1, RegexFlag::UnixLines}, {2, RegexFlag::CaseInsensitive}, {4, RegexFlag::Comments},
        {8, RegexFlag::Multiline}, {16, RegexFlag::Literal},        {32, RegexFlag::DotAll},
        {256, RegexFlag::UnicodeWords},
    };
    RegexFlags flags;
    for (const auto& mapping : kMappings) {
        if ((javaFlags & mapping.java) != 0) {
            flags = flags | mapping.flag;
        }
    }
    return flags;
}

std::string Regex::quote(std::string_view literal) {
    std::string quoted;
    quoted.reserve(literal.size() + 8);
    for (const char c : literal) {
        if (std::string_view("\\^$.|?*+()[]{}-&~#/!\"'<>=:,@%` \t\n\r").find(c) != std::string_view::npos) {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted;
}

std::size_t Regex::groupCount() const {
    if (!mPattern) {
        return 0;
    }
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(mPattern->matcher(status));
    return U_SUCCESS(status) ? static_cast<std::size_t>(matcher->groupCount()) : 0;
}

bool Regex::forEachMatch(std::string_view text, std::size_t from, std::size_t limit,
                         const std::function<bool(const RegexMatch&)>& visit) const {
    if (!mPattern || from > text.size()) {
        return true;
    }
    UErrorCode status = U_ZERO_ERROR;
    UTextPtr input = openUtf8(text, status);
    std::unique_ptr<icu::RegexMatcher> matcher(mPattern->matcher(status));
    if (U_FAILURE(status)) {
        return false;
    }
    matcher->reset(input.get());
    if (mTimeLimit > 0) {
        matcher->setTimeLimit(mTimeLimit, status);
    }
    if (from > 0) {
        matcher->reset(static_cast<int64_t>(from), status);
    }
    const int32_t groups = matcher->groupCount();
    for (std::size_t count = 0; count < limit && matcher->find(status) && U_SUCCESS(status); ++count) {
        std::vector<std::pair<std::ptrdiff_t, std::ptrdiff_t>> spans;
        spans.reserve(static_cast<std::size_t>(groups) + 1);
        for (int32_t group = 0; group <= groups; ++group) {
            spans.emplace_back(matcher->start64(group, status), matcher->end64(group, status));
        }
        if (!visit(RegexMatch(text, std::move(spans)))) {
            break;
        }
    }
    if (status == U_REGEX_TIME_OUT || status == U_REGEX_STACK_OVERFLOW) {
        log::write(std::string("Regular expression stopped: ") + u_errorName(status));
    }
    return U_SUCCESS(status);
}

bool Regex::matches(std::string_view text) const {
    if (!mPattern) {
        return false;
    }
    UErrorCode status = U_ZERO_ERROR;
    UTextPtr input = openUtf8(text, status);
    std::unique_ptr<icu::RegexMatcher> matcher(mPattern->matcher(status));
    if (U_FAILURE(status)) {
        return false;
    }
    matcher->reset(input.get());
    if (mTimeLimit > 0) {
        matcher->setTimeLimit(mTimeLimit, status);
    }
    const bool result = matcher->matches(status);
    return U_SUCCESS(status) && result;
}

bool Regex::contains(std::string_view text) const {
    return find(text).has_value();
}

std::optional<RegexMatch> Regex::find(std::string_view text, std::size_t from) const {
    std::optional<RegexMatch> found;
    forEachMatch(text, from, 1, [&found](const RegexMatch& match) {
        found = match;
        return false;
    });
    return found;
}

std::vector<RegexMatch> Regex::findAll(std::string_view text) const {
    std::vector<RegexMatch> matches;
    forEachMatch(text, 0, SIZE_MAX, [&matches](const RegexMatch& match) {
        matches.push_back(match);
        return true;
    });
    return matches;
}

std::string Regex::expandReplacement(const RegexMatch& match, std::string_view replacement) const {
    std::string out;
    for (std::size_t i = 0; i < replacement.size(); ++i) {
        const char c = replacement[i];
        if (c == '\\' && i + 1 < replacement.size()) {
            out += replacement[++i];
        } else if (c == '$' && i + 1 < replacement.size() && replacement[i + 1] == '{') {
            const auto close = replacement.find('}', i + 2);
            if (close == std::string_view::npos) {
                out += c;
                continue;
            }
            UErrorCode status = U_ZERO_ERROR;
            const auto name = utf8::toUnicode(replacement.substr(i + 2, close - i - 2));
            const int32_t group = mPattern->groupNumberFromName(name, status);
            if (U_SUCCESS(status)) {
                out += match.group(static_cast<std::size_t>(group));
            }
            i = close;
        } else if (c == '$' && i + 1 < replacement.size() && std::isdigit(static_cast<unsigned char>(replacement[i + 1]))) {
            // The longest run of digits that still names an existing group.
            std::size_t group = static_cast<std::size_t>(replacement[++i] - '0');
            while (i + 1 < replacement.size() && std::isdigit(static_cast<unsigned char>(replacement[i + 1]))) {
                const std::size_t longer = group * 10 + static_cast<std::size_t>(replacement[i + 1] - '0');
                if (longer > match.groupCount()) {
                    break;
                }
                group = longer;
                ++i;
            }
            out += match.group(group);
        } else {
            out += c;
        }
    }
    return out;
}

std::string Regex::replace(std::string_view text, std::size_t limit,
                           const std::function<std::string(const RegexMatch&)>& replacer, bool* complete) const {
    std::string out;
    std::size_t copied = 0;
    // The scanner matches UTF-16, several times faster than ICU's reading of
    // UTF-8: replacing is what most of the text passes through.
    RegexScanner scanner(*this);
    std::size_t count = 0;
    for (scanner.reset(text); count < limit && scanner.find(); ++count) {
        const RegexMatch match = scanner.match();
        out.append(text.substr(copied, match.start() - copied));
        out += replacer(match);
        copied = match.end();
    }
    const bool searched = !scanner.stopped();
    if (complete != nullptr) {
        *complete = searched;
    }
    if (copied == 0 && out.empty()) {
        return std::string(text);
    }
    out.append(text.substr(copied));
    return out;
}

std::string Regex::replaceAll(std::string_view text, std::string_view replacement) const {
    return replace(text, SIZE_MAX, [&](const RegexMatch& match) { return expandReplacement(match, replacement); });
}

std::string Regex::replaceFirst(std::string_view text, std::string_view replacement) const {
    return replace(text, 1, [&](const RegexMatch& match) { return expandReplacement(match, replacement); });
}

std::string Regex::replaceAllLiteral(std::string_view text, std::string_view literal) const {
    return replace(text, SIZE_MAX, [&](const RegexMatch&) { return std::string(literal); });
}

std::string Regex::replaceAll(std::string_view text,
                              const std::function<std::string(const RegexMatch&)>& replacer) const {
    return replace(text, SIZE_MAX, replacer);
}

std::optional<std::string> Regex::tryReplaceAll(
    std::string_view text, const std::function<std::string(const RegexMatch&)>& replacer) const {
    bool complete = false;
    std::string replaced = replace(text, SIZE_MAX, replacer, &complete);
    if (!complete) {
        return std::nullopt;
    }
    return replaced;
}

std::vector<std::string> Regex::split(std::string_view text) const {
    std::vector<std::string> pieces;
    if (text.empty()) {
        return {std::string()};
    }
    std::size_t pieceStart = 0;
    forEachMatch(text, 0, SIZE_MAX, [&](const RegexMatch& match) {
        if (match.end() == 0) {
            return true; // a zero-width match at the start splits nothing off
        }
        pieces.emplace_back(text.substr(pieceStart, match.start() - pieceStart));
        pieceStart = match.end();
        return true;
    });
    pieces.emplace_back(text.substr(pieceStart));
    while (pieces.size() > 1 && pieces.back().empty()) {
        pieces.pop_back();
    }
    if (pieces.size() == 1 && pieces.back().empty() && pieceStart > 0) {
        pieces.clear();
    }
    return pieces;
}

} // namespace vellumry

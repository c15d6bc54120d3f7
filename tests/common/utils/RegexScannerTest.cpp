// The scanner finds what Regex::findAll finds, offsets and groups alike,
// over texts that go through its UTF-16 copy and over those that cannot.
#include "common/utils/RegexScanner.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using vellumry::Regex;
using vellumry::RegexFlag;
using vellumry::RegexFlags;
using vellumry::RegexMatch;
using vellumry::RegexScanner;

// Every match as "start-end" and each group's text, or "-" for a group
// that took no part.
std::vector<std::string> describe(const std::vector<RegexMatch>& matches) {
    std::vector<std::string> described;
    for (const RegexMatch& match : matches) {
        std::string line = std::to_string(match.start()) + "-" + std::to_string(match.end());
        for (std::size_t group = 1; group <= match.groupCount(); ++group) {
            line += match.matched(group) ? "|" + std::string(match.group(group)) : "|-";
        }
        described.push_back(line);
    }
    return described;
}

std::vector<std::string> scan(RegexScanner& scanner, std::string_view text) {
    std::vector<RegexMatch> matches;
    for (scanner.reset(text); scanner.find();) {
        matches.push_back(scanner.match());
        const RegexMatch& match = matches.back();
        EXPECT_EQ(scanner.start(), match.start());
        EXPECT_EQ(scanner.end(), match.end());
        for (std::size_t group = 1; group <= scanner.groupCount(); ++group) {
            EXPECT_EQ(scanner.matched(group), match.matched(group));
            EXPECT_EQ(scanner.group(group), match.group(group));
        }
    }
    EXPECT_FALSE(scanner.stopped());
    return describe(matches);
}

struct ScanCase {
    const char* pattern;
    RegexFlags flags;
    std::vector<std::string> texts;
};

const std::string kWholeWord = R"(()(?<![\p{L}\p{M}\p{N}])(the)(?![\p{L}\p{M}\p{N}])())";

} // namespace

TEST(RegexScanner, findsWhatFindAllFinds_atByteOffsets) {
    const ScanCase cases[] = {
        // Plain ASCII, where offsets need no counting; case is ignored.
        {kWholeWord.c_str(), RegexFlag::CaseInsensitive,
         {"The other the; theme THE", "", "the", "bathe the"}},
        // Two, three and four byte characters before, between and inside
        // matches, with the look-behind testing a character beyond ASCII.
        {kWholeWord.c_str(), RegexFlag::CaseInsensitive,
         {"“the” é the ñthe 𝔸 the 𝔸the the€", "𝔸𝔸𝔸 THE 𝔸"}},
        {"(é+)|(𝔸)", {}, {"aé𝔸éé x 𝔸 é", "𝔸"}},
        // A group inside a look-behind lies before its match.
        {"(?<=(ab))c", {}, {"xabc ébabc 𝔸abc"}},
        // Zero-width matches move on by one character, not one byte.
        {"(?=é)|x", {}, {"éxé𝔸é"}},
        // Not valid UTF-8: read as Regex reads it.
        {"(b+)", {}, {std::string("a\xC3" "bb\xFF" "b"), std::string("\xE2\x80") + "bbb"}},
    };
    for (const ScanCase& c : cases) {
        const Regex regex(c.pattern, c.flags);
        RegexScanner scanner(regex);
        ASSERT_TRUE(scanner.isValid()) << c.pattern;
        EXPECT_EQ(scanner.groupCount(), regex.groupCount());
        // One scanner runs over every text in turn, as a search does.
        for (const std::string& text : c.texts) {
            SCOPED_TRACE(std::string(c.pattern) + " over \"" + text + "\"");
            EXPECT_EQ(scan(scanner, text), describe(regex.findAll(text)));
        }
    }
}

TEST(RegexScanner, invalidPattern_findsNothing) {
    const std::optional<Regex> invalid = Regex::fromData("(");
    ASSERT_FALSE(invalid);
    const Regex neverMatches("(");
    RegexScanner scanner(neverMatches);
    EXPECT_FALSE(scanner.isValid());
    scanner.reset("((");
    EXPECT_FALSE(scanner.find());
}

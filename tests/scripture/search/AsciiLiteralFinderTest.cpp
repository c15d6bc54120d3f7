#include "scripture/search/AsciiLiteralFinder.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

TEST(AsciiLiteralFinder, coversOnlyTextWhereNothingButAsciiCanMatch) {
    struct Case {
        const char* text;
        bool covered;
    };
    const Case cases[] = {
        {"", true},
        {"plain ASCII, with \\f markers\\f*", true},
        {"“quoted”—and ‘signs’ \xC2\xB2 \xC2\xB5 \xC2\xA0", true},
        {"caf\xC3\xA9", false},    // é folds to nothing ASCII, but other letters may
        {"\xE2\x84\xAA", false},   // the Kelvin sign folds to k
        {"\xEF\xAC\x81re", false}, // the ligature folds to fi
        {"bad \xFF byte", false},  // ill-formed
        {"cut \xE2\x80", false},   // a sequence cut short
        {"\xEF\xBF\xBD", false},   // the replacement character itself
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AsciiLiteralFinder::covers(c.text), c.covered) << c.text;
    }
}

TEST(AsciiLiteralFinder, findsEachMatchFromWhereTheLastEnded) {
    struct Case {
        const char* literal;
        bool wholeWords;
        const char* text;
        std::vector<std::size_t> starts;
    };
    const Case cases[] = {
        {"aa", false, "aaaaa", {0, 2}},
        {"The", true, "the THE tHe", {0, 4, 8}},
        {"the", true, "other the1 the_ “the”", {11, 19}},
        {"the", false, "other", {1}},
        {"e", true, "e", {0}},
        {"longer", false, "long", {}},
    };
    for (const Case& c : cases) {
        const AsciiLiteralFinder finder(c.literal, c.wholeWords);
        const std::string_view text = c.text;
        AsciiLiteralFinder::Scan scan(finder, text);
        std::vector<std::size_t> starts;
        for (auto match = scan.match(0, text.size()); match; match = scan.match(match->second, text.size())) {
            EXPECT_EQ(match->second - match->first, std::string(c.literal).size());
            starts.push_back(match->first);
        }
        EXPECT_EQ(starts, c.starts) << c.literal << " in " << c.text;
    }
}

TEST(AsciiLiteralFinder, findsEveryPlaceThatAPlainComparisonFinds) {
    // Texts long enough to be scanned many bytes at a time, with the
    // literal across every block boundary, at the very end, cut short by
    // the end, and beside characters that differ only in the case bit.
    const std::string alphabet = "tThHeE@`1!x ";
    uint32_t seed = 12345;
    const auto nextRandom = [&seed] {
        seed = seed * 1664525U + 1013904223U;
        return seed >> 8;
    };
    const auto lowerAscii = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    for (const char* literal : {"the", "t", "th", "T@", "@", "`", "1!", "e e", "hhh"}) {
        const std::string wanted = literal;
        for (std::size_t length = 0; length < 80; ++length) {
            std::string text;
            for (std::size_t i = 0; i < length; ++i) {
                text += alphabet[nextRandom() % alphabet.size()];
            }
            std::vector<std::size_t> expected;
            for (std::size_t start = 0; start + wanted.size() <= text.size(); ++start) {
                bool same = true;
                for (std::size_t i = 0; i < wanted.size() && same; ++i) {
                    same = lowerAscii(text[start + i]) == lowerAscii(wanted[i]);
                }
                if (same) {
                    expected.push_back(start);
                }
            }
            const AsciiLiteralFinder finder(wanted, false);
            AsciiLiteralFinder::Scan scan(finder, text);
            std::vector<std::size_t> found;
            for (std::size_t at = scan.candidate(0); at != std::string_view::npos; at = scan.candidate(at + 1)) {
                found.push_back(at);
            }
            EXPECT_EQ(found, expected) << literal << " in \"" << text << "\"";
        }
    }
}

// No-break spaces are put in one pass exactly where replacing each rule in
// turn would put them, with work in step with the text.
#include "scripture/writer/NoBreakSpaces.h"

#include "common/utils/WorkMeter.h"
#include "support/FuzzInput.h"

#include <array>
#include <random>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

namespace {

using vellumry::html::writeNoBreakSpaces;

// Replaces from left to right without overlap and never searches what it has put in. The searched
// string must not be empty, or the position would not advance and the loop would not end.
void replaceInTurn(std::string& text, std::string_view from, std::string_view to) {
    std::string replaced;
    std::size_t copied = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + from.size())) {
        replaced.append(text, copied, at - copied).append(to);
        copied = at + from.size();
    }
    replaced.append(text, copied);
    text = std::move(replaced);
}

// The order matters where two rules want the same space: in "« ?" the rule for the opening mark
// takes it first, and the rule for the question mark then finds none.
std::string withRulesInTurn(std::string text) {
    replaceInTurn(text, "~", "&nbsp;");
    replaceInTurn(text, "\u00AB ", "\u00AB&nbsp;");
    replaceInTurn(text, " \u00BB", "&nbsp;\u00BB");
    replaceInTurn(text, " ?", "&nbsp;?");
    replaceInTurn(text, " !", "&nbsp;!");
    return text;
}

TEST(NoBreakSpaces, givesWhatTheRulesInTurnGive) {
    const std::pair<const char*, const char*> examples[] = {
        {"a~b", "a&nbsp;b"},
        {"\u00AB Oui \u00BB, dit-il ?", "\u00AB&nbsp;Oui&nbsp;\u00BB, dit-il&nbsp;?"},
        {"\u00AB ? \u00AB \u00BB", "\u00AB&nbsp;? \u00AB&nbsp;\u00BB"},
        {"no rule here", "no rule here"},
    };
    for (const auto& [text, expected] : examples) {
        std::string written = text;
        writeNoBreakSpaces(written);
        EXPECT_EQ(written, expected);
    }
    // The bytes C2 and AB together make «, so random texts hold broken characters as well as marks
    // joined from two pieces.
    constexpr std::array<std::string_view, 10> kPieces{"~",      " ",    "?",    "!", "\u00AB",
                                                       "\u00BB", "\xC2", "\xAB", "a", "  "};
    std::mt19937 random(47);
    std::uniform_int_distribution<std::size_t> piece(0, kPieces.size() - 1);
    // Zero pieces is allowed, so the empty text is tried too.
    std::uniform_int_distribution<int> length(0, 16);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        for (int i = length(random); i > 0; --i) {
            text += kPieces[piece(random)];
        }
        std::string written = text;
        writeNoBreakSpaces(written);
        // Stops at the first difference and prints the text that caused it.
        ASSERT_EQ(written, withRulesInTurn(text)) << text;
    }
}

TEST(NoBreakSpaces, workGrowsInStepWithTheText) {
    for (const std::string_view piece : {"\u00AB ~ ? ! \u00BB", "plain words "}) {
        std::size_t steps[3] = {};
        for (std::size_t scale = 0; scale < 3; ++scale) {
            // 1000, 2000 and 4000 copies of the piece.
            std::string text = vellumry::test::FuzzInput::repeated(piece, std::size_t{1000} << scale);
            vellumry::WorkMeter meter;
            writeNoBreakSpaces(text, &meter);
            steps[scale] = meter.steps();
        }
        // Exact equality leaves no room for a fixed cost: with k extra steps a run, twice the text
        // would give 2s + k and not 2(s + k).
        EXPECT_EQ(steps[1], 2 * steps[0]) << piece;
        EXPECT_EQ(steps[2], 4 * steps[0]) << piece;
    }
}

} // namespace

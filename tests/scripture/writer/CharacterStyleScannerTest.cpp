// Character styles are found by hand exactly where the formatting pattern
// finds them, and the work grows in step with the text, however many styles
// are never closed.
#include "scripture/writer/CharacterStyleScanner.h"

#include "common/utils/Regex.h"
#include "common/utils/WorkMeter.h"
#include "scripture/writer/ALSTextWriter.h"
#include "support/FuzzInput.h"

#include <array>
#include <random>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace {

using vellumry::sfm::CharacterStyle;
using vellumry::sfm::replaceCharacterStyles;

// Writes the three parts of a found style into one string, so that a single text comparison also
// covers the nested flag and the marker name. A nested nd around X becomes "<+nd|X>".
std::string show(bool nested, std::string_view marker, std::string_view inner) {
    return "<" + std::string(nested ? "+" : "") + std::string(marker) + "|" + std::string(inner) + ">";
}

TEST(CharacterStyleScanner, findsWhatTheFormattingPatternFinds) {
    // Markers opened and closed, nested, with a no-break space, names that
    // are prefixes of others, and the bytes that almost make a marker.
    constexpr std::array<std::string_view, 22> kPieces{
        "\\w ", "\\w*", "\\wj ", "\\wj*", "\\+w ", "\\+w*", "\\nd ", "\\nd*",    "\\nd\xC2\xA0", "\\+nd*", "\\",
        "+",    "*",    " ",     "w",     "nd",    "X",     "\n",    "\xC2\xA0", "\xC2",         "\\W ",   "\\w_1 ",
    };
    const vellumry::Regex pattern = ALSTextWriter::createFormattingMatcher();
    // The fixed seed makes the generator give the same sequence on every run, so a failing text
    // comes up again with the same standard library.
    std::mt19937 random(47);
    // Both bounds of the distribution are inclusive, hence size() - 1, which is 21 for the 22
    // pieces.
    std::uniform_int_distribution<std::size_t> piece(0, kPieces.size() - 1);
    std::uniform_int_distribution<int> length(0, 24);
    for (int round = 0; round < 30000; ++round) {
        std::string text;
        for (int i = length(random); i > 0; --i) {
            text += kPieces[piece(random)];
        }
        // Scanner and pattern each replace what they find by its description. Equal results mean
        // that the same spans were found, with the same parts, and that the text between them was
        // left alone.
        ASSERT_EQ(replaceCharacterStyles(
                      text, [](const CharacterStyle& style) { return show(style.nested, style.marker, style.inner); }),
                  pattern.replaceAll(text,
                                     [](const vellumry::RegexMatch& match) {
                                         // Group 1 holds the plus sign and is empty for a style
                                         // that is not nested; group 2 is the marker name and
                                         // group 3 the text inside.
                                         return show(!match.group(1).empty(), match.group(2), match.group(3));
                                     }))
            << text;
        // The overload without a matcher has to agree with the one that is given the pattern, on
        // the same random text.
        ASSERT_EQ(ALSTextWriter::removeAllSfmFormatting(text), ALSTextWriter::removeAllSfmFormatting(text, pattern))
            << text;
    }
}

// Work is counted in steps of a WorkMeter instead of measured as time, so the limits do not depend
// on the speed of the machine.
TEST(CharacterStyleScanner, workGrowsInStepWithTheText) {
    using vellumry::test::FuzzInput;
    // A kind of text that can be made at any size: make(n) repeats its unit n times.
    struct Shape {
        const char* name;
        std::string (*make)(std::size_t);
    };
    const Shape shapes[] = {
        {"one style never closed", [](std::size_t n) { return FuzzInput::repeated("\\w word ", n); }},
        {"every style of its own name, never closed",
         [](std::size_t n) {
             // The index becomes part of the name, \w0, \w1 and so on, so the number of different
             // names grows along with the text.
             std::string text;
             for (std::size_t i = 0; i < n; ++i) {
                 text += "\\w" + std::to_string(i) + " x ";
             }
             return text;
         }},
        {"closed styles", [](std::size_t n) { return FuzzInput::repeated("\\nd Lord\\nd* and ", n); }},
        {"closing markers alone", [](std::size_t n) { return FuzzInput::repeated("\\add* x", n); }},
        {"nested, closed at the end",
         [](std::size_t n) { return FuzzInput::repeated("\\+w a ", n) + FuzzInput::repeated("\\+w*", n); }},
    };
    // Runs the scan for its step count alone; the replaced text is thrown away.
    const auto steps = [](const std::string& text) {
        vellumry::WorkMeter meter;
        replaceCharacterStyles(
            text, [](const CharacterStyle& style) { return std::string(style.inner); }, &meter);
        return meter.steps();
    };
    constexpr std::size_t kUnits = 4000;
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const std::string once = shape.make(kUnits);
        const std::size_t onceSteps = steps(once);
        const std::size_t twiceSteps = steps(shape.make(2 * kUnits));
        const std::size_t fourTimesSteps = steps(shape.make(4 * kUnits));
        // An absolute limit of two steps per byte. The ratios below could not notice a scan that
        // is costly but grows evenly.
        EXPECT_LE(onceSteps, 2 * once.size());
        // Twice the units may cost twice the steps plus a tenth of the former count: after 1000
        // steps, 2100 are allowed, while quadratic growth would need about 4000.
        EXPECT_LE(twiceSteps, 2 * onceSteps + onceSteps / 10);
        // The second doubling is held against the first, which catches growth that begins to bend
        // only at larger sizes.
        EXPECT_LE(fourTimesSteps, 2 * twiceSteps + twiceSteps / 10);
    }
}

} // namespace

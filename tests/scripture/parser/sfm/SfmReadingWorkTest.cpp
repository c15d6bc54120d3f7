// The passes that come before loading (the split into lines, with its UTF-8
// check, and the search for lines that need breaking) look at the text in
// step with its size, however the text is shaped: each shape is measured at
// one, two and four times its size.
#include "SfmTestSupport.h"
#include "common/utils/WorkMeter.h"
#include "scripture/parser/sfm/ALSSfmParser.h"
#include "scripture/parser/sfm/SfmLines.h"
#include "support/FuzzInput.h"

#include <cstddef>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace {

using vellumry::WorkMeter;
using vellumry::test::FuzzInput;
using vellumry::test::usfmMarkers;

struct Shape {
    const char* name;
    std::string_view start;
    std::string_view piece;
};

// The work at sizes 1, 2 and 4 may grow twice and four times, give or take
// what the fixed start costs.
template <typename Measure>
void expectWorkInStep(const Shape& shape, std::size_t pieces, Measure&& measure) {
    std::size_t steps[3] = {};
    for (std::size_t scale = 0; scale < 3; ++scale) {
        const std::string text = std::string(shape.start) + FuzzInput::repeated(shape.piece, pieces << scale);
        steps[scale] = measure(text);
        EXPECT_GE(steps[scale], text.size() - shape.start.size()) << "the text was not looked at";
    }
    const std::size_t slack = 2 * shape.start.size() + 16;
    EXPECT_LE(steps[1], 2 * steps[0] + slack) << steps[0] << " then " << steps[1];
    EXPECT_LE(steps[2], 4 * steps[0] + slack) << steps[0] << " then " << steps[2];
}

} // namespace

TEST(SfmReadingWork, splittingATextLooksAtEachByteInStepWithItsSize) {
    const Shape shapes[] = {
        {"verse lines", "\\c 1\n\\p\n", "\\v 7 text text\n"},
        {"one long line", "\\c 1\n\\p\n\\v 1 ", "word "},
        {"CRLF lines", "\\c 1\r\n", "\\v 7 \xC3\xA9t\xC3\xA9\r\n"},
        {"empty lines", "", "\n"},
        {"a bad byte on every line", "\\c 1\n", "\\v 7 caf\xE9\n"},
        {"bad bytes on one long line", "\\v 1 ", "\xFF\xC3"},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        expectWorkInStep(shape, 4000, [](const std::string& text) {
            WorkMeter meter;
            const vellumry::SfmText split(text, &meter);
            EXPECT_FALSE(split.lines().empty());
            return meter.steps();
        });
    }
}

TEST(SfmReadingWork, findingLinesToBreakLooksAtEachLineInStepWithItsLength) {
    const Shape shapes[] = {
        {"text without markers", "", "words and words "},
        {"character styles", "\\p ", "\\bd a\\bd* "},
        {"closing markers", "\\q1 ", "\\f* "},
        {"backslashes without names", "\\p ", "\\\\ \\+ "},
        {"unknown markers", "\\p ", "\\zz a "},
        {"text then markers", "words ", "\\nd Lord\\nd* "},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        expectWorkInStep(shape, 2000, [](const std::string& line) {
            WorkMeter meter;
            EXPECT_FALSE(ALSSfmParser::needsLineBreaks(line, usfmMarkers(), &meter));
            return meter.steps();
        });
    }
}

// Every text operation on random and damaged texts: no crash, no read past
// the end, and results that keep their promises on any input.
#include "common/utils/ALCNumeralUtils.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/Log.h"
#include "common/utils/Regex.h"
#include "common/utils/Utf8.h"
#include "support/FuzzInput.h"

#include <string>

#include <gtest/gtest.h>

using vellumry::test::FuzzInput;

namespace {

constexpr std::string_view kSample =
    "In the beginning <b>God</b> created <i x=\"1\">the heavens</i> &amp; the earth. \\u00e9 U+0044 "
    "img/a-1.png 12:34 \xE2\x80\x8F 3,5 -7 +8 1.2.3 \xD7\x90\xD7\x91 \xF0\x9F\x98\x80 #L1#b#R# </b><br/>";

std::vector<std::string> samples() {
    std::vector<std::string> texts;
    FuzzInput fuzz(2718);
    for (int i = 0; i < 150; ++i) {
        std::string description;
        texts.push_back(fuzz.mutate(kSample, description));
        texts.push_back(fuzz.randomText("<>/=\"' ab#LR0123456789\\uU+.,:;-\t\n\r&\xC3\xA9\xF0\x9F", 120));
        texts.push_back(fuzz.randomBytes(120));
    }
    return texts;
}

TEST(TextUtilitiesRobustness, rewritingOperations_anyText_giveWellFormedResults) {
    const vellumry::log::Capture quiet;
    static const vellumry::Regex kEmptyBold("<b></b>");
    for (const std::string& text : samples()) {
        SCOPED_TRACE(text);
        const std::size_t characters = vellumry::utf8::codePointCount(text);
        EXPECT_EQ(vellumry::utf8::codePointCount(ALCStringUtils::left(text, 5)), std::min<std::size_t>(characters, 5));
        EXPECT_EQ(vellumry::utf8::codePointCount(ALCStringUtils::right(text, 5)), std::min<std::size_t>(characters, 5));
        EXPECT_EQ(vellumry::utf8::codePointCount(ALCStringUtils::reverse(text)), characters);
        EXPECT_TRUE(vellumry::utf8::isValid(ALCStringUtils::toMixedCase(text)));
        EXPECT_TRUE(vellumry::utf8::isValid(ALCStringUtils::stripAccents(text)));
        EXPECT_TRUE(vellumry::utf8::isValid(ALCStringUtils::convertCharCodesToString(text)));
        EXPECT_LE(ALCStringUtils::stripTags(text).size(), text.size());
        EXPECT_LE(ALCStringUtils::recursiveReplaceAll(text, kEmptyBold, "").size(), text.size());
        EXPECT_TRUE(vellumry::utf8::isValid(ALCStringUtils::spaceOutCharacters(text, 3)));
        ALCStringUtils::removeEndPunctuation(text);
        ALCStringUtils::removeDoubleSpaces(text);
        ALCStringUtils::encodeForXml(text);
        ALCStringUtils::convertLtGtToAngleBrackets(text);
        ALCStringUtils::getArgsFromString(text);
        ALCStringUtils::splitByNewLine(text);
        ALCStringUtils::getImageFilenamesFromText(text);
    }
}

TEST(TextUtilitiesRobustness, keptInlineTags_anyTextWithoutMarkers_leavesOnlyListedTagsAsBrackets) {
    for (const std::string& text : samples()) {
        if (text.find('#') != std::string::npos) {
            continue; // "#L#" and "#R#" in the text itself turn into brackets by design
        }
        SCOPED_TRACE(text);
        const std::string kept = ALCStringUtils::convertAngleBracketsForXml(text, {"b", "i"}, {"br"});
        for (std::size_t open = kept.find('<'); open != std::string::npos; open = kept.find('<', open + 1)) {
            const std::string_view rest = std::string_view(kept).substr(open);
            EXPECT_TRUE(rest.starts_with("<b") || rest.starts_with("<i") || rest.starts_with("</b") ||
                        rest.starts_with("</i") || rest.starts_with("<br"))
                << rest;
        }
    }
}

TEST(TextUtilitiesRobustness, numberReading_anyText_neverOverflows) {
    for (const std::string& text : samples()) {
        SCOPED_TRACE(text);
        ALCStringUtils::getFirstDigitsAsInt(text);
        ALCStringUtils::getLastDigitsAsInt(text);
        ALCStringUtils::getIntFromString(text);
        ALCStringUtils::getIntegersFromString(text, ',');
        ALCStringUtils::getFloatNumbersFromString(text, ' ');
        ALCStringUtils::getMillisecondsFromSecondsString(text);
        ALCStringUtils::compareVersions(text, "1.2.3");
        ALCNumeralUtils::getIntFromNumberString(text);
    }
    for (const char* huge : {"99999999999999999999999", "1e400", "-1e400", "340282366920938463463374607431768211456.5",
                             "\xD9\xA9\xD9\xA9\xD9\xA9\xD9\xA9\xD9\xA9\xD9\xA9\xD9\xA9\xD9\xA9\xD9\xA9\xD9\xA9\xD9\xA9"}) {
        SCOPED_TRACE(huge);
        EXPECT_EQ(ALCStringUtils::getFirstDigitsAsInt(huge) >= 0, true);
        ALCStringUtils::getMillisecondsFromSecondsString(huge);
        ALCStringUtils::getIntegersFromString(huge);
        ALCNumeralUtils::getIntFromNumberString(huge);
    }
}

} // namespace

#include "builder/epub/ALCEpubSmil.h"

#include "scripture/audio/ALSTimings.h"

#include <gtest/gtest.h>

namespace {

TEST(ALCEpubSmilTest, clipTimesAreShortestSeconds) {
    const struct {
        int32_t milliseconds;
        const char* text;
    } cases[] = {{0, "0"}, {2000, "2"}, {1500, "1.5"}, {12345, "12.345"}, {250, "0.25"}, {3000, "3"}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.milliseconds);
        EXPECT_EQ(ALCEpubSmil::formatAsSeconds(entry.milliseconds), entry.text);
    }
}

TEST(ALCEpubSmilTest, aDocumentWithoutClipsHasSixLines) {
    ALCEpubSmil smil;
    smil.setTextFilename("c1.xhtml");
    const std::vector<std::string> lines = smil.getSmilFileLines();
    ASSERT_EQ(lines.size(), 6U);
    EXPECT_EQ(lines[2], "  <seq epub:textref=\"c1.xhtml\" epub:type=\"bodymatter chapter\">");
    EXPECT_EQ(lines[5], "</smil>");
}

TEST(ALCEpubSmilTest, timingsBecomeClipsOfThePage) {
    ALSTimings timings;
    ALSTiming& first = timings.add(1500, 3000);
    first.setVerse("1");
    first.setLevel(ALSTimingLevel::VERSE_LEVEL);
    ALSTiming& heading = timings.add(0, 1500);
    heading.setHeading("s1");
    heading.setLevel(ALSTimingLevel::HEADING_LEVEL);
    const ALCEpubSmil smil = ALCEpubSmil::fromTimings("JHN-3.xhtml", "JHN-3.mp3", timings);
    const std::vector<std::string> lines = smil.getSmilFileLines();
    ASSERT_EQ(lines.size(), 8U);
    EXPECT_EQ(lines[3], "    <par><text src=\"JHN-3.xhtml#1\"/><audio clipBegin=\"1.5\" clipEnd=\"3\" "
                        "src=\"JHN-3.mp3\"/></par>");
    EXPECT_EQ(smil.getSmilItems()[1].getTextSource(), "JHN-3.xhtml#s1");
}

} // namespace

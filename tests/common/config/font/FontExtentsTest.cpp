#include "common/config/font/FontExtents.h"

#include "support/FontFixtures.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using vellumry::fonts::extentsRefusal;
using vellumry::fonts::fontExtents;
using vellumry::fonts::FontExtents;
using vellumry::test::dataPath;
using vellumry::test::readFile;
using vellumry::test::resizedTestFont;

// The test edition's fonts, each as its tables say: a bar 700 units tall
// in lines of 1000, in a TrueType, a CFF and a WOFF file (its tables
// compressed); a WOFF2 file is not read.
TEST(FontExtents, readsTheTablesOfTrueTypeOpenTypeAndWoffFonts) {
    for (const char* name : {"Vellum Test.ttf", "VellumTest-Bold.otf", "VellumTest-Italic.woff"}) {
        SCOPED_TRACE(name);
        const std::optional<FontExtents> extents = fontExtents(readFile(dataPath(std::string("editions/varied/fonts/") + name)));
        ASSERT_TRUE(extents);
        EXPECT_DOUBLE_EQ(extents->ascent, 0.8);
        EXPECT_DOUBLE_EQ(extents->descent, 0.2);
        EXPECT_DOUBLE_EQ(extents->widestAdvance, 0.5);
        EXPECT_EQ(extentsRefusal(*extents), "");
    }
    EXPECT_FALSE(fontExtents(readFile(dataPath("editions/varied/fonts/VellumTest-Wide.woff2"))));
    for (const std::string& bytes : {std::string(), std::string("OTTO"), std::string("wOFF\0\0\0\0\0\0\0\0\0\x09", 14),
                                     std::string("not a font at all")}) {
        EXPECT_FALSE(fontExtents(bytes));
    }
}

// A font whose lines or glyphs are far larger than any text font's is
// refused, also when its header hides its widest glyph; tall scripts and
// wide ligatures are not.
TEST(FontExtents, extentsRefusal_refusesFontsFarLargerThanText) {
    struct Case {
        std::int16_t ascent;
        std::int16_t descent;
        std::uint16_t advance;
        bool headerToo;
        bool refused;
    };
    const Case cases[] = {
        {2500, 1200, 5000, true, false},
        {3000, 2000, 6000, true, false},
        {16000, 200, 300, true, true},
        {800, 16000, 300, true, true},
        {800, 200, 32000, true, true},
        {800, 200, 32000, false, true},
        {3100, 200, 300, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ascent) + " " + std::to_string(c.descent) + " " + std::to_string(c.advance));
        const std::optional<FontExtents> extents = fontExtents(resizedTestFont(c.ascent, c.descent, c.advance, c.headerToo));
        ASSERT_TRUE(extents);
        EXPECT_EQ(extentsRefusal(*extents).empty(), !c.refused);
    }
}

} // namespace

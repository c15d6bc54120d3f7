#include "common/utils/Log.h"
#include "common/utils/LoggedText.h"

#include <gtest/gtest.h>

using namespace vellumry;

TEST(Log, captureCollectsLinesAndNests) {
    log::Capture outer;
    log::write("first");
    {
        log::Capture inner;
        log::write("second");
        EXPECT_EQ(inner.lines(), std::vector<std::string>{"second"});
    }
    log::write("third");
    EXPECT_EQ(outer.lines(), (std::vector<std::string>{"first", "third"}));
    EXPECT_TRUE(outer.contains("hir"));
    EXPECT_FALSE(outer.contains("second"));
}

TEST(Log, outsideTextIsWrittenSoThatEveryCharacterShowsWhatItIs) {
    struct Case {
        std::string text;
        std::string logged;
    };
    const Case cases[] = {
        {"https://example.org/a b?q=1", "https://example.org/a b?q=1"},
        {"mailto:a@b.example?subject=Gr\xC3\xBC\xC3\x9F"
         "e",
         "mailto:a@b.example?subject=Gr\xC3\xBC\xC3\x9F"
         "e"},
        // Direction overrides, isolates and marks would turn the line around.
        {"https://a\xE2\x80\xAE"
         "gro.elpmaxe",
         "https://a\\u{202E}gro.elpmaxe"},
        {"x\xE2\x81\xA6y\xE2\x80\x8Fz", "x\\u{2066}y\\u{200F}z"},
        // A new line would start a line of its own making.
        {"a\nDesktop opened: b\r\t", "a\\u{000A}Desktop opened: b\\u{000D}\\u{0009}"},
        {std::string("nul\0end", 7), "nul\\u{0000}end"},
        // Blanks that are not the plain space, joiners and line separators.
        {"a\xC2\xA0"
         "b\xE2\x80\x8D"
         "c\xE2\x80\xA8",
         "a\\u{00A0}b\\u{200D}c\\u{2028}"},
        // A backslash of the text cannot pass for one of the escapes.
        {"a\\u{202E}", "a\\\\u{202E}"},
        // Bytes that are no UTF-8, each on its own.
        {"a\xFF\xC3", "a\\x{FF}\\x{C3}"},
        {"\xED\xA0\x80", "\\x{ED}\\x{A0}\\x{80}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(log::escaped(c.text), c.logged) << c.logged;
    }
}

TEST(Log, longOutsideTextIsCutAndSaysSo) {
    EXPECT_EQ(log::escaped(std::string(5, 'a'), 5), "aaaaa");
    EXPECT_EQ(log::escaped(std::string(6, 'a'), 5), "aaaaa...");
    // Counted in characters: a cut never splits one.
    EXPECT_EQ(log::escaped("\xC3\xA9\xC3\xA9\xC3\xA9", 2), "\xC3\xA9\xC3\xA9...");
    EXPECT_EQ(log::escaped(std::string(1000, 'b')).size(), 203U);
}

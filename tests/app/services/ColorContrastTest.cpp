#include "app/services/ColorContrast.h"

#include <gtest/gtest.h>

#include <QColor>

namespace vellumry::services {
namespace {

TEST(ColorContrast, contrastRatio_runsFromOneForTheSameColourToTwentyOneForBlackOnWhite) {
    EXPECT_DOUBLE_EQ(contrastRatio(QColor(Qt::white), QColor(Qt::white)), 1.0);
    EXPECT_NEAR(contrastRatio(QColor(Qt::black), QColor(Qt::white)), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(QColor(Qt::white), QColor(Qt::black)), 21.0, 1e-9);
    // Red words on the dark theme's read-along highlight.
    EXPECT_NEAR(contrastRatio(QColor(0xFF, 0, 0), QColor(0x40, 0x40, 0x40)), 2.6, 0.05);
}

struct ReadableCase {
    const char* text;
    const char* background;
    bool darker; // moved towards black (else towards white)
};

TEST(ColorContrast, readableOn_movesAFailingColourJustFarEnoughAndKeepsItsHue) {
    const ReadableCase cases[] = {
        {"#ff0000", "#404040", false}, // red on the dark highlight: lighter
        {"#ff0000", "#ffff99", true},  // red on the light highlight: darker
        {"#000000", "#404040", false}, // a pen's black text on the dark highlight
        {"#808080", "#ffffff", true},  // a mid grey glyph on a white bar
        {"#e0e0e0", "#ffffcc", true},  // light text on a light pen
    };
    for (const ReadableCase& row : cases) {
        SCOPED_TRACE(std::string(row.text) + " on " + row.background);
        const QColor text(QString::fromLatin1(row.text));
        const QColor background(QString::fromLatin1(row.background));
        ASSERT_LT(contrastRatio(text, background), kReadableContrast);
        const QColor readable = readableOn(text, background);
        EXPECT_GE(contrastRatio(readable, background), kReadableContrast);
        // Only just: moved no further than the ratio needs.
        EXPECT_LT(contrastRatio(readable, background), kReadableContrast + 0.2);
        if (row.darker) {
            EXPECT_LE(readable.lightness(), text.lightness());
        } else {
            EXPECT_GE(readable.lightness(), text.lightness());
        }
        if (text.hsvSaturation() > 0 && readable.hsvSaturation() > 0) {
            EXPECT_NEAR(readable.hsvHue(), text.hsvHue(), 2);
        }
    }
}

TEST(ColorContrast, readableOn_keepsAColourThatAlreadyReads) {
    for (const char* text : {"#e0e0e0", "#000000", "#0000ff"}) {
        const QColor colour(QString::fromLatin1(text));
        const QColor background = colour.lightness() > 128 ? QColor(Qt::black) : QColor(Qt::white);
        EXPECT_EQ(readableOn(colour, background), colour) << text;
    }
    EXPECT_FALSE(readableOn(QColor(), QColor(Qt::white)).isValid());
}

TEST(ColorContrast, readableOn_asksForMoreThanBlackOrWhiteGives_answersTheBetterOfTheTwo) {
    EXPECT_EQ(readableOn(QColor(0x80, 0x80, 0x80), QColor(0x76, 0x76, 0x76), 30.0), QColor(Qt::black));
}

TEST(ColorContrast, mixed_laysAShareOfOneColourOnAnother) {
    EXPECT_EQ(mixed(QColor(Qt::black), QColor(Qt::white), 0.0), QColor(Qt::black));
    EXPECT_EQ(mixed(QColor(Qt::black), QColor(Qt::white), 1.0), QColor(Qt::white));
    EXPECT_EQ(mixed(QColor(Qt::black), QColor(Qt::white), 0.5), QColor(128, 128, 128));
    EXPECT_EQ(mixed(QColor(Qt::black), QColor(Qt::white), 2.0), QColor(Qt::white));
}

} // namespace
} // namespace vellumry::services

#include "app/services/ColorHelpers.h"
#include "app/services/ImageHelpers.h"
#include "app/services/RGBA32.h"

#include "support/TestData.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vellumry::services {
namespace {

struct HexCase {
    std::optional<std::string> text;
    int red;
    int green;
    int blue;
};

TEST(ColorHelpers, colorFromHex_readsOneHashMarkAndSixDigits) {
    const HexCase cases[] = {
        {"#FF8000", 255, 128, 0},
        {"FF8000", 255, 128, 0},
        {"##FF8000", 0, 0, 0},      // only one "#" is dropped
        {std::nullopt, 0, 0, 0},    // no text
        {"", 0, 0, 0},
        {"#", 0, 0, 0},             // nothing after the mark: never read past the end
        {"xyz", 0, 0, 0},
        {"FFF", 0, 15, 255},        // not expanded
        {"#12345678", 0x34, 0x56, 0x78}, // digits above the lowest six do not matter
        {"#336699zz", 0x33, 0x66, 0x99}, // read up to the first non-digit
        {"0x336699", 0x33, 0x66, 0x99},
    };
    for (const HexCase& c : cases) {
        SCOPED_TRACE(c.text.value_or("<none>"));
        const QColor color = colorFromHex(c.text ? std::optional<std::string_view>(*c.text) : std::nullopt);
        EXPECT_EQ(color.red(), c.red);
        EXPECT_EQ(color.green(), c.green);
        EXPECT_EQ(color.blue(), c.blue);
        EXPECT_EQ(color.alpha(), 255);
    }
    EXPECT_NEAR(colorFromHex("#FF8000").greenF(), 128.0 / 255.0, 1e-4);
    EXPECT_EQ(colorFromHex("#000000", 0.5F).alpha(), 128);
}

TEST(ColorHelpers, colorFromRGB_andBlend) {
    const QColor color = colorFromRGB(0x336699);
    EXPECT_EQ(color, QColor(0x33, 0x66, 0x99));
    EXPECT_EQ(color.alphaF(), 1.0F);

    const QColor mixed = blend(QColor(200, 100, 0, 255), QColor(0, 100, 200, 55));
    EXPECT_EQ(mixed.red(), 100);
    EXPECT_EQ(mixed.green(), 100);
    EXPECT_EQ(mixed.blue(), 100);
    EXPECT_EQ(mixed.alpha(), 155);
    // An invalid colour counts as zero everywhere.
    EXPECT_EQ(blend(QColor(), QColor(200, 200, 200, 200)), QColor(100, 100, 100, 100));
}

TEST(RGBA32, fromHexComponentsAndConstants) {
    EXPECT_EQ(RGBA32("#336699").color, 0x336699FFU);
    EXPECT_EQ(RGBA32("#336699", 0.5F).color, 0x3366997FU);
    EXPECT_EQ(RGBA32("", 0.0F).color, 0U);
    const RGBA32 value(0x11, 0x22, 0x33, 0x44);
    EXPECT_EQ(value.color, 0x11223344U);
    EXPECT_EQ(value.redComponent(), 0x11);
    EXPECT_EQ(value.greenComponent(), 0x22);
    EXPECT_EQ(value.blueComponent(), 0x33);
    EXPECT_EQ(value.alphaComponent(), 0x44);
    EXPECT_EQ(RGBA32::magenta.color, 0xFF00FFFFU);
    EXPECT_EQ(RGBA32::cyan, RGBA32(0, 255, 255, 255));
}

TEST(RGBA32, matches_comparesWordsOrChannelsWithinTheTolerance) {
    struct Case {
        std::uint32_t pixel;
        std::uint32_t target;
        int tolerance;
        bool matches;
    };
    const Case cases[] = {
        {0x000000FF, 0x00000000, 0, false}, // tolerance 0: alpha counts
        {0x000000FF, 0x000000FF, 0, true},
        {0x141414FF, 0x000000FF, 20, true},
        {0x151515FF, 0x000000FF, 20, false},
        {0x00000000, 0x000000FF, 20, true}, // alpha is not compared
        {0xFFFFFFFF, 0xEBEBEB00, 20, true},
        {0x14001500, 0x000000FF, 20, false}, // one channel too far
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pixel);
        EXPECT_EQ(RGBA32(c.pixel).matches(RGBA32(c.target), c.tolerance), c.matches);
    }
}

QRgb pixelAt(const QImage& image, int x, int y) {
    return image.convertToFormat(QImage::Format_ARGB32).pixel(x, y);
}

TEST(ImageHelpers, recolorImage_replacesMatchingPixelsAndKeepsTransparentOnes) {
    // A 2x2 icon: black, near-black, transparent and half-transparent black.
    QImage icon;
    ASSERT_TRUE(icon.load(QString::fromStdString(test::dataPath("app/icon-2x2.png").string())));
    ASSERT_EQ(icon.size(), QSize(2, 2));

    const std::optional<QImage> recoloured = recolorImage(icon, RGBA32::black, RGBA32::red, 20);
    ASSERT_TRUE(recoloured);
    EXPECT_EQ(pixelAt(*recoloured, 0, 0), qRgba(255, 0, 0, 255));
    EXPECT_EQ(pixelAt(*recoloured, 1, 0), qRgba(255, 0, 0, 255));
    EXPECT_EQ(qAlpha(pixelAt(*recoloured, 0, 1)), 0); // transparent stays transparent
    // The half-transparent black is stored premultiplied (0,0,0,128) and
    // matches black within the tolerance.
    EXPECT_EQ(pixelAt(*recoloured, 1, 1), qRgba(255, 0, 0, 255));
    // The original is not changed.
    EXPECT_EQ(pixelAt(icon, 0, 0), qRgba(0, 0, 0, 255));

    // With tolerance 0 only whole words equal to `from` change.
    const std::optional<QImage> exact = recolorImage(icon, RGBA32::black, RGBA32::red, 0);
    ASSERT_TRUE(exact);
    EXPECT_EQ(pixelAt(*exact, 0, 0), qRgba(255, 0, 0, 255));
    EXPECT_EQ(pixelAt(*exact, 1, 0), qRgba(16, 16, 16, 255));
    EXPECT_EQ(qAlpha(pixelAt(*exact, 1, 1)), 128);

    EXPECT_FALSE(recolorImage(QImage(), RGBA32::black, RGBA32::red, 20));
}

TEST(ImageHelpers, imageWithColor_fillsTheWholeImage) {
    const QImage image = imageWithColor(QColor(10, 20, 30), 3, 2);
    ASSERT_EQ(image.size(), QSize(3, 2));
    EXPECT_EQ(pixelAt(image, 2, 1), qRgb(10, 20, 30));
    EXPECT_TRUE(imageWithColor(Qt::red, 0, 5).isNull());
}

TEST(ImageHelpers, filesInDirectory_listsNamesOrNothing) {
    const std::optional<std::vector<std::string>> names = filesInDirectory(test::dataPath("app").string());
    ASSERT_TRUE(names);
    EXPECT_NE(std::find(names->begin(), names->end(), "icon-2x2.png"), names->end());
    EXPECT_FALSE(filesInDirectory(test::dataPath("app/no-such-folder").string()));
}

} // namespace
} // namespace vellumry::services

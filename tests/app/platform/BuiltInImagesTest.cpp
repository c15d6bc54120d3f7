// The application's own pictures: each name the pages and the slide menu ask
// for is drawn, page images at the size and in the colour their file name
// gives, and other names get nothing.
#include "app/icons/BuiltInImages.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <string>

namespace vellumry::icons {
namespace {

// Data that is no PNG gives a null image of size 0 by 0, which the size check then catches.
QImage decoded(const QByteArray& png) {
    return QImage::fromData(png, "PNG");
}

// How many pixels the drawing covers at least half.
int coveredPixels(const QImage& image) {
    int covered = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Alpha runs from 0 to 255, so 128 is the first value that counts as half covered.
            covered += image.pixelColor(x, y).alpha() >= 128 ? 1 : 0;
        }
    }
    return covered;
}

TEST(BuiltInImagesTest, pageImagesTakeTheSizeAndColourOfTheirName) {
    struct Case {
        const char* fileName;
        int side;
        QColor colour;
    };
    // Most rows ask for 24; the one with 48 shows that the size is taken from the name and is not
    // fixed.
    const Case cases[] = {
        {"ic_launch_24_white.png", 24, Qt::white},
        {"ic_launch_24_black.png", 24, Qt::black},
        {"ic_bookmark_24_red.png", 24, Qt::red},
        {"ic_note_24_white.png", 24, Qt::white},
        {"ic_dots_vertical_24_black.png", 24, Qt::black},
        {"ic_edit_24_white.png", 24, Qt::white},
        {"ic_checkbox_outline_24_black.png", 24, Qt::black},
        {"ic_checkbox_24_white.png", 24, Qt::white},
        {"ic_radio_button_checked_24_black.png", 24, Qt::black},
        {"ic_radio_button_unchecked_24_white.png", 24, Qt::white},
        {"ic_arrow_drop_down_24_white.png", 24, Qt::white},
        {"ic_note_48_black.png", 48, Qt::black},
    };
    for (const Case& c : cases) {
        const std::optional<QByteArray> png = builtInPageImage(QString::fromLatin1(c.fileName));
        ASSERT_TRUE(png.has_value()) << c.fileName;
        const QImage image = decoded(*png);
        // This has to stop the test on failure, because the loops below expect an image of the
        // right size.
        ASSERT_EQ(image.size(), QSize(c.side, c.side)) << c.fileName;
        // Something is drawn, and all of it in the one colour (edges blend
        // into the page).
        EXPECT_GT(coveredPixels(image), c.side) << c.fileName;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // Only fully opaque pixels are compared. Edge pixels are partly transparent and
                // are left out.
                if (pixel.alpha() == 255) {
                    // Stops at the first wrong pixel instead of listing hundreds of them.
                    ASSERT_EQ(pixel.rgb(), c.colour.rgb()) << c.fileName << " at " << x << "," << y;
                }
            }
        }
    }
}

// Most names keep a known picture, ic_launch, and break one other part: colour, size, ending or
// folder. The answer has to be no value, not a picture with some default filled in.
TEST(BuiltInImagesTest, otherFileNamesGetNothing) {
    for (const char* fileName :
         {"ic_nothing_24_black.png", "ic_launch_24_blue.png", "ic_launch_0_black.png", "ic_launch_999_black.png",
          "ic_launch_24_black.svg", "ic_launch.png", "../ic_launch_24_black.png",
          "illustrations/ic_launch_24_black.png", "SlideMenuIcon_24_black.png", ""}) {
        EXPECT_FALSE(builtInPageImage(QString::fromLatin1(fileName)).has_value()) << fileName;
    }
}

TEST(BuiltInImagesTest, theSlideMenuPicturesAreDrawnInTheirOwnColours) {
    for (const char* name :
         {"SlideMenuIcon", "ic_action_home", "ic_search", "ic_layout", "ic_history", "ic_action_bookmark",
          "ic_note_add", "ic_highlight", "ic_share", "ic_action_settings", "ic_action_font_bigger", "ic_info"}) {
        const std::optional<QImage> image = builtInImage(QString::fromLatin1(name), QSize(48, 48));
        ASSERT_TRUE(image.has_value()) << name;
        // These pictures may use several colours, so only their size and that enough is drawn are
        // checked.
        EXPECT_EQ(image->size(), QSize(48, 48)) << name;
        EXPECT_GT(coveredPixels(*image), 48) << name;
    }
    // The name has to match whole: this one is close to the page picture ic_launch but is not a
    // known name.
    EXPECT_FALSE(builtInImage(u"ic_launcher", QSize(48, 48)).has_value());
    // A default QSize is invalid, with -1 for both sides, so a known name alone is not enough.
    EXPECT_FALSE(builtInImage(u"ic_search", QSize()).has_value());
}

} // namespace
} // namespace vellumry::icons

/*
 * Checks how a border list finds its pieces. A lookup has to match both position and orientation,
 * gives nullptr when nothing fits, and picks the piece added first when several fit. The total
 * width and height are set on the list itself and stay as set whatever pieces are added.
 */
#include "common/config/ALCBorderImages.h"

#include <gtest/gtest.h>

TEST(BorderImages, newList_hasNoPiecesAndZeroTotals) {
    const ALCBorderImages border;
    EXPECT_EQ(border.getTotalWidth(), 0);
    EXPECT_EQ(border.getTotalHeight(), 0);
    EXPECT_EQ(border.getImage(ALCBorderPosition::TOP, ALCImageOrientation::PORTRAIT), nullptr);
}

TEST(BorderImages, getImage_matchesPositionAndOrientation) {
    ALCBorderImages border;
    border.setTotalWidth(1080);
    border.setTotalHeight(1920);
    // This overload takes neither filename nor size, hence the empty name and "0 x 0" below. The
    // reference has to stay valid across the next add, because getImage is compared with its
    // address.
    ALCBorderImage& corner = border.add(ALCBorderPosition::TOP_RIGHT, ALCImageOrientation::LANDSCAPE);
    ALCBorderImage& top = border.add("top.png", ALCBorderPosition::TOP, ALCImageOrientation::PORTRAIT, 1000, 40);

    EXPECT_EQ(border.getTotalWidth(), 1080);
    EXPECT_EQ(border.getTotalHeight(), 1920);
    EXPECT_EQ(border.getImage(ALCBorderPosition::TOP_RIGHT, ALCImageOrientation::PORTRAIT), nullptr);
    EXPECT_EQ(border.getImage(ALCBorderPosition::TOP_RIGHT, ALCImageOrientation::LANDSCAPE), &corner);
    EXPECT_EQ(corner.getFilename(), "");
    EXPECT_EQ(corner.getDimensionString(), "0 x 0");
    EXPECT_EQ(border.getImage(ALCBorderPosition::TOP, ALCImageOrientation::PORTRAIT), &top);
    EXPECT_EQ(top.getDimensionString(), "1000 x 40");
    EXPECT_EQ(top.getPosition(), ALCBorderPosition::TOP);
}

TEST(BorderImages, getImage_returnsFirstOfDuplicatesAndSkipsUnknownPieces) {
    ALCBorderImages border;
    // Pieces whose attribute texts named no position or orientation.
    border.add(ALCBorderPosition::fromString("top-right"), ALCImageOrientation::PORTRAIT);
    // Orientation texts match with case, so "Portrait" names none. Were it read as PORTRAIT, this
    // earlier LEFT piece would win the lookup over first.
    border.add(ALCBorderPosition::LEFT, ALCImageOrientation::fromString("Portrait"));
    ALCBorderImage& first = border.add("left1.png", ALCBorderPosition::LEFT, ALCImageOrientation::PORTRAIT, 40, 1000);
    border.add("left2.png", ALCBorderPosition::LEFT, ALCImageOrientation::PORTRAIT, 40, 1000);

    EXPECT_EQ(border.size(), 4U);
    EXPECT_EQ(border.getImage(ALCBorderPosition::LEFT, ALCImageOrientation::PORTRAIT), &first);
    // A position text that names nothing must not fall back to some real position, so all the
    // others are tried.
    for (ALCBorderPosition position : ALCBorderPosition::values()) {
        if (position != ALCBorderPosition::LEFT) {
            EXPECT_EQ(border.getImage(position, ALCImageOrientation::PORTRAIT), nullptr);
        }
    }
}

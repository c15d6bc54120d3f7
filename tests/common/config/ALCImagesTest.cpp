/*
 * Checks single images, ordered sets of images and collections of such sets. Most set tests build
 * their input with imagesOfSizes and then compare the pointer a search returns with get(n), so
 * they check which record was chosen and not just its size. Several searches share a rule about
 * ties, squares or blank names that is easy to break, and the inputs are picked to tell the
 * possible rules apart. The collection tests add sets by type and look them up again.
 */
#include "common/config/ALCImageCollections.h"
#include "common/config/ALCImageTransform.h"
#include "common/config/ALCImages.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A set of unnamed images of the given sizes, in order.
ALCImages imagesOfSizes(const std::vector<std::pair<int32_t, int32_t>>& sizes) {
    ALCImages images("illustration");
    int number = 0;
    for (const auto& [width, height] : sizes) {
        // The running number gives each image its own name. With a repeated name, add would update
        // the earlier record and the set would hold fewer images than sizes.
        images.add("image" + std::to_string(++number) + ".png", width, height);
    }
    return images;
}

// Turns the set into its size texts in order, so one comparison covers the whole order and a
// failure prints it.
std::vector<std::string> sizesOf(const ALCImages& images) {
    std::vector<std::string> sizes;
    for (const ALCImage& image : images) {
        sizes.push_back(image.getDimensionString());
    }
    return sizes;
}

} // namespace

TEST(Image, shapeTests_treatSquareAsPortraitOnly) {
    struct Case {
        int32_t width;
        int32_t height;
        bool portrait;
        bool landscape;
        float ratio;
    };
    // A square counts as portrait and not as landscape. The ratio is width over height, 300 / 200
    // = 1.5, but a zero or negative height gives 0 in place of a division.
    const Case cases[] = {
        {100, 100, true, false, 1.0F},
        {300, 200, false, true, 1.5F},
        {200, 300, true, false, 200.0F / 300.0F},
        {300, 0, false, true, 0.0F},
        {300, -4, false, true, 0.0F},
    };
    for (const auto& c : cases) {
        const ALCImage image("a.png", c.width, c.height);
        SCOPED_TRACE(image.getDimensionString());
        EXPECT_EQ(image.isPortrait(), c.portrait);
        EXPECT_EQ(image.isLandscape(), c.landscape);
        EXPECT_FLOAT_EQ(image.getWidthHeightRatio(), c.ratio);
    }
}

TEST(Image, newRecord_hasNoNameAndZeroSizes) {
    ALCImage image;
    EXPECT_EQ(image.getFilename(), std::nullopt);
    EXPECT_EQ(image.getDimensionString(), "0 x 0");
    EXPECT_FALSE(image.isResized());
    // A width of 0 does not count as resized, even with a height of 100.
    image.setResizedDimension(0, 100);
    EXPECT_FALSE(image.isResized());
    image.setResizedDimension(1, 1);
    EXPECT_TRUE(image.isResized());
    EXPECT_EQ(ALCImage("b.png", 1024, 500).getDimensionString(), "1024 x 500");
}

TEST(Images, getBiggest_takesOverBothSidesOfEachLargerRecord) {
    ALCImages images = imagesOfSizes({{200, 100}, {100, 300}, {150, 150}});
    // The winner has neither the largest side nor the largest area. 100 x 300 replaces 200 x 100
    // by its height, and both of its sides become the mark to beat; 150 x 150 then replaces it by
    // its width, 150 against 100.
    EXPECT_EQ(images.getBiggest(), images.get(2));
    // getLargestImage goes by width: 200 wins over 100 and 150 whatever the heights.
    EXPECT_EQ(images.getLargestImage(), images.get(0));

    EXPECT_EQ(imagesOfSizes({}).getBiggest(), nullptr);
    EXPECT_EQ(imagesOfSizes({{0, 0}, {-1, 0}}).getBiggest(), nullptr);
    // A width of 0 never wins, even when the height is 5, so the result is null.
    EXPECT_EQ(imagesOfSizes({{0, 0}, {0, 5}}).getLargestImage(), nullptr);

    ALCImages ties = imagesOfSizes({{50, 10}, {80, 10}, {80, 90}});
    // On equal widths the first record stays, although the later one is higher.
    EXPECT_EQ(ties.getLargestImage(), ties.get(1));
}

TEST(Images, firstPortraitAndLandscape_handleSquaresDifferently) {
    ALCImages squares = imagesOfSizes({{100, 100}, {50, 50}});
    // Squares are left out here, although isPortrait is true for them.
    EXPECT_EQ(squares.getFirstPortrait(), nullptr);
    // With no image wider than high, a square stands in, and of these two it is the second. In the
    // mixed set below, 200 x 100 wins over the earlier square and the later 300 x 100.
    EXPECT_EQ(squares.getFirstLandscape(), squares.get(1));

    ALCImages mixed = imagesOfSizes({{100, 100}, {90, 120}, {200, 100}, {300, 100}});
    EXPECT_EQ(mixed.getFirstPortrait(), mixed.get(1));
    EXPECT_EQ(mixed.getFirstLandscape(), mixed.get(2));

    EXPECT_EQ(imagesOfSizes({{10, 20}}).getFirstLandscape(), nullptr);
}

TEST(Images, sortByDimension_ordersByTrueAreaKeepingTies) {
    ALCImages images = imagesOfSizes({{10, 10}, {5, 20}, {1, 1}});
    images.sortByDimension();
    // 10 x 10 and 5 x 20 both have the area 100, so they must keep the order in which they were
    // added.
    EXPECT_EQ(sizesOf(images), (std::vector<std::string>{"1 x 1", "10 x 10", "5 x 20"}));

    // 50000 x 50000 does not fit 32 bits; it must still sort as the largest.
    ALCImages large = imagesOfSizes({{50000, 50000}, {10, 10}, {-2, 3}});
    // The largest area is 2,500,000,000, above the signed 32-bit limit of 2,147,483,647. Areas
    // keep their sign, so -2 x 3 gives -6 and sorts first.
    large.sortByDimension();
    EXPECT_EQ(sizesOf(large), (std::vector<std::string>{"-2 x 3", "10 x 10", "50000 x 50000"}));
}

TEST(Images, filenameLookups_ignoreCaseAndSkipBlankNames) {
    ALCImages images("illustration");
    images.add();  // no file name yet
    images.add().setFilename("");
    ALCImage& page = images.add("page1.jpg", 10, 20);

    // A blank name finds nothing, even though one record is named with the empty text.
    EXPECT_EQ(images.getImageFromFilename(""), nullptr);
    EXPECT_EQ(images.getImageFromFilename(" "), nullptr);
    EXPECT_EQ(images.getImageFromFilename("PAGE1.JPG"), &page);
    EXPECT_EQ(images.getImageFromFilename("Page1.PNG"), nullptr);
    // hasFilename also ignores the extension, so it can be true for a name that
    // getImageFromFilename does not find.
    EXPECT_TRUE(images.hasFilename("Page1.PNG"));
    EXPECT_EQ(images.getImageFromFilenameIgnoringExt("page1"), &page);
    // Without a blank test, the empty name matches the record named "".
    EXPECT_EQ(images.getImageFromFilenameIgnoringExt(""), images.get(1));
    EXPECT_FALSE(images.hasFilename("page2.jpg"));
}

TEST(Images, add_updatesSizeOfExistingName) {
    ALCImages images("splash");
    ALCImage& first = images.add("a.png", 10, 20);
    EXPECT_EQ(&images.add("a.png", 10, 20), &first);
    // A known name, in any case, gets the new size and returns the same record; the spelling it
    // was first added with stays.
    EXPECT_EQ(&images.add("A.PNG", 30, 40), &first);
    EXPECT_EQ(images.size(), 1U);
    EXPECT_EQ(first.getFilename(), "a.png");
    EXPECT_EQ(first.getDimensionString(), "30 x 40");
    // A blank name is never looked up, so it always makes a new record.
    images.add("", 1, 1);
    images.add("", 2, 2);
    EXPECT_EQ(images.size(), 3U);
}

TEST(Images, removeAndMatchingImage_findFirstMatch) {
    ALCImages images = imagesOfSizes({{48, 48}, {72, 72}, {48, 48}});
    EXPECT_EQ(images.getMatchingImage(48, 48), images.get(0));
    EXPECT_TRUE(images.matchingImageExists(72, 72));
    // Both sides must match in one record; 72 and 48 each occur, but not together.
    EXPECT_FALSE(images.matchingImageExists(72, 48));

    images.removeByFilename("IMAGE1.png");
    // An unknown name removes nothing. After the first removal the later records move up, so
    // image2 is now at 0.
    images.removeByFilename("none.png");
    EXPECT_EQ(images.size(), 2U);
    EXPECT_EQ(images.get(0)->getFilename(), "image2.png");
}

TEST(ImageCollections, getImages_matchesTypeWithCase) {
    ALCImageCollections collections;
    EXPECT_FALSE(collections.hasImage());
    ALCImages& illustrations = collections.add("illustration");
    collections.add("drawer");
    EXPECT_EQ(collections.getImages("illustration"), &illustrations);
    EXPECT_EQ(collections.getImages("Illustration"), nullptr);
    // Two sets exist but both are empty: hasImage asks for images, not for sets.
    EXPECT_FALSE(collections.hasImage());

    // The pointer leads to the set inside the collection, so the image added through it counts
    // there.
    collections.getImages("drawer")->add("menu.png", 10, 10);
    EXPECT_TRUE(collections.hasImage());
    // A second set of the same type is appended; the first stays the one found.
    EXPECT_NE(&collections.add("illustration"), &illustrations);
    EXPECT_EQ(collections.getImages("illustration"), &illustrations);
}

TEST(ImageTransform, startsWithNoFileAndNoRotation) {
    ALCImageTransform transform;
    EXPECT_EQ(transform.getFilename(), std::nullopt);
    EXPECT_EQ(transform.getRotation(), 0.0);
    // The divisor is a double, so no fraction would be lost; 5400000 / 60000.0 is exactly 90 and
    // can be compared without a tolerance.
    transform.setRotation(5400000 / 60000.0);
    EXPECT_EQ(transform.getRotation(), 90.0);
}

#include "builder/epub/ImageSize.h"

#include "support/TestData.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The start of a baseline JPEG: SOI, an APP0 segment, then SOF0 with the
// height and width.
std::string jpegHeader(uint16_t width, uint16_t height) {
    std::string bytes = "\xFF\xD8";
    bytes += std::string("\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 18);
    bytes += std::string("\xFF\xC0\x00\x11\x08", 5);
    bytes += static_cast<char>(height >> 8U);
    bytes += static_cast<char>(height & 0xFFU);
    bytes += static_cast<char>(width >> 8U);
    bytes += static_cast<char>(width & 0xFFU);
    return bytes + std::string("\x03\x01\x22\x00", 4);
}

// APP2 segments of `total` bytes in all, as a large colour profile is
// stored: in pieces of at most 65533 bytes each.
std::string colourProfile(std::size_t total) {
    std::string segments;
    while (total > 0) {
        const std::size_t piece = std::min<std::size_t>(total, 65533);
        const std::size_t length = piece + 2;
        segments += "\xFF\xE2";
        segments += static_cast<char>(length >> 8U);
        segments += static_cast<char>(length & 0xFFU);
        segments += std::string(piece, 'p');
        total -= piece;
    }
    return segments;
}

// A JPEG picture whose frame header stands after `profile` bytes of colour profile.
std::string jpegAfterProfile(uint16_t width, uint16_t height, std::size_t profile) {
    const std::string header = jpegHeader(width, height);
    return header.substr(0, 2) + colourProfile(profile) + header.substr(2);
}

// The first bytes of a WebP picture of each kind, 3 by 2 pixels.
const std::string kWebpLossy = std::string("RIFF\x24\0\0\0WEBPVP8 \x18\0\0\0\x30\x01\0\x9D\x01\x2A\x03\0\x02\0", 30);
const std::string kWebpLossless = std::string("RIFF\x1A\0\0\0WEBPVP8L\x0D\0\0\0\x2F\x02\x40\0\0", 25) + "rest.";
const std::string kWebpExtended = std::string("RIFF\x24\0\0\0WEBPVP8X\x0A\0\0\0\x10\0\0\0\x02\0\0\x01\0\0", 30);

TEST(ImageSize, readsPngAndJpegHeadersAndRefusesOthers) {
    const std::string png = vellumry::test::readFile(vellumry::test::dataPath("builder/docx/picture.png"));
    const std::string jpeg = jpegHeader(640, 480);
    std::string badLength = jpeg;
    badLength[5] = 0x01; // the APP0 segment claims a length below its own two bytes
    const struct {
        const char* name;
        std::string bytes;
        int32_t width; // 0: none
        int32_t height;
    } cases[] = {
        {"png", png, 2, 2},
        {"jpeg", jpeg, 640, 480},
        {"png cut short", png.substr(0, 20), 0, 0},
        {"jpeg cut short", jpeg.substr(0, 25), 0, 0},
        {"jpeg without a frame", jpeg.substr(0, 22), 0, 0},
        {"gif", std::string("GIF89a\x02\0\x03\0", 10), 2, 3},
        {"gif cut short", std::string("GIF89a\x02\0\x03", 9), 0, 0},
        {"webp, lossy", kWebpLossy, 3, 2},
        {"webp, lossless", kWebpLossless, 3, 2},
        {"webp, extended", kWebpExtended, 3, 2},
        {"webp cut short", kWebpExtended.substr(0, 28), 0, 0},
        {"jpeg after a 320 KiB colour profile", jpegAfterProfile(800, 600, 320 * 1024), 800, 600},
        {"jpeg whose profile runs past its end", jpegAfterProfile(800, 600, 320 * 1024).substr(0, 200000), 0, 0},
        {"jpeg with a length below two", badLength, 0, 0},
        {"tiff", std::string("II*\0\x08\0\0\0", 8), 0, 0},
        {"empty", "", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<vellumry::ImageSize> size = vellumry::readImageSizeFromBytes(c.bytes);
        if (c.width == 0) {
            EXPECT_FALSE(size.has_value());
        } else {
            ASSERT_TRUE(size.has_value());
            EXPECT_EQ(size->width, c.width);
            EXPECT_EQ(size->height, c.height);
        }
    }
}

// A picture's size is read from the file wherever its frame header stands,
// far beyond the bytes read to tell its type.
TEST(ImageSize, aFileIsReadToItsFrameHeaderWhereverItStands) {
    vellumry::test::TemporaryFolder folder;
    const struct {
        const char* name;
        std::string bytes;
        int32_t width; // 0: none
    } cases[] = {
        {"profile.jpg", jpegAfterProfile(800, 600, 320 * 1024), 800},
        {"huge-profile.jpg", jpegAfterProfile(801, 600, 3 * 1024 * 1024), 801},
        {"cut.jpg", jpegAfterProfile(800, 600, 320 * 1024).substr(0, 300000), 0},
        {"fill.jpg", "\xFF\xD8" + std::string(100000, '\xFF'), 0},
        {"small.gif", std::string("GIF87a\x05\0\x04\0rest", 14), 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<vellumry::ImageSize> size = vellumry::readImageSize(folder.write(c.name, c.bytes));
        if (c.width == 0) {
            EXPECT_FALSE(size.has_value());
        } else {
            ASSERT_TRUE(size.has_value());
            EXPECT_EQ(size->width, c.width);
        }
    }
    EXPECT_FALSE(vellumry::readImageSize(folder.path() / "missing.jpg").has_value());
}

} // namespace

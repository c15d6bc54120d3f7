#include "builder/epub/ImageSize.h"

#include "support/TestData.h"

#include <gtest/gtest.h>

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

TEST(ImageSize, readsPngAndJpegHeadersAndRefusesOthers) {
    const std::string png = vellumry::test::readFile(vellumry::test::dataPath("builder/docx/picture.png"));
    const std::string jpeg = jpegHeader(640, 480);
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
        {"gif", "GIF89a\x02\x00\x02\x00", 0, 0},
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

} // namespace

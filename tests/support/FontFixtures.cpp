#include "support/FontFixtures.h"

#include "support/TestData.h"

#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace vellumry::test {

namespace {

std::uint32_t readU32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = (value << 8U) | static_cast<unsigned char>(bytes.at(at + i));
    }
    return value;
}

void writeU16(std::string& bytes, std::size_t at, std::uint16_t value) {
    bytes.at(at) = static_cast<char>(value >> 8U);
    bytes.at(at + 1) = static_cast<char>(value & 0xFFU);
}

// Where the table of that tag starts in the file.
std::size_t tableOffset(const std::string& font, std::string_view tag) {
    const std::size_t count =
        (std::size_t{static_cast<unsigned char>(font.at(4))} << 8U) | static_cast<unsigned char>(font.at(5));
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t record = 12 + 16 * i;
        if (std::string_view(font).substr(record, 4) == tag) {
            return readU32(font, record + 8);
        }
    }
    throw std::runtime_error("the test font has no table " + std::string(tag));
}

} // namespace

std::string plainTestFont() {
    return readFile(dataPath("editions/varied/fonts/Vellum Test.ttf"));
}

std::string resizedTestFont(std::int16_t ascent, std::int16_t descent, std::uint16_t advance, bool headerToo) {
    std::string font = plainTestFont();
    const std::size_t hhea = tableOffset(font, "hhea");
    const std::size_t os2 = tableOffset(font, "OS/2");
    const std::size_t hmtx = tableOffset(font, "hmtx");
    writeU16(font, hhea + 4, static_cast<std::uint16_t>(ascent));
    writeU16(font, hhea + 6, static_cast<std::uint16_t>(-descent));
    if (headerToo) {
        writeU16(font, hhea + 10, advance);
    }
    writeU16(font, os2 + 68, static_cast<std::uint16_t>(ascent));
    writeU16(font, os2 + 70, static_cast<std::uint16_t>(-descent));
    writeU16(font, os2 + 74, static_cast<std::uint16_t>(ascent));
    writeU16(font, os2 + 76, static_cast<std::uint16_t>(descent));
    // "I" is the third glyph: .notdef, space, I.
    writeU16(font, hmtx + 8, advance);
    return font;
}

} // namespace vellumry::test

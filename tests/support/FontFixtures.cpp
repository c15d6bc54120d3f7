#include "support/FontFixtures.h"

#include "support/TestData.h"

#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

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

// Where the table of that tag starts in the file, and its length.
std::pair<std::size_t, std::size_t> tableRecord(const std::string& font, std::string_view tag) {
    const std::size_t count =
        (std::size_t{static_cast<unsigned char>(font.at(4))} << 8U) | static_cast<unsigned char>(font.at(5));
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t record = 12 + 16 * i;
        if (std::string_view(font).substr(record, 4) == tag) {
            return {readU32(font, record + 8), readU32(font, record + 12)};
        }
    }
    throw std::runtime_error("the test font has no table " + std::string(tag));
}

std::size_t tableOffset(const std::string& font, std::string_view tag) {
    return tableRecord(font, tag).first;
}

void appendU16(std::string& bytes, std::uint32_t value) {
    bytes += static_cast<char>((value >> 8U) & 0xFFU);
    bytes += static_cast<char>(value & 0xFFU);
}

void appendU32(std::string& bytes, std::uint32_t value) {
    appendU16(bytes, value >> 16U);
    appendU16(bytes, value & 0xFFFFU);
}

void writeU32(std::string& bytes, std::size_t at, std::uint32_t value) {
    writeU16(bytes, at, static_cast<std::uint16_t>(value >> 16U));
    writeU16(bytes, at + 2, static_cast<std::uint16_t>(value & 0xFFFFU));
}

std::string table(const std::string& font, std::string_view tag) {
    const auto [offset, length] = tableRecord(font, tag);
    return font.substr(offset, length);
}

std::uint32_t checksum(std::string bytes) {
    bytes.resize((bytes.size() + 3) / 4 * 4, '\0');
    std::uint32_t sum = 0;
    for (std::size_t at = 0; at < bytes.size(); at += 4) {
        sum += readU32(bytes, at);
    }
    return sum;
}

// The font file of those tables, in the order of their tags.
std::string fontOf(const std::vector<std::pair<std::string, std::string>>& tables) {
    const auto count = static_cast<std::uint32_t>(tables.size());
    std::uint32_t power = 1;
    std::uint32_t log = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++log;
    }
    std::string font;
    appendU32(font, 0x00010000U);
    appendU16(font, count);
    appendU16(font, power * 16);
    appendU16(font, log);
    appendU16(font, count * 16 - power * 16);
    std::string bodies;
    std::size_t headAt = 0;
    const std::size_t start = 12 + 16 * tables.size();
    for (const auto& [tag, body] : tables) {
        font += tag;
        appendU32(font, checksum(body));
        appendU32(font, static_cast<std::uint32_t>(start + bodies.size()));
        appendU32(font, static_cast<std::uint32_t>(body.size()));
        if (tag == "head") {
            headAt = start + bodies.size();
        }
        bodies += body;
        bodies.resize((bodies.size() + 3) / 4 * 4, '\0');
    }
    font += bodies;
    writeU32(font, headAt + 8, 0xB1B0AFBAU - checksum(font));
    return font;
}

} // namespace

std::string blankTestFont() {
    const std::string plain = plainTestFont();
    struct Range {
        std::uint32_t first;
        std::uint32_t last;
    };
    constexpr Range kRanges[] = {{0x20, 0x7E}, {0xA0, 0x24F}, {0x2000, 0x206F}};
    // Glyph 0 keeps the plain font's box; each character has a glyph of its own, in order.
    std::uint32_t glyphs = 1;
    std::string cmap;
    std::string ends;
    std::string starts;
    std::string deltas;
    std::string offsets;
    for (const Range& range : kRanges) {
        appendU16(ends, range.last);
        appendU16(starts, range.first);
        appendU16(deltas, (glyphs - range.first) & 0xFFFFU);
        appendU16(offsets, 0);
        glyphs += range.last - range.first + 1;
    }
    appendU16(ends, 0xFFFF);
    appendU16(starts, 0xFFFF);
    appendU16(deltas, 1);
    appendU16(offsets, 0);
    const auto segments = static_cast<std::uint32_t>(std::size(kRanges) + 1);
    std::string format4;
    appendU16(format4, 4);
    appendU16(format4, 16 + 8 * segments);
    appendU16(format4, 0);
    appendU16(format4, segments * 2);
    std::uint32_t power = 1;
    std::uint32_t log = 0;
    while (power * 2 <= segments) {
        power *= 2;
        ++log;
    }
    appendU16(format4, power * 2);
    appendU16(format4, log);
    appendU16(format4, segments * 2 - power * 2);
    format4 += ends;
    appendU16(format4, 0);
    format4 += starts + deltas + offsets;
    appendU16(cmap, 0);
    appendU16(cmap, 1);
    appendU16(cmap, 3);
    appendU16(cmap, 1);
    appendU32(cmap, 12);
    cmap += format4;

    // The plain font's box for glyph 0 (its first 26 bytes), then glyphs without outline.
    const std::string glyf = table(plain, "glyf").substr(0, 26);
    std::string loca;
    appendU16(loca, 0);
    for (std::uint32_t g = 0; g < glyphs; ++g) {
        appendU16(loca, 13);
    }
    std::string hmtx = table(plain, "hmtx").substr(0, 8);
    for (std::uint32_t g = 2; g < glyphs; ++g) {
        appendU16(hmtx, 0);
    }
    std::string hhea = table(plain, "hhea");
    writeU16(hhea, 34, 2);
    std::string maxp = table(plain, "maxp");
    writeU16(maxp, 4, static_cast<std::uint16_t>(glyphs));
    // Names of glyphs only a glyph list of their own would give.
    std::string post = table(plain, "post").substr(0, 32);
    writeU32(post, 0, 0x00030000U);
    std::string head = table(plain, "head");
    writeU32(head, 8, 0);
    return fontOf({{"OS/2", table(plain, "OS/2")},
                   {"cmap", cmap},
                   {"glyf", glyf},
                   {"head", head},
                   {"hhea", hhea},
                   {"hmtx", hmtx},
                   {"loca", loca},
                   {"maxp", maxp},
                   {"name", table(plain, "name")},
                   {"post", post}});
}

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

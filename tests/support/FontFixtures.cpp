#include "support/FontFixtures.h"

#include "support/TestData.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <brotli/encode.h>
#include <libdeflate.h>

namespace vellumry::test {

namespace {

std::uint32_t readU32(std::string_view bytes, std::size_t at) {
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

std::uint16_t readU16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>((static_cast<unsigned char>(bytes.at(at)) << 8U) |
                                      static_cast<unsigned char>(bytes.at(at + 1)));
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

void padToFour(std::string& bytes) {
    bytes.append((4 - bytes.size() % 4) % 4, '\0');
}

std::uint32_t paddedSize(std::size_t size) {
    return static_cast<std::uint32_t>((size + 3) & ~std::size_t{3});
}

std::uint32_t checksum(std::string_view table) {
    std::uint32_t sum = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(table.data());
    for (std::size_t at = 0; at < table.size(); ++at) {
        sum += static_cast<std::uint32_t>(bytes[at]) << (8U * (3U - at % 4));
    }
    return sum;
}

// The header of a font's directory of `count` tables.
void appendSfntHeader(std::string& font, std::string_view flavor, std::size_t count) {
    std::uint32_t selector = 0;
    while ((std::size_t{2} << selector) <= count) {
        ++selector;
    }
    const std::uint32_t range = (1U << selector) * 16;
    font += flavor;
    appendU16(font, static_cast<std::uint32_t>(count));
    appendU16(font, range);
    appendU16(font, selector);
    appendU16(font, static_cast<std::uint32_t>(count * 16) - std::min(range, static_cast<std::uint32_t>(count * 16)));
}

// The faces' directories from `at` in `font`, with their tables after them.
void appendFaces(std::string& font, std::string_view flavor, const std::vector<std::vector<FontTable>>& faces,
                 const std::vector<std::size_t>& directoryOffsets) {
    std::string tables;
    std::size_t tablesStart = font.size();
    for (const auto& face : faces) {
        tablesStart += 12 + 16 * face.size();
    }
    for (std::size_t i = 0; i < faces.size(); ++i) {
        if (directoryOffsets[i] != font.size()) {
            throw std::logic_error("a face's directory is not where its offset says");
        }
        appendSfntHeader(font, flavor, faces[i].size());
        for (const FontTable& table : faces[i]) {
            font += table.tag;
            appendU32(font, checksum(table.bytes));
            appendU32(font, static_cast<std::uint32_t>(tablesStart + tables.size()));
            appendU32(font, static_cast<std::uint32_t>(table.bytes.size()));
            tables += table.bytes;
            padToFour(tables);
        }
    }
    font += tables;
}

std::string zlibCompressed(const std::string& bytes) {
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(1), &libdeflate_free_compressor);
    std::string out(libdeflate_zlib_compress_bound(compressor.get(), bytes.size()), '\0');
    out.resize(libdeflate_zlib_compress(compressor.get(), bytes.data(), bytes.size(), out.data(), out.size()));
    return out;
}

std::string brotliCompressed(const std::string& bytes) {
    std::size_t size = BrotliEncoderMaxCompressedSize(bytes.size());
    std::string out(size, '\0');
    if (BrotliEncoderCompress(1, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_FONT, bytes.size(),
                              reinterpret_cast<const std::uint8_t*>(bytes.data()), &size,
                              reinterpret_cast<std::uint8_t*>(out.data())) == BROTLI_FALSE) {
        throw std::runtime_error("Brotli cannot compress the test font's tables");
    }
    out.resize(size);
    return out;
}

// The tags a WOFF2 directory names by number.
constexpr std::array<std::string_view, 14> kWoff2Numbered = {
    "cmap", "head", "hhea", "hmtx", "maxp", "name", "OS/2", "post", "cvt ", "fpgm", "glyf", "loca", "prep", "CFF ",
};

void appendBase128(std::string& bytes, std::uint32_t value) {
    std::string digits(1, static_cast<char>(value & 0x7FU));
    for (value >>= 7U; value != 0; value >>= 7U) {
        digits.insert(digits.begin(), static_cast<char>(0x80U | (value & 0x7FU)));
    }
    bytes += digits;
}

void append255UInt16(std::string& bytes, std::uint32_t value) {
    if (value < 253) {
        bytes += static_cast<char>(value);
    } else if (value < 506) {
        bytes += static_cast<char>(255);
        bytes += static_cast<char>(value - 253);
    } else if (value < 762) {
        bytes += static_cast<char>(254);
        bytes += static_cast<char>(value - 506);
    } else {
        bytes += static_cast<char>(253);
        appendU16(bytes, value);
    }
}

// The tables with loca right after glyf, as a WOFF2 directory has them.
std::vector<FontTable> locaAfterGlyf(std::vector<FontTable> tables) {
    const auto loca = std::find_if(tables.begin(), tables.end(), [](const FontTable& t) { return t.tag == "loca"; });
    if (loca == tables.end()) {
        return tables;
    }
    const FontTable moved = *loca;
    tables.erase(loca);
    const auto glyf = std::find_if(tables.begin(), tables.end(), [](const FontTable& t) { return t.tag == "glyf"; });
    tables.insert(glyf == tables.end() ? tables.end() : glyf + 1, moved);
    return tables;
}

// A WOFF2 file of the tables, with `collection` (the collection directory)
// after the table directory when it is a collection.
std::string woff2Of(const std::vector<FontTable>& tables, std::string_view flavor, const std::string& collection) {
    std::string directory;
    std::string data;
    std::uint32_t sfntSize = 12 + 16 * static_cast<std::uint32_t>(tables.size());
    for (const FontTable& table : tables) {
        const auto numbered = std::find(kWoff2Numbered.begin(), kWoff2Numbered.end(), table.tag);
        // glyf and loca are stored as they are: their null transform is 3.
        const std::uint32_t version = table.tag == "glyf" || table.tag == "loca" ? 0xC0U : 0;
        if (numbered != kWoff2Numbered.end()) {
            directory += static_cast<char>(version | static_cast<std::uint32_t>(numbered - kWoff2Numbered.begin()));
        } else {
            directory += static_cast<char>(version | 0x3FU);
            directory += table.tag;
        }
        appendBase128(directory, static_cast<std::uint32_t>(table.bytes.size()));
        data += table.bytes;
        sfntSize += paddedSize(table.bytes.size());
    }
    const std::string compressed = brotliCompressed(data);
    std::string font = "wOF2";
    font += flavor;
    appendU32(font, 0);
    appendU16(font, static_cast<std::uint32_t>(tables.size()));
    appendU16(font, 0);
    appendU32(font, sfntSize);
    appendU32(font, static_cast<std::uint32_t>(compressed.size()));
    appendU16(font, 1);
    appendU16(font, 0);
    font.append(20, '\0');
    font += directory;
    font += collection;
    font += compressed;
    padToFour(font);
    writeU32(font, 8, static_cast<std::uint32_t>(font.size()));
    return font;
}

} // namespace

std::vector<FontTable> fontTables(std::string_view font) {
    std::vector<FontTable> tables;
    const std::size_t count = readU16(font, 4);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t record = 12 + 16 * i;
        tables.push_back({std::string(font.substr(record, 4)),
                          std::string(font.substr(readU32(font, record + 8), readU32(font, record + 12)))});
    }
    return tables;
}

const FontTable* findTable(const std::vector<FontTable>& tables, std::string_view tag) {
    const auto found = std::find_if(tables.begin(), tables.end(), [tag](const FontTable& t) { return t.tag == tag; });
    return found == tables.end() ? nullptr : &*found;
}

std::vector<FontTable> withTable(std::vector<FontTable> tables, std::string_view tag, std::string bytes,
                                 std::size_t size) {
    bytes.resize(std::max(bytes.size(), size), '\0');
    for (FontTable& table : tables) {
        if (table.tag == tag) {
            table.bytes = std::move(bytes);
            return tables;
        }
    }
    throw std::runtime_error("the test font has no table " + std::string(tag));
}

std::vector<FontTable> withTableLast(std::vector<FontTable> tables, std::string_view tag, std::size_t size) {
    const auto found = std::find_if(tables.begin(), tables.end(), [tag](const FontTable& t) { return t.tag == tag; });
    if (found == tables.end()) {
        throw std::runtime_error("the test font has no table " + std::string(tag));
    }
    std::rotate(found, found + 1, tables.end());
    tables.back().bytes.resize(std::max(tables.back().bytes.size(), size), '\0');
    return tables;
}

std::string characterMapOfOneSubtable(std::size_t records, std::size_t groups) {
    std::string map;
    appendU16(map, 0);
    appendU16(map, static_cast<std::uint32_t>(records));
    const auto subtableAt = static_cast<std::uint32_t>(4 + 8 * records);
    for (std::size_t record = 0; record < records; ++record) {
        appendU16(map, 3);
        appendU16(map, 10);
        appendU32(map, subtableAt);
    }
    appendU16(map, 12);
    appendU16(map, 0);
    appendU32(map, static_cast<std::uint32_t>(16 + 12 * groups));
    appendU32(map, 0);
    appendU32(map, static_cast<std::uint32_t>(groups));
    for (std::uint32_t group = 0; group < groups; ++group) {
        appendU32(map, 0x20 + 2 * group);
        appendU32(map, 0x20 + 2 * group);
        appendU32(map, 1);
    }
    return map;
}

std::string incompressibleBytes(std::size_t size) {
    std::string bytes(size, '\0');
    std::uint32_t state = 2463534242U;
    for (char& byte : bytes) {
        state ^= state << 13U;
        state ^= state >> 17U;
        state ^= state << 5U;
        byte = static_cast<char>(state & 0xFFU);
    }
    return bytes;
}

std::string sfntFont(const std::vector<FontTable>& tables, std::string_view flavor) {
    std::string font;
    appendFaces(font, flavor, {tables}, {0});
    return font;
}

std::string fontCollection(const std::vector<std::vector<FontTable>>& faces) {
    std::string font = "ttcf";
    appendU32(font, 0x00010000);
    appendU32(font, static_cast<std::uint32_t>(faces.size()));
    std::vector<std::size_t> offsets;
    std::size_t at = 12 + 4 * faces.size();
    for (const auto& face : faces) {
        offsets.push_back(at);
        appendU32(font, static_cast<std::uint32_t>(at));
        at += 12 + 16 * face.size();
    }
    appendFaces(font, kTrueTypeFlavor, faces, offsets);
    return font;
}

std::string woffFont(const std::vector<FontTable>& tables, std::size_t repeatsOfLast, std::string_view flavor) {
    const std::size_t entries = tables.size() + (tables.empty() ? 0 : repeatsOfLast);
    std::string directory;
    std::string data;
    std::uint32_t sfntSize = 12 + 16 * static_cast<std::uint32_t>(entries);
    const std::size_t dataStart = 44 + 20 * entries;
    for (std::size_t i = 0; i < entries; ++i) {
        const FontTable& table = tables[std::min(i, tables.size() - 1)];
        if (i < tables.size()) {
            std::string compressed = zlibCompressed(table.bytes);
            if (compressed.size() >= table.bytes.size()) {
                compressed = table.bytes;
            }
            directory += table.tag;
            appendU32(directory, static_cast<std::uint32_t>(dataStart + data.size()));
            appendU32(directory, static_cast<std::uint32_t>(compressed.size()));
            appendU32(directory, static_cast<std::uint32_t>(table.bytes.size()));
            appendU32(directory, checksum(table.bytes));
            data += compressed;
            padToFour(data);
        } else {
            directory += directory.substr(directory.size() - 20);
        }
        sfntSize += paddedSize(table.bytes.size());
    }
    std::string font = "wOFF";
    font += flavor;
    appendU32(font, static_cast<std::uint32_t>(dataStart + data.size()));
    appendU16(font, static_cast<std::uint32_t>(entries));
    appendU16(font, 0);
    appendU32(font, sfntSize);
    appendU16(font, 1);
    appendU16(font, 0);
    font.append(20, '\0');
    return font + directory + data;
}

std::string woff2Font(const std::vector<FontTable>& tables, std::string_view flavor) {
    return woff2Of(locaAfterGlyf(tables), flavor, {});
}

std::string woff2Collection(const std::vector<std::vector<FontTable>>& faces) {
    std::vector<FontTable> tables;
    std::string collection;
    appendU32(collection, 0x00010000);
    append255UInt16(collection, static_cast<std::uint32_t>(faces.size()));
    for (const auto& face : faces) {
        append255UInt16(collection, static_cast<std::uint32_t>(face.size()));
        collection += kTrueTypeFlavor;
        for (const FontTable& table : locaAfterGlyf(face)) {
            auto shared = std::find_if(tables.begin(), tables.end(), [&table](const FontTable& t) {
                return t.tag == table.tag && t.bytes == table.bytes;
            });
            if (shared == tables.end()) {
                tables.push_back(table);
                shared = tables.end() - 1;
            }
            append255UInt16(collection, static_cast<std::uint32_t>(shared - tables.begin()));
        }
    }
    return woff2Of(tables, "ttcf", collection);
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

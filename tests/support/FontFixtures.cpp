/*
 * Builds font files in memory for tests, as plain TrueType files, collections, WOFF and WOFF2. The
 * common form between the steps is a list of tables, each a tag with its bytes: one group of
 * functions makes such a list, from a font on disk or from numbers alone, another swaps, grows or
 * reorders its tables, and the packers turn it back into a file. The helpers append big-endian
 * fields to strings, so the order of the append calls is the layout of the format, and an added
 * field shifts the offsets written as plain numbers nearby. The random-looking content comes from
 * generators with a fixed seed, so equal arguments give equal bytes.
 */
#include "support/FontFixtures.h"

#include "support/TestData.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <brotli/encode.h>
#include <libdeflate.h>

namespace vellumry::test {

namespace {

// Big-endian. The checked `at` throws std::out_of_range when the four bytes run past the end, so a
// truncated font ends in an exception and not in a stray read.
std::uint32_t readU32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = (value << 8U) | static_cast<unsigned char>(bytes.at(at + i));
    }
    return value;
}

// Overwrites two bytes in place and never grows the string: both must already exist, or `at`
// throws.
void writeU16(std::string& bytes, std::size_t at, std::uint16_t value) {
    bytes.at(at) = static_cast<char>(value >> 8U);
    bytes.at(at + 1) = static_cast<char>(value & 0xFFU);
}

// Where the table of that tag starts in the file.
std::size_t tableOffset(const std::string& font, std::string_view tag) {
    // The table count is the 16-bit number at byte 4. The directory starts at byte 12 with records
    // of 16 bytes: tag, checksum, offset, length. The offset of table i is thus at 12 + 16 * i +
    // 8.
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

// The unsigned casts keep a byte of 0x80 or more from being sign-extended into the high half.
std::uint16_t readU16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>((static_cast<unsigned char>(bytes.at(at)) << 8U) |
                                      static_cast<unsigned char>(bytes.at(at + 1)));
}

// Takes a 32-bit value so that callers need no cast, but keeps only the low 16 bits: 0x12345 is
// written as 0x2345, without an error.
void appendU16(std::string& bytes, std::uint32_t value) {
    bytes += static_cast<char>((value >> 8U) & 0xFFU);
    bytes += static_cast<char>(value & 0xFFU);
}

void appendU32(std::string& bytes, std::uint32_t value) {
    appendU16(bytes, value >> 16U);
    appendU16(bytes, value & 0xFFFFU);
}

// Patches a field that was written earlier, such as a file length known only once the rest is
// there.
void writeU32(std::string& bytes, std::size_t at, std::uint32_t value) {
    writeU16(bytes, at, static_cast<std::uint16_t>(value >> 16U));
    writeU16(bytes, at + 2, static_cast<std::uint16_t>(value & 0xFFFFU));
}

// The outer remainder makes an aligned size add nothing: a size of 5 adds 3 zeros, a size of 8
// adds 4 % 4 = 0.
void padToFour(std::string& bytes) {
    bytes.append((4 - bytes.size() % 4) % 4, '\0');
}

// The size padToFour would leave, without touching the bytes: 5 gives 8, and 8 stays 8.
std::uint32_t paddedSize(std::size_t size) {
    return static_cast<std::uint32_t>((size + 3) & ~std::size_t{3});
}

// Sums the table as big-endian 32-bit words, wrapping at 2^32. A short last word counts as if
// padded with zeros, so padding does not change the sum: the bytes 01 02 03 04 05 give 0x01020304
// + 0x05000000 = 0x06020304.
std::uint32_t checksum(std::string_view table) {
    std::uint32_t sum = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(table.data());
    for (std::size_t at = 0; at < table.size(); ++at) {
        sum += static_cast<std::uint32_t>(bytes[at]) << (8U * (3U - at % 4));
    }
    return sum;
}

void appendU8(std::string& bytes, std::uint32_t value) {
    bytes += static_cast<char>(value & 0xFFU);
}

// Negative values go out in two's complement: -100 is written as 0xFF9C.
void appendI16(std::string& bytes, std::int32_t value) {
    appendU16(bytes, static_cast<std::uint32_t>(value) & 0xFFFFU);
}

// The code points the made fonts map, each range to glyphs in a row.
constexpr std::pair<std::uint32_t, std::uint32_t> kMappedRanges[] = {{0x20, 0x7E}, {0xA0, 0xFF}, {0x2000, 0x206F}};

// A cmap with a single format 4 subtable. Glyph numbers follow kMappedRanges in order from 1, and
// glyphCount walks the same ranges, so the two agree as long as both use that list.
std::string cmapTable() {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> segments(std::begin(kMappedRanges), std::end(kMappedRanges));
    // Format 4 needs a last segment that ends at 0xFFFF.
    segments.emplace_back(0xFFFF, 0xFFFF);
    const auto segCount = static_cast<std::uint32_t>(segments.size());
    // The largest power of two not above the segment count, for the binary search fields. With 4
    // segments power is 4 and log is 2, so the fields below are 8, 2 and 0.
    std::uint32_t power = 1;
    std::uint32_t log = 0;
    while (power * 2 <= segCount) {
        power *= 2;
        ++log;
    }
    std::string sub;
    appendU16(sub, 4);
    // 16 bytes of fixed fields, counting the reserved word after the end codes, and 8 for each
    // segment: four arrays of 16-bit values.
    appendU16(sub, 16 + 8 * segCount);
    appendU16(sub, 0);
    appendU16(sub, segCount * 2);
    appendU16(sub, power * 2);
    appendU16(sub, log);
    appendU16(sub, segCount * 2 - power * 2);
    for (const auto& segment : segments) {
        appendU16(sub, segment.second);
    }
    // The reserved word the format has between the end codes and the start codes.
    appendU16(sub, 0);
    for (const auto& segment : segments) {
        appendU16(sub, segment.first);
    }
    // Glyph 0 is kept for missing characters, so the first range starts at glyph 1. Each segment
    // stores the difference between glyph and character modulo 65536: for 0x20 it is 1 - 32,
    // written as 0xFFE1, and 0x20 + 0xFFE1 wraps back to 1. The second range starts at glyph 96,
    // after the 95 characters of the first.
    std::uint32_t glyph = 1;
    for (const auto& segment : segments) {
        // The last segment maps U+FFFF to glyph 0.
        const std::uint32_t first = segment.first == 0xFFFF ? 0 : glyph;
        appendU16(sub, (first - segment.first) & 0xFFFFU);
        glyph += segment.second - segment.first + 1;
    }
    // A range offset of zero tells the reader to take the glyph from the delta alone, so no glyph
    // array follows.
    for (std::uint32_t i = 0; i < segCount; ++i) {
        appendU16(sub, 0);
    }
    std::string table;
    appendU16(table, 0);
    // One encoding record, for platform 3 and encoding 1 (Windows, Unicode BMP). The subtable
    // starts at 12: 4 bytes of header and 8 of record.
    appendU16(table, 1);
    appendU16(table, 3);
    appendU16(table, 1);
    appendU32(table, 12);
    return table + sub;
}

// Glyph 0 plus one glyph for each mapped character: 1 + 95 + 96 + 112 = 304.
std::uint32_t glyphCount() {
    std::uint32_t count = 1;
    for (const auto& range : kMappedRanges) {
        count += range.second - range.first + 1;
    }
    return count;
}

// Builds records and strings side by side, then joins them behind the header. Each byte of the
// input becomes one UTF-16 unit, so the names must be ASCII or Latin-1; a UTF-8 sequence of two
// bytes would turn into two characters.
std::string nameTable(const std::string& family, const std::string& style) {
    const std::pair<std::uint32_t, std::string> names[] = {
        {1, family}, {2, style}, {3, family + " " + style}, {4, family}, {5, "Version 1.0"}, {6, family}};
    std::string strings;
    std::string records;
    for (const auto& [id, text] : names) {
        std::string utf16;
        for (const char c : text) {
            // Name 6 is the PostScript name, which may hold no spaces, so they become hyphens
            // there and only there.
            appendU16(utf16, static_cast<unsigned char>(c) == ' ' && id == 6 ? '-' : static_cast<unsigned char>(c));
        }
        appendU16(records, 3);
        appendU16(records, 1);
        appendU16(records, 0x409);
        appendU16(records, id);
        appendU16(records, static_cast<std::uint32_t>(utf16.size()));
        // The offset counts from the start of the string area, so it has to be taken before this
        // name is added to it.
        appendU16(records, static_cast<std::uint32_t>(strings.size()));
        strings += utf16;
    }
    std::string table;
    appendU16(table, 0);
    appendU16(table, static_cast<std::uint32_t>(std::size(names)));
    // Where the strings start: after the 6 bytes of header and the six records of 12 bytes, at 78.
    appendU16(table, static_cast<std::uint32_t>(6 + records.size()));
    return table + records + strings;
}

// GPOS with one "kern" lookup, for every script, that adds `advance` to
// each glyph's advance.
std::string gposTable(std::int16_t advance, std::uint32_t glyphs) {
    std::string langSys;
    appendU16(langSys, 0);      // no lookup order
    appendU16(langSys, 0xFFFF); // no required feature
    // One feature, index 0 in the feature list below.
    appendU16(langSys, 1);
    appendU16(langSys, 0);
    std::string script;
    appendU16(script, 4); // the default language system follows
    appendU16(script, 0);
    script += langSys;
    // Both records name the one script table, after them.
    std::string scripts;
    appendU16(scripts, 2);
    for (const char* tag : {"DFLT", "latn"}) {
        scripts += tag;
        // Offsets here count from the start of the script list: 2 bytes of count and two records
        // of 6 put the shared script table at 14.
        appendU16(scripts, 2 + 6 * 2);
    }
    scripts += script;

    std::string features;
    appendU16(features, 1);
    features += "kern";
    // The feature table follows the count and its one record: 2 + 6 = 8.
    appendU16(features, 8);
    appendU16(features, 0); // no feature parameters
    appendU16(features, 1);
    appendU16(features, 0);

    std::string coverage;
    // Coverage as one range, from glyph 1 to the last. Glyph 0 is left out, so its advance stays
    // as it is.
    appendU16(coverage, 2);
    appendU16(coverage, 1);
    appendU16(coverage, 1);
    appendU16(coverage, glyphs - 1);
    appendU16(coverage, 0);
    std::string single;
    appendU16(single, 1);
    appendU16(single, 8); // the coverage follows the value
    // The value format with only the horizontal advance set, so exactly one 16-bit value follows.
    // Another bit here would need another value, and would move the coverage from byte 8.
    appendU16(single, 0x0004);
    appendI16(single, advance);
    single += coverage;
    std::string lookup;
    // Lookup type 1 is single adjustment: it changes one glyph by itself and needs no pair,
    // although the feature is called "kern".
    appendU16(lookup, 1);
    appendU16(lookup, 0);
    appendU16(lookup, 1);
    appendU16(lookup, 8);
    lookup += single;
    std::string lookups;
    appendU16(lookups, 1);
    appendU16(lookups, 4);
    lookups += lookup;

    std::string table;
    appendU16(table, 1);
    appendU16(table, 0);
    // The three lists follow the 10 bytes of header in the order scripts, features, lookups, and
    // the offsets must match the order in which they are joined at the end.
    appendU16(table, 10);
    appendU16(table, static_cast<std::uint32_t>(10 + scripts.size()));
    appendU16(table, static_cast<std::uint32_t>(10 + scripts.size() + features.size()));
    return table + scripts + features + lookups;
}

// The header of a font's directory of `count` tables.
void appendSfntHeader(std::string& font, std::string_view flavor, std::size_t count) {
    // Finds the largest selector with 2^selector not above the count. For 10 tables it is 3, so
    // the range is 8 * 16 = 128 and the shift 160 - 128 = 32.
    std::uint32_t selector = 0;
    while ((std::size_t{2} << selector) <= count) {
        ++selector;
    }
    const std::uint32_t range = (1U << selector) * 16;
    font += flavor;
    appendU16(font, static_cast<std::uint32_t>(count));
    appendU16(font, range);
    appendU16(font, selector);
    // With no tables the range is still 16; the min keeps the subtraction at 0 and not wrapped
    // below it.
    appendU16(font, static_cast<std::uint32_t>(count * 16) - std::min(range, static_cast<std::uint32_t>(count * 16)));
}

// The faces' directories from `at` in `font`, with their tables after them.
void appendFaces(std::string& font, std::string_view flavor, const std::vector<std::vector<FontTable>>& faces,
                 const std::vector<std::size_t>& directoryOffsets) {
    // The table data is collected apart because the directories of all faces come first. Adding up
    // the directory sizes beforehand gives the place where the data will start, so offsets can be
    // written before the data is appended.
    std::string tables;
    std::size_t tablesStart = font.size();
    for (const auto& face : faces) {
        tablesStart += 12 + 16 * face.size();
    }
    for (std::size_t i = 0; i < faces.size(); ++i) {
        // The caller has already written these offsets into the file header, or counts on them, so
        // a mismatch would point readers into the wrong bytes. There must be one offset for each
        // face.
        if (directoryOffsets[i] != font.size()) {
            throw std::logic_error("a face's directory is not where its offset says");
        }
        appendSfntHeader(font, flavor, faces[i].size());
        for (const FontTable& table : faces[i]) {
            font += table.tag;
            appendU32(font, checksum(table.bytes));
            // Offsets count from the start of the file, also within a collection. They come out as
            // multiples of four, since the headers are and each table is padded after it is added;
            // the length field keeps the unpadded size.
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
    // The bound is large enough for any input of this size, so the compression cannot run out of
    // room; the string is then cut to the size really used.
    std::string out(libdeflate_zlib_compress_bound(compressor.get(), bytes.size()), '\0');
    out.resize(libdeflate_zlib_compress(compressor.get(), bytes.data(), bytes.size(), out.data(), out.size()));
    return out;
}

std::string brotliCompressed(const std::string& bytes) {
    // Goes in as the room in `out` and comes back as the number of bytes written, which is why the
    // resize below must follow the call.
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

// Seven bits a byte, the highest group first, with the top bit set on all bytes but the last. 300
// is 2 * 128 + 44 and becomes 0x82 0x2C; 0 still takes one byte.
void appendBase128(std::string& bytes, std::uint32_t value) {
    std::string digits(1, static_cast<char>(value & 0x7FU));
    for (value >>= 7U; value != 0; value >>= 7U) {
        digits.insert(digits.begin(), static_cast<char>(0x80U | (value & 0x7FU)));
    }
    bytes += digits;
}

// The byte values 253 to 255 are markers, so only smaller values stand for themselves. 300 becomes
// 255 47, 600 becomes 254 94, and 1000 becomes 253 followed by 0x03 0xE8. Values must fit 16 bits.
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

// --- The WOFF2 transform of glyf and loca ------------------------------------

// The seven streams a transformed glyf table is written in, in their order.
struct GlyphStreams {
    // One signed 16-bit number for each glyph: its contour count, 0 when it is empty, negative
    // when it is a composite.
    std::string contours;
    // The number of points in each contour, where the source table has the index of each contour's
    // last point.
    std::string points;
    std::string flags;
    // The coordinate bytes of the points and, after them, the size of the glyph's instructions. A
    // composite adds only that size, and only when it has instructions.
    std::string glyphs;
    std::string composites;
    // One bit for each glyph, set when its box is written out. It is joined with `boxes` into one
    // stream at the end, so the eight strings here make seven streams.
    std::string boxBitmap;
    std::string boxes;
    std::string instructions;
};

// A point's move from the one before, as WOFF2 writes it: a flag of the
// form of the move, then one to four bytes.
void appendTriplet(GlyphStreams& out, std::int32_t dx, std::int32_t dy, bool onCurve) {
    const std::uint32_t absX = static_cast<std::uint32_t>(dx < 0 ? -dx : dx);
    const std::uint32_t absY = static_cast<std::uint32_t>(dy < 0 ? -dy : dy);
    const std::uint32_t xSign = dx < 0 ? 0 : 1;
    const std::uint32_t ySign = dy < 0 ? 0 : 1;
    // Bit 0 is set for a move to the right and bit 1 for a move up, with zero counted as positive.
    const std::uint32_t signs = xSign + 2 * ySign;
    // The top bit marks a point off the curve, the reverse of the on-curve bit in a glyf table.
    std::uint32_t flag = onCurve ? 0 : 128;
    // The order of the cases matters. A zero move along one axis is taken here or in the next
    // case, so the two cases that store a distance less one never see a zero below their limits. A
    // move of (0, -300) has 300 = 0x12C: the flag is 2 and the byte 0x2C.
    if (dx == 0 && absY < 1280) {
        flag |= ((absY & 0xF00U) >> 7U) + ySign;
        appendU8(out.glyphs, absY);
    } else if (dy == 0 && absX < 1280) {
        flag |= 10 + ((absX & 0xF00U) >> 7U) + xSign;
        appendU8(out.glyphs, absX);
    } else if (absX < 65 && absY < 65) {
        // Four bits of each distance go into the byte and two into the flag. For (5, -20) the
        // distances less one are 4 and 19, and signs is 1: the flag is 20 + 0 + 4 + 1 = 25 and the
        // byte 0x43.
        flag |= 20 + ((absX - 1) & 0x30U) + (((absY - 1) & 0x30U) >> 2U) + signs;
        appendU8(out.glyphs, (((absX - 1) & 0xFU) << 4U) | ((absY - 1) & 0xFU));
    } else if (absX < 769 && absY < 769) {
        // Eight bits of each distance go into bytes of their own and the upper two into the flag.
        // For (300, 100) the flag is 84 + 12 + 0 + 3 = 99 and the bytes are 0x2B and 0x63.
        flag |= 84 + 12 * (((absX - 1) & 0x300U) >> 8U) + (((absY - 1) & 0x300U) >> 6U) + signs;
        appendU8(out.glyphs, absX - 1);
        appendU8(out.glyphs, absY - 1);
    } else if (absX < 4096 && absY < 4096) {
        // Twelve bits each, packed into three bytes: (2000, 1000) is 0x7D0 and 0x3E8, written as
        // 7D 03 E8.
        flag |= 120 + signs;
        appendU8(out.glyphs, absX >> 4U);
        appendU8(out.glyphs, ((absX & 0xFU) << 4U) | (absY >> 8U));
        appendU8(out.glyphs, absY);
    } else {
        flag |= 124 + signs;
        appendU16(out.glyphs, absX);
        appendU16(out.glyphs, absY);
    }
    appendU8(out.flags, flag);
}

std::int32_t readI16(std::string_view bytes, std::size_t at) {
    // The cast to a signed type turns 0xFFFF into -1 before it is widened.
    return static_cast<std::int16_t>(readU16(bytes, at));
}

// A simple glyph's contours, instructions and points moved into the streams;
// its box too when it is not the box of its points.
void transformSimpleGlyph(std::string_view glyph, std::size_t contours, GlyphStreams& out, bool& explicitBox) {
    // Skips the contour count and the box, five 16-bit values. From here on `at` is the one
    // reading position, and each step below must consume its part in file order.
    std::size_t at = 10;
    std::uint32_t previousEnd = 0;
    std::size_t pointCount = 0;
    for (std::size_t c = 0; c < contours; ++c, at += 2) {
        const std::uint32_t end = readU16(glyph, at);
        // Turns last-point indexes into counts: ends of 3 and 7 become 4 and 4. The first contour
        // has no end before it, hence its own case.
        append255UInt16(out.points, c == 0 ? end + 1 : end - previousEnd);
        previousEnd = end;
        pointCount = end + 1;
    }
    const std::size_t instructionSize = readU16(glyph, at);
    const std::string_view instructions = glyph.substr(at + 2, instructionSize);
    at += 2 + instructionSize;
    std::vector<std::uint8_t> flags;
    while (flags.size() < pointCount) {
        const auto flag = static_cast<std::uint8_t>(glyph.at(at++));
        flags.push_back(flag);
        // Bit 0x08 says that the next byte holds how many more points have this flag: 0x09
        // followed by 3 describes four points. The flags are unfolded so that there is one for
        // each point.
        if ((flag & 0x08U) != 0) {
            flags.insert(flags.end(), static_cast<unsigned char>(glyph.at(at++)), flag);
        }
    }
    // `sameBit` has two meanings. With `shortBit` the move is one byte and `sameBit` is its sign,
    // set for positive. Without it, `sameBit` means no move and no bytes, and its absence means a
    // signed 16-bit move.
    const auto readCoordinates = [&](std::uint8_t shortBit, std::uint8_t sameBit) {
        std::vector<std::int32_t> moves;
        for (const std::uint8_t flag : flags) {
            if ((flag & shortBit) != 0) {
                const std::int32_t value = static_cast<unsigned char>(glyph.at(at++));
                moves.push_back((flag & sameBit) != 0 ? value : -value);
            } else if ((flag & sameBit) != 0) {
                moves.push_back(0);
            } else {
                moves.push_back(readI16(glyph, at));
                at += 2;
            }
        }
        return moves;
    };
    // All x moves are stored before all y moves and both calls advance `at`, so these two lines
    // cannot change places.
    const std::vector<std::int32_t> dxs = readCoordinates(0x02, 0x10);
    const std::vector<std::int32_t> dys = readCoordinates(0x04, 0x20);
    std::int32_t x = 0;
    std::int32_t y = 0;
    // Starts inside out, so that the first point sets all four edges.
    std::array<std::int32_t, 4> box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (std::size_t p = 0; p < pointCount; ++p) {
        appendTriplet(out, dxs[p], dys[p], (flags[p] & 0x01U) != 0);
        x += dxs[p];
        y += dys[p];
        box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
    }
    // The reader finds this size right after the coordinates of the glyph, so it has to be
    // appended once all points are written.
    append255UInt16(out.glyphs, static_cast<std::uint32_t>(instructionSize));
    out.instructions += instructions;
    // A reader works out the box from the points when none is given, so one that differs, such as
    // a looser box, has to be kept explicitly.
    explicitBox =
        box != std::array<std::int32_t, 4>{readI16(glyph, 2), readI16(glyph, 4), readI16(glyph, 6), readI16(glyph, 8)};
}

// A composite glyph's components and instructions moved into the streams.
void transformCompositeGlyph(std::string_view glyph, GlyphStreams& out) {
    std::size_t at = 10;
    // Starts with the bit for "more components follow", so that the loop reads the first
    // component.
    std::uint32_t flags = 0x20;
    bool instructed = false;
    while ((flags & 0x20U) != 0) {
        flags = readU16(glyph, at);
        instructed = instructed || (flags & 0x100U) != 0;
        // Flags and glyph index take 4 bytes, the two arguments 4 as words or 2 as bytes. A scale
        // adds 2, separate x and y scales 4, and a full matrix 8. The records are copied as they
        // are, so only their size matters.
        std::size_t size = 4 + ((flags & 0x01U) != 0 ? 4 : 2);
        size += (flags & 0x08U) != 0 ? 2 : (flags & 0x40U) != 0 ? 4 : (flags & 0x80U) != 0 ? 8 : 0;
        out.composites += glyph.substr(at, size);
        at += size;
    }
    // Instructions come once, after the last component, and are there when some component had bit
    // 0x100.
    if (instructed) {
        const std::size_t instructionSize = readU16(glyph, at);
        append255UInt16(out.glyphs, static_cast<std::uint32_t>(instructionSize));
        out.instructions += glyph.substr(at + 2, instructionSize);
    }
}

// The glyph table as WOFF2 transforms it, loca left to be made anew from it.
std::string transformedGlyphTable(std::string_view glyf, std::string_view loca, bool longOffsets) {
    // loca has one entry more than there are glyphs, for the end of the last one. Short entries
    // hold half the offset, so they are doubled below.
    const std::size_t glyphs = loca.size() / (longOffsets ? 4 : 2) - 1;
    const auto offsetOf = [&](std::size_t glyph) {
        return longOffsets ? std::size_t{readU32(loca, 4 * glyph)} : std::size_t{readU16(loca, 2 * glyph)} * 2;
    };
    GlyphStreams out;
    // One bit for each glyph, rounded up to whole 32-bit words: 33 glyphs take 8 bytes.
    out.boxBitmap.assign(4 * ((glyphs + 31) / 32), '\0');
    for (std::size_t g = 0; g < glyphs; ++g) {
        // Two equal offsets mean a glyph without outline; it gets a contour count of 0 and adds
        // nothing to the other streams.
        const std::string_view glyph = glyf.substr(offsetOf(g), offsetOf(g + 1) - offsetOf(g));
        const std::int32_t contours = glyph.empty() ? 0 : readI16(glyph, 0);
        appendI16(out.contours, contours);
        // A composite has no points here to work a box out from, so its box is always written.
        bool explicitBox = contours < 0;
        if (contours > 0) {
            transformSimpleGlyph(glyph, static_cast<std::size_t>(contours), out, explicitBox);
        } else if (contours < 0) {
            transformCompositeGlyph(glyph, out);
        }
        if (explicitBox) {
            const auto bits = static_cast<unsigned char>(out.boxBitmap[g / 8]);
            // Bits run from the highest down: glyph 10 is bit 0x20 of byte 1.
            out.boxBitmap[g / 8] = static_cast<char>(bits | (0x80U >> (g % 8)));
            out.boxes += glyph.substr(2, 8);
        }
    }
    std::string table;
    appendU16(table, 0);
    appendU16(table, 0);
    appendU16(table, static_cast<std::uint32_t>(glyphs));
    appendU16(table, longOffsets ? 1 : 0);
    const std::string boxes = out.boxBitmap + out.boxes;
    const std::array<const std::string*, 7> streams{&out.contours,   &out.points, &out.flags,       &out.glyphs,
                                                    &out.composites, &boxes,      &out.instructions};
    // The sizes of all streams come before the first stream, in the same order, because that is
    // how a reader finds where each begins.
    for (const std::string* stream : streams) {
        appendU32(table, static_cast<std::uint32_t>(stream->size()));
    }
    for (const std::string* stream : streams) {
        table += *stream;
    }
    return table;
}

// The tables with loca right after glyf, as a WOFF2 directory has them.
std::vector<FontTable> locaAfterGlyf(std::vector<FontTable> tables) {
    const auto loca = std::find_if(tables.begin(), tables.end(), [](const FontTable& t) { return t.tag == "loca"; });
    if (loca == tables.end()) {
        return tables;
    }
    // A copy, since erasing ends the life of the element. glyf is searched for only after that,
    // because its place may have moved; without a glyf table loca goes to the end.
    const FontTable moved = *loca;
    tables.erase(loca);
    const auto glyf = std::find_if(tables.begin(), tables.end(), [](const FontTable& t) { return t.tag == "glyf"; });
    tables.insert(glyf == tables.end() ? tables.end() : glyf + 1, moved);
    return tables;
}

// A WOFF2 file of the tables, with `collection` (the collection directory)
// after the table directory when it is a collection; with `transformGlyphs`
// each glyf table is transformed and the loca after it made anew from it.
std::string woff2Of(const std::vector<FontTable>& tables, std::string_view flavor, const std::string& collection,
                    bool transformGlyphs) {
    const FontTable* head = findTable(tables, "head");
    // The 16-bit field at byte 50 of head says whether loca has long entries. The first head in
    // the list decides for each glyf table, so faces packed together with transformed glyphs must
    // share one form.
    const bool longOffsets = head != nullptr && readU16(head->bytes, 50) != 0;
    std::string directory;
    std::string data;
    std::uint32_t sfntSize = 12 + 16 * static_cast<std::uint32_t>(tables.size());
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const FontTable& table = tables[i];
        // The position in kWoff2Numbered is the number written into the low six bits, so that list
        // must keep its order. 0x3F there says that the tag itself follows.
        const auto numbered = std::find(kWoff2Numbered.begin(), kWoff2Numbered.end(), table.tag);
        const bool glyphTable = table.tag == "glyf" || table.tag == "loca";
        // glyf and loca are transformed by version 0; their null transform is 3.
        const std::uint32_t version = glyphTable && !transformGlyphs ? 0xC0U : 0;
        if (numbered != kWoff2Numbered.end()) {
            directory += static_cast<char>(version | static_cast<std::uint32_t>(numbered - kWoff2Numbered.begin()));
        } else {
            directory += static_cast<char>(version | 0x3FU);
            directory += table.tag;
        }
        appendBase128(directory, static_cast<std::uint32_t>(table.bytes.size()));
        sfntSize += paddedSize(table.bytes.size());
        if (glyphTable && transformGlyphs) {
            // Counts on loca standing right after glyf, as locaAfterGlyf puts it. The loca entry
            // itself gets a transformed size of 0 and no data.
            const std::string transformed =
                table.tag == "glyf" ? transformedGlyphTable(table.bytes, tables.at(i + 1).bytes, longOffsets) : "";
            appendBase128(directory, static_cast<std::uint32_t>(transformed.size()));
            data += transformed;
            continue;
        }
        // No padding between tables here: a reader separates the one stream by the sizes in the
        // directory.
        data += table.bytes;
    }
    const std::string compressed = brotliCompressed(data);
    std::string font = "wOF2";
    font += flavor;
    // The file length, filled in at the end, when compression and padding have settled it.
    appendU32(font, 0);
    appendU16(font, static_cast<std::uint32_t>(tables.size()));
    appendU16(font, 0);
    appendU32(font, sfntSize);
    appendU32(font, static_cast<std::uint32_t>(compressed.size()));
    appendU16(font, 1);
    appendU16(font, 0);
    // Offsets and sizes of the metadata and private blocks, zero because the file has neither.
    font.append(20, '\0');
    font += directory;
    font += collection;
    font += compressed;
    padToFour(font);
    writeU32(font, 8, static_cast<std::uint32_t>(font.size()));
    return font;
}

} // namespace

// Splits a single font, not a collection, into copies of its tables in directory order, padding
// left out. An offset past the end of the file throws; a length past it is cut short.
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

// Points into the caller's vector: it is valid until that vector changes or goes away, and null
// when no table has the tag.
const FontTable* findTable(const std::vector<FontTable>& tables, std::string_view tag) {
    const auto found = std::find_if(tables.begin(), tables.end(), [tag](const FontTable& t) { return t.tag == tag; });
    return found == tables.end() ? nullptr : &*found;
}

std::vector<FontTable> withTable(std::vector<FontTable> tables, std::string_view tag, std::string bytes,
                                 std::size_t size) {
    // Grows the table with zeros up to `size` but never cuts it: 10 bytes with a size of 4 stay
    // 10.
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
    // Moves the table to the end and keeps the others in their order, which swapping it with the
    // last would not. The end is also where woffFont takes the table it repeats.
    std::rotate(found, found + 1, tables.end());
    tables.back().bytes.resize(std::max(tables.back().bytes.size(), size), '\0');
    return tables;
}

std::string characterMapOfOneSubtable(std::size_t records, std::size_t groups) {
    std::string map;
    appendU16(map, 0);
    appendU16(map, static_cast<std::uint32_t>(records));
    // Each record points to this one subtable, so many records cost only 8 bytes apiece. With 3
    // records it starts at 4 + 24 = 28.
    const auto subtableAt = static_cast<std::uint32_t>(4 + 8 * records);
    for (std::size_t record = 0; record < records; ++record) {
        appendU16(map, 3);
        appendU16(map, 10);
        appendU32(map, subtableAt);
    }
    // Format 12, with 16 bytes of header and 12 for each group.
    appendU16(map, 12);
    appendU16(map, 0);
    appendU32(map, static_cast<std::uint32_t>(16 + 12 * groups));
    appendU32(map, 0);
    appendU32(map, static_cast<std::uint32_t>(groups));
    for (std::uint32_t group = 0; group < groups; ++group) {
        // Each group covers one character, 0x20, 0x22, 0x24 and so on, all mapped to glyph 1. The
        // gaps keep neighbouring groups from forming one run of characters.
        appendU32(map, 0x20 + 2 * group);
        appendU32(map, 0x20 + 2 * group);
        appendU32(map, 1);
    }
    return map;
}

std::string incompressibleBytes(std::size_t size) {
    std::string bytes(size, '\0');
    // A xorshift generator. The start must not be zero, since zero would stay zero forever; being
    // fixed, it makes a shorter result the beginning of a longer one.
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
    // A single face whose directory is at the very start of the file. The tables are written in
    // the order given, so sorting them is up to the caller.
    appendFaces(font, flavor, {tables}, {0});
    return font;
}

std::string fontCollection(const std::vector<std::vector<FontTable>>& faces) {
    std::string font = "ttcf";
    appendU32(font, 0x00010000);
    appendU32(font, static_cast<std::uint32_t>(faces.size()));
    std::vector<std::size_t> offsets;
    // The directories follow 12 bytes of header and a 4-byte offset for each face. Two faces of
    // three tables each start at 20 and at 20 + 60 = 80. Tables that faces have in common are
    // written once for each face.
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
    // An empty list gets no repeats, so the loop does not run and `tables.size() - 1` below cannot
    // wrap.
    const std::size_t entries = tables.size() + (tables.empty() ? 0 : repeatsOfLast);
    std::string directory;
    std::string data;
    std::uint32_t sfntSize = 12 + 16 * static_cast<std::uint32_t>(entries);
    const std::size_t dataStart = 44 + 20 * entries;
    for (std::size_t i = 0; i < entries; ++i) {
        const FontTable& table = tables[std::min(i, tables.size() - 1)];
        if (i < tables.size()) {
            std::string compressed = zlibCompressed(table.bytes);
            // WOFF marks a table stored as it is by equal compressed and original sizes, so the
            // plain bytes are used when compression does not make them smaller.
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
            // Copies the 20 bytes of the entry before, offset included, so the repeats all share
            // one block of data.
            directory += directory.substr(directory.size() - 20);
        }
        // Counts repeats in full, as unpacking would write them out. A table of 1000 bytes
        // repeated 99 times adds 100,000 here, while each repeat adds only 20 bytes to the file.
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

std::string woff2Font(const std::vector<FontTable>& tables, std::string_view flavor, GlyphForm glyphs) {
    return woff2Of(locaAfterGlyf(tables), flavor, {}, glyphs == GlyphForm::transformed);
}

std::string woff2Collection(const std::vector<std::vector<FontTable>>& faces, GlyphForm glyphs) {
    std::vector<FontTable> tables;
    std::string collection;
    appendU32(collection, 0x00010000);
    append255UInt16(collection, static_cast<std::uint32_t>(faces.size()));
    for (const auto& face : faces) {
        append255UInt16(collection, static_cast<std::uint32_t>(face.size()));
        collection += kTrueTypeFlavor;
        for (const FontTable& table : locaAfterGlyf(face)) {
            // Tables with the same tag and bytes are stored once, and each face lists its tables
            // by their index in the common list.
            auto shared = std::find_if(tables.begin(), tables.end(), [&table](const FontTable& t) {
                return t.tag == table.tag && t.bytes == table.bytes;
            });
            if (shared == tables.end()) {
                tables.push_back(table);
                // Adding to the vector may move it, so the old iterator cannot be used any longer.
                shared = tables.end() - 1;
            }
            append255UInt16(collection, static_cast<std::uint32_t>(shared - tables.begin()));
        }
    }
    return woff2Of(tables, "ttcf", collection, glyphs == GlyphForm::transformed);
}

std::string blankTestFont() {
    // Eight tables are made anew or patched below; the rest, such as the names, stay as the plain
    // font has them.
    std::vector<FontTable> tables = fontTables(plainTestFont());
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
        // Numbered as in cmapTable, but over wider ranges: 1 + 95 + 432 + 112 = 640 glyphs once
        // the loop ends.
        appendU16(deltas, (glyphs - range.first) & 0xFFFFU);
        appendU16(offsets, 0);
        glyphs += range.last - range.first + 1;
    }
    appendU16(ends, 0xFFFF);
    appendU16(starts, 0xFFFF);
    // 0xFFFF + 1 wraps to glyph 0.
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
    const std::string glyf = findTable(tables, "glyf")->bytes.substr(0, 26);
    std::string loca;
    appendU16(loca, 0);
    // Short entries, half the offset: 13 stands for the 26 bytes of glyph 0. The later entries are
    // equal, so the glyphs between them are empty. head keeps its loca format, which therefore has
    // to be the short one.
    for (std::uint32_t g = 0; g < glyphs; ++g) {
        appendU16(loca, 13);
    }
    std::string hmtx = findTable(tables, "hmtx")->bytes.substr(0, 8);
    // The first two glyphs have an advance and a side bearing; from glyph 2 on there is only the
    // bearing, and readers reuse the last advance. The 2 written into hhea below states that split
    // and has to match it.
    for (std::uint32_t g = 2; g < glyphs; ++g) {
        appendU16(hmtx, 0);
    }
    std::string hhea = findTable(tables, "hhea")->bytes;
    writeU16(hhea, 34, 2);
    std::string maxp = findTable(tables, "maxp")->bytes;
    writeU16(maxp, 4, static_cast<std::uint16_t>(glyphs));
    // Names of glyphs only a glyph list of their own would give.
    std::string post = findTable(tables, "post")->bytes.substr(0, 32);
    // Version 3 of the table declares that there are no glyph names, so the 32 bytes of header are
    // all it needs.
    writeU32(post, 0, 0x00030000U);
    std::string head = findTable(tables, "head")->bytes;
    // The checksum of the whole file is defined with this field at zero, so it is cleared before
    // packing and filled in at the very end.
    writeU32(head, 8, 0);
    for (auto& [tag, bytes] : std::vector<std::pair<std::string_view, std::string>>{{"cmap", cmap},
                                                                                    {"glyf", glyf},
                                                                                    {"head", head},
                                                                                    {"hhea", hhea},
                                                                                    {"hmtx", hmtx},
                                                                                    {"loca", loca},
                                                                                    {"maxp", maxp},
                                                                                    {"post", post}}) {
        tables = withTable(std::move(tables), tag, std::move(bytes));
    }
    std::string font = sfntFont(tables);
    // Makes the 32-bit sum of the finished file come to 0xB1B0AFBA, as the format asks. It has to
    // come last, since a later change to the bytes would break the sum.
    writeU32(font, tableOffset(font, "head") + 8, 0xB1B0AFBAU - checksum(font));
    return font;
}

std::string plainTestFont() {
    return readFile(dataPath("editions/varied/fonts/Vellum Test.ttf"));
}

std::string resizedTestFont(std::int16_t ascent, std::int16_t descent, std::uint16_t advance, bool headerToo) {
    std::string font = plainTestFont();
    const std::size_t hhea = tableOffset(font, "hhea");
    const std::size_t os2 = tableOffset(font, "OS/2");
    const std::size_t hmtx = tableOffset(font, "hmtx");
    // `descent` is given as a positive distance. hhea and the typographic fields of OS/2 store it
    // negated, the Windows field at byte 76 as it is.
    writeU16(font, hhea + 4, static_cast<std::uint16_t>(ascent));
    writeU16(font, hhea + 6, static_cast<std::uint16_t>(-descent));
    // The widest advance the header claims. Left alone, the header keeps the old value while the
    // glyph below has the new one.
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

std::string blankGlyphFont(const BlankFontShape& shape) {
    const std::uint32_t glyphs = glyphCount();
    std::map<std::string, std::string> tables;

    // Glyph 0 is a box, so that the glyph table holds something; every
    // other glyph draws nothing.
    std::string glyf;
    appendI16(glyf, 1);
    appendI16(glyf, 50);
    appendI16(glyf, 0);
    appendI16(glyf, 450);
    appendI16(glyf, 700);
    appendU16(glyf, 3);
    appendU16(glyf, 0);
    // Only the on-curve bit is set, so every coordinate below takes 16 bits, the zeros too.
    for (int i = 0; i < 4; ++i) {
        appendU8(glyf, 0x01);
    }
    // Moves from point to point, not positions: the corners are (50, 0), (450, 0), (450, 700) and
    // (50, 700), which gives the box written above.
    for (const std::int32_t dx : {50, 400, 0, -400}) {
        appendI16(glyf, dx);
    }
    for (const std::int32_t dy : {0, 0, 700, 0}) {
        appendI16(glyf, dy);
    }
    std::string loca;
    appendU16(loca, 0);
    for (std::uint32_t g = 0; g < glyphs; ++g) {
        // The box takes 34 bytes, so each entry after the first is 17. The halving needs an even
        // size.
        appendU16(loca, static_cast<std::uint32_t>(glyf.size() / 2));
    }
    tables["glyf"] = glyf;
    tables["loca"] = loca;

    std::string head;
    appendU32(head, 0x00010000);
    appendU32(head, 0x00010000);
    appendU32(head, 0);
    appendU32(head, 0x5F0F3CF5);
    appendU16(head, 0x000B);
    appendU16(head, 1000);
    // The two dates of 8 bytes, left zero so that the font does not depend on when it is made.
    head += std::string(16, '\0');
    appendI16(head, 0);
    appendI16(head, -shape.descent);
    appendI16(head, shape.advance);
    appendI16(head, shape.ascent);
    appendU16(head, 0);
    appendU16(head, 8);
    appendI16(head, 2);
    // Short loca entries, matching the halved offsets above; outlineFont changes this field when
    // it writes long ones.
    appendI16(head, 0);
    appendI16(head, 0);
    tables["head"] = head;

    std::string hhea;
    appendU32(hhea, 0x00010000);
    appendI16(hhea, shape.ascent);
    appendI16(hhea, -shape.descent);
    appendI16(hhea, 0);
    appendU16(hhea, shape.advance);
    appendI16(hhea, 0);
    appendI16(hhea, 0);
    appendI16(hhea, 450);
    appendI16(hhea, 1);
    appendI16(hhea, 0);
    appendI16(hhea, 0);
    hhea += std::string(8, '\0');
    appendI16(hhea, 0);
    // As many metrics as glyphs, so the hmtx table below must hold an advance and a bearing for
    // each.
    appendU16(hhea, glyphs);
    tables["hhea"] = hhea;

    std::string hmtx;
    for (std::uint32_t g = 0; g < glyphs; ++g) {
        appendU16(hmtx, shape.advance);
        appendI16(hmtx, 0);
    }
    tables["hmtx"] = hmtx;

    std::string maxp;
    appendU32(maxp, 0x00010000);
    appendU16(maxp, glyphs);
    // The limits of the one glyph with an outline: 4 points in 1 contour.
    appendU16(maxp, 4);
    appendU16(maxp, 1);
    appendU16(maxp, 0);
    appendU16(maxp, 0);
    appendU16(maxp, 2);
    maxp += std::string(16, '\0');
    tables["maxp"] = maxp;

    std::string os2;
    appendU16(os2, 4);
    appendI16(os2, shape.advance);
    appendU16(os2, 400);
    appendU16(os2, 5);
    appendU16(os2, 0);
    for (const std::int32_t value : {650, 600, 0, 75, 650, 600, 0, 350, 50, 250}) {
        appendI16(os2, value);
    }
    appendI16(os2, 0);
    os2 += std::string(10, '\0');
    appendU32(os2, 0x00000003);
    appendU32(os2, 0);
    appendU32(os2, 0);
    appendU32(os2, 0);
    os2 += "NONE";
    appendU16(os2, 0x0040);
    // The first and last mapped characters, the space and U+206F; they have to follow
    // kMappedRanges.
    appendU16(os2, 0x0020);
    appendU16(os2, 0x206F);
    appendI16(os2, shape.ascent);
    appendI16(os2, -shape.descent);
    appendI16(os2, 0);
    // The Windows fields are unsigned distances, so the descent is not negated here, unlike a few
    // lines above.
    appendU16(os2, static_cast<std::uint16_t>(shape.ascent));
    appendU16(os2, static_cast<std::uint16_t>(shape.descent));
    appendU32(os2, 1);
    appendU32(os2, 0);
    appendI16(os2, 500);
    appendI16(os2, 700);
    appendU16(os2, 0);
    appendU16(os2, 0x20);
    // The longest run of glyphs a layout rule looks at: 1 with the GPOS table, whose lookup takes
    // single glyphs, and 0 without it.
    appendU16(os2, shape.kernAdvance != 0 ? 1 : 0);
    tables["OS/2"] = os2;

    tables["cmap"] = cmapTable();
    tables["name"] = nameTable(shape.family, shape.style);

    std::string post;
    appendU32(post, 0x00030000);
    appendU32(post, 0);
    appendI16(post, -100);
    appendI16(post, 50);
    post += std::string(20, '\0');
    tables["post"] = post;

    if (shape.kernAdvance != 0) {
        tables["GPOS"] = gposTable(shape.kernAdvance, glyphs);
    }
    // The directory sorted by tag, as font checkers want it.
    std::vector<FontTable> sorted;
    for (auto& [tag, bytes] : tables) {
        sorted.push_back({tag, std::move(bytes)});
    }
    return sfntFont(sorted);
}

std::string outlineFont(std::size_t glyphs, std::size_t points, const std::string& family) {
    BlankFontShape shape;
    shape.family = family;
    shape.advance = 1000;
    // Takes over cmap, names and the remaining tables unchanged. The cmap reaches glyph 303, so
    // `glyphs` should be at least 304 for each mapped character to have a glyph.
    std::vector<FontTable> tables = fontTables(blankGlyphFont(shape));
    std::uint32_t state = 2463534242U;
    const auto next = [&state](std::uint32_t below) {
        state ^= state << 13U;
        state ^= state >> 17U;
        state ^= state << 5U;
        return state % below;
    };
    std::string glyf;
    std::string loca;
    // The box of every glyph made so far, by glyph number, so that a composite can work out its
    // own from its parts.
    std::vector<std::array<std::int32_t, 4>> boxes;
    std::uint32_t mostPoints = 0;
    std::uint32_t mostContours = 0;
    for (std::size_t g = 0; g < glyphs; ++g) {
        // The whole offset in 32 bits, not half of it in 16, since many outlines can outgrow the
        // short form; head is set to match below.
        appendU32(loca, static_cast<std::uint32_t>(glyf.size()));
        // Glyphs 9, 19, 29 and so on are composites. Their parts, g - 9 and g - 5, end in 0 and 4
        // and are therefore simple glyphs already made, so composites never nest.
        if (g % 10 == 9) {
            // Two glyphs before it, the second moved up and across.
            const std::size_t first = g - 9;
            const std::size_t second = g - 5;
            const std::int32_t dx = 100;
            const std::int32_t dy = 50;
            const auto& a = boxes[first];
            const auto& b = boxes[second];
            // The box around the first part and the moved second part together.
            boxes.push_back({std::min(a[0], b[0] + dx), std::min(a[1], b[1] + dy), std::max(a[2], b[2] + dx),
                             std::max(a[3], b[3] + dy)});
            appendI16(glyf, -1);
            for (const std::int32_t edge : boxes.back()) {
                appendI16(glyf, edge);
            }
            for (const auto& [glyph, x, y, more] : {std::tuple{first, 0, 0, true}, std::tuple{second, dx, dy, false}}) {
                // Arguments as 16-bit words (0x0001) that are x and y offsets (0x0002), with
                // 0x0020 on the first part because another follows.
                appendU16(glyf, 0x0001U | 0x0002U | (more ? 0x0020U : 0));
                appendU16(glyf, static_cast<std::uint32_t>(glyph));
                appendI16(glyf, x);
                appendI16(glyf, y);
            }
            padToFour(glyf);
            continue;
        }
        // Contours of 6 to 29 points, each point a move of any size within the em.
        std::vector<std::uint32_t> ends;
        // `next(24)` gives 0 to 23. The last contour is cut at `points` and may be shorter: with
        // 40 points and sizes of 25 and 20 the ends are 24 and 39.
        for (std::uint32_t count = 0; count < points;) {
            count += 6 + next(24);
            ends.push_back(std::min<std::uint32_t>(count, static_cast<std::uint32_t>(points)) - 1);
        }
        std::string flags;
        std::string xs;
        std::string ys;
        std::int32_t x = 0;
        std::int32_t y = 0;
        std::array<std::int32_t, 4> box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
        for (std::size_t p = 0; p < points; ++p) {
            // About a quarter of the points may move up to 700 units, and the rest up to 200 or
            // 40, so that short and long coordinate forms both occur.
            const std::uint32_t size = next(4) == 0 ? 700 : next(2) == 0 ? 200 : 40;
            const auto randomMove = [&] {
                return static_cast<std::int32_t>(next(2 * size + 1)) - static_cast<std::int32_t>(size);
            };
            const std::int32_t tx = static_cast<std::int32_t>(next(1000));
            const std::int32_t ty = static_cast<std::int32_t>(next(1000)) - 200;
            const std::int32_t nx = std::clamp(x + randomMove(), 0, 1000);
            const std::int32_t ny = std::clamp(y + randomMove(), -200, 800);
            // Every 17th point jumps to a random x and every 13th to a random y. The targets are
            // drawn for each point, used or not, so the generator advances alike on both paths.
            const std::int32_t dx = (p % 17 == 16 ? tx : nx) - x;
            const std::int32_t dy = (p % 13 == 12 ? ty : ny) - y;
            x += dx;
            y += dy;
            box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
            std::uint32_t flag = next(3) == 0 ? 0 : 0x01;
            const auto coordinate = [&flag](std::string& out, std::int32_t move, std::uint32_t shortBit,
                                            std::uint32_t sameBit) {
                // The reverse of readCoordinates: no move sets only `sameBit`, up to 255 units
                // take one byte with the sign in `sameBit`, and more takes 16 bits.
                if (move == 0) {
                    flag |= sameBit;
                } else if (move > -256 && move < 256) {
                    flag |= shortBit | (move > 0 ? sameBit : 0);
                    appendU8(out, static_cast<std::uint32_t>(move < 0 ? -move : move));
                } else {
                    appendI16(out, move);
                }
            };
            coordinate(xs, dx, 0x02, 0x10);
            coordinate(ys, dy, 0x04, 0x20);
            // Only now, since both calls above set bits in the flag.
            appendU8(flags, flag);
        }
        boxes.push_back(box);
        appendI16(glyf, static_cast<std::int32_t>(ends.size()));
        for (const std::int32_t edge : box) {
            appendI16(glyf, edge);
        }
        for (const std::uint32_t end : ends) {
            appendU16(glyf, end);
        }
        appendU16(glyf, 0);
        // The format wants all flags, then all x moves, then all y moves.
        glyf += flags + xs + ys;
        padToFour(glyf);
        mostPoints = std::max(mostPoints, static_cast<std::uint32_t>(points));
        mostContours = std::max(mostContours, static_cast<std::uint32_t>(ends.size()));
    }
    appendU32(loca, static_cast<std::uint32_t>(glyf.size()));
    std::string hmtx;
    for (std::size_t g = 0; g < glyphs; ++g) {
        appendU16(hmtx, 1000);
        appendI16(hmtx, 0);
    }
    std::string head = findTable(tables, "head")->bytes;
    writeU16(head, 50, 1);
    std::string hhea = findTable(tables, "hhea")->bytes;
    writeU16(hhea, 34, static_cast<std::uint16_t>(glyphs));
    std::string maxp = findTable(tables, "maxp")->bytes;
    writeU16(maxp, 4, static_cast<std::uint16_t>(glyphs));
    writeU16(maxp, 6, static_cast<std::uint16_t>(mostPoints));
    writeU16(maxp, 8, static_cast<std::uint16_t>(mostContours));
    // A composite joins two simple glyphs, so twice their largest counts is the most it can have.
    writeU16(maxp, 10, static_cast<std::uint16_t>(2 * mostPoints));
    writeU16(maxp, 12, static_cast<std::uint16_t>(2 * mostContours));
    // At most two components in a composite, nested one level deep.
    writeU16(maxp, 28, 2);
    writeU16(maxp, 30, 1);
    for (auto& [tag, bytes] : std::vector<std::pair<std::string_view, std::string>>{
             {"glyf", glyf}, {"loca", loca}, {"hmtx", hmtx}, {"head", head}, {"hhea", hhea}, {"maxp", maxp}}) {
        tables = withTable(std::move(tables), tag, std::move(bytes));
    }
    return sfntFont(tables);
}

std::string fontNameTable(const std::string& family, const std::string& style) {
    // Gives the same bytes that blankGlyphFont stores as its "name" table.
    return nameTable(family, style);
}

} // namespace vellumry::test

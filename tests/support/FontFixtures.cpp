#include "support/FontFixtures.h"

#include "support/TestData.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <map>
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

// --- Writing fonts -------------------------------------------------------------------------------

void putU8(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value & 0xFFU);
}

void putU16(std::string& out, std::uint32_t value) {
    putU8(out, value >> 8U);
    putU8(out, value);
}

void putI16(std::string& out, std::int32_t value) {
    putU16(out, static_cast<std::uint32_t>(value) & 0xFFFFU);
}

void putU32(std::string& out, std::uint32_t value) {
    putU16(out, value >> 16U);
    putU16(out, value);
}

std::uint32_t checksum(std::string_view table) {
    std::uint32_t sum = 0;
    for (std::size_t at = 0; at < table.size(); at += 4) {
        std::uint32_t word = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            word = (word << 8U) | (at + i < table.size() ? static_cast<unsigned char>(table[at + i]) : 0U);
        }
        sum += word;
    }
    return sum;
}

std::string padded(std::string table) {
    table.resize((table.size() + 3) / 4 * 4, '\0');
    return table;
}

using Tables = std::map<std::string, std::string>;

// The font's tables, by tag.
Tables tablesOf(const std::string& font) {
    Tables tables;
    const std::size_t count =
        (std::size_t{static_cast<unsigned char>(font.at(4))} << 8U) | static_cast<unsigned char>(font.at(5));
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t record = 12 + 16 * i;
        tables[font.substr(record, 4)] = font.substr(readU32(font, record + 8), readU32(font, record + 12));
    }
    return tables;
}

// An sfnt of the tables, its directory sorted by tag, as it stands `at`
// bytes into its file; the head table's checksum adjustment made.
std::string sfntOf(Tables tables, std::size_t at = 0) {
    const auto head = tables.find("head");
    if (head != tables.end()) {
        head->second.replace(8, 4, std::string(4, '\0'));
    }
    const std::size_t count = tables.size();
    std::size_t power = 1;
    std::uint32_t log = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++log;
    }
    std::string font;
    putU32(font, 0x00010000);
    putU16(font, static_cast<std::uint32_t>(count));
    putU16(font, static_cast<std::uint32_t>(power * 16));
    putU16(font, log);
    putU16(font, static_cast<std::uint32_t>(count * 16 - power * 16));
    std::string data;
    std::size_t offset = at + 12 + 16 * count;
    for (const auto& [tag, table] : tables) {
        font += tag;
        putU32(font, checksum(table));
        putU32(font, static_cast<std::uint32_t>(offset + data.size()));
        putU32(font, static_cast<std::uint32_t>(table.size()));
        data += padded(table);
    }
    font += data;
    if (head != tables.end()) {
        const std::size_t headAt = readU32(font, 12 + 16 * static_cast<std::size_t>(std::distance(
                                                                     tables.begin(), tables.find("head"))) + 8) - at;
        const std::uint32_t adjustment = 0xB1B0AFBAU - checksum(font);
        std::string value;
        putU32(value, adjustment);
        font.replace(headAt + 8, 4, value);
    }
    return font;
}

// The code points the made fonts map, each range to glyphs in a row.
constexpr std::pair<std::uint32_t, std::uint32_t> kMappedRanges[] = {{0x20, 0x7E}, {0xA0, 0xFF}, {0x2000, 0x206F}};

std::string cmapTable() {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> segments(std::begin(kMappedRanges), std::end(kMappedRanges));
    segments.emplace_back(0xFFFF, 0xFFFF);
    const auto segCount = static_cast<std::uint32_t>(segments.size());
    std::uint32_t power = 1;
    std::uint32_t log = 0;
    while (power * 2 <= segCount) {
        power *= 2;
        ++log;
    }
    std::string sub;
    putU16(sub, 4);
    putU16(sub, 16 + 8 * segCount);
    putU16(sub, 0);
    putU16(sub, segCount * 2);
    putU16(sub, power * 2);
    putU16(sub, log);
    putU16(sub, segCount * 2 - power * 2);
    for (const auto& segment : segments) {
        putU16(sub, segment.second);
    }
    putU16(sub, 0);
    for (const auto& segment : segments) {
        putU16(sub, segment.first);
    }
    std::uint32_t glyph = 1;
    for (const auto& segment : segments) {
        // The last segment maps U+FFFF to glyph 0.
        const std::uint32_t first = segment.first == 0xFFFF ? 0 : glyph;
        putU16(sub, (first - segment.first) & 0xFFFFU);
        glyph += segment.second - segment.first + 1;
    }
    for (std::uint32_t i = 0; i < segCount; ++i) {
        putU16(sub, 0);
    }
    std::string table;
    putU16(table, 0);
    putU16(table, 1);
    putU16(table, 3);
    putU16(table, 1);
    putU32(table, 12);
    return table + sub;
}

std::uint32_t glyphCount() {
    std::uint32_t count = 1;
    for (const auto& range : kMappedRanges) {
        count += range.second - range.first + 1;
    }
    return count;
}

std::string nameTable(const std::string& family) {
    const std::pair<std::uint32_t, std::string> names[] = {
        {1, family}, {2, "Regular"}, {3, family + " Regular"}, {4, family}, {5, "Version 1.0"}, {6, family}};
    std::string strings;
    std::string records;
    for (const auto& [id, text] : names) {
        std::string utf16;
        for (const char c : text) {
            putU16(utf16, static_cast<unsigned char>(c) == ' ' && id == 6 ? '-' : static_cast<unsigned char>(c));
        }
        putU16(records, 3);
        putU16(records, 1);
        putU16(records, 0x409);
        putU16(records, id);
        putU16(records, static_cast<std::uint32_t>(utf16.size()));
        putU16(records, static_cast<std::uint32_t>(strings.size()));
        strings += utf16;
    }
    std::string table;
    putU16(table, 0);
    putU16(table, static_cast<std::uint32_t>(std::size(names)));
    putU16(table, static_cast<std::uint32_t>(6 + records.size()));
    return table + records + strings;
}

// GPOS with one "kern" lookup, for every script, that adds `advance` to
// each glyph's advance.
std::string gposTable(std::int16_t advance, std::uint32_t glyphs) {
    std::string langSys;
    putU16(langSys, 0);      // no lookup order
    putU16(langSys, 0xFFFF); // no required feature
    putU16(langSys, 1);
    putU16(langSys, 0);
    std::string script;
    putU16(script, 4); // the default language system follows
    putU16(script, 0);
    script += langSys;
    // Both records name the one script table, after them.
    std::string scripts;
    putU16(scripts, 2);
    for (const char* tag : {"DFLT", "latn"}) {
        scripts += tag;
        putU16(scripts, 2 + 6 * 2);
    }
    scripts += script;

    std::string features;
    putU16(features, 1);
    features += "kern";
    putU16(features, 8);
    putU16(features, 0); // no feature parameters
    putU16(features, 1);
    putU16(features, 0);

    std::string coverage;
    putU16(coverage, 2);
    putU16(coverage, 1);
    putU16(coverage, 1);
    putU16(coverage, glyphs - 1);
    putU16(coverage, 0);
    std::string single;
    putU16(single, 1);
    putU16(single, 8); // the coverage follows the value
    putU16(single, 0x0004);
    putI16(single, advance);
    single += coverage;
    std::string lookup;
    putU16(lookup, 1);
    putU16(lookup, 0);
    putU16(lookup, 1);
    putU16(lookup, 8);
    lookup += single;
    std::string lookups;
    putU16(lookups, 1);
    putU16(lookups, 4);
    lookups += lookup;

    std::string table;
    putU16(table, 1);
    putU16(table, 0);
    putU16(table, 10);
    putU16(table, static_cast<std::uint32_t>(10 + scripts.size()));
    putU16(table, static_cast<std::uint32_t>(10 + scripts.size() + features.size()));
    return table + scripts + features + lookups;
}

// Writes `value` as WOFF2's UIntBase128.
void putBase128(std::string& out, std::uint32_t value) {
    std::string bytes;
    do {
        bytes.insert(bytes.begin(), static_cast<char>((value & 0x7FU) | (bytes.empty() ? 0U : 0x80U)));
        value >>= 7U;
    } while (value != 0);
    out += bytes;
}

// A Brotli stream of stored (uncompressed) meta-blocks of the data.
std::string storedBrotli(std::string_view data) {
    std::string out;
    std::uint32_t bits = 0;
    std::uint32_t count = 0;
    const auto put = [&](std::uint32_t value, std::uint32_t width) {
        for (std::uint32_t i = 0; i < width; ++i) {
            bits |= ((value >> i) & 1U) << count;
            if (++count == 8) {
                out += static_cast<char>(bits);
                bits = 0;
                count = 0;
            }
        }
    };
    const auto flush = [&] {
        if (count > 0) {
            out += static_cast<char>(bits);
            bits = 0;
            count = 0;
        }
    };
    put(0, 1); // a window of 16 bits
    constexpr std::size_t kMostPerBlock = 65536;
    for (std::size_t at = 0; at < data.size(); at += kMostPerBlock) {
        const std::size_t length = std::min(kMostPerBlock, data.size() - at);
        put(0, 1); // not the last
        put(0, 2); // its length in four nibbles
        put(static_cast<std::uint32_t>(length - 1), 16);
        put(1, 1); // stored
        flush();
        out.append(data.substr(at, length));
    }
    put(1, 1); // the last, and empty
    put(1, 1);
    flush();
    return out;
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

std::string blankGlyphFont(const BlankFontShape& shape) {
    const std::uint32_t glyphs = glyphCount();
    Tables tables;

    // Glyph 0 is a box, so that the glyph table holds something; every
    // other glyph draws nothing.
    std::string glyf;
    putI16(glyf, 1);
    putI16(glyf, 50);
    putI16(glyf, 0);
    putI16(glyf, 450);
    putI16(glyf, 700);
    putU16(glyf, 3);
    putU16(glyf, 0);
    for (int i = 0; i < 4; ++i) {
        putU8(glyf, 0x01);
    }
    for (const std::int32_t dx : {50, 400, 0, -400}) {
        putI16(glyf, dx);
    }
    for (const std::int32_t dy : {0, 0, 700, 0}) {
        putI16(glyf, dy);
    }
    std::string loca;
    putU16(loca, 0);
    for (std::uint32_t g = 0; g < glyphs; ++g) {
        putU16(loca, static_cast<std::uint32_t>(glyf.size() / 2));
    }
    tables["glyf"] = glyf;
    tables["loca"] = loca;

    std::string head;
    putU32(head, 0x00010000);
    putU32(head, 0x00010000);
    putU32(head, 0);
    putU32(head, 0x5F0F3CF5);
    putU16(head, 0x000B);
    putU16(head, 1000);
    head += std::string(16, '\0');
    putI16(head, 0);
    putI16(head, -shape.descent);
    putI16(head, shape.advance);
    putI16(head, shape.ascent);
    putU16(head, 0);
    putU16(head, 8);
    putI16(head, 2);
    putI16(head, 0);
    putI16(head, 0);
    tables["head"] = head;

    std::string hhea;
    putU32(hhea, 0x00010000);
    putI16(hhea, shape.ascent);
    putI16(hhea, -shape.descent);
    putI16(hhea, 0);
    putU16(hhea, shape.advance);
    putI16(hhea, 0);
    putI16(hhea, 0);
    putI16(hhea, 450);
    putI16(hhea, 1);
    putI16(hhea, 0);
    putI16(hhea, 0);
    hhea += std::string(8, '\0');
    putI16(hhea, 0);
    putU16(hhea, glyphs);
    tables["hhea"] = hhea;

    std::string hmtx;
    for (std::uint32_t g = 0; g < glyphs; ++g) {
        putU16(hmtx, shape.advance);
        putI16(hmtx, 0);
    }
    tables["hmtx"] = hmtx;

    std::string maxp;
    putU32(maxp, 0x00010000);
    putU16(maxp, glyphs);
    putU16(maxp, 4);
    putU16(maxp, 1);
    putU16(maxp, 0);
    putU16(maxp, 0);
    putU16(maxp, 2);
    maxp += std::string(16, '\0');
    tables["maxp"] = maxp;

    std::string os2;
    putU16(os2, 4);
    putI16(os2, shape.advance);
    putU16(os2, 400);
    putU16(os2, 5);
    putU16(os2, 0);
    for (const std::int32_t value : {650, 600, 0, 75, 650, 600, 0, 350, 50, 250}) {
        putI16(os2, value);
    }
    putI16(os2, 0);
    os2 += std::string(10, '\0');
    putU32(os2, 0x00000003);
    putU32(os2, 0);
    putU32(os2, 0);
    putU32(os2, 0);
    os2 += "NONE";
    putU16(os2, 0x0040);
    putU16(os2, 0x0020);
    putU16(os2, 0x206F);
    putI16(os2, shape.ascent);
    putI16(os2, -shape.descent);
    putI16(os2, 0);
    putU16(os2, static_cast<std::uint16_t>(shape.ascent));
    putU16(os2, static_cast<std::uint16_t>(shape.descent));
    putU32(os2, 1);
    putU32(os2, 0);
    putI16(os2, 500);
    putI16(os2, 700);
    putU16(os2, 0);
    putU16(os2, 0x20);
    putU16(os2, shape.kernAdvance != 0 ? 1 : 0);
    tables["OS/2"] = os2;

    tables["cmap"] = cmapTable();
    tables["name"] = nameTable(shape.family);

    std::string post;
    putU32(post, 0x00030000);
    putU32(post, 0);
    putI16(post, -100);
    putI16(post, 50);
    post += std::string(20, '\0');
    tables["post"] = post;

    if (shape.kernAdvance != 0) {
        tables["GPOS"] = gposTable(shape.kernAdvance, glyphs);
    }
    return sfntOf(std::move(tables));
}

std::string fontCollection(const std::string& font) {
    std::string collection = "ttcf";
    putU32(collection, 0x00010000);
    putU32(collection, 1);
    putU32(collection, 16);
    return collection + sfntOf(tablesOf(font), 16);
}

std::string woff2Font(const std::string& font) {
    // The tags WOFF2 knows by number, in its order.
    constexpr std::string_view kKnownTags[] = {"cmap", "head", "hhea", "hmtx", "maxp", "name", "OS/2", "post",
                                               "cvt ", "fpgm", "glyf", "loca", "prep", "CFF ", "VORG", "EBDT",
                                               "EBLC", "gasp", "hdmx", "kern", "LTSH", "PCLT", "VDMX", "vhea",
                                               "vmtx", "BASE", "GDEF", "GPOS", "GSUB"};
    const Tables tables = tablesOf(font);
    // The location table right after the glyphs, as WOFF2 wants it.
    std::vector<std::pair<std::string, std::string>> ordered;
    for (const auto& entry : tables) {
        if (entry.first != "loca") {
            ordered.push_back(entry);
        }
        if (entry.first == "glyf" && tables.contains("loca")) {
            ordered.emplace_back("loca", tables.at("loca"));
        }
    }
    std::string directory;
    std::string data;
    std::size_t sfntSize = 12 + 16 * ordered.size();
    for (const auto& [tag, table] : ordered) {
        const auto* known = std::find(std::begin(kKnownTags), std::end(kKnownTags), tag);
        const auto index = static_cast<std::uint32_t>(known - std::begin(kKnownTags));
        // Glyphs and their locations as they are: transform 3; other tables
        // are as they are with transform 0.
        const std::uint32_t transform = tag == "glyf" || tag == "loca" ? 3U : 0U;
        putU8(directory, (known == std::end(kKnownTags) ? 63U : index) | (transform << 6U));
        if (known == std::end(kKnownTags)) {
            directory += tag;
        }
        putBase128(directory, static_cast<std::uint32_t>(table.size()));
        data += table;
        sfntSize += (table.size() + 3) / 4 * 4;
    }
    const std::string compressed = storedBrotli(data);
    std::string woff2 = "wOF2";
    putU32(woff2, 0x00010000);
    const std::size_t length = (48 + directory.size() + compressed.size() + 3) / 4 * 4;
    putU32(woff2, static_cast<std::uint32_t>(length));
    putU16(woff2, static_cast<std::uint32_t>(ordered.size()));
    putU16(woff2, 0);
    putU32(woff2, static_cast<std::uint32_t>(sfntSize));
    putU32(woff2, static_cast<std::uint32_t>(compressed.size()));
    putU16(woff2, 1);
    putU16(woff2, 0);
    woff2 += std::string(20, '\0');
    woff2 += directory + compressed;
    woff2.resize(length, '\0');
    return woff2;
}

} // namespace vellumry::test

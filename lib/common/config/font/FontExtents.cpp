#include "common/config/font/FontExtents.h"

#include "common/utils/ByteOrder.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <libdeflate.h>

namespace vellumry::fonts {

namespace {

// Text fonts of every script draw within these, tall scripts and wide
// ligatures too; a font beyond them is no text font.
constexpr double kMostAscent = 3;
constexpr double kMostDescent = 2;
constexpr double kMostAdvance = 6;

// Tables are small; a WOFF table said to inflate beyond this is no font.
constexpr std::size_t kMostTableSize = std::size_t{64} * 1024 * 1024;

std::uint32_t readU32(std::string_view bytes, std::size_t at) {
    return bigEndian(bytes, at, 4);
}

std::uint16_t readU16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bigEndian(bytes, at, 2));
}

std::int16_t readI16(std::string_view bytes, std::size_t at) {
    return static_cast<std::int16_t>(readU16(bytes, at));
}

// The tables a font's extents are read from, each as its bytes.
struct Tables {
    std::string head;
    std::string hhea;
    std::string hmtx;
    std::string os2;

    std::string* slot(std::string_view tag) {
        if (tag == "head") {
            return &head;
        }
        if (tag == "hhea") {
            return &hhea;
        }
        if (tag == "hmtx") {
            return &hmtx;
        }
        if (tag == "OS/2") {
            return &os2;
        }
        return nullptr;
    }
};

// The table at that place of the file, whole, or none when the file ends first.
std::optional<std::string> tableAt(std::string_view bytes, std::uint32_t offset, std::uint32_t length) {
    if (offset > bytes.size() || length > bytes.size() - offset) {
        return std::nullopt;
    }
    return std::string(bytes.substr(offset, length));
}

// The tables of a directory of `count` entries of `entrySize` bytes from
// `first`, each entry starting with its tag; `read` gives the table of an
// entry. None when the directory or a table the extents need is cut short.
template <typename ReadTable>
std::optional<Tables> directoryTables(std::string_view bytes, std::size_t count, std::size_t first,
                                      std::size_t entrySize, const ReadTable& read) {
    Tables tables;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = first + entrySize * i;
        if (entry + entrySize > bytes.size()) {
            return std::nullopt;
        }
        if (std::string* slot = tables.slot(bytes.substr(entry, 4))) {
            std::optional<std::string> table = read(entry);
            if (!table) {
                return std::nullopt;
            }
            *slot = std::move(*table);
        }
    }
    return tables;
}

std::optional<Tables> sfntTables(std::string_view bytes) {
    return directoryTables(bytes, readU16(bytes, 4), 12, 16, [bytes](std::size_t entry) {
        return tableAt(bytes, readU32(bytes, entry + 8), readU32(bytes, entry + 12));
    });
}

// A WOFF table, inflated when it is stored compressed.
std::optional<std::string> woffTable(std::string_view bytes, std::size_t entry) {
    const std::uint32_t offset = readU32(bytes, entry + 4);
    const std::uint32_t stored = readU32(bytes, entry + 8);
    const std::uint32_t size = readU32(bytes, entry + 12);
    std::optional<std::string> table = tableAt(bytes, offset, stored);
    if (!table || stored == size) {
        return table;
    }
    if (stored > size || size > kMostTableSize) {
        return std::nullopt;
    }
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
        libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
    if (!inflater) {
        return std::nullopt;
    }
    std::string inflated(size, '\0');
    std::size_t written = 0;
    if (libdeflate_zlib_decompress(inflater.get(), table->data(), table->size(), inflated.data(), inflated.size(),
                                   &written) != LIBDEFLATE_SUCCESS ||
        written != size) {
        return std::nullopt;
    }
    return inflated;
}

std::optional<Tables> woffTables(std::string_view bytes) {
    return directoryTables(bytes, readU16(bytes, 12), 44, 20,
                           [bytes](std::size_t entry) { return woffTable(bytes, entry); });
}

} // namespace

std::optional<FontExtents> fontExtents(std::string_view bytes) {
    const std::string_view signature = bytes.substr(0, std::min<std::size_t>(4, bytes.size()));
    std::optional<Tables> tables;
    if (signature == std::string_view("\0\1\0\0", 4) || signature == "OTTO" || signature == "true") {
        tables = sfntTables(bytes);
    } else if (signature == "wOFF") {
        tables = woffTables(bytes);
    }
    if (!tables || tables->head.size() < 54 || tables->hhea.size() < 36) {
        return std::nullopt;
    }
    const double unitsPerEm = readU16(tables->head, 18);
    if (unitsPerEm < 16) {
        return std::nullopt;
    }
    double ascent = readI16(tables->hhea, 4);
    double descent = -static_cast<double>(readI16(tables->hhea, 6));
    double advance = readU16(tables->hhea, 10);
    if (tables->os2.size() >= 78) {
        ascent = std::max({ascent, static_cast<double>(readI16(tables->os2, 68)),
                           static_cast<double>(readU16(tables->os2, 74))});
        descent = std::max({descent, -static_cast<double>(readI16(tables->os2, 70)),
                            static_cast<double>(readU16(tables->os2, 76))});
    }
    // The header's widest advance may not be the widest the glyphs have.
    const std::size_t metrics = std::min<std::size_t>(readU16(tables->hhea, 34), tables->hmtx.size() / 4);
    for (std::size_t i = 0; i < metrics; ++i) {
        advance = std::max(advance, static_cast<double>(readU16(tables->hmtx, 4 * i)));
    }
    return FontExtents{ascent / unitsPerEm, descent / unitsPerEm, advance / unitsPerEm};
}

std::string_view extentsRefusal(const FontExtents& extents) {
    if (extents.ascent > kMostAscent || extents.descent > kMostDescent) {
        return "its lines are far taller than those of any text font";
    }
    if (extents.widestAdvance > kMostAdvance) {
        return "its glyphs are far wider than those of any text font";
    }
    return {};
}

} // namespace vellumry::fonts

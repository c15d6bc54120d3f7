#include "common/config/font/MeasuredTables.h"

#include "common/utils/ByteOrder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace vellumry::fonts {

namespace {

// The tables the measuring reads (headers and metrics, across and down),
// and those FreeType needs to open a font of outlines or of bitmaps.
constexpr std::array<std::string_view, 14> kMeasuredTables = {
    "head", "hhea", "hmtx", "maxp", "OS/2", "vhea", "vmtx", "glyf", "loca", "CFF ", "CFF2", "EBLC", "CBLC", "sbix",
};

// The tags a WOFF2 directory names by their number.
constexpr std::array<std::string_view, 63> kWoff2KnownTags = {
    "cmap", "head", "hhea", "hmtx", "maxp", "name", "OS/2", "post", "cvt ", "fpgm", "glyf", "loca", "prep",
    "CFF ", "VORG", "EBDT", "EBLC", "gasp", "hdmx", "kern", "LTSH", "PCLT", "VDMX", "vhea", "vmtx", "BASE",
    "GDEF", "GPOS", "GSUB", "EBSC", "JSTF", "MATH", "CBDT", "CBLC", "COLR", "CPAL", "SVG ", "sbix", "acnt",
    "avar", "bdat", "bloc", "bsln", "cvar", "fdsc", "feat", "fmtx", "fvar", "gvar", "hsty", "just", "lcar",
    "mort", "morx", "opbd", "prop", "trak", "Zapf", "Silf", "Glat", "Gloc", "Feat", "Sill",
};

constexpr std::size_t kSfntHeaderSize = 12;
constexpr std::size_t kSfntEntrySize = 16;
constexpr std::size_t kWoffHeaderSize = 44;
constexpr std::size_t kWoffEntrySize = 20;
constexpr std::size_t kWoff2HeaderSize = 48;

bool isMeasured(std::string_view tag) {
    return std::find(kMeasuredTables.begin(), kMeasuredTables.end(), tag) != kMeasuredTables.end();
}

Result refused(std::string why) {
    return Result::failed({}, std::move(why));
}

Result cutShort() {
    return refused("its table directory is cut short");
}

Result namedTwice() {
    return refused("its table directory names a table twice");
}

bool hasRepeatedTag(std::vector<std::string_view> tags) {
    std::sort(tags.begin(), tags.end());
    return std::adjacent_find(tags.begin(), tags.end()) != tags.end();
}

// The entries naming measured tables of a directory of `count` entries of
// `size` bytes from `first`, each starting with its table's tag, which the
// bytes hold whole; none when the directory names a table twice.
std::optional<std::vector<std::string_view>> measuredEntries(std::string_view bytes, std::size_t first,
                                                             std::size_t count, std::size_t size) {
    std::vector<std::string_view> tags;
    std::vector<std::string_view> kept;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view entry = bytes.substr(first + size * i, size);
        tags.push_back(entry.substr(0, 4));
        if (isMeasured(tags.back())) {
            kept.push_back(entry);
        }
    }
    if (hasRepeatedTag(tags)) {
        return std::nullopt;
    }
    return kept;
}

std::uint32_t u32(std::string_view bytes, std::size_t at) {
    return bigEndian(bytes, at, 4);
}

std::uint16_t u16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bigEndian(bytes, at, 2));
}

void putU16(std::string& bytes, std::size_t at, std::uint32_t value) {
    bytes[at] = static_cast<char>((value >> 8U) & 0xFFU);
    bytes[at + 1] = static_cast<char>(value & 0xFFU);
}

void putU32(std::string& bytes, std::size_t at, std::uint32_t value) {
    putU16(bytes, at, value >> 16U);
    putU16(bytes, at + 2, value & 0xFFFFU);
}

void appendU32(std::string& bytes, std::uint32_t value) {
    bytes.append(4, '\0');
    putU32(bytes, bytes.size() - 4, value);
}

void padToFour(std::string& bytes) {
    bytes.append((4 - bytes.size() % 4) % 4, '\0');
}

// --- TrueType and OpenType --------------------------------------------------

// The directory of the face at `at` of the font, rewritten in place to name
// only the measured tables.
Result keepMeasuredTables(std::string& font, std::size_t at) {
    const std::size_t count = u16(font, at + 4);
    const std::size_t first = at + kSfntHeaderSize;
    if (at > font.size() || first + kSfntEntrySize * count > font.size()) {
        return cutShort();
    }
    const std::optional<std::vector<std::string_view>> kept = measuredEntries(font, first, count, kSfntEntrySize);
    if (!kept) {
        return namedTwice();
    }
    std::string entries;
    for (const std::string_view entry : *kept) {
        entries += entry;
    }
    entries.resize(kSfntEntrySize * count, '\0');
    font.replace(first, entries.size(), entries);
    putU16(font, at + 4, static_cast<std::uint32_t>(kept->size()));
    return {};
}

Expected<std::string> sfntOfMeasuredTables(std::string_view bytes) {
    std::string font(bytes);
    if (Result kept = keepMeasuredTables(font, 0); !kept) {
        return kept;
    }
    return font;
}

Result facesRefused(std::size_t faces) {
    if (faces == 0) {
        return refused("it is a collection of no faces");
    }
    return refused("it is a collection of more than " + std::to_string(kMostFaces) + " faces");
}

Expected<std::string> collectionOfMeasuredTables(std::string_view bytes) {
    const std::size_t faces = u32(bytes, 8);
    if (bytes.size() < kSfntHeaderSize) {
        return cutShort();
    }
    if (faces == 0 || faces > kMostFaces) {
        return facesRefused(faces);
    }
    if (bytes.size() < kSfntHeaderSize + 4 * faces) {
        return cutShort();
    }
    std::string font(bytes);
    for (std::size_t face = 0; face < faces; ++face) {
        if (Result kept = keepMeasuredTables(font, u32(bytes, kSfntHeaderSize + 4 * face)); !kept) {
            return kept;
        }
    }
    return font;
}

// --- WOFF ---------------------------------------------------------------------

// The file again with the measured tables alone, each as it is stored; its
// metadata and private data go with the others.
Expected<std::string> woffOfMeasuredTables(std::string_view bytes) {
    const std::size_t count = u16(bytes, 12);
    if (bytes.size() < kWoffHeaderSize || bytes.size() < kWoffHeaderSize + kWoffEntrySize * count) {
        return cutShort();
    }
    const std::optional<std::vector<std::string_view>> kept =
        measuredEntries(bytes, kWoffHeaderSize, count, kWoffEntrySize);
    if (!kept) {
        return namedTwice();
    }
    std::string directory;
    std::string tables;
    std::uint64_t sfntSize = kSfntHeaderSize + kSfntEntrySize * kept->size();
    const std::size_t tablesStart = kWoffHeaderSize + kWoffEntrySize * kept->size();
    for (const std::string_view entry : *kept) {
        const std::uint32_t offset = u32(entry, 4);
        const std::uint32_t stored = u32(entry, 8);
        if (offset > bytes.size() || stored > bytes.size() - offset) {
            return refused("a table it names is cut short");
        }
        directory.append(entry.substr(0, 4));
        appendU32(directory, static_cast<std::uint32_t>(tablesStart + tables.size()));
        directory.append(entry.substr(8));
        tables.append(bytes.substr(offset, stored));
        padToFour(tables);
        sfntSize += (std::uint64_t{u32(entry, 12)} + 3) & ~std::uint64_t{3};
    }
    if (sfntSize > UINT32_MAX) {
        return refused("its tables are too large to measure");
    }
    std::string font(bytes.substr(0, kWoffHeaderSize));
    font += directory;
    font += tables;
    putU32(font, 8, static_cast<std::uint32_t>(font.size()));
    putU16(font, 12, static_cast<std::uint32_t>(kept->size()));
    putU32(font, 16, static_cast<std::uint32_t>(sfntSize));
    std::fill(font.begin() + 24, font.begin() + kWoffHeaderSize, '\0');
    return font;
}

// --- WOFF2 --------------------------------------------------------------------

// Reads the numbers a WOFF2 directory is written in, moving past each; none
// past the end or for a number written wrongly.
class Woff2Reader {
public:
    explicit Woff2Reader(std::string_view bytes, std::size_t at) : mBytes(bytes), mAt(at) {}

    std::size_t at() const { return mAt; }

    std::optional<std::uint32_t> byte() {
        if (mAt >= mBytes.size()) {
            return std::nullopt;
        }
        return static_cast<unsigned char>(mBytes[mAt++]);
    }

    std::optional<std::uint32_t> fixed(std::size_t count) {
        if (count > mBytes.size() - std::min(mAt, mBytes.size())) {
            return std::nullopt;
        }
        mAt += count;
        return bigEndian(mBytes, mAt - count, count);
    }

    // A UIntBase128: seven bits a byte, most significant first, at most
    // five bytes, without leading zeros and within 32 bits.
    std::optional<std::uint32_t> base128() {
        std::uint32_t value = 0;
        for (int i = 0; i < 5; ++i) {
            const std::optional<std::uint32_t> next = byte();
            if (!next || (i == 0 && *next == 0x80U) || (value & 0xFE000000U) != 0) {
                return std::nullopt;
            }
            value = (value << 7U) | (*next & 0x7FU);
            if ((*next & 0x80U) == 0) {
                return value;
            }
        }
        return std::nullopt;
    }

    // A 255UInt16: one byte, or a byte that says how the next one or two
    // are read.
    std::optional<std::uint32_t> uint255() {
        const std::optional<std::uint32_t> code = byte();
        if (!code) {
            return std::nullopt;
        }
        constexpr std::uint32_t kLowest = 253;
        switch (*code) {
        case 253:
            return fixed(2);
        case 254: {
            const std::optional<std::uint32_t> next = byte();
            return next ? std::optional(*next + 2 * kLowest) : std::nullopt;
        }
        case 255: {
            const std::optional<std::uint32_t> next = byte();
            return next ? std::optional(*next + kLowest) : std::nullopt;
        }
        default:
            return code;
        }
    }

private:
    std::string_view mBytes;
    std::size_t mAt;
};

struct Woff2Entry {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string tag;
    // Whether the tag is written out after the flags, rather than numbered.
    bool tagWritten = false;
    // How many bytes of the compressed stream the table takes once inflated:
    // its transformed length when it is transformed, else its own.
    std::uint32_t inflated = 0;
};

// The faces of a WOFF2 collection, each as the numbers of its tables (one
// more than kMostFaces at most); none when its directory is cut short or
// damaged.
std::optional<std::vector<std::vector<std::uint32_t>>> woff2Faces(Woff2Reader& reader) {
    if (!reader.fixed(4)) {
        return std::nullopt;
    }
    const std::optional<std::uint32_t> faces = reader.uint255();
    if (!faces) {
        return std::nullopt;
    }
    std::vector<std::vector<std::uint32_t>> tables;
    for (std::uint32_t face = 0; face < *faces && face <= kMostFaces; ++face) {
        const std::optional<std::uint32_t> count = reader.uint255();
        if (!count || !reader.fixed(4)) {
            return std::nullopt;
        }
        tables.emplace_back();
        for (std::uint32_t i = 0; i < *count; ++i) {
            const std::optional<std::uint32_t> index = reader.uint255();
            if (!index) {
                return std::nullopt;
            }
            tables.back().push_back(*index);
        }
    }
    return tables;
}

Result inflatesTooMuch() {
    return refused("its faces together inflate to more than " + std::to_string(kMostInflatedBytes / (1024 * 1024)) +
                   " MiB");
}

// The file again with every table that is not measured given a name of its
// own that FreeType passes by: the tables are compressed together, so none
// can be taken out. Its metadata and private data go.
Expected<MeasuredFont> woff2OfMeasuredTables(std::string_view bytes) {
    if (bytes.size() < kWoff2HeaderSize) {
        return cutShort();
    }
    const std::size_t count = u16(bytes, 12);
    Woff2Reader reader(bytes, kWoff2HeaderSize);
    std::vector<Woff2Entry> entries;
    for (std::size_t i = 0; i < count; ++i) {
        Woff2Entry entry;
        entry.begin = reader.at();
        const std::optional<std::uint32_t> flags = reader.byte();
        if (!flags) {
            return cutShort();
        }
        const std::uint32_t known = *flags & 0x3FU;
        entry.tagWritten = known == 0x3FU;
        if (entry.tagWritten) {
            if (!reader.fixed(4)) {
                return cutShort();
            }
            entry.tag = bytes.substr(reader.at() - 4, 4);
        } else {
            entry.tag = kWoff2KnownTags[known];
        }
        // glyf and loca are transformed unless their version says not; any
        // other table when its version says so.
        const std::uint32_t version = *flags >> 6U;
        const bool transformed = entry.tag == "glyf" || entry.tag == "loca" ? version == 0 : version != 0;
        const std::optional<std::uint32_t> length = reader.base128();
        const std::optional<std::uint32_t> transformedLength = transformed ? reader.base128() : length;
        if (!length || !transformedLength) {
            return cutShort();
        }
        entry.inflated = *transformedLength;
        entry.end = reader.at();
        entries.push_back(std::move(entry));
    }
    std::vector<std::vector<std::uint32_t>> faces;
    const std::size_t collectionStart = reader.at();
    if (bytes.substr(4, 4) == "ttcf") {
        std::optional<std::vector<std::vector<std::uint32_t>>> read = woff2Faces(reader);
        if (!read) {
            return cutShort();
        }
        faces = std::move(*read);
        if (faces.empty() || faces.size() > kMostFaces) {
            return facesRefused(faces.size());
        }
    } else {
        faces.emplace_back();
        for (std::uint32_t i = 0; i < entries.size(); ++i) {
            faces.back().push_back(i);
        }
    }
    for (const std::vector<std::uint32_t>& face : faces) {
        std::vector<std::string_view> tags;
        for (const std::uint32_t index : face) {
            if (index >= entries.size()) {
                return refused("its collection names a table it does not have");
            }
            tags.push_back(entries[index].tag);
        }
        if (hasRepeatedTag(tags)) {
            return namedTwice();
        }
    }
    const std::size_t compressedStart = reader.at();
    const std::size_t compressed = u32(bytes, 20);
    if (compressed > bytes.size() - std::min(compressedStart, bytes.size())) {
        return refused("its tables are cut short");
    }
    // FreeType inflates every table of the file each time it opens a face.
    std::uint64_t inflated = 0;
    for (const Woff2Entry& entry : entries) {
        inflated += entry.inflated;
    }
    if (inflated * faces.size() > kMostInflatedBytes) {
        return inflatesTooMuch();
    }

    std::string font(bytes.substr(0, kWoff2HeaderSize));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Woff2Entry& entry = entries[i];
        if (isMeasured(entry.tag)) {
            font.append(bytes.substr(entry.begin, entry.end - entry.begin));
            continue;
        }
        // A name no table has: a byte below any letter, then the entry's number.
        font += static_cast<char>((static_cast<unsigned char>(bytes[entry.begin]) & 0xC0U) | 0x3FU);
        appendU32(font, 0x01000000U | static_cast<std::uint32_t>(i));
        const std::size_t lengths = entry.begin + 1 + (entry.tagWritten ? 4 : 0);
        font.append(bytes.substr(lengths, entry.end - lengths));
    }
    font.append(bytes.substr(collectionStart, compressedStart - collectionStart));
    MeasuredFont measured;
    measured.brotliBegin = font.size();
    measured.brotliSize = compressed;
    measured.inflatedSize = inflated;
    font.append(bytes.substr(compressedStart, compressed));
    padToFour(font);
    putU32(font, 8, static_cast<std::uint32_t>(font.size()));
    std::fill(font.begin() + 28, font.begin() + kWoff2HeaderSize, '\0');
    measured.bytes = std::move(font);
    return measured;
}

// The font as FreeType is shown it, with nothing compressed by Brotli.
Expected<MeasuredFont> measuredFont(Expected<std::string> font) {
    if (!font) {
        return std::move(font).error();
    }
    MeasuredFont measured;
    measured.bytes = std::move(*font);
    return measured;
}

} // namespace

std::string_view MeasuredFont::brotliStream() const {
    return std::string_view(bytes).substr(brotliBegin, brotliSize);
}

Expected<MeasuredFont> withMeasuredTablesOnly(std::string_view bytes) {
    const std::string_view signature = bytes.substr(0, std::min<std::size_t>(4, bytes.size()));
    if (signature == std::string_view("\0\1\0\0", 4) || signature == "OTTO" || signature == "true") {
        return measuredFont(sfntOfMeasuredTables(bytes));
    }
    if (signature == "ttcf") {
        return measuredFont(collectionOfMeasuredTables(bytes));
    }
    if (signature == "wOFF") {
        return measuredFont(woffOfMeasuredTables(bytes));
    }
    if (signature == "wOF2") {
        return woff2OfMeasuredTables(bytes);
    }
    return refused("it is no TrueType, OpenType, WOFF or WOFF2 font");
}

} // namespace vellumry::fonts

#include "common/config/font/FontExtents.h"

#include "common/config/font/MeasuredTables.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <brotli/decode.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_MODULE_H
#include FT_TRUETYPE_TABLES_H

namespace vellumry::fonts {

namespace {

// Text fonts of every script draw within these, tall scripts and wide
// ligatures too; a font beyond them is no text font.
constexpr double kMostAscent = 3;
constexpr double kMostDescent = 2;
constexpr double kMostAdvance = 6;

Result unmeasured(std::string why) {
    return Result::failed({}, std::move(why));
}

std::string tooLarge() {
    return "it takes more than " + std::to_string(kMostMeasuringMemory / (1024 * 1024)) + " MiB to read";
}

// The memory for measuring one font file: every block FreeType (and, on a
// first reading, Brotli) takes carries its size in front of it, so that
// what is freed or reallocated is given back exactly. What would hold more
// than `limit` at once is refused, so that FreeType gives up on the font
// rather than inflate more.
class MeasuringMemory {
public:
    // Where a block's size is kept, so that the block stays aligned.
    static constexpr std::size_t kHeader = alignof(std::max_align_t);
    static_assert(kHeader >= sizeof(std::size_t));

    explicit MeasuringMemory(std::size_t limit) : mLimit(limit) {}

    bool exhausted() const { return mExhausted; }
    // The most it has held at once, and what it holds now.
    std::size_t peak() const { return mPeak; }
    std::size_t held() const { return mHeld; }

    // The limit less `size`, for memory taken where this does not see it.
    void setAside(std::size_t size) { mLimit -= std::min(size, mLimit); }

    void* take(std::size_t size) {
        if (!fits(0, size)) {
            return nullptr;
        }
        void* base = std::malloc(kHeader + size);
        return base == nullptr ? nullptr : handOut(base, size);
    }

    void giveBack(void* block) {
        if (block == nullptr) {
            return;
        }
        void* base = static_cast<char*>(block) - kHeader;
        mHeld -= sizeOf(base);
        std::free(base);
    }

    // The block resized; the old one is left as it is when that fails.
    void* resize(void* block, std::size_t size) {
        if (block == nullptr) {
            return take(size);
        }
        void* base = static_cast<char*>(block) - kHeader;
        const std::size_t old = sizeOf(base);
        if (!fits(old, size)) {
            return nullptr;
        }
        void* moved = std::realloc(base, kHeader + size);
        if (moved == nullptr) {
            return nullptr;
        }
        mHeld -= old;
        return handOut(moved, size);
    }

private:
    bool fits(std::size_t freed, std::size_t size) {
        if (size > mLimit - (mHeld - freed) || size > SIZE_MAX - kHeader) {
            mExhausted = true;
            return false;
        }
        return true;
    }

    static std::size_t sizeOf(const void* base) {
        std::size_t size = 0;
        std::memcpy(&size, base, sizeof size);
        return size;
    }

    void* handOut(void* base, std::size_t size) {
        std::memcpy(base, &size, sizeof size);
        mHeld += size;
        mPeak = std::max(mPeak, mHeld);
        return static_cast<char*>(base) + kHeader;
    }

    std::size_t mLimit;
    std::size_t mHeld = 0;
    std::size_t mPeak = 0;
    bool mExhausted = false;
};

MeasuringMemory& memoryOf(FT_Memory memory) {
    return *static_cast<MeasuringMemory*>(memory->user);
}

void* allocate(FT_Memory memory, long size) {
    return size <= 0 ? nullptr : memoryOf(memory).take(static_cast<std::size_t>(size));
}

void release(FT_Memory memory, void* block) {
    memoryOf(memory).giveBack(block);
}

// The size FreeType says the block has is not trusted: the block's own is
// given back.
void* reallocate(FT_Memory memory, long /*current*/, long size, void* block) {
    return size <= 0 ? nullptr : memoryOf(memory).resize(block, static_cast<std::size_t>(size));
}

void* brotliAllocate(void* memory, std::size_t size) {
    return static_cast<MeasuringMemory*>(memory)->take(size);
}

void brotliRelease(void* memory, void* block) {
    static_cast<MeasuringMemory*>(memory)->giveBack(block);
}

struct DecoderRelease {
    void operator()(BrotliDecoderState* decoder) const { BrotliDecoderDestroyInstance(decoder); }
};

// The most memory Brotli's decoder holds at once to inflate a WOFF2 file's
// tables as FreeType does (the whole stream into a buffer of the size the
// directory gives, in one call), the buffer left out. FreeType calls the
// decoder with the C library's allocator, where no budget sees it; the same
// decoder takes the same memory for the same bytes and room, so decoding
// them here once, through the budget, tells how much to set aside from it.
// A failed Result when the stream does not inflate to that size, or needs
// more than the budget with the buffer.
Expected<std::size_t> brotliMemory(const MeasuredFont& font) {
    MeasuringMemory memory(kMostMeasuringMemory);
    void* buffer = font.inflatedSize > SIZE_MAX ? nullptr : memory.take(static_cast<std::size_t>(font.inflatedSize));
    if (buffer == nullptr) {
        return unmeasured(tooLarge());
    }
    std::size_t decoderPeak = 0;
    BrotliDecoderResult result = BROTLI_DECODER_RESULT_ERROR;
    {
        const std::unique_ptr<BrotliDecoderState, DecoderRelease> decoder(
            BrotliDecoderCreateInstance(brotliAllocate, brotliRelease, &memory));
        if (decoder != nullptr) {
            const std::string_view stream = font.brotliStream();
            std::size_t availableIn = stream.size();
            const auto* nextIn = reinterpret_cast<const std::uint8_t*>(stream.data());
            std::size_t availableOut = static_cast<std::size_t>(font.inflatedSize);
            auto* nextOut = static_cast<std::uint8_t*>(buffer);
            result =
                BrotliDecoderDecompressStream(decoder.get(), &availableIn, &nextIn, &availableOut, &nextOut, nullptr);
            if (result == BROTLI_DECODER_RESULT_SUCCESS && availableOut != 0) {
                result = BROTLI_DECODER_RESULT_ERROR;
            }
        }
        decoderPeak = memory.peak() - static_cast<std::size_t>(font.inflatedSize);
    }
    memory.giveBack(buffer);
    if (memory.exhausted()) {
        return unmeasured(tooLarge());
    }
    if (result != BROTLI_DECODER_RESULT_SUCCESS) {
        return unmeasured("its compressed tables are damaged");
    }
    return decoderPeak;
}

struct LibraryRelease {
    void operator()(FT_Library library) const { FT_Done_Library(library); }
};
struct FaceRelease {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using Library = std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryRelease>;
using Face = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceRelease>;

// The widest advance of the face's glyphs in one direction, in font units,
// as FreeType loads each from the font's metrics; none when it cannot
// without loading the glyphs themselves.
std::optional<long> widestGlyphAdvance(FT_Face face, FT_Int32 direction) {
    if (face->num_glyphs <= 0) {
        return 0;
    }
    std::vector<FT_Fixed> advances(static_cast<std::size_t>(face->num_glyphs));
    if (FT_Get_Advances(face, 0, static_cast<FT_UInt>(face->num_glyphs),
                        FT_LOAD_NO_SCALE | FT_ADVANCE_FLAG_FAST_ONLY | direction, advances.data()) != 0) {
        return std::nullopt;
    }
    return *std::max_element(advances.begin(), advances.end());
}

Expected<FontExtents> faceExtents(FT_Face face) {
    const auto* header = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    const double unitsPerEm = face->units_per_EM;
    if (!FT_IS_SFNT(face) || header == nullptr || unitsPerEm < 16) {
        return unmeasured("it has no metrics that can be read");
    }
    double ascent = header->Ascender;
    double descent = -static_cast<double>(header->Descender);
    if (const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2))) {
        ascent = std::max({ascent, static_cast<double>(os2->sTypoAscender), static_cast<double>(os2->usWinAscent)});
        descent =
            std::max({descent, -static_cast<double>(os2->sTypoDescender), static_cast<double>(os2->usWinDescent)});
    }
    // The header's widest advance may not be the widest the glyphs have;
    // in vertical text each glyph advances down by its vertical advance.
    const std::optional<long> across = widestGlyphAdvance(face, 0);
    const std::optional<long> down =
        FT_HAS_VERTICAL(face) ? widestGlyphAdvance(face, FT_LOAD_VERTICAL_LAYOUT) : std::optional<long>(0);
    if (!across || !down) {
        return unmeasured("FreeType cannot read its glyphs' advances");
    }
    const double widest = std::max<double>(
        {static_cast<double>(header->advance_Width_Max), static_cast<double>(*across), static_cast<double>(*down)});
    return FontExtents{ascent / unitsPerEm, descent / unitsPerEm, widest / unitsPerEm};
}

} // namespace

Expected<FontExtents> fontExtents(std::string_view bytes) {
    Expected<MeasuredFont> font = withMeasuredTablesOnly(bytes);
    if (!font) {
        return std::move(font).error();
    }
    MeasuringMemory budget(kMostMeasuringMemory);
    if (font->brotliSize != 0) {
        const Expected<std::size_t> brotli = brotliMemory(*font);
        if (!brotli) {
            return brotli.error();
        }
        budget.setAside(*brotli);
    }
    FT_MemoryRec_ memory{&budget, allocate, release, reallocate};
    FT_Library created = nullptr;
    if (FT_New_Library(&memory, &created) != 0) {
        return unmeasured("FreeType cannot start");
    }
    const Library library(created);
    FT_Add_Default_Modules(library.get());

    const auto* data = reinterpret_cast<const FT_Byte*>(font->bytes.data());
    const auto size = static_cast<FT_Long>(font->bytes.size());
    FontExtents largest;
    FT_Long faces = 1;
    for (FT_Long index = 0; index < faces; ++index) {
        FT_Face opened = nullptr;
        const FT_Error error = FT_New_Memory_Face(library.get(), data, size, index, &opened);
        const Face face(opened);
        if (error != 0) {
            // FreeType refuses to unpack a WOFF2 font beyond 30 MiB.
            const bool large = budget.exhausted() || error == FT_Err_Out_Of_Memory || error == FT_Err_Array_Too_Large;
            return unmeasured(large ? tooLarge() : "FreeType cannot read it");
        }
        faces = face->num_faces;
        if (faces > static_cast<FT_Long>(kMostFaces)) {
            return unmeasured("it is a collection of more than " + std::to_string(kMostFaces) + " faces");
        }
        const Expected<FontExtents> extents = faceExtents(face.get());
        if (!extents) {
            return extents;
        }
        largest.ascent = std::max(largest.ascent, extents->ascent);
        largest.descent = std::max(largest.descent, extents->descent);
        largest.widestAdvance = std::max(largest.widestAdvance, extents->widestAdvance);
    }
    return largest;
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

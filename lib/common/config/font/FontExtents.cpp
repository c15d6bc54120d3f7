#include "common/config/font/FontExtents.h"

#include "common/config/font/MeasuredTables.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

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

// FreeType's memory for one font file: everything it ever takes is counted,
// and what would go beyond kMostMeasuringMemory is refused, so that FreeType
// gives up on the font rather than inflate more.
struct MeasuringMemory {
    std::size_t left = kMostMeasuringMemory;
    bool exhausted = false;

    bool take(long size) {
        if (size < 0 || static_cast<unsigned long>(size) > left) {
            exhausted = true;
            return false;
        }
        left -= static_cast<std::size_t>(size);
        return true;
    }
};

void* allocate(FT_Memory memory, long size) {
    return static_cast<MeasuringMemory*>(memory->user)->take(size) ? std::malloc(static_cast<std::size_t>(size))
                                                                   : nullptr;
}

void release(FT_Memory /*memory*/, void* block) {
    std::free(block);
}

void* reallocate(FT_Memory memory, long current, long size, void* block) {
    if (size > current && !static_cast<MeasuringMemory*>(memory->user)->take(size - current)) {
        return nullptr;
    }
    return std::realloc(block, static_cast<std::size_t>(size));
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
    Expected<std::string> font = withMeasuredTablesOnly(bytes);
    if (!font) {
        return std::move(font).error();
    }
    MeasuringMemory budget;
    FT_MemoryRec_ memory{&budget, allocate, release, reallocate};
    FT_Library created = nullptr;
    if (FT_New_Library(&memory, &created) != 0) {
        return unmeasured("FreeType cannot start");
    }
    const Library library(created);
    FT_Add_Default_Modules(library.get());

    const auto* data = reinterpret_cast<const FT_Byte*>(font->data());
    const auto size = static_cast<FT_Long>(font->size());
    FontExtents largest;
    FT_Long faces = 1;
    for (FT_Long index = 0; index < faces; ++index) {
        FT_Face opened = nullptr;
        const FT_Error error = FT_New_Memory_Face(library.get(), data, size, index, &opened);
        const Face face(opened);
        if (error != 0) {
            // FreeType refuses to expand a WOFF2 font beyond the same size.
            const bool tooLarge = budget.exhausted || error == FT_Err_Out_Of_Memory || error == FT_Err_Array_Too_Large;
            return unmeasured(tooLarge ? "it takes more than " + std::to_string(kMostMeasuringMemory / (1024 * 1024)) +
                                             " MiB to read"
                                       : "FreeType cannot read it");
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

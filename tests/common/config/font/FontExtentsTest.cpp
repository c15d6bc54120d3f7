#include "common/config/font/FontExtents.h"

#include "common/config/font/MeasuredTables.h"
#include "support/FontFixtures.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using vellumry::Expected;
using vellumry::fonts::extentsRefusal;
using vellumry::fonts::fontExtents;
using vellumry::fonts::FontExtents;
using vellumry::fonts::kMostFaces;
using vellumry::test::FontTable;

using Tables = std::vector<FontTable>;

constexpr std::size_t kMiB = std::size_t{1024} * 1024;

Tables tablesOf(const std::string& font) {
    return vellumry::test::fontTables(font);
}

Tables plainTables() {
    return tablesOf(vellumry::test::plainTestFont());
}

Tables resizedTables(std::int16_t ascent, std::int16_t descent, std::uint16_t advance, bool headerToo = true) {
    return tablesOf(vellumry::test::resizedTestFont(ascent, descent, advance, headerToo));
}

std::string testFont(const char* name) {
    return vellumry::test::readFile(vellumry::test::dataPath(std::string("editions/varied/fonts/") + name));
}

void put16(std::string& bytes, std::size_t at, std::uint32_t value) {
    bytes.at(at) = static_cast<char>((value >> 8U) & 0xFFU);
    bytes.at(at + 1) = static_cast<char>(value & 0xFFU);
}

// Every form a font file takes, each holding the faces given (the bare
// forms only the first).
struct Form {
    const char* name;
    std::function<std::string(const std::vector<Tables>&)> write;
};

const std::vector<Form>& forms() {
    static const std::vector<Form> all = {
        {"TrueType", [](const std::vector<Tables>& faces) { return vellumry::test::sfntFont(faces.front()); }},
        {"collection", [](const std::vector<Tables>& faces) { return vellumry::test::fontCollection(faces); }},
        {"WOFF", [](const std::vector<Tables>& faces) { return vellumry::test::woffFont(faces.front()); }},
        {"WOFF2", [](const std::vector<Tables>& faces) { return vellumry::test::woff2Font(faces.front()); }},
        {"WOFF2 collection", [](const std::vector<Tables>& faces) { return vellumry::test::woff2Collection(faces); }},
    };
    return all;
}

void expectExtents(const Expected<FontExtents>& extents, double ascent, double descent, double advance) {
    ASSERT_TRUE(extents) << extents.error().message;
    EXPECT_DOUBLE_EQ(extents->ascent, ascent);
    EXPECT_DOUBLE_EQ(extents->descent, descent);
    EXPECT_DOUBLE_EQ(extents->widestAdvance, advance);
}

// Fonts shaped as real ones are, each measured: glyph outlines transformed
// in WOFF2 as WOFF2 writers store them (FreeType takes and frees memory for
// every glyph it makes anew), as much glyph data as the largest CJK fonts
// hold, and a WOFF2 collection whose every face inflates all the tables.
TEST(FontExtents, realFontsAreMeasuredInEveryForm) {
    using vellumry::test::GlyphForm;
    const std::string thousands = vellumry::test::outlineFont(3000, 40);
    const std::string largest = vellumry::test::outlineFont(30000, 224);
    const std::string midsize = vellumry::test::outlineFont(8000, 170);
    ASSERT_GE(vellumry::test::findTable(tablesOf(largest), "glyf")->bytes.size(), 19'500'000U);
    ASSERT_GE(midsize.size(), 4'000'000U);
    std::vector<Tables> faces;
    for (const char* family : {"Outline Regular", "Outline Bold", "Outline Light", "Outline Heavy"}) {
        faces.push_back(tablesOf(vellumry::test::outlineFont(8000, 170, family)));
    }
    struct Case {
        const char* name;
        std::string font;
    };
    const Case cases[] = {
        {"WOFF2 of 3,000 transformed glyphs",
         vellumry::test::woff2Font(tablesOf(thousands), vellumry::test::kTrueTypeFlavor, GlyphForm::transformed)},
        {"TrueType of 19.5 MB of glyph data", largest},
        {"WOFF2 of 19.5 MB of glyph data, transformed",
         vellumry::test::woff2Font(tablesOf(largest), vellumry::test::kTrueTypeFlavor, GlyphForm::transformed)},
        {"WOFF2 of 19.5 MB of glyph data as it is", vellumry::test::woff2Font(tablesOf(largest))},
        {"WOFF2 collection of four faces of a 4 MB font, transformed",
         vellumry::test::woff2Collection(faces, GlyphForm::transformed)},
        {"WOFF2 collection of four faces of a 4 MB font as it is", vellumry::test::woff2Collection(faces)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectExtents(fontExtents(c.font), 0.8, 0.2, 1.0);
    }
}

// A transformed WOFF2 font with any one byte of its header or directory
// changed is measured or refused, never read past its bounds.
TEST(FontExtents, aTransformedFontChangedAnywhereInItsDirectoryIsMeasuredOrRefused) {
    const std::string font =
        vellumry::test::woff2Font(tablesOf(vellumry::test::outlineFont(300, 30)), vellumry::test::kTrueTypeFlavor,
                                  vellumry::test::GlyphForm::transformed);
    for (std::size_t at = 0; at < 120; ++at) {
        for (const unsigned change : {0x01U, 0x80U, 0xFFU}) {
            std::string changed = font;
            changed[at] = static_cast<char>(static_cast<unsigned char>(changed[at]) ^ change);
            const Expected<FontExtents> extents = fontExtents(changed);
            if (!extents) {
                EXPECT_FALSE(extents.error().message.empty()) << at;
            }
        }
    }
}

// The test edition's fonts, as FreeType reads them: a bar 700 units tall in
// lines of 1000, in a TrueType, a CFF, a WOFF and a WOFF2 file (made by
// another tool, its glyphs transformed); and the same tables written in
// every form here.
TEST(FontExtents, readsEveryFormOfFont) {
    for (const char* name :
         {"Vellum Test.ttf", "VellumTest-Bold.otf", "VellumTest-Italic.woff", "VellumTest-Wide.woff2"}) {
        SCOPED_TRACE(name);
        const Expected<FontExtents> extents = fontExtents(testFont(name));
        expectExtents(extents, 0.8, 0.2, 0.5);
        EXPECT_EQ(extentsRefusal(*extents), "");
    }
    const Tables cff = tablesOf(testFont("VellumTest-Bold.otf"));
    expectExtents(fontExtents(vellumry::test::woffFont(cff, 0, "OTTO")), 0.8, 0.2, 0.5);
    expectExtents(fontExtents(vellumry::test::woff2Font(cff, "OTTO")), 0.8, 0.2, 0.5);
    for (const Form& form : forms()) {
        SCOPED_TRACE(form.name);
        expectExtents(fontExtents(form.write({plainTables()})), 0.8, 0.2, 0.5);
    }
}

// A font whose lines or glyphs are far larger than any text font's is
// refused in every form, also when its header hides its widest glyph; tall
// scripts and wide ligatures are not.
TEST(FontExtents, extentsRefusal_refusesFontsFarLargerThanTextInEveryForm) {
    struct Case {
        std::int16_t ascent;
        std::int16_t descent;
        std::uint16_t advance;
        bool headerToo;
        bool refused;
    };
    const Case cases[] = {
        {2500, 1200, 5000, true, false}, {3000, 2000, 6000, true, false}, {3001, 200, 300, true, true},
        {800, 2001, 300, true, true},    {800, 200, 6001, true, true},    {800, 200, 6001, false, true},
        {16000, 200, 300, true, true},   {800, 16000, 300, true, true},   {800, 200, 32000, false, true},
    };
    for (const Form& form : forms()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(form.name) + " " + std::to_string(c.ascent) + " " + std::to_string(c.descent) +
                         " " + std::to_string(c.advance) + (c.headerToo ? "" : " hidden"));
            const Expected<FontExtents> extents =
                fontExtents(form.write({resizedTables(c.ascent, c.descent, c.advance, c.headerToo)}));
            ASSERT_TRUE(extents) << extents.error().message;
            EXPECT_EQ(extentsRefusal(*extents).empty(), !c.refused);
        }
    }
}

// Every face of a collection is measured: a tall or wide face after plain
// ones makes the whole file tall or wide.
TEST(FontExtents, everyFaceOfACollectionIsMeasured) {
    for (const char* name : {"collection", "WOFF2 collection"}) {
        const Form& form = *std::find_if(forms().begin(), forms().end(),
                                         [name](const Form& f) { return std::string(f.name) == name; });
        SCOPED_TRACE(name);
        expectExtents(
            fontExtents(form.write({plainTables(), resizedTables(2500, 1200, 300), resizedTables(800, 200, 5000)})),
            2.5, 1.2, 5.0);
        const Expected<FontExtents> tallLast =
            fontExtents(form.write({plainTables(), plainTables(), resizedTables(16000, 200, 300)}));
        ASSERT_TRUE(tallLast) << tallLast.error().message;
        EXPECT_NE(extentsRefusal(*tallLast), "");
    }
}

// Glyphs that advance far down in vertical text are far larger too, though
// the vertical header claims otherwise.
TEST(FontExtents, verticalAdvancesAreMeasured) {
    std::string verticalHeader(36, '\0');
    put16(verticalHeader, 0, 1);
    put16(verticalHeader, 4, 800);
    put16(verticalHeader, 10, 1000);
    put16(verticalHeader, 34, 3);
    for (const std::uint32_t down : {1000U, 32000U}) {
        std::string metrics;
        for (int glyph = 0; glyph < 3; ++glyph) {
            metrics += std::string(4, '\0');
            put16(metrics, metrics.size() - 4, glyph == 2 ? down : 1000);
        }
        Tables tables = plainTables();
        tables.push_back({"vhea", verticalHeader});
        tables.push_back({"vmtx", metrics});
        SCOPED_TRACE(down);
        for (const Form& form : forms()) {
            SCOPED_TRACE(form.name);
            expectExtents(fontExtents(form.write({tables})), 0.8, 0.2, down / 1000.0);
        }
    }
}

// What is no font, and fonts whose directory or tables are cut short or
// damaged, cannot be measured.
TEST(FontExtents, whatCannotBeMeasuredIsSaid) {
    const std::string plain = vellumry::test::plainTestFont();
    std::string hheaTwice = vellumry::test::sfntFont(plainTables());
    {
        Tables twice = resizedTables(16000, 200, 300);
        twice.insert(twice.begin(), *vellumry::test::findTable(plainTables(), "hhea"));
        hheaTwice = vellumry::test::sfntFont(twice);
    }
    std::string noTables = plain;
    put16(noTables, 4, 0);
    std::string tooManyTables = plain;
    put16(tooManyTables, 4, 0xFFFF);
    std::string head = vellumry::test::findTable(plainTables(), "head")->bytes;
    put16(head, 18, 0);
    const std::string noUnits = vellumry::test::sfntFont(vellumry::test::withTable(plainTables(), "head", head));
    // Its metrics said to be compressed, though they are stored as they are.
    std::string damagedWoff = vellumry::test::woffFont(plainTables());
    for (std::size_t entry = 44; entry < 44 + 20 * plainTables().size(); entry += 20) {
        if (damagedWoff.substr(entry, 4) == "hhea") {
            put16(damagedWoff, entry + 14, 200);
        }
    }
    std::string damagedWoff2 = vellumry::test::woff2Font(plainTables());
    damagedWoff2.replace(damagedWoff2.size() - 40, 8, "damaged!");
    struct Case {
        const char* name;
        std::string bytes;
        std::string why;
    };
    const Case cases[] = {
        {"nothing", "", "it is no TrueType, OpenType, WOFF or WOFF2 font"},
        {"words", "not a font at all", "it is no TrueType, OpenType, WOFF or WOFF2 font"},
        {"a picture", vellumry::test::readFile(vellumry::test::dataPath("builder/docx/picture.png")),
         "it is no TrueType, OpenType, WOFF or WOFF2 font"},
        {"signature only", "OTTO", "its table directory is cut short"},
        {"WOFF header cut", std::string("wOFF\0\0\0\0\0\0\0\0\0\x09", 14), "its table directory is cut short"},
        {"WOFF2 header cut", "wOF2", "its table directory is cut short"},
        {"collection header cut", "ttcf", "its table directory is cut short"},
        {"a table named twice", hheaTwice, "its table directory names a table twice"},
        {"no tables", noTables, "FreeType cannot read it"},
        {"directory beyond the file", tooManyTables, "its table directory is cut short"},
        {"no units to the em", noUnits, "FreeType cannot read it"},
        {"WOFF tables damaged", damagedWoff, "FreeType cannot read it"},
        {"WOFF2 tables damaged", damagedWoff2, "its compressed tables are damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Expected<FontExtents> extents = fontExtents(c.bytes);
        ASSERT_FALSE(extents);
        EXPECT_EQ(extents.error().message, c.why);
    }
}

// A tall font cut short anywhere, in any form, is never measured as a
// font of ordinary lines: what is left of it either still says how tall
// it is, or cannot be measured.
TEST(FontExtents, aFontCutShortIsNeverTakenForASmallerOne) {
    const Tables tall = resizedTables(16000, 200, 300);
    for (const Form& form : forms()) {
        const std::string font = form.write({tall, tall});
        for (std::size_t size = 0; size < font.size(); ++size) {
            const Expected<FontExtents> extents = fontExtents(std::string_view(font).substr(0, size));
            if (extents) {
                EXPECT_NE(extentsRefusal(*extents), "") << form.name << " cut at " << size;
            }
        }
    }
}

// A WOFF2 file whose last table is said to take 2 MiB, where its bytes
// inflate to 60 MiB of zeros.
std::string brotliBomb() {
    Tables tables = plainTables();
    tables.push_back({"zzzz", std::string(60 * kMiB, '\0')});
    std::string font = vellumry::test::woff2Font(tables);
    // 60 MiB and 2 MiB, each in four bytes of seven bits.
    const std::string written("\x9E\x80\x80\x00", 4);
    const std::size_t at = font.find("zzzz" + written);
    font.replace(at + 4, 4, std::string("\x81\x80\x80\x00", 4));
    return font;
}

// Fonts made to take FreeType's time or memory are measured or refused
// within bounded work: tables repeated in the directory, tables that
// inflate to more than the measuring takes, collections of very many
// faces, and a character map whose every record names one large subtable
// (which FreeType would check once a record). Tables the measuring does not
// read are never inflated.
TEST(FontExtents, fontsMadeToTakeTimeOrMemoryAreMeasuredOrRefusedWithinBounds) {
    const Tables plain = plainTables();
    const std::string hmtx = vellumry::test::findTable(plain, "hmtx")->bytes;
    Tables withHugeMetrics = vellumry::test::withTable(plain, "hmtx", hmtx, 64 * kMiB);
    Tables withHugeHiddenTable = plain;
    withHugeHiddenTable.push_back({"zzzz", std::string(64 * kMiB, '\0')});

    Tables hmtxRepeated = plain;
    hmtxRepeated.push_back(*vellumry::test::findTable(plain, "hmtx"));
    // The same, with the metrics last, so that the directory can repeat them.
    const Tables hugeHmtxLast = vellumry::test::withTableLast(plain, "hmtx", 64 * kMiB);

    // One WOFF2 collection of faces that share a table of 12 MiB: every face
    // opened inflates it again.
    Tables sharing = plain;
    sharing.push_back({"zzzz", vellumry::test::incompressibleBytes(12 * kMiB)});

    // A character map of 65,535 records naming one subtable of 100,000 groups.
    const Tables manyRecords =
        vellumry::test::withTable(plain, "cmap", vellumry::test::characterMapOfOneSubtable(65535, 100000));

    const std::string tooLarge = "it takes more than 64 MiB to read";
    // FreeType itself refuses a WOFF2 file that would expand to more than it
    // allows, in words of its own version.
    const std::string kAnyReason = "refused";
    struct Case {
        const char* name;
        std::function<std::string()> font;
        std::string why;
    };
    const Case cases[] = {
        {"WOFF naming its metrics twice", [&] { return vellumry::test::woffFont(hmtxRepeated); },
         "its table directory names a table twice"},
        {"WOFF naming 64 MiB of metrics as often as a directory can",
         [&] { return vellumry::test::woffFont(hugeHmtxLast, 0xFFFF - plain.size()); },
         "its table directory names a table twice"},
        {"WOFF of 64 MiB of metrics", [&] { return vellumry::test::woffFont(withHugeMetrics); }, tooLarge},
        {"WOFF2 of 64 MiB of metrics", [&] { return vellumry::test::woff2Font(withHugeMetrics); }, kAnyReason},
        {"WOFF of a 64 MiB table not measured", [&] { return vellumry::test::woffFont(withHugeHiddenTable); }, ""},
        {"collection of too many faces",
         [&] { return vellumry::test::fontCollection(std::vector<Tables>(kMostFaces + 1, plain)); },
         "it is a collection of more than 64 faces"},
        {"collection of the most faces",
         [&] { return vellumry::test::fontCollection(std::vector<Tables>(kMostFaces, plain)); }, ""},
        {"WOFF2 collection of too many faces",
         [&] { return vellumry::test::woff2Collection(std::vector<Tables>(kMostFaces + 1, plain)); },
         "it is a collection of more than 64 faces"},
        {"WOFF2 collection of 5 faces that inflate 12 MiB each",
         [&] { return vellumry::test::woff2Collection(std::vector<Tables>(5, sharing)); }, ""},
        {"WOFF2 collection of 11 faces that inflate 12 MiB each",
         [&] { return vellumry::test::woff2Collection(std::vector<Tables>(11, sharing)); },
         "its faces together inflate to more than 128 MiB"},
        {"WOFF2 whose tables inflate to 60 MiB where its directory says 2 MiB", [&] { return brotliBomb(); },
         "its compressed tables are damaged"},
        {"character map of 65,535 records of one subtable", [&] { return vellumry::test::sfntFont(manyRecords); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Expected<FontExtents> extents = fontExtents(c.font());
        if (c.why.empty()) {
            expectExtents(extents, 0.8, 0.2, 0.5);
        } else {
            ASSERT_FALSE(extents);
            EXPECT_TRUE(c.why == kAnyReason || extents.error().message == c.why) << extents.error().message;
        }
    }
}

} // namespace

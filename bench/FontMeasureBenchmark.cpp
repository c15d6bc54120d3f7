// The time to measure one font file, as an edition's opening measures each
// of its fonts: the tiny test font in every form a font file takes, a real
// font of the machine when it has one (DejaVu Sans, 6,000 glyphs), and fonts
// made to take time or memory, and fonts shaped as real ones: outlines
// transformed in WOFF2, as much glyph data as the largest CJK fonts, a WOFF2
// collection of four faces. Each figure is one font file, from its bytes to
// its extents or the reason it is refused, with the most heap it held at
// once (FreeType's, Brotli's and the copies made for them).

#include "HeapPeak.h"
#include "common/config/font/FontExtents.h"
#include "common/config/font/MeasuredTables.h"
#include "support/FontFixtures.h"
#include "support/TestData.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using vellumry::test::FontTable;
using Tables = std::vector<FontTable>;
using vellumry::test::GlyphForm;

// Typed as std::size_t from the first factor, so the products below, up to 64 * kMiB = 67,108,864
// bytes, are worked out in that type and fit the size arguments they feed.
constexpr std::size_t kMiB = std::size_t{1024} * 1024;

// Makes the test font and cuts it into tables anew at each call, so a case may add a table to its
// list without changing what another case starts from.
Tables plain() {
    return vellumry::test::fontTables(vellumry::test::plainTestFont());
}

// A file that is missing or can't be opened gives an empty string, not an error; measure() takes
// that as the sign to skip the case.
std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The font with metrics of `size` bytes, zeros after its own.
Tables metricsOf(std::size_t size) {
    // Named so that the list is still there while the bytes found in it are handed to withTable.
    // The result of findTable is used unchecked, so the test font must have an hmtx table.
    const Tables tables = plain();
    return vellumry::test::withTable(tables, "hmtx", vellumry::test::findTable(tables, "hmtx")->bytes, size);
}

// Makes the font once, outside the timed loop, then measures it once for the heap and again in
// each timed round. A refused font is a valid outcome here: it is timed like any other and only
// the label tells it apart.
void measure(benchmark::State& state, const std::function<std::string()>& make) {
    const std::string font = make();
    if (font.empty()) {
        state.SkipWithError("this machine has no such font");
        return;
    }
    // Started after the font is made, so neither the font's own bytes nor the memory used in
    // making it enters the figure.
    vellumry::bench::startHeapCount();
    // One call apart from the loop, read on the next line before the rounds begin, so the peak
    // belongs to a single measuring.
    bool measured = vellumry::fonts::fontExtents(font).has_value();
    state.counters["peak_heap_MiB"] = static_cast<double>(vellumry::bench::heapPeakAboveStart()) / kMiB;
    for (auto _ : state) {
        const vellumry::Expected<vellumry::fonts::FontExtents> extents = vellumry::fonts::fontExtents(font);
        measured = extents.has_value();
        benchmark::DoNotOptimize(measured);
    }
    // The division drops the remainder: a font of 2,047 bytes is labelled 1 KiB.
    state.SetLabel(std::string(measured ? "measured, " : "refused, ") + std::to_string(font.size() / 1024) + " KiB");
}

// Pairs each case's name with a function that makes its font. No font is made here, so a case left
// out by the command line's filter costs neither time nor memory. Several cases come in pairs
// about a bound, such as kMostFaces faces and one more.
void registerAll() {
    const std::string fonts = vellumry::test::dataPath("editions/varied/fonts/").string();
    const std::vector<std::pair<std::string, std::function<std::string()>>> cases = {
        {"TrueType", [] { return vellumry::test::plainTestFont(); }},
        {"OpenType", [fonts] { return fileBytes(fonts + "VellumTest-Bold.otf"); }},
        {"Collection/3faces",
         [] {
             return vellumry::test::fontCollection({plain(), plain(), plain()});
         }},
        {"Woff", [] { return vellumry::test::woffFont(plain()); }},
        {"Woff2", [] { return vellumry::test::woff2Font(plain()); }},
        {"Woff2/transformedGlyphs", [fonts] { return fileBytes(fonts + "VellumTest-Wide.woff2"); }},
        {"Woff2Collection/3faces",
         [] {
             return vellumry::test::woff2Collection({plain(), plain(), plain()});
         }},
        {"Woff2/3000TransformedGlyphs",
         [] {
             // The flavour is given only to reach the argument after it, which asks for
             // transformed glyphs; the plain Woff2 case leaves both out.
             return vellumry::test::woff2Font(vellumry::test::fontTables(vellumry::test::outlineFont(3000, 40)),
                                              vellumry::test::kTrueTypeFlavor, GlyphForm::transformed);
         }},
        {"TrueType/19.5MBOfGlyphs", [] { return vellumry::test::outlineFont(30000, 224); }},
        {"Woff2/19.5MBOfGlyphsTransformed",
         [] {
             // The same outline font as the TrueType case above, so the two figures compare one
             // set of glyphs in two containers.
             return vellumry::test::woff2Font(vellumry::test::fontTables(vellumry::test::outlineFont(30000, 224)),
                                              vellumry::test::kTrueTypeFlavor, GlyphForm::transformed);
         }},
        {"Woff2Collection/4facesOf4MBTransformed",
         [] {
             std::vector<Tables> faces;
             for (const char* family : {"Regular", "Bold", "Light", "Heavy"}) {
                 faces.push_back(vellumry::test::fontTables(vellumry::test::outlineFont(8000, 170, family)));
             }
             return vellumry::test::woff2Collection(faces, GlyphForm::transformed);
         }},
        {"DejaVuSans", [] { return fileBytes("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"); }},
        {"DejaVuSans/Woff",
         [] {
             const std::string font = fileBytes("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
             // The empty string is passed on before fontTables sees it, so a machine without the
             // font skips the case. The other DejaVu cases do the same.
             return font.empty() ? font : vellumry::test::woffFont(vellumry::test::fontTables(font));
         }},
        {"DejaVuSans/Woff2",
         [] {
             const std::string font = fileBytes("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
             return font.empty() ? font : vellumry::test::woff2Font(vellumry::test::fontTables(font));
         }},
        {"Hostile/WoffMetricsRepeated65535Times64MiB",
         [] {
             // The second argument is what the font's own tables leave of 65,535, the most a
             // 16-bit table count can hold: with 10 tables it would be 65,525. The metrics are put
             // last.
             return vellumry::test::woffFont(vellumry::test::withTableLast(plain(), "hmtx", 64 * kMiB),
                                             0xFFFF - plain().size());
         }},
        {"Hostile/WoffMetricsOf64MiB", [] { return vellumry::test::woffFont(metricsOf(64 * kMiB)); }},
        {"Hostile/WoffMetricsOf63MiB", [] { return vellumry::test::woffFont(metricsOf(63 * kMiB)); }},
        {"Hostile/WoffUnmeasuredTableOf64MiB",
         [] {
             Tables tables = plain();
             // Zeros are about the easiest bytes to compress, unlike the incompressible ones used
             // for the collections below.
             tables.push_back({"zzzz", std::string(64 * kMiB, '\0')});
             return vellumry::test::woffFont(tables);
         }},
        {"Hostile/Woff2MetricsOf64MiB", [] { return vellumry::test::woff2Font(metricsOf(64 * kMiB)); }},
        {"DejaVuSans/Woff2Transformed",
         [] {
             const std::string font = fileBytes("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
             return font.empty() ? font
                                 : vellumry::test::woff2Font(vellumry::test::fontTables(font),
                                                             vellumry::test::kTrueTypeFlavor, GlyphForm::transformed);
         }},
        {"Woff2Collection/5facesOf12MiB",
         [] {
             Tables tables = plain();
             tables.push_back({"zzzz", vellumry::test::incompressibleBytes(12 * kMiB)});
             // Five copies of the list, each with its own 12 MiB table: 60 MiB of that table in
             // all. The case with 11 faces comes to 132 MiB.
             return vellumry::test::woff2Collection(std::vector<Tables>(5, tables));
         }},
        {"Hostile/Woff2Collection/11facesOf12MiB",
         [] {
             Tables tables = plain();
             tables.push_back({"zzzz", vellumry::test::incompressibleBytes(12 * kMiB)});
             return vellumry::test::woff2Collection(std::vector<Tables>(11, tables));
         }},
        {"Hostile/Woff2InflatingBeyondItsDirectory",
         [] {
             Tables tables = plain();
             tables.push_back({"zzzz", std::string(60 * kMiB, '\0')});
             // WOFF2 writes a table's length seven bits to a byte, and its directory is not
             // compressed, so the length can be changed in place. 0x9E carries 30, and 30 * 128 *
             // 128 * 128 is 60 MiB; 0x81 carries 1, which gives 2 MiB. The search includes the tag
             // and the old length and must find them; the 4 added to it steps over the tag. The
             // strings are given their length because they end in a zero byte.
             std::string font = vellumry::test::woff2Font(tables);
             // The table's 60 MiB said to be 2 MiB, in as many bytes.
             font.replace(font.find("zzzz" + std::string("\x9E\x80\x80\x00", 4)) + 4, 4,
                          std::string("\x81\x80\x80\x00", 4));
             return font;
         }},
        {"Hostile/CollectionOfTheMostFaces",
         [] { return vellumry::test::fontCollection(std::vector<Tables>(vellumry::fonts::kMostFaces, plain())); }},
        {"Hostile/CollectionOfTooManyFaces",
         [] { return vellumry::test::fontCollection(std::vector<Tables>(vellumry::fonts::kMostFaces + 1, plain())); }},
        {"Hostile/CharacterMapOf65535Records",
         [] {
             return vellumry::test::sfntFont(
                 vellumry::test::withTable(plain(), "cmap", vellumry::test::characterMapOfOneSubtable(65535, 100000)));
         }},
    };
    for (const auto& [name, make] : cases) {
        // The benchmark runs after the list of cases is gone, so it keeps its own copy of the
        // function.
        benchmark::RegisterBenchmark(("BM_MeasureFont/" + name).c_str(), [make = make](benchmark::State& state) {
            measure(state, make);
        })->Unit(benchmark::kMicrosecond);
    }
}

} // namespace

// Written out instead of BENCHMARK_MAIN because the cases are registered at run time, which has to
// happen before the benchmarks are run.
int main(int argc, char** argv) {
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

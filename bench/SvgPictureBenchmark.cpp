// How the time of judging an SVG picture for a book grows with the picture:
// pictures of one shape from 256 KiB to 16 MiB (the most of a picture that
// is read), four times apart, each reporting the fitted complexity, which
// should stay O(N). The shapes are those a drawing program writes and those
// that would make a pass over styles go over its text again.
#include "builder/epub/SvgPicture.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

namespace {

constexpr std::string_view kOpen =
    R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 400 400">)";

// `start`, then `piece` until the picture holds the benchmark's argument in
// bytes, then `end`.
std::string picture(const benchmark::State& state, std::string_view start, std::string_view piece,
                    std::string_view end) {
    const auto size = static_cast<std::size_t>(state.range(0));
    std::string made(start);
    made.reserve(size + end.size());
    while (made.size() + piece.size() + end.size() <= size) {
        made += piece;
    }
    made += end;
    return made;
}

void judge(benchmark::State& state, const std::string& svg) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(vellumry::readSvgPicture(svg));
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(svg.size()));
}

// One style element of many lines, as a picture with many classes has.
void styleLines(benchmark::State& state) {
    judge(state,
          picture(state, std::string(kOpen) + "<style>", ".c { fill: url(#g); stroke: #123 }\n", "</style></svg>"));
}

// Style text split by comments and CDATA sections.
void styleSplitByCommentsAndCdata(benchmark::State& state) {
    judge(state, picture(state, std::string(kOpen) + "<style>", ".c { fill: red }<!-- n --><![CDATA[ a > b {} ]]>",
                         "</style></svg>"));
}

// A drawing of styled paths with a DOCTYPE naming the SVG 1.1 DTD, as
// drawing programs write one: read to the root, then judged without it.
void drawingWithOutsideDtd(benchmark::State& state) {
    judge(state, picture(state,
                         R"(<!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.1//EN" )"
                         R"("http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd">)" +
                             std::string(kOpen),
                         R"(<path style="fill:url(#g);stroke:#000000;stroke-width:0.26" )"
                         R"x(d="M 10,20 C 30,40 50,60 70,80 L 90,100 Z" transform="matrix(1 0 0 1 2 3)"/>)x",
                         "</svg>"));
}

// Style text whose brackets never close, with strings inside them.
void styleOfOpenBrackets(benchmark::State& state) {
    judge(state, picture(state, std::string(kOpen) + "<style>", "( 'a' [ ", "</style></svg>"));
}

// Style rules that never end, each naming a fragment.
void styleOfUnendedRules(benchmark::State& state) {
    judge(state, picture(state, std::string(kOpen) + "<style>", "@media (a) { b { fill: url(#c) ", "</style></svg>"));
}

// Imports that never end, each starting a function that never closes: the
// picture is refused, after all its style text is read once.
void styleOfUnendedImports(benchmark::State& state) {
    judge(state, picture(state, std::string(kOpen) + "<style>", "@import src( ", "</style></svg>"));
}

// Pictures from 256 KiB to 16 MiB, four times apart.
void pictureSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->RangeMultiplier(4)
        ->Range(int64_t{256} * 1024, int64_t{16} * 1024 * 1024)
        ->Complexity()
        ->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(styleLines)->Apply(pictureSizes);
BENCHMARK(styleSplitByCommentsAndCdata)->Apply(pictureSizes);
BENCHMARK(drawingWithOutsideDtd)->Apply(pictureSizes);
BENCHMARK(styleOfOpenBrackets)->Apply(pictureSizes);
BENCHMARK(styleOfUnendedRules)->Apply(pictureSizes);
BENCHMARK(styleOfUnendedImports)->Apply(pictureSizes);

BENCHMARK_MAIN();

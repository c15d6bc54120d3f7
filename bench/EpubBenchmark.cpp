// An EPUB book of the whole World English Bible, as `vellumry-cli epub`
// writes it: the edition opened, every book read and written as pages, the
// package written to disk. Reports the process's peak resident size too.
#include "Corpus.h"
#include "builder/epub/EditionEpub.h"
#include "platform/scripture/Edition.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

namespace {

using vellumry::bench::corpusFolder;

// The book code of an "\id" line at the start of the file.
std::string bookCode(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (const std::size_t id = line.find("\\id "); id != std::string::npos) {
            const std::size_t start = id + 4;
            return line.substr(start, line.find_first_of(" \r", start) - start);
        }
    }
    return {};
}

// A folder that goes when the run ends.
struct RunFolder {
    std::filesystem::path path;
    bool hasBooks = false;
    ~RunFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

// The corpus made an edition in a folder of its own (made once per run):
// its books copied, and a Config.xml listing them in one collection.
std::filesystem::path corpusEdition() {
    static const RunFolder folder = [] {
        const std::filesystem::path edition =
            std::filesystem::temp_directory_path() / ("vellumry-epub-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(edition);
        std::vector<std::filesystem::path> files;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(corpusFolder(), error)) {
            if (entry.path().extension() == ".usfm") {
                files.push_back(entry.path());
            }
        }
        std::sort(files.begin(), files.end());
        std::string config = R"(<?xml version="1.0" encoding="utf-8"?>
<app-definition type="QVT"><app-name>WEB</app-name><compression enabled="false"/><books id="C01">
<book-collection-name>World English Bible</book-collection-name>)";
        for (const std::filesystem::path& file : files) {
            const std::string code = bookCode(file);
            std::filesystem::copy_file(file, edition / file.filename(),
                                       std::filesystem::copy_options::overwrite_existing);
            config += "<book id=\"" + code + "\"><name>" + code + "</name><filename>" + file.filename().string() +
                      "</filename></book>";
        }
        std::ofstream(edition / "Config.xml") << config << "</books></app-definition>\n";
        return RunFolder{edition, !files.empty()};
    }();
    return folder.hasBooks ? folder.path : std::filesystem::path();
}

void epubOfTheWholeBible(benchmark::State& state) {
    const std::filesystem::path edition = corpusEdition();
    if (edition.empty()) {
        state.SkipWithError(("no USFM files in " + corpusFolder().string()).c_str());
        return;
    }
    const std::filesystem::path output = edition / "web.epub";
    for (auto _ : state) {
        auto opened = vellumry::Edition::open(edition);
        if (!opened) {
            state.SkipWithError(opened.error().describe().c_str());
            return;
        }
        const vellumry::Result written = vellumry::EditionEpub::write(**opened, output, {});
        if (!written) {
            state.SkipWithError(written.describe().c_str());
            return;
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["epub_MB"] = static_cast<double>(std::filesystem::file_size(output)) / (1024.0 * 1024.0);
}

BENCHMARK(epubOfTheWholeBible)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();

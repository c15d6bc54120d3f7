/*
 * Finds the listed file that a figure's picture name stands for. Each file is ranked against the
 * name with and without the book's prefix, and the lowest rank wins. Other files that fit are kept
 * beside the choice, so that a warning can name them.
 */
#include "scripture/writer/IllustrationChoice.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextCompare.h"
#include "common/utils/TextHelpers.h"

#include <limits>
#include <optional>

namespace vellumry {

namespace {

std::string_view withoutExtension(std::string_view name) {
    // Cuts at the last dot only: "lion.old.png" gives "lion.old".
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? name : name.substr(0, dot);
}

// How closely a listed file fits the name, by the steps of
// chooseIllustration: lower is closer; none when it does not fit.
std::optional<int> fit(std::string_view filename, std::string_view perBook, std::string_view plain) {
    // The prefixed and the plain name share a rank, so between them the order of the list decides,
    // not the prefix.
    if (filename == perBook || filename == plain) {
        return 0;
    }
    if (equalsIgnoreCase(filename, perBook) || equalsIgnoreCase(filename, plain)) {
        return 1;
    }
    const std::string_view stem = withoutExtension(filename);
    const std::string_view perBookStem = withoutExtension(perBook);
    const std::string_view plainStem = withoutExtension(plain);
    if (stem == perBookStem || stem == plainStem) {
        return 2;
    }
    if (equalsIgnoreCase(stem, perBookStem) || equalsIgnoreCase(stem, plainStem)) {
        return 3;
    }
    return std::nullopt;
}

} // namespace

std::string IllustrationChoice::describe(std::string_view name) const {
    if (exact || alike.size() < 2) {
        return {};
    }
    std::string list;
    for (const std::string& file : alike) {
        list += (list.empty() ? "" : ", ") + file;
    }
    return "the picture " + std::string(name) + " is taken to be " + filename + " of " + list +
           ", which differ from it in case or extension";
}

IllustrationChoice chooseIllustration(const std::vector<std::string>& filenames, std::string_view name,
                                      std::string_view perBookPrefix) {
    IllustrationChoice choice;
    if (text::trimBlanks(name).empty()) {
        return choice;
    }
    // Only the file name: a name from the book text must not lead out of the folder.
    const std::string plain = ALCStringUtils::filenameWithoutPath(name);
    const std::string perBook = std::string(perBookPrefix) + plain;
    int best = std::numeric_limits<int>::max();
    std::vector<std::string> fitting;
    for (const std::string& filename : filenames) {
        const std::optional<int> rank = fit(filename, perBook, plain);
        if (!rank) {
            continue;
        }
        fitting.push_back(filename);
        // Strictly less, so that the first listed file of a rank keeps its place against later
        // ones.
        if (*rank < best) {
            best = *rank;
            choice.filename = filename;
        }
    }
    // With nothing fitting, `best` is still the largest int, so the choice is not exact and its
    // filename stays empty.
    choice.exact = best == 0;
    if (!choice.exact && fitting.size() > 1) {
        // Holds files of every rank, the chosen one included: for "lion.PNG", both "lion.png"
        // (rank 1) and "Lion.jpg" (rank 3).
        choice.alike = std::move(fitting);
    }
    return choice;
}

} // namespace vellumry

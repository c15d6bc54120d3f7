#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vellumry {

// Which of the edition's illustration files a figure's picture name takes.
struct IllustrationChoice {
    // The file's name as listed; empty when none fits.
    std::string filename;
    // The name given exactly (plain or with the book's prefix).
    bool exact = false;
    // Every listed file that fits the name but for case or extension, in
    // list order, when the choice was not exact and more than one fits.
    std::vector<std::string> alike;

    // For a warning: which of several alike files the name took
    // ("the picture lion.PNG is taken to be lion.png of lion.png, Lion.png,
    // which differ from it in case or extension"); empty when the choice
    // was exact or had no rival.
    std::string describe(std::string_view name) const;
};

// The file of `filenames` that the picture name (a path's folders ignored)
// gives, as it is or as the book's own (`perBookPrefix` + name), by the
// first of these steps that finds one: the name exactly; the name ignoring
// case; the name without its extension exactly; that ignoring case. Within
// a step the first listed file wins.
IllustrationChoice chooseIllustration(const std::vector<std::string>& filenames, std::string_view name,
                                      std::string_view perBookPrefix);

} // namespace vellumry

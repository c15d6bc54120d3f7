#pragma once

#include <string>
#include <string_view>
#include <vector>

// The numbers of the reader's own lists (annotations, history) are the
// program's: the chapter and verse of a place, the date of an entry and any
// figure in a title or a note are drawn in the program's font, so that no
// font of the edition can draw them as other figures. An edition's font
// draws only words.
namespace vellumry::listpage {

// The font family of the program's own text on a list page: the desktop's.
inline constexpr std::string_view kProgramFontFamily = "sans-serif";

// The class of the element that holds a run of figures.
inline constexpr std::string_view kNumberClass = "list-number";

// The HTML text with every run of figures (a digit of any script, with the
// separators that stand between two digits: ":", ".", ",", "-", "/", an en
// dash or a mark of direction) held in a span of `kNumberClass`. Tags and
// character references are left as they are.
std::string numbersInProgramFont(std::string_view html);

// Where the runs of figures of a plain text stand, as `numbersInProgramFont`
// finds them: the offset of each run's first byte and of the byte after it.
struct FigureRun {
    std::size_t begin = 0;
    std::size_t end = 0;
};
std::vector<FigureRun> figureRuns(std::string_view text);

// The rules that draw the figures' spans and the elements of the given
// classes (dates) in the program's font, over every rule of the edition's
// (whose "!important" the list pages drop).
std::string programFontRules(std::string_view wholeClasses);

} // namespace vellumry::listpage

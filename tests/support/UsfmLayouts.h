#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vellumry::test {

// Layouts that real USFM files use, made from a file laid out one marker per
// line (as the World English Bible is). Each keeps the verses and the words
// a reader sees; only the markup around them changes.
enum class UsfmLayout {
    // Every paragraph or poetry line with its verses and text on one line:
    // "\p \v 1 In the beginning … \v 2 The earth …".
    OneParagraphPerLine,
    // A verse on the line of the bare paragraph or poetry marker before it:
    // "\q1 \v 3 He will be like a tree".
    VerseAfterPoetryMarker,
    // Milestones around and inside verses: a quotation milestone around
    // each verse's text, an alignment milestone around its first word, and
    // a section milestone alone on a line after each chapter's first verse.
    Milestones,
    // The first word of each verse as a word with an attribute list.
    Attributes,
    // The first word of each verse in a nested character style, the second
    // as ruby base text with its gloss.
    NestedAndRuby,
    // Each chapter's first paragraph inside a sidebar with a category.
    Sidebars,
};

struct NamedUsfmLayout {
    UsfmLayout layout;
    const char* name;
};
// Every layout with a name for test traces.
const std::vector<NamedUsfmLayout>& allUsfmLayouts();

// The USFM text rewritten into the layout.
std::string rewriteUsfm(std::string_view usfm, UsfmLayout layout);

// The text a reader sees in a page body: tags and scripts dropped, "&nbsp;", "&lt;",
// "&gt;", "&amp;" and "&quot;" read back, whitespace runs made one blank.
std::string visibleText(std::string_view html);

// The words of a text, split at blanks.
std::vector<std::string> wordsOf(std::string_view text);

} // namespace vellumry::test

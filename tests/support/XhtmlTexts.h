#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vellumry::test {

// A text of an e-book's page as expat reads it, with the id of the verse
// section ("txs" div) it stands in ("" outside any) and whether it is in a
// note (an aside).
struct XhtmlText {
    std::string text;
    std::string section;
    bool inNote = false;
};

// The texts of the page, in order, each as the element it stands in keeps
// it; false, with the reason in `error`, when the page is not well-formed.
bool readXhtmlTexts(std::string_view xhtml, std::vector<XhtmlText>& texts, std::string& error);

// Whether the text holds the word whole: "after3" is not in "after30".
bool holdsWord(std::string_view text, std::string_view word);

} // namespace vellumry::test

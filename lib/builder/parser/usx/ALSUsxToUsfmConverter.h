#pragma once

#include "common/utils/Regex.h"

#include <string>
#include <string_view>
#include <vector>

class ALSUsxBook;
class ALSUsxPara;

// Turns a book read by the USX reader into USFM lines, one string per line,
// as the SFM reader takes them. The rebuilt inline tags of each paragraph
// become markers: character styles (`\w word\w*`, nested ones `\+w`),
// notes (`\f + ...\f*`), references (`[text](loc)`), table cells (`\tc1`),
// figures (`\fig caption|src="..."\fig*`) and verses (a new line `\v 1`).
// A tag that cannot be turned into a marker stays as it is.
//
// Stateless apart from its compiled pattern: one converter serves any number
// of books.
class ALSUsxToUsfmConverter {
public:
    using Lines = std::vector<std::string>;

    ALSUsxToUsfmConverter();

    // "\id CODE", the headers, titles and introduction, then each chapter's
    // "\c N" and paragraphs.
    Lines getUsfmFromUsxBook(const ALSUsxBook& book) const;
    // Appends the lines of one paragraph: none for style "e" or an empty text.
    void addPara(const ALSUsxPara& para, Lines& lines) const;
    static std::string getUsfmParaStyle(std::string_view style) { return std::string(style); }

    // Each rewrite works on its own kind of tag and leaves the rest alone.
    std::string convertCharTags(std::string_view text) const;
    std::string convertNoteTags(std::string_view text) const;
    std::string convertRefTags(std::string_view text) const;
    std::string convertCellTags(std::string_view text) const;
    std::string convertFigureTags(std::string_view text) const;
    std::string convertVerseTags(std::string_view text) const;

private:
    // A verse number as USFM writes it: "1", "1a", "1-3", "1,3", with an
    // optional right-to-left mark before the hyphen or comma.
    vellumry::Regex mVerseNumber;
};

#pragma once

#include <string>
#include <string_view>
#include <vector>

class ALSUsxBook;
class ALSUsxChapter;
class ALSUsxPara;

// Turns a book read by the USX reader into USFM lines, one string per line,
// as the SFM reader takes them. The rebuilt inline tags of each paragraph
// become markers: character styles with their attributes
// (`\w word|lemma="x"\w*`, nested ones `\+w`), notes with their category
// (`\f + \cat c\cat* ...\f*`), references (`\ref text|loc\ref*`), table
// cells (`\tc1`), figures (`\fig caption|src="..."\fig*`), milestones
// (`\qt-s |who="x"\*`), optional breaks (`//`) and verses with their
// alternate and published numbers (a new line `\v 1 \va 2\va* \vp 1b\vp*`).
// A tag that cannot be turned into a marker stays as it is; a verse tag
// without a number is dropped. A character style or note marked
// closed="false" gets no end marker, as in the USFM it came from (a
// character style with attributes keeps it: they stand before it).
// Attribute values escape a quotation mark and a backslash (`\"`, `\\`).
//
// Stateless: one converter serves any number of books.
class ALSUsxToUsfmConverter {
public:
    using Lines = std::vector<std::string>;

    ALSUsxToUsfmConverter() = default;

    // "\id CODE description", "\usfm 3.1" for a book in a later version
    // than 3.0, the paragraphs before the first chapter in
    // document order, then each chapter's "\c N" (with "\ca", and "\cp" on
    // a line of its own) and paragraphs.
    Lines getUsfmFromUsxBook(const ALSUsxBook& book) const;
    // Appends the lines of one paragraph: none for style "e"; the marker
    // alone for an empty paragraph (a stanza break "\b"); the content alone
    // for a paragraph without a style.
    void addPara(const ALSUsxPara& para, Lines& lines) const;
    static std::string getUsfmParaStyle(std::string_view style) { return std::string(style); }

    // Each rewrite works on its own kind of tag and leaves the rest alone.
    std::string convertCharTags(std::string_view text) const;
    std::string convertNoteTags(std::string_view text) const;
    std::string convertRefTags(std::string_view text) const;
    std::string convertCellTags(std::string_view text) const;
    std::string convertFigureTags(std::string_view text) const;
    std::string convertMilestoneTags(std::string_view text) const;
    std::string convertBreakTags(std::string_view text) const;
    std::string convertVerseTags(std::string_view text) const;

private:
    void addChapterLines(const ALSUsxChapter& chapter, Lines& lines) const;
};

#pragma once

#include "common/utils/Regex.h"

#include <string>
#include <string_view>
#include <vector>

class ALSVersification;

// Reads a translation editor's versification file into a versification:
// book lines ("GEN 1:31 2:25 ...") give each chapter's last verse, mapping
// lines ("GEN 31:55 = GEN 32:1") map verses to the original numbering.
// Comments ("#"), and the lists of excluded verses ("-") and verse segments
// ("*"), are skipped; so is any line that fits no rule.
class ALSVersificationParser {
public:
    explicit ALSVersificationParser(ALSVersification& versification);

    void parse(const std::vector<std::string>& lines);
    // A new record for the book before the first blank, replacing any
    // earlier one, with a chapter for each "chapter:verse" pair after it.
    void addBookVersification(std::string_view line);
    // The first "BOOK c:v = BOOK c:v" in the line, verses possibly ranges.
    void addMapping(std::string_view line);

    const vellumry::Regex& getBookVersificationPattern() const { return mBookPattern; }
    const vellumry::Regex& getMappingPattern() const { return mMappingPattern; }

private:
    ALSVersification& mVersification;
    vellumry::Regex mBookPattern;
    vellumry::Regex mMappingPattern;
};

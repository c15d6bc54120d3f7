#pragma once

#include <string>
#include <vector>

class ALCDocxWriter;
class ALSBook;
class ALSChapter;
class ALSPhraseListWriter;

// The labelled phrases of a chapter as a word-processor table: a title, the
// book's English name, then one row per phrase (label, phrase). Returns the
// main document part's lines. The phrase list writer lives in the core,
// which cannot reach the builder's DOCX writer, hence this free function.
std::vector<std::string> getPhraseListForDocx(ALSPhraseListWriter& phraseListWriter, ALSBook& book,
                                              const ALSChapter& chapter);

// The phrases of one chapter, as above, added to a document being written.
void addPhraseListToDocx(ALCDocxWriter& docx, ALSPhraseListWriter& phraseListWriter, ALSBook& book,
                         const ALSChapter& chapter);

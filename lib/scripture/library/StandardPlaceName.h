#pragma once

#include <cstdint>
#include <string>

class ALSBook;
class ALSReference;

// The place of the reference named without the edition: the book's standard
// English name (its code when it has none), then the chapter and verses:
// "Matthew 5:3", "XYZ 2". For a place the edition lacks, which has no name of
// the edition's. Plain text, not markup: the ids may come from the reader's
// files.
std::string standardPlaceName(const ALSReference& reference);

// The place the edition lacks, as the reader's lists name it: "Matthew 5:3
// (not in this edition)". Plain text, as above.
std::string missingPlaceName(const ALSReference& reference);

// The place as the reader's lists name one the edition lacks: "John 30
// (not in this edition)".
std::string notInThisEdition(std::string place);

// Whether the book, which the edition has, lacks that chapter: beyond its
// last chapter (as read, or as the app definition counts them before the
// book is read). An introduction (0) is never said to be lacking here, nor
// any chapter of a book whose chapters are not known yet.
bool editionLacksChapter(const ALSBook& book, int32_t chapter);

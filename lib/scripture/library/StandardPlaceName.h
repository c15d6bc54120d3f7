#pragma once

#include <string>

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

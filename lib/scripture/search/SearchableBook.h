#pragma once

#include "common/utils/WorkMeter.h"
#include "scripture/search/SearchableText.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class ALSMarkers;

namespace vellumry::search {

// The searchable text of a whole book read straight from the lines of its
// file, without making the book's elements: the chapters, in order, with
// the pieces that SearchableChapter::fromElements gives for the chapters
// the SFM reader makes of the same lines. None for a book that the reader
// would not make chapters of on its own (no chapter in the lines, a picture
// story), or without an id: such a book is loaded and its elements searched.
std::optional<std::vector<SearchableChapter>> searchableChaptersOfBook(std::span<const std::string_view> lines,
                                                                      const ALSMarkers& markers,
                                                                      const std::string& bookId,
                                                                      WorkMeter* meter = nullptr);

} // namespace vellumry::search

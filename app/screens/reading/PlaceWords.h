#pragma once

#include <QString>

#include <optional>

namespace vellumry::model {
class Book;
class BookCollection;
} // namespace vellumry::model

namespace vellumry::reading {

// The book and chapter as the reader names them ("Romans 3"; the book alone
// for its introduction), the chapter in the book's collection's numerals.
QString placeName(const model::Book& book, int chapter);

// Why a collection shown beside the first one (in the second pane, or in the
// rows of the verse by verse layout) shows nothing of the book's chapter (0:
// its introduction), in the reader's words: the collection lacks the book,
// its same book cannot be read, or it lacks the chapter. None when it has
// the chapter. `same` is the collection's same book, none when it lacks it;
// it is read when it is not yet.
std::optional<QString> whyNothingBeside(const model::Book& book, int chapter, const model::BookCollection& beside,
                                        model::Book* same);

} // namespace vellumry::reading

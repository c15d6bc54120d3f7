#pragma once

namespace vellumry::model {
class Book;
class BookCollection;
} // namespace vellumry::model

namespace vellumry::services {
class Scripture;
} // namespace vellumry::services

namespace vellumry::reading {

// The collection a pane of the chapter page shows: pane 1 the current one,
// pane 2 the second of the two-pane layout (none without one).
model::BookCollection* paneCollection(services::Scripture& scripture, bool pane1);
// The collection's current book; none without a collection.
model::Book* currentBookOf(const model::BookCollection* collection);

} // namespace vellumry::reading

#pragma once

// The levels at which a style may be set: for the whole app, for one book
// collection, for one book.
enum class ALCStyleLevel {
    APP_LEVEL,
    BOOK_COLLECTION_LEVEL,
    BOOK_LEVEL,
};

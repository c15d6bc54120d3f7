#pragma once

#include "common/config/ALCInputButtonRow.h"
#include "common/utils/OwnedList.h"

#include <cstddef>
#include <string>

// The rows of extra keys of the search screen, top row first, and their
// stored form: rows joined by the two characters "\n", keys by one space.
class ALCInputButtonRows {
public:
    using const_iterator = vellumry::OwnedList<ALCInputButtonRow>::const_iterator;

    ALCInputButtonRow& addRow() { return mRows.emplace(); }

    // The stored form, e.g. "x|X y z\nu v". Rows with no keys before the
    // first key leave no trace; later ones keep their separator.
    std::string getAsString() const;

    std::size_t size() const { return mRows.size(); }
    bool isEmpty() const { return mRows.empty(); }
    // Nullptr past the last row.
    const ALCInputButtonRow* get(std::size_t index) const { return mRows.get(index); }
    const_iterator begin() const { return mRows.begin(); }
    const_iterator end() const { return mRows.end(); }

private:
    vellumry::OwnedList<ALCInputButtonRow> mRows;
};

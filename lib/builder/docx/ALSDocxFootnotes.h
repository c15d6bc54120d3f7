#pragma once

#include "builder/docx/ALSDocxFootnote.h"
#include "common/utils/OwnedList.h"

#include <cstddef>
#include <string_view>

// The footnotes of a document, in the order of its footnotes part.
class ALSDocxFootnotes {
public:
    ALSDocxFootnote& add(std::string_view id) { return mFootnotes.emplace(id); }
    // The first footnote whose id matches ignoring case; nullptr when none.
    const ALSDocxFootnote* getFromId(std::string_view id) const;
    std::size_t size() const { return mFootnotes.size(); }

private:
    vellumry::OwnedList<ALSDocxFootnote> mFootnotes;
};

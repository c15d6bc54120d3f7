/*
 * Keeps the indent as unparsed text, where blank text means that no indent is given and clearing
 * returns to that state.
 */
#pragma once

#include "common/utils/ALCStringUtils.h"

#include <string>
#include <string_view>

// A paragraph's first-line indent as the document writes it.
class ALCDocxStyleIndent {
public:
    void clear() { mFirstLine.clear(); }
    const std::string& getFirstLine() const { return mFirstLine; }
    void setFirstLineIndent(std::string_view firstLine) { mFirstLine = firstLine; }
    bool hasFirstLineIndent() const { return ALCStringUtils::isNotBlank(mFirstLine); }

private:
    std::string mFirstLine;
};

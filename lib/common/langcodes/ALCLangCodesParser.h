#pragma once

#include "common/langcodes/ALCLangCodes.h"

#include <string>
#include <vector>

// Reads the lines of a tab-separated language-code table laid out like the
// ISO 639-3 code tables: identifier, bibliographic and terminological codes,
// two-letter code, scope, language type, reference name. Lines that are not
// rows (the header) are passed over.
class ALCLangCodesParser {
public:
    ALCLangCodesParser() = default;

    // The table that reading fills; the caller keeps it.
    ALCLangCodes* getLangCodes() const { return mLangCodes; }
    void setLangCodes(ALCLangCodes* langCodes) { mLangCodes = langCodes; }

    // Empties the table, then adds a row for every line that is one. Nothing
    // happens when no table has been given.
    void readFromLines(const std::vector<std::string>& lines);

private:
    ALCLangCodes* mLangCodes = nullptr;
};

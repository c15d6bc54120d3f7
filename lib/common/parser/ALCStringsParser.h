#pragma once

#include <string>
#include <vector>

class ALCTranslationMappings;

// Reads an interface-strings text file, already split into lines, into a
// table of interface strings, adding to what the table holds.
//
// The file has a languages section ("[Languages]", then "code: name" lines)
// and a translations section ("[Translations]", then "$ id" lines each
// followed by "language: text" lines). A translations line that is not a
// language line continues the last text; one that starts with "* " becomes a
// bullet point. Lines starting with "#" are comments. Names and texts may
// write characters as "\u00E9" or "U+00E9". No line is an error: lines that
// fit nowhere are passed over.
class ALCStringsParser {
public:
    ALCStringsParser() = default;

    // Does nothing until a table is set.
    void readFromLines(const std::vector<std::string>& lines);

    ALCTranslationMappings* getMappings() const { return mMappings; }
    // The table to add to; it must outlive the reading.
    void setMappings(ALCTranslationMappings& mappings) { mMappings = &mappings; }

private:
    ALCTranslationMappings* mMappings = nullptr;
};

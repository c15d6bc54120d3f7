#pragma once

#include "common/xml/ALCXmlParser.h"

#include <memory>
#include <string>
#include <vector>

class ALCChanges;

// Reads change rules into a list that the caller owns and sets first: from a
// change-rules XML file (parse) or from tab-separated lines.
class ALCChangesParser : public ALCXmlParser {
public:
    ALCChangesParser() = default;

    // Lines of exactly three fields, "name<TAB>find<TAB>replace", each added
    // as a disabled rule; every other line is skipped without a report.
    void readFromTabDelimitedLines(const std::vector<std::string>& lines);

    ALCChanges* getChanges() const { return mChanges; }
    void setChanges(ALCChanges* changes) { mChanges = changes; }

protected:
    std::unique_ptr<ALCXmlHandler> createHandler() override;

private:
    ALCChanges* mChanges = nullptr;
};

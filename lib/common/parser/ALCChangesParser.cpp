#include "common/parser/ALCChangesParser.h"

#include "common/config/ALCChanges.h"
#include "common/parser/ALCChangesXmlHandler.h"
#include "common/utils/ALCStringUtils.h"

void ALCChangesParser::readFromTabDelimitedLines(const std::vector<std::string>& lines) {
    if (mChanges == nullptr) {
        return;
    }
    for (const std::string& line : lines) {
        const std::vector<std::string> fields = ALCStringUtils::split(line, '\t');
        if (fields.size() == 3) {
            mChanges->add(fields[0], fields[1], fields[2]).setEnabled(false);
        }
    }
}

std::unique_ptr<ALCXmlHandler> ALCChangesParser::createHandler() {
    auto handler = std::make_unique<ALCChangesXmlHandler>();
    handler->setChanges(mChanges);
    return handler;
}

#include "builder/parser/project/ALSBookNamesHandler.h"

#include "builder/parser/dbl/ALSDblBooks.h"
#include "common/utils/ALCStringUtils.h"

void ALSBookNamesHandler::onStartElement(const std::string& name, const vellumry::XmlAttributes& attributes) {
    if (name != "book" || mBookNames == nullptr) {
        return;
    }
    mCurrentBook = &mBookNames->addBook(attributes.getValue("code"));
    if (const auto abbrev = attributes.getValue("abbr"); ALCStringUtils::isNotBlank(abbrev)) {
        mCurrentBook->setAbbrev(*abbrev);
    }
    if (const auto shortName = attributes.getValue("short"); ALCStringUtils::isNotBlank(shortName)) {
        mCurrentBook->setShortName(*shortName);
    }
    if (const auto longName = attributes.getValue("long"); ALCStringUtils::isNotBlank(longName)) {
        mCurrentBook->setLongName(*longName);
    }
}

void ALSBookNamesHandler::onEndElement(const std::string& name, const std::string& /*text*/) {
    if (name == "book") {
        mCurrentBook = nullptr;
    }
}

#include "builder/parser/project/ALSCanonsHandler.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextCompare.h"
#include "scripture/misc/ALSCanons.h"

void ALSCanonsHandler::onStartElement(const std::string& name, const vellumry::XmlAttributes& attributes) {
    if (name != "Canon" || mCanons == nullptr) {
        return;
    }
    mCurrentCanon = &mCanons->addCanon();
    if (const auto id = attributes.getValue("Id"); id && ALCStringUtils::isNotBlank(*id)) {
        mCurrentCanon->setId(*id);
    }
}

void ALSCanonsHandler::onEndElement(const std::string& name, const std::string& text) {
    using vellumry::equalsIgnoreCase;
    if (equalsIgnoreCase(name, "canon")) {
        mCurrentCanon = nullptr;
        return;
    }
    if (mCurrentCanon == nullptr || ALCStringUtils::isBlank(text)) {
        return;
    }
    if (equalsIgnoreCase(name, "book")) {
        mCurrentCanon->getBooks().push_back(text);
    } else if (equalsIgnoreCase(name, "abbreviation")) {
        mCurrentCanon->setAbbreviation(text);
    } else if (equalsIgnoreCase(name, "description")) {
        mCurrentCanon->setDescription(text);
    } else if (equalsIgnoreCase(name, "name")) {
        mCurrentCanon->setName(text);
    } else if (equalsIgnoreCase(name, "range")) {
        mCurrentCanon->setRange(text);
    } else if (equalsIgnoreCase(name, "tradition")) {
        mCurrentCanon->setTradition(text);
    }
}

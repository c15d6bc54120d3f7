#include "common/xml/ALCXmlHandler.h"

#include "common/utils/ALCStringUtils.h"
#include "common/xml/ALCXmlParser.h"

#include <utility>

namespace {
const std::string kNoTag;
}

void ALCXmlHandler::startElement(std::string_view qualifiedName, const vellumry::XmlAttributes& attributes) {
    mTags.emplace_back(qualifiedName);
    onStartElement(mTags.back(), attributes);
    mElementValue.clear();
}

void ALCXmlHandler::endElement(std::string_view /*qualifiedName*/) {
    if (mTags.empty()) {
        return;
    }
    mClosingText.assign(mElementValue);
    onEndElement(mTags.back(), mClosingText);
    mElementValue.clear();
    mTags.pop_back();
}

void ALCXmlHandler::characters(std::string_view text) {
    mElementValue.append(text);
}

void ALCXmlHandler::fail(std::string message) {
    if (!mFailure) {
        mFailure = std::move(message);
    }
    mStopped = true;
}

const std::string& ALCXmlHandler::tagOut(std::size_t levels) const {
    return levels < mTags.size() ? mTags[mTags.size() - 1 - levels] : kNoTag;
}

std::string ALCXmlHandler::describeExternalEntityNotRead(std::string_view systemId) {
    return "the external entity \"" + std::string(systemId) + "\" is never read: its text is left out";
}

std::string ALCXmlHandler::describeUndeclaredEntitySkipped(std::string_view name) {
    return "the entity &" + std::string(name) + "; is declared in a DTD that is never read: its text is left out";
}

std::string ALCXmlHandler::getPositionedMessage(std::string_view message) const {
    return ALCXmlParser::getErrorMessage(
        vellumry::XmlParseError{getLineNumber(), getColumnNumber(), std::string(message)});
}

std::string ALCXmlHandler::getStartElement(std::string_view name, const vellumry::XmlAttributes& attributes) {
    const std::string attributesText = getAttributesString(attributes);
    std::string tag = "<";
    tag.append(name);
    if (ALCStringUtils::isNotBlank(attributesText)) {
        tag += ' ';
        tag += attributesText;
    }
    tag += '>';
    return tag;
}

std::string ALCXmlHandler::getAttributesString(const vellumry::XmlAttributes& attributes) {
    std::string text;
    for (std::size_t i = 0; i < attributes.getLength(); ++i) {
        if (i > 0) {
            text += ' ';
        }
        text += attributes.getLocalName(i);
        text += "=\"";
        text += attributes.getValue(i);
        text += '"';
    }
    return text;
}

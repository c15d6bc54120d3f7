/*
 * Parses bytes held in memory and flattens the handler's callbacks into one list of strings, in
 * the order they arrive. The parser owns that list and the handler writes into it by reference, so
 * readXml copies the outcome out while the parser still exists.
 */
#include "support/XmlRecorder.h"

#include <sstream>

namespace vellumry::test {

void RecordingXmlHandler::endDocument() {
    mEvents.emplace_back("end-document");
}

void RecordingXmlHandler::onStartElement(const std::string& name, const XmlAttributes& attributes) {
    const std::string& before = getElementValue();
    mEvents.push_back((before.empty() ? "" : before + "|") + getStartElement(name, attributes));
}

void RecordingXmlHandler::onEndElement(const std::string& name, const std::string& text) {
    mEvents.push_back(name + "='" + text + "'");
}

std::unique_ptr<ALCXmlHandler> RecordingXmlParser::createHandler() {
    return std::make_unique<RecordingXmlHandler>(events);
}

XmlRead readXml(const std::string& bytes) {
    RecordingXmlParser parser;
    parser.setInputStream(std::make_unique<std::istringstream>(bytes));
    XmlRead read;
    read.ok = parser.parse();
    read.events = parser.events;
    // An empty error means that the parser gave no message.
    read.error = parser.getErrorMessage().value_or("");
    read.result = parser.getResult();
    return read;
}

} // namespace vellumry::test

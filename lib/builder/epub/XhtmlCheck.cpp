#include "builder/epub/XhtmlCheck.h"

#include "common/xml/ALCXmlParser.h"

#include <memory>
#include <sstream>
#include <string>

namespace vellumry {

namespace {

// Reads a document for its form alone.
class FormOnlyHandler : public ALCXmlHandler {
protected:
    void onStartElement(const std::string& /*name*/, const XmlAttributes& /*attributes*/) override {}
    void onEndElement(const std::string& /*name*/, const std::string& /*text*/) override {}
};

class FormOnlyParser : public ALCXmlParser {
protected:
    std::unique_ptr<ALCXmlHandler> createHandler() override { return std::make_unique<FormOnlyHandler>(); }
};

} // namespace

Result checkWellFormedXhtml(std::string_view page) {
    FormOnlyParser parser;
    parser.setInputStream(std::make_unique<std::istringstream>(std::string(page)));
    parser.parse();
    return parser.getResult();
}

} // namespace vellumry

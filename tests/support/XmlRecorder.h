#pragma once

#include "common/xml/ALCXmlHandler.h"
#include "common/xml/ALCXmlParser.h"

#include <memory>
#include <string>
#include <vector>

namespace vellumry::test {

// Records every element event as one line of text:
//   start "<b x="1">", or "x|<b>" when the text x preceded the start tag;
//   end   "b='y'" with the text handed to onEndElement;
//   and "end-document".
class RecordingXmlHandler : public ALCXmlHandler {
public:
    explicit RecordingXmlHandler(std::vector<std::string>& events) : mEvents(events) {}

    void endDocument() override;

protected:
    void onStartElement(const std::string& name, const XmlAttributes& attributes) override;
    void onEndElement(const std::string& name, const std::string& text) override;

    std::vector<std::string>& mEvents;
};

class RecordingXmlParser : public ALCXmlParser {
public:
    std::vector<std::string> events;

protected:
    std::unique_ptr<ALCXmlHandler> createHandler() override;
};

struct XmlRead {
    bool ok = false;
    std::vector<std::string> events;
    std::string error;
    vellumry::Result result;
};

// Reads the bytes with a RecordingXmlParser.
XmlRead readXml(const std::string& bytes);

} // namespace vellumry::test

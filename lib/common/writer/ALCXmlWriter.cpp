/*
 * Collects an XML document in one string, line by line, and offers the escaping that callers apply
 * before adding text.
 */
#include "common/writer/ALCXmlWriter.h"

#include "common/utils/ALCStringUtils.h"
#include "common/xml/XmlEscaping.h"

namespace {
constexpr std::string_view kLineEnd = "\r\n";
}

void ALCXmlWriter::init() {
    mXml.clear();
    mFormatted = true;
}

void ALCXmlWriter::addLine(std::string_view line) {
    addLine(0, line);
}

void ALCXmlWriter::addLine(int32_t level, std::string_view line) {
    // The level check also keeps a negative level from turning into a huge unsigned count in the
    // cast; level 3 gives 6 blanks.
    if (level > 0 && mFormatted) {
        mXml.append(static_cast<std::size_t>(level) * INDENT_SPACES, ' ');
    }
    mXml.append(line);
    mXml.append(kLineEnd);
}

std::string ALCXmlWriter::encodeForXml(std::string_view text) {
    return vellumry::xml::escapeText(text);
}

std::string ALCXmlWriter::encodeAttributeForXml(std::string_view text) {
    return vellumry::xml::escapeAttributeValue(text);
}

std::string ALCXmlWriter::booleanToString(bool value) {
    return ALCStringUtils::booleanToString(value);
}

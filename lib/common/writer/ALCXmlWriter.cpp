#include "common/writer/ALCXmlWriter.h"

#include "common/utils/ALCStringUtils.h"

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
    if (level > 0 && mFormatted) {
        mXml.append(static_cast<std::size_t>(level) * INDENT_SPACES, ' ');
    }
    mXml.append(line);
    mXml.append(kLineEnd);
}

std::string ALCXmlWriter::encodeForXml(std::string_view text) {
    return ALCStringUtils::encodeForXml(text);
}

std::string ALCXmlWriter::encodeTextExactly(std::string_view text) {
    // encodeForXml first turns "&amp;" back into "&"; escaping every "&"
    // beforehand makes that step give back exactly the text's own "&"s.
    std::string ampersandsEscaped;
    ampersandsEscaped.reserve(text.size());
    for (const char c : text) {
        if (c == '&') {
            ampersandsEscaped += "&amp;";
        } else {
            ampersandsEscaped += c;
        }
    }
    return encodeForXml(ampersandsEscaped);
}

std::string ALCXmlWriter::encodeValueExactly(std::string_view text) {
    const std::string escaped = encodeTextExactly(text);
    std::string encoded;
    encoded.reserve(escaped.size());
    for (const char c : escaped) {
        switch (c) {
        case '\t':
            encoded += "&#9;";
            break;
        case '\n':
            encoded += "&#10;";
            break;
        case '\r':
            encoded += "&#13;";
            break;
        default:
            encoded += c;
        }
    }
    return encoded;
}

std::string ALCXmlWriter::booleanToString(bool value) {
    return ALCStringUtils::booleanToString(value);
}

#include "common/xml/ALCXmlUtils.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/Regex.h"

namespace {

const vellumry::Regex& attributePattern() {
    // White space here is ASCII white space only.
    static const vellumry::Regex kAttribute(R"re([ \t\n\x0B\f\r]*([a-z:-]+)="(.*?)")re");
    return kAttribute;
}

} // namespace

std::string ALCXmlUtils::readXmlTag(std::string_view text, std::size_t start) {
    // "<" and ">" are ASCII, so walking bytes never cuts a character.
    if (start >= text.size()) {
        return "";
    }
    const std::size_t first = text.find_first_of("<>", start);
    if (first == std::string_view::npos) {
        return "";
    }
    if (text[first] == '>') {
        return ">";
    }
    const std::size_t close = text.find('>', first + 1);
    if (close == std::string_view::npos) {
        return "";
    }
    return std::string(text.substr(first, close - first + 1));
}

bool ALCXmlUtils::isValidXmlTag(std::string_view text) {
    return ALCStringUtils::isNotBlank(text) && getValidXmlTagPattern().matches(text);
}

const vellumry::Regex& ALCXmlUtils::getValidXmlTagPattern() {
    // White space here is ASCII white space only. The attribute group is
    // optional rather than repeated: ".*" already spans any run of attributes,
    // so both forms match the same tags, and the repeated form backtracks
    // exponentially on a tag that never closes.
    static const vellumry::Regex kTag(R"re(</?([a-z]+)([ \t\n\x0B\f\r]*[a-z:-]+=".*")?[ \t\n\x0B\f\r]*/?>)re");
    return kTag;
}

vellumry::XmlAttributes ALCXmlUtils::getXmlAttributesFromString(std::string_view text) {
    vellumry::XmlAttributes attributes;
    // Blanks around the text never change what the pattern finds, so the
    // text is searched as it is.
    if (ALCStringUtils::isBlank(text)) {
        return attributes;
    }
    for (const vellumry::RegexMatch& match : attributePattern().findAll(text)) {
        attributes.add(match.group(1), match.group(2));
    }
    return attributes;
}

std::string ALCXmlUtils::removeXmlTags(std::string_view text) {
    return getValidXmlTagPattern().replaceAllLiteral(text, "");
}

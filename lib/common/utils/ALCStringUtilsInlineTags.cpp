// ALCStringUtils::convertAngleBracketsForXml: keeps a chosen set of
// well-nested inline tags and escapes every other angle bracket.
#include "common/utils/ALCStringUtils.h"

#include <algorithm>

#include <unicode/uchar.h>

#include "common/utils/Regex.h"

using vellumry::Regex;

namespace {

std::string asciiLower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

bool listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

void replaceFirstLiteral(std::string& text, const std::string& from, const std::string& to) {
    const auto pos = text.find(from);
    if (pos != std::string::npos) {
        text.replace(pos, from.size(), to);
    }
}

struct OpenTag {
    std::string name;
    std::string marker;
};

} // namespace

std::string ALCStringUtils::convertAngleBracketsForXml(std::string_view text, const std::vector<std::string>& allowedTags,
                                                       const std::vector<std::string>& allowedEmptyTags) {
    // Word and space classes are ASCII, as the tags they describe. The
    // attribute group is optional rather than repeated: its lazy "any text"
    // already spans every attribute, so the tags matched are the same, the
    // group holds all attributes (a repeated group would keep only the last
    // one and drop the rest from the output), and an unclosed tag cannot
    // make the search backtrack exponentially.
    static const Regex kTag(
        R"(<(/?)([A-Za-z0-9_]+?)([ \t\n\u000B\f\r][A-Za-z0-9_]*=[\s\S]*?)?([ \t\n\u000B\f\r]?)(/?)>)");
    static const Regex kMarkerStart("#L[0-9]*#");

    std::string out;
    std::vector<OpenTag> stack;
    int counter = 0;
    std::size_t copied = 0;
    for (const auto& match : kTag.findAll(text)) {
        out.append(text.substr(copied, match.start() - copied));
        copied = match.end();

        const std::string closingSlash(match.group(1));
        const std::string name = asciiLower(match.group(2));
        const std::string attributes(match.group(3));
        const std::string space(match.group(4));
        const std::string selfClosingSlash(match.group(5));
        const bool closing = isNotBlank(closingSlash);
        const bool selfClosing = isNotBlank(selfClosingSlash);
        const bool allowed = selfClosing ? listed(allowedEmptyTags, name) : listed(allowedTags, name);
        const bool closesTop = closing && !stack.empty() && stack.back().name == name;

        if (!allowed || (closing && !closesTop)) {
            out += "&lt;" + closingSlash + name + attributes + space + selfClosingSlash + "&gt;";
        } else if (selfClosing && !closing) {
            out += "#L#" + name + attributes + space + selfClosingSlash + "#R#";
        } else {
            std::string marker =
                "#L" + std::to_string(counter++) + "#" + closingSlash + name + attributes + space + "#R#";
            out += marker;
            if (closing) {
                stack.pop_back();
            } else {
                stack.push_back({name, std::move(marker)});
            }
        }
    }
    out.append(text.substr(copied));

    // Tags never closed are escaped after all.
    for (const auto& open : stack) {
        const std::string escaped = kMarkerStart.replaceFirst(open.marker, "&lt;");
        replaceFirstLiteral(out, open.marker, escaped.substr(0, escaped.size() - 3) + "&gt;");
    }

    std::string escaped;
    escaped.reserve(out.size());
    for (const char c : out) {
        if (c == '<') {
            escaped += "&lt;";
        } else if (c == '>') {
            escaped += "&gt;";
        } else {
            escaped += c;
        }
    }
    const std::string opened = kMarkerStart.replaceAllLiteral(escaped, "<");
    static const Regex kMarkerEnd("#R#");
    return kMarkerEnd.replaceAllLiteral(opened, ">");
}

#include "builder/parser/usx/UsxRebuiltTags.h"

#include "scripture/parser/sfm/SfmLiteralText.h"

#include <algorithm>

namespace vellumry {

namespace {

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == ':' || c == '.';
}

std::size_t skipBlanks(std::string_view text, std::size_t at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) {
        ++at;
    }
    return at;
}

std::size_t nameEnd(std::string_view text, std::size_t at) {
    while (at < text.size() && isNameCharacter(text[at])) {
        ++at;
    }
    return at;
}

// The tag that starts at text[at] ('<'); none when the text there is no tag.
std::optional<UsxTag> readTag(std::string_view text, std::size_t at) {
    UsxTag tag;
    tag.start = at;
    std::size_t pos = at + 1;
    if (pos < text.size() && text[pos] == '/') {
        tag.kind = UsxTag::Kind::Close;
        ++pos;
    }
    const std::size_t nameStart = pos;
    pos = nameEnd(text, pos);
    if (pos == nameStart) {
        return std::nullopt;
    }
    tag.name = text.substr(nameStart, pos - nameStart);
    while (true) {
        pos = skipBlanks(text, pos);
        if (pos >= text.size()) {
            return std::nullopt;
        }
        if (text[pos] == '>') {
            tag.end = pos + 1;
            return tag;
        }
        if (text.substr(pos).starts_with("/>") && tag.kind == UsxTag::Kind::Open) {
            tag.kind = UsxTag::Kind::Empty;
            tag.end = pos + 2;
            return tag;
        }
        if (tag.kind == UsxTag::Kind::Close) {
            return std::nullopt;
        }
        const std::size_t attributeStart = pos;
        pos = nameEnd(text, pos);
        if (pos == attributeStart || !text.substr(pos).starts_with("=\"")) {
            return std::nullopt;
        }
        const std::string_view attributeName = text.substr(attributeStart, pos - attributeStart);
        const std::size_t valueStart = pos + 2;
        const std::size_t valueEnd = text.find('"', valueStart);
        if (valueEnd == std::string_view::npos) {
            return std::nullopt;
        }
        tag.attributes.emplace_back(attributeName, text.substr(valueStart, valueEnd - valueStart));
        pos = valueEnd + 1;
    }
}

} // namespace

std::optional<std::string_view> UsxTag::attribute(std::string_view attributeName) const {
    for (const auto& [attribute, value] : attributes) {
        if (attribute == attributeName) {
            return value;
        }
    }
    return std::nullopt;
}

std::vector<UsxTag> findUsxTags(std::string_view text, std::initializer_list<std::string_view> names) {
    std::vector<UsxTag> tags;
    std::vector<std::size_t> open;
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        std::optional<UsxTag> tag = readTag(text, at);
        if (!tag || std::find(names.begin(), names.end(), tag->name) == names.end()) {
            continue;
        }
        const std::size_t index = tags.size();
        if (tag->kind == UsxTag::Kind::Open) {
            open.push_back(index);
        } else if (tag->kind == UsxTag::Kind::Close && !open.empty() && tags[open.back()].name == tag->name) {
            tag->partner = open.back();
            tags[open.back()].partner = index;
            open.pop_back();
        }
        at = tag->end - 1;
        tags.push_back(std::move(*tag));
    }
    return tags;
}

void appendUsxText(std::string& contents, std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        switch (c) {
        case '&':
            contents += "&amp;";
            break;
        case '<':
            contents += "&lt;";
            break;
        case '>':
            contents += "&gt;";
            break;
        case '"':
            contents += "&quot;";
            break;
        default:
            if (isSfmMarkupCharacter(text, at)) {
                // Never markup in the SFM written from it: the reference of
                // its escape until the text is written.
                contents += sfmEscapeReference(c);
            } else {
                contents += c;
            }
        }
    }
}

std::string usfmAttributeValue(std::string_view value) {
    static constexpr std::string_view kQuotationMark = "&quot;";
    std::string result;
    result.reserve(value.size());
    std::size_t at = 0;
    while (at < value.size()) {
        if (value.substr(at).starts_with(kQuotationMark)) {
            result.append("\\").append(kQuotationMark);
            at += kQuotationMark.size();
        } else if (const auto reference = sfmEscapeReferenceAt(value, at)) {
            // A quoted value escapes only the backslash (and the quotation mark).
            if (reference->first == '\\') {
                result += '\\';
            }
            result += reference->first;
            at += reference->second;
        } else {
            result += value[at++];
        }
    }
    return result;
}

bool isUsfmMarkerName(std::string_view style) {
    return !style.empty() && std::ranges::all_of(style, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    });
}

bool isWritableVerseNumber(std::string_view number) {
    return !number.empty() && std::ranges::none_of(number, [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\\';
    });
}

bool isUsfmAttributeName(std::string_view name) {
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    return !name.empty() && isLetter(name.front()) &&
           std::ranges::all_of(name, [&](char c) { return isLetter(c) || (c >= '0' && c <= '9') || c == '-'; });
}

std::string unescapeUsxText(std::string_view text) {
    static constexpr std::pair<std::string_view, char> kReferences[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}};
    std::string result;
    result.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '&') {
            const auto found = std::find_if(std::begin(kReferences), std::end(kReferences),
                                            [&](const auto& entry) { return text.substr(at).starts_with(entry.first); });
            if (found != std::end(kReferences)) {
                result += found->second;
                at += found->first.size();
                continue;
            }
            if (const auto reference = sfmEscapeReferenceAt(text, at)) {
                result.append(1, '\\').append(1, reference->first);
                at += reference->second;
                continue;
            }
        }
        result += text[at++];
    }
    return result;
}

} // namespace vellumry

#include "common/xml/XmlEscaping.h"

#include "common/utils/Utf8.h"

namespace vellumry::xml {
namespace {

constexpr std::string_view kAmpEntity = "&amp;";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

struct EscapeOptions {
    bool whitespaceAsReferences = false;
    bool ampEntityKept = false;
};

// Appends a byte below 0x80; XML allows no control character but tab, LF and CR.
void appendAscii(std::string& out, char c, const EscapeOptions& options) {
    switch (c) {
    case '&':
        out += kAmpEntity;
        return;
    case '"':
        out += "&quot;";
        return;
    case '\'':
        out += "&apos;";
        return;
    case '<':
        out += "&lt;";
        return;
    case '>':
        out += "&gt;";
        return;
    case '\t':
        out += options.whitespaceAsReferences ? "&#9;" : "\t";
        return;
    case '\n':
        out += options.whitespaceAsReferences ? "&#10;" : "\n";
        return;
    case '\r':
        out += options.whitespaceAsReferences ? "&#13;" : "\r";
        return;
    default:
        break;
    }
    if (static_cast<unsigned char>(c) < 0x20) {
        out += kReplacement;
    } else {
        out += c;
    }
}

std::string escape(std::string_view text, const EscapeOptions& options) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        if (static_cast<unsigned char>(c) < 0x80) {
            if (options.ampEntityKept && text.substr(pos, kAmpEntity.size()) == kAmpEntity) {
                out += kAmpEntity;
                pos += kAmpEntity.size();
            } else {
                appendAscii(out, c, options);
                ++pos;
            }
            continue;
        }
        const std::size_t start = pos;
        const char32_t codePoint = utf8::next(text, pos);
        if (codePoint == 0xFFFE || codePoint == 0xFFFF || codePoint == utf8::kReplacementCharacter) {
            out += kReplacement; // ill-formed sequences decode as U+FFFD too
        } else {
            out.append(text, start, pos - start);
        }
    }
    return out;
}

} // namespace

std::string escapeText(std::string_view text) {
    return escape(text, {});
}

std::string escapeAttributeValue(std::string_view text) {
    return escape(text, {.whitespaceAsReferences = true});
}

std::string escapeTextKeepingAmpEntities(std::string_view text) {
    return escape(text, {.ampEntityKept = true});
}

} // namespace vellumry::xml

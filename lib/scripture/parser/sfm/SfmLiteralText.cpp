#include "scripture/parser/sfm/SfmLiteralText.h"

#include <array>
#include <utility>

namespace vellumry {

namespace {

// Each character that SFM escapes, with its reference.
constexpr std::array<std::pair<char, std::string_view>, 4> kEscapes = {{
    {'\\', "&#92;"},
    {'|', "&#124;"},
    {'/', "&#47;"},
    {'~', "&#126;"},
}};

} // namespace

std::string_view sfmEscapeReference(char escaped) {
    for (const auto& [character, reference] : kEscapes) {
        if (character == escaped) {
            return reference;
        }
    }
    return {};
}

bool isSfmMarkupCharacter(std::string_view text, std::size_t at) {
    const char c = text[at];
    if (c == '/') {
        return (at > 0 && text[at - 1] == '/') || (at + 1 < text.size() && text[at + 1] == '/');
    }
    return c == '\\' || c == '|' || c == '~';
}

std::optional<std::pair<char, std::size_t>> sfmEscapeReferenceAt(std::string_view text, std::size_t at) {
    const std::string_view rest = text.substr(at);
    if (!rest.starts_with("&#")) {
        return std::nullopt;
    }
    for (const auto& [character, reference] : kEscapes) {
        if (rest.starts_with(reference)) {
            return std::pair(character, reference.size());
        }
    }
    return std::nullopt;
}

void appendLiteralSfmText(std::string& out, std::string_view text) {
    out.reserve(out.size() + text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (isSfmMarkupCharacter(text, at)) {
            out += '\\';
        }
        out += text[at];
    }
}

void referencesToSfmCharacters(std::string& text) {
    std::size_t at = text.find("&#");
    if (at == std::string::npos) {
        return;
    }
    std::string plain;
    plain.reserve(text.size());
    std::size_t copied = 0;
    for (; at != std::string::npos; at = text.find("&#", at)) {
        if (const auto reference = sfmEscapeReferenceAt(text, at)) {
            plain.append(text, copied, at - copied).push_back(reference->first);
            at += reference->second;
            copied = at;
        } else {
            at += 2;
        }
    }
    plain.append(text, copied, std::string::npos);
    text = std::move(plain);
}

} // namespace vellumry

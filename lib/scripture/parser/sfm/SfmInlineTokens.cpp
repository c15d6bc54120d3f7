#include "scripture/parser/sfm/SfmInlineTokens.h"

#include <string>
#include <unordered_map>

namespace vellumry {

namespace {

constexpr std::string_view kNoBreakSpace = "\u00A0";

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

bool isMilestoneName(std::string_view name) {
    return name.ends_with("-s") || name.ends_with("-e");
}

// The end of the blanks from `at` on.
std::size_t skipBlanks(std::string_view text, std::size_t at) {
    while (at < text.size() && text[at] == ' ') {
        ++at;
    }
    return at;
}

// Inside a quoted attribute value a backslash escapes the character after
// it: "\"" is a quotation mark of the value, "\\" a backslash.

// The quotation mark that ends a value whose text starts at `at`; npos when
// none does.
std::size_t closingQuote(std::string_view text, std::size_t at) {
    while (at < text.size()) {
        if (text[at] == '"') {
            return at;
        }
        at += text[at] == '\\' ? 2U : 1U;
    }
    return std::string_view::npos;
}

// The next backslash from `at` on that starts a marker, passing over those
// that escape a quotation mark or a backslash.
std::size_t nextMarkerBackslash(std::string_view text, std::size_t at) {
    at = text.find('\\', at);
    while (at != std::string_view::npos && at + 1 < text.size() && (text[at + 1] == '"' || text[at + 1] == '\\')) {
        at = text.find('\\', at + 2);
    }
    return at;
}

// The end of the attribute list of a milestone that is never closed by "\*":
// blanks, "|", then name="value" pairs, each after blanks, and the one blank
// that ends the list. `at` when no "|" follows; the text after the last
// whole pair stays text.
std::size_t endOfOpenAttributes(std::string_view text, std::size_t at) {
    std::size_t end = skipBlanks(text, at);
    if (end == text.size() || text[end] != '|') {
        return at;
    }
    ++end;
    for (;;) {
        std::size_t pair = skipBlanks(text, end);
        const std::size_t nameStart = pair;
        while (pair < text.size() && isNameCharacter(text[pair])) {
            ++pair;
        }
        if (pair == nameStart || !text.substr(pair).starts_with("=\"")) {
            break;
        }
        const std::size_t closeQuote = closingQuote(text, pair + 2);
        if (closeQuote == std::string_view::npos) {
            break;
        }
        end = closeQuote + 1;
    }
    return end < text.size() && text[end] == ' ' ? end + 1 : end;
}

} // namespace

std::vector<SfmInlineToken> tokenizeSfmInline(std::string_view text) {
    std::vector<SfmInlineToken> tokens;
    tokenizeSfmInline(text, tokens);
    return tokens;
}

void tokenizeSfmInline(std::string_view text, std::vector<SfmInlineToken>& tokens) {
    using Kind = SfmInlineToken::Kind;
    tokens.clear();
    std::size_t textStart = 0;
    const auto flushText = [&](std::size_t end) {
        if (end > textStart) {
            const std::string_view piece = text.substr(textStart, end - textStart);
            tokens.push_back({Kind::Text, piece, piece, false});
        }
    };
    std::size_t at = text.find('\\');
    while (at != std::string_view::npos) {
        std::size_t end = at + 1;
        const bool nested = end < text.size() && text[end] == '+';
        if (nested) {
            ++end;
        }
        const std::size_t nameStart = end;
        while (end < text.size() && isNameCharacter(text[end])) {
            ++end;
        }
        const std::string_view name = text.substr(nameStart, end - nameStart);
        const bool starred = end < text.size() && text[end] == '*';
        if (name.empty() && !starred) {
            // A backslash that starts no marker is text; so is "\\", an
            // escaped backslash (in an attribute value, say), whatever follows.
            const bool escapedBackslash = !nested && at + 1 < text.size() && text[at + 1] == '\\';
            at = text.find('\\', at + (escapedBackslash ? 2 : 1));
            continue;
        }
        flushText(at);
        if (starred) {
            ++end;
            // "\*" alone ends a milestone whose start was not recognised.
            tokens.push_back({name.empty() ? Kind::Milestone : Kind::Close, name, text.substr(at, end - at), nested});
        } else if (text.substr(end).starts_with("\\*")) {
            // "\ts\*", "\qt-e\*": a milestone without attributes.
            end += 2;
            tokens.push_back({Kind::Milestone, name, text.substr(at, end - at), nested});
        } else if (isMilestoneName(name)) {
            // "\qt-s |who="Jesus"\*": the attributes up to "\*" go with it.
            // A backslash in them only escapes, so the search stops at the
            // next one that does not.
            const std::size_t next = nextMarkerBackslash(text, end);
            if (next != std::string_view::npos && text.substr(next).starts_with("\\*")) {
                end = next + 2;
            } else if (const std::size_t attributesEnd = endOfOpenAttributes(text, end); attributesEnd > end) {
                // An older form leaves the list unclosed: "\zaln-s |x-strong="G1" word".
                end = attributesEnd;
            } else if (end < text.size() && text[end] == ' ') {
                ++end;
            }
            tokens.push_back({Kind::Milestone, name, text.substr(at, end - at), nested});
        } else {
            if (end < text.size() && text[end] == ' ') {
                ++end;
            } else if (text.substr(end).starts_with(kNoBreakSpace)) {
                end += kNoBreakSpace.size();
            }
            tokens.push_back({Kind::Open, name, text.substr(at, end - at), nested});
        }
        textStart = end;
        at = text.find('\\', end);
    }
    flushText(text.size());
}

std::vector<std::size_t> matchSfmInlineTokens(const std::vector<SfmInlineToken>& tokens) {
    std::vector<std::size_t> closing(tokens.size(), std::string_view::npos);
    // The open spans, innermost last, and how many of each name are open,
    // so that a closing marker of a name that is not open costs nothing.
    std::vector<std::size_t> open;
    std::unordered_map<std::string_view, std::size_t> openCount;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const SfmInlineToken& token = tokens[i];
        if (token.kind == SfmInlineToken::Kind::Open) {
            open.push_back(i);
            ++openCount[token.name];
        } else if (token.kind == SfmInlineToken::Kind::Close) {
            const auto count = openCount.find(token.name);
            if (count == openCount.end() || count->second == 0) {
                continue;
            }
            // Spans opened inside this one and never closed end with it.
            while (!open.empty()) {
                const std::size_t top = open.back();
                open.pop_back();
                --openCount[tokens[top].name];
                if (tokens[top].name == token.name) {
                    closing[top] = i;
                    break;
                }
            }
        }
    }
    return closing;
}

std::string_view sfmAttributeValue(std::string_view attributes, std::string_view name) {
    std::size_t at = 0;
    while ((at = attributes.find(name, at)) != std::string_view::npos) {
        const bool startsWord = at == 0 || attributes[at - 1] == ' ';
        const std::string_view rest = attributes.substr(at + name.size());
        if (startsWord && rest.starts_with("=\"")) {
            const std::size_t close = closingQuote(rest, 2);
            return close == std::string_view::npos ? rest.substr(2) : rest.substr(2, close - 2);
        }
        at += name.size();
    }
    return {};
}

std::string sfmPlainWords(const std::vector<SfmInlineToken>& tokens, std::size_t from, std::size_t to) {
    std::string words;
    for (std::size_t i = from + 1; i < to && i < tokens.size(); ++i) {
        if (tokens[i].kind == SfmInlineToken::Kind::Text) {
            const std::string_view text = tokens[i].source;
            words += text.substr(0, text.find('|'));
        }
    }
    return words;
}

std::string sfmPlainText(std::string_view text) {
    if (text.find('\\') == std::string_view::npos) {
        return std::string(text);
    }
    std::string plain;
    for (const SfmInlineToken& token : tokenizeSfmInline(text)) {
        if (token.kind == SfmInlineToken::Kind::Text) {
            plain += token.source.substr(0, token.source.find('|'));
        }
    }
    return plain;
}

bool isSfmNoteName(std::string_view name) {
    return name == "f" || name == "fe" || name == "ef" || name == "x" || name == "ex";
}

std::string_view SfmOpenSpans::textOf(std::size_t i) const {
    const std::string_view text = mTokens[i].source;
    const bool lastInSpan = !mOpen.empty() && mOpen.back().first == i + 1;
    return lastInSpan ? text.substr(0, text.find('|')) : text;
}

void SfmOpenSpans::close(std::size_t i, std::string& out) {
    if (!mOpen.empty() && mOpen.back().first == i) {
        out += mOpen.back().second;
        mOpen.pop_back();
    }
}

} // namespace vellumry

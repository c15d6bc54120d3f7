#include "scripture/parser/sfm/SfmInlineTokens.h"

#include "scripture/parser/sfm/SfmCharacters.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>

namespace vellumry {

namespace {

constexpr std::string_view kNoBreakSpace = "\u00A0";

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

// From the "|" at `bar`: the end of the name="value" pairs after it, each
// after blanks, passing over what their quoted values hold; `bar` itself
// when no whole pair follows. The text after the last whole pair is not
// part of the list.
std::size_t endOfAttributePairs(std::string_view text, std::size_t bar) {
    std::size_t end = bar;
    std::size_t pair = bar + 1;
    for (;;) {
        pair = skipSfmBlanks(text, pair);
        const std::size_t nameStart = pair;
        while (pair < text.size() && isSfmNameCharacter(text[pair])) {
            ++pair;
        }
        if (pair == nameStart || !text.substr(pair).starts_with("=\"")) {
            return end;
        }
        const std::size_t closeQuote = closingQuote(text, pair + 2);
        if (closeQuote == std::string_view::npos) {
            return end;
        }
        end = pair = closeQuote + 1;
    }
}

// The end of the attribute list of a milestone that is never closed by "\*":
// blanks, "|", then name="value" pairs, and the one blank that ends the
// list. `at` when no "|" follows; the text after the last whole pair stays
// text.
std::size_t endOfOpenAttributes(std::string_view text, std::size_t at) {
    const std::size_t bar = skipSfmBlanks(text, at);
    if (bar == text.size() || text[bar] != '|') {
        return at;
    }
    const std::size_t end = std::max(endOfAttributePairs(text, bar), bar + 1);
    return end < text.size() && isSfmBlank(text[end]) ? end + 1 : end;
}

// The styles whose text may end in a bare value after "|", which USFM
// reads as their one default attribute: "\w gracious|grace\w*" is the word
// "gracious" of the lemma "grace", "\k Adam|adam\k*" the keyword of the key
// "adam", "\tl abba|arc\tl*" a word of the language "arc".
bool takesDefaultAttribute(std::string_view style) {
    constexpr std::string_view kStyles[] = {"w", "rb", "xt", "ref", "jmp", "k", "tl", "wl"};
    for (const std::string_view name : kStyles) {
        if (style == name) {
            return true;
        }
    }
    return false;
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
    std::size_t at = nextSfmBackslash(text, 0);
    while (at != std::string_view::npos) {
        std::size_t end = at + 1;
        const bool nested = end < text.size() && text[end] == '+';
        if (nested) {
            ++end;
        }
        const std::size_t nameStart = end;
        while (end < text.size() && isSfmNameCharacter(text[end])) {
            ++end;
        }
        const std::string_view name = text.substr(nameStart, end - nameStart);
        const bool starred = end < text.size() && text[end] == '*';
        if (name.empty() && !starred) {
            // A backslash that starts no marker is text; so is an escape
            // ("\\", "\|"), whatever follows it.
            at = nextSfmBackslash(text, at + (!nested && isSfmEscape(text, at) ? 2 : 1));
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
        } else if (isSfmMilestoneName(name)) {
            // "\qt-s |who="Jesus"\*": the attributes up to "\*" go with it.
            // A backslash in their values is part of them.
            const std::size_t next = nextSfmBackslash(text, end);
            if (next != std::string_view::npos && text.substr(next).starts_with("\\*")) {
                end = next + 2;
            } else if (const std::size_t attributesEnd = endOfOpenAttributes(text, end); attributesEnd > end) {
                // An older form leaves the list unclosed: "\zaln-s |x-strong="G1" word".
                end = attributesEnd;
            } else if (end < text.size() && isSfmBlank(text[end])) {
                ++end;
            }
            tokens.push_back({Kind::Milestone, name, text.substr(at, end - at), nested});
        } else {
            if (end < text.size() && isSfmBlank(text[end])) {
                ++end;
            } else if (text.substr(end).starts_with(kNoBreakSpace)) {
                end += kNoBreakSpace.size();
            }
            tokens.push_back({Kind::Open, name, text.substr(at, end - at), nested});
        }
        textStart = end;
        at = nextSfmBackslash(text, end);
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

std::size_t nextSfmBackslash(std::string_view text, std::size_t at) {
    std::size_t next = text.find('\\', at);
    while (next != std::string_view::npos) {
        const std::size_t bar = text.substr(0, next).find('|', at);
        if (bar == std::string_view::npos) {
            return next;
        }
        // The backslash may stand in a quoted value of the list after the bar.
        at = std::max(endOfAttributePairs(text, bar), bar + 1);
        if (at > next) {
            next = text.find('\\', at);
        }
    }
    return std::string_view::npos;
}

bool isSfmEscape(std::string_view text, std::size_t at) {
    if (at + 1 >= text.size()) {
        return false;
    }
    const char escaped = text[at + 1];
    return escaped == '\\' || escaped == '|' || escaped == '/' || escaped == '~';
}

std::size_t sfmAttributeBar(std::string_view text, std::string_view style) {
    std::size_t bar = text.find('|');
    if (bar == std::string_view::npos || takesDefaultAttribute(style)) {
        return bar;
    }
    // Any style may end in named attributes ("\nd Lord|strong="H3068"\nd*");
    // a bar that starts none is text.
    while (bar != std::string_view::npos && endOfAttributePairs(text, bar) == bar) {
        bar = text.find('|', bar + 1);
    }
    return bar;
}

std::size_t sfmTrailingAttributeBar(std::string_view text, std::string_view style) {
    std::size_t lastText = 0;
    if (text.find('\\') != std::string_view::npos) {
        const std::vector<SfmInlineToken> tokens = tokenizeSfmInline(text);
        if (tokens.empty() || tokens.back().kind != SfmInlineToken::Kind::Text) {
            return std::string_view::npos;
        }
        lastText = static_cast<std::size_t>(tokens.back().source.data() - text.data());
    }
    const std::size_t bar = sfmAttributeBar(text.substr(lastText), style);
    return bar == std::string_view::npos ? bar : lastText + bar;
}

std::string_view sfmAttributeValue(std::string_view attributes, std::string_view name) {
    std::size_t at = 0;
    while ((at = attributes.find(name, at)) != std::string_view::npos) {
        // Pairs are parted by any blank, a tab as well as a space.
        const bool startsWord = at == 0 || isSfmBlank(attributes[at - 1]) || attributes[at - 1] == '\n';
        const std::string_view rest = attributes.substr(at + name.size());
        if (startsWord && rest.starts_with("=\"")) {
            const std::size_t close = closingQuote(rest, 2);
            return close == std::string_view::npos ? rest.substr(2) : rest.substr(2, close - 2);
        }
        at += name.size();
    }
    return {};
}

std::string sfmPlainWords(const std::vector<SfmInlineToken>& tokens, const std::vector<std::size_t>& closing,
                          std::size_t from, std::size_t to, std::vector<std::size_t>& passedOver) {
    std::string words;
    const std::string_view style = from < tokens.size() ? tokens[from].name : std::string_view();
    for (std::size_t i = from + 1; i < to && i < tokens.size(); ++i) {
        const SfmInlineToken& token = tokens[i];
        if (token.kind == SfmInlineToken::Kind::Open && (token.name == "fig" || isSfmNoteName(token.name)) &&
            closing[i] < to) {
            passedOver.push_back(i);
            i = closing[i];
            continue;
        }
        if (tokens[i].kind == SfmInlineToken::Kind::Text) {
            const std::string_view text = tokens[i].source;
            words += text.substr(0, sfmAttributeBar(text, style));
        }
    }
    return words;
}

std::vector<SfmFigureText> sfmFiguresFrom(const std::vector<SfmInlineToken>& tokens,
                                          const std::vector<std::size_t>& closing, std::size_t open,
                                          std::size_t close) {
    std::vector<SfmFigureText> figures{{.open = open, .text = {}}};
    // Where each figure still open stands in `figures`, and the token that
    // closes it, innermost last.
    std::vector<std::pair<std::size_t, std::size_t>> writing{{0, close}};
    for (std::size_t i = open + 1; i < close; ++i) {
        const SfmInlineToken& token = tokens[i];
        if (token.kind == SfmInlineToken::Kind::Open && token.name == "fig" && closing[i] < writing.back().second) {
            writing.emplace_back(figures.size(), closing[i]);
            figures.push_back({.open = i, .text = {}});
        } else if (i == writing.back().second) {
            writing.pop_back();
        } else {
            figures[writing.back().first].text += token.source;
        }
    }
    return figures;
}

bool isSfmNoteName(std::string_view name) {
    return name == "f" || name == "fe" || name == "ef" || name == "x" || name == "ex";
}

std::string_view SfmOpenSpans::textOf(std::size_t i) const {
    const std::string_view text = mTokens[i].source;
    const bool lastInSpan = !mOpen.empty() && mOpen.back().close == i + 1;
    return lastInSpan ? text.substr(0, sfmAttributeBar(text, mOpen.back().style)) : text;
}

void SfmOpenSpans::close(std::size_t i, std::string& out) {
    if (!mOpen.empty() && mOpen.back().close == i) {
        out += mOpen.back().ending;
        mOpen.pop_back();
    }
}

} // namespace vellumry

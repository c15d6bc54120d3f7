#include "scripture/parser/sfm/SfmInlineWalk.h"

#include "scripture/parser/sfm/SfmInlineTokens.h"

#include <utility>
#include <vector>

namespace vellumry {

namespace {

using Kind = SfmInlineToken::Kind;

constexpr std::size_t kNone = std::string_view::npos;
constexpr std::string_view kNoBreakSpace = "\u00A0";

std::size_t startOf(std::string_view text, const SfmInlineToken& token) {
    return static_cast<std::size_t>(token.source.data() - text.data());
}

std::size_t endOf(std::string_view text, const SfmInlineToken& token) {
    return startOf(text, token) + token.source.size();
}

// The text between two tokens, from the end of `from` to the start of `to`
// (to the end of the text when `to` is past the last token).
std::string_view between(std::string_view text, const std::vector<SfmInlineToken>& tokens, std::size_t from,
                         std::size_t to) {
    const std::size_t start = endOf(text, tokens[from]);
    const std::size_t end = to < tokens.size() ? startOf(text, tokens[to]) : text.size();
    return text.substr(start, end - start);
}

// The attribute list of a span: the text after "|" in its last text token.
std::string_view attributesOf(const std::vector<SfmInlineToken>& tokens, std::size_t close) {
    if (close == kNone || close == 0 || tokens[close - 1].kind != Kind::Text) {
        return {};
    }
    const std::string_view text = tokens[close - 1].source;
    const std::size_t bar = text.find('|');
    return bar == std::string_view::npos ? std::string_view{} : text.substr(bar + 1);
}

// A note's caller and text: the caller runs to the first blank or no-break space.
std::pair<std::string_view, std::string_view> splitCaller(std::string_view note) {
    for (std::size_t i = 0; i < note.size(); ++i) {
        if (note[i] == ' ') {
            return {note.substr(0, i), note.substr(i + 1)};
        }
        if (note.substr(i).starts_with(kNoBreakSpace)) {
            return {note.substr(0, i), note.substr(i + kNoBreakSpace.size())};
        }
    }
    return {note, {}};
}

} // namespace

void writeSfmInline(std::string_view text, SfmInlineOutput& output, std::string& out) {
    const std::vector<SfmInlineToken> tokens = tokenizeSfmInline(text);
    const std::vector<std::size_t> closing = matchSfmInlineTokens(tokens);
    // The ends of the spans still open.
    SfmOpenSpans open(tokens);
    // Where the text after the last figure starts.
    std::size_t afterFigure = 0;
    // A note left out between two blanks: the text goes on after one of them.
    bool blankBeforeLeftOutNote = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const SfmInlineToken& token = tokens[i];
        if (token.kind == Kind::Text) {
            const std::string_view shown = open.textOf(i);
            out += blankBeforeLeftOutNote && shown.starts_with(' ') ? shown.substr(1) : shown;
            blankBeforeLeftOutNote = false;
            continue;
        }
        blankBeforeLeftOutNote = false;
        if (token.kind == Kind::Close) {
            open.close(i, out);
            continue;
        }
        if (token.kind == Kind::Milestone) {
            continue;
        }
        const std::string_view name = token.name;
        const std::size_t close = closing[i];
        if (isSfmNoteName(name)) {
            // A note that is never closed runs to the end of the text.
            const std::size_t end = close == kNone ? tokens.size() : close;
            const auto [caller, note] = splitCaller(between(text, tokens, i, end));
            const std::string shown = output.note(name, caller, note);
            out += shown;
            blankBeforeLeftOutNote = shown.empty() && out.ends_with(' ');
            i = end;
            continue;
        }
        if (name == "zbr") {
            out += output.lineBreak();
            out += token.source.substr(token.source.find(name) + name.size());
            continue;
        }
        if (close == kNone) {
            output.unclosedMarker(name, out);
            continue;
        }
        if (name == "fig") {
            const std::size_t start = startOf(text, token);
            out += output.figure(between(text, tokens, i, close), text.substr(afterFigure, start - afterFigure),
                                 !open.empty());
            afterFigure = endOf(text, tokens[close]);
            i = close;
            continue;
        }
        if (name == "xt") {
            out += output.targetReference(sfmPlainWords(tokens, i, close));
            i = close;
            continue;
        }
        if (name == "w") {
            out += output.glossaryWord(sfmPlainWords(tokens, i, close), attributesOf(tokens, close));
            i = close;
            continue;
        }
        if (const std::optional<std::string_view> ending = output.openStyle(name, out)) {
            open.open(close, *ending, name);
        } else {
            i = close;
        }
    }
}

} // namespace vellumry

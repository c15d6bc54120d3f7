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
    // The note that token `first` opens, never closed when `end` is past
    // the last token; what stands for it.
    const auto writeNote = [&](std::size_t first, std::size_t end) {
        const auto [caller, note] = splitCaller(between(text, tokens, first, end));
        return output.note(tokens[first].name, caller, note);
    };
    // The figure that token `first` opens, then those written in its caption.
    const auto writeFigure = [&](std::size_t first, std::size_t last) {
        const std::size_t start = startOf(text, tokens[first]);
        const std::string_view before = text.substr(afterFigure, start - afterFigure);
        for (const SfmFigureText& figure : sfmFiguresFrom(tokens, closing, first, last)) {
            out += output.figure(figure.text, before, !open.empty());
        }
        afterFigure = endOf(text, tokens[last]);
    };
    std::vector<std::size_t> passedOver;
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
            const std::string shown = writeNote(i, end);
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
            writeFigure(i, close);
            i = close;
            continue;
        }
        if (name == "xt" || name == "w") {
            passedOver.clear();
            const std::string words = sfmPlainWords(tokens, closing, i, close, passedOver);
            out +=
                name == "xt" ? output.targetReference(words) : output.glossaryWord(words, attributesOf(tokens, close));
            // A link holds no figure or note: those written in its words
            // stand after it.
            for (const std::size_t inner : passedOver) {
                if (tokens[inner].name == "fig") {
                    writeFigure(inner, closing[inner]);
                } else {
                    out += writeNote(inner, closing[inner]);
                }
            }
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

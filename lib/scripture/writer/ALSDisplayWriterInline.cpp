// Inline SFM markup of a paragraph turned into HTML in one pass over its
// tokens: notes, glossary words, target references, figures, character
// styles (nested or not), milestones and attribute lists. The time is linear
// in the length of the text, whatever is left open or never closed.
#include "scripture/writer/ALSDisplayWriter.h"

#include "common/writer/HtmlAttribute.h"
#include "scripture/parser/sfm/ALSMarkers.h"
#include "scripture/parser/sfm/SfmInlineTokens.h"

#include <utility>

namespace {

using vellumry::SfmInlineToken;
using Kind = SfmInlineToken::Kind;
using Type = ALSSfmMarkerType;

constexpr std::size_t kNone = std::string_view::npos;
constexpr std::string_view kNoBreakSpace = "\u00A0";

// The text between two tokens, from the end of `from` to the start of `to`
// (to the end of the text when `to` is past the last token).
std::string_view between(std::string_view text, const std::vector<SfmInlineToken>& tokens, std::size_t from,
                         std::size_t to) {
    const std::size_t start =
        static_cast<std::size_t>(tokens[from].source.data() - text.data()) + tokens[from].source.size();
    const std::size_t end =
        to < tokens.size() ? static_cast<std::size_t>(tokens[to].source.data() - text.data()) : text.size();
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

std::string ALSDisplayWriter::writeInlineMarkup(ALSBookCollection* bookCollection, ALSBook* book,
                                                std::string_view text, ALSLinks* links) {
    const std::vector<SfmInlineToken> tokens = vellumry::tokenizeSfmInline(text);
    const std::vector<std::size_t> closing = vellumry::matchSfmInlineTokens(tokens);
    std::string html;
    html.reserve(text.size());
    // The closing tags of each span still open.
    vellumry::SfmOpenSpans open(tokens);
    // Where the text after the last figure starts.
    std::size_t afterFigure = 0;
    // A note left out between two blanks: the text goes on after one of them.
    bool blankBeforeLeftOutNote = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const SfmInlineToken& token = tokens[i];
        if (token.kind == Kind::Text) {
            const std::string_view shown = open.textOf(i);
            html += blankBeforeLeftOutNote && shown.starts_with(' ') ? shown.substr(1) : shown;
            blankBeforeLeftOutNote = false;
            continue;
        }
        blankBeforeLeftOutNote = false;
        if (token.kind == Kind::Close) {
            open.close(i, html);
            continue;
        }
        if (token.kind == Kind::Milestone) {
            continue;
        }
        const std::string_view name = token.name;
        const std::size_t close = closing[i];
        if (vellumry::isSfmNoteName(name)) {
            // A note that is never closed runs to the end of the text.
            const std::size_t end = close == kNone ? tokens.size() : close;
            const auto [caller, note] = splitCaller(between(text, tokens, i, end));
            const std::string shown = name == "x" || name == "ex"
                                          ? crossRefHtml(caller, note, book, links)
                                          : footnoteHtml(name == "ef", caller, note, book, links);
            html += shown;
            blankBeforeLeftOutNote = shown.empty() && html.ends_with(' ');
            i = end;
            continue;
        }
        if (name == "zbr") {
            // A line break has no text of its own: the blank after it stays.
            html += "<br/>";
            html += token.source.substr(token.source.find(name) + name.size());
            continue;
        }
        if (close == kNone) {
            // A style that is never closed: its marker goes, its text stays.
            continue;
        }
        if (name == "fig") {
            const std::string_view figure = between(text, tokens, i, close);
            // A figure over two lines is not shown.
            if (mShowIllustrations && figure.find('\n') == std::string_view::npos) {
                const std::size_t start = static_cast<std::size_t>(token.source.data() - text.data());
                html += figureHtml(figure, containsAudioLink(text.substr(afterFigure, start - afterFigure)), links);
            }
            afterFigure = static_cast<std::size_t>(tokens[close].source.data() - text.data()) +
                          tokens[close].source.size();
            i = close;
            continue;
        }
        if (name == "xt") {
            if (mShowScriptureLinks) {
                html +=
                    processScriptureRefLinks(vellumry::sfmPlainWords(tokens, i, close), links, bookCollection, book);
            }
            i = close;
            continue;
        }
        if (name == "w") {
            const std::string word = vellumry::sfmPlainWords(tokens, i, close);
            const std::string_view attributes = attributesOf(tokens, close);
            // A USFM 2 key after the bar, or the lemma of an attribute list.
            std::string_view key = attributes.find('=') == std::string_view::npos
                                       ? attributes
                                       : vellumry::sfmAttributeValue(attributes, "lemma");
            html += glossaryWordHtml(bookCollection, word, key.empty() ? std::string_view(word) : key, links);
            i = close;
            continue;
        }
        const vellumry::SfmMarkerTypeSet types = getMarkerTypes(name);
        if (types.contains(Type::INVISIBLE)) {
            i = close;
            continue;
        }
        const bool verseLabel = name == "vp" || name == "fv" || name == "va";
        if (verseLabel && mUseSuperscriptTags) {
            html += "<sup>";
        }
        html += "<span class=\"";
        vellumry::html::appendAttributeValue(html, name == "vp" ? std::string_view("v") : name);
        html += "\">";
        if (name == "va") {
            html += '(';
            open.open(close, mUseSuperscriptTags ? ")</span></sup>" : ")</span>", name);
        } else {
            open.open(close, verseLabel && mUseSuperscriptTags ? "</span></sup>" : "</span>", name);
        }
    }
    return html;
}

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vellumry {

// One piece of a paragraph's SFM text: plain text, a character or note
// marker that opens ("\nd ", "\+w ", "\f "), one that closes ("\nd*"), or a
// milestone ("\qt-s |who="Jesus"\*", "\ts\*", "\zaln-e\*"), which carries no
// text. Views point into the text, which must outlive them.
struct SfmInlineToken {
    enum class Kind { Text, Open, Close, Milestone };

    Kind kind = Kind::Text;
    // Text: the text itself. Markers: the name without backslash, "+" and
    // "*" ("nd", "qt-s").
    std::string_view name;
    // The whole token as written.
    std::string_view source;
    // "\+nd": a style nested inside another; it behaves as its plain form.
    bool nested = false;
};

// Cuts the text into tokens in one pass, left to right, so that the time is
// linear in the length of the text. A marker name is a run of ASCII letters,
// digits, "-" and "_"; the one blank or no-break space after an opening
// marker belongs to the marker. A backslash that starts no name stays text.
std::vector<SfmInlineToken> tokenizeSfmInline(std::string_view text);
// The same into `tokens`, emptied first, so that a caller going through
// many lines reuses one list.
void tokenizeSfmInline(std::string_view text, std::vector<SfmInlineToken>& tokens);

// For each token, the index of the token that closes it: an Open token's
// Close of the same name (a closing marker also ends the spans opened inside
// it that were never closed), or npos when it is never closed. Close and
// other tokens get npos. Linear in the number of tokens.
std::vector<std::size_t> matchSfmInlineTokens(const std::vector<SfmInlineToken>& tokens);

// The next backslash from `at` on that does not stand inside the quoted
// value of an attribute list ("\w word|x-morph="Gr,\ex"\w*"), where it is
// part of the value; npos when there is none. `at` must be where the text
// after a marker, an escape or the start of the text begins, so that a "|"
// before the backslash is seen.
std::size_t nextSfmBackslash(std::string_view text, std::size_t at);

// Whether the backslash at `at` escapes the character after it: "\\" is a
// backslash, "\|" a bar that starts no attributes, "\/" a slash and "\~" a
// tilde, none of them markup.
bool isSfmEscape(std::string_view text, std::size_t at);

// Where the attribute list of the last text of a span of `style` starts:
// the "|" before name="value" pairs, which any style may end in, or, for a
// style that has a default attribute ("w", "rb", "xt", "ref", "jmp", "k",
// "tl", "wl"), the first "|". npos when every bar of the text is text.
std::size_t sfmAttributeBar(std::string_view text, std::string_view style);

// Where the attribute list that ends a span's whole text (markup and all)
// starts: in its last text, after any markup, as `sfmAttributeBar` finds it
// for `style`, so that a word written inside the span keeps its own list;
// npos when the span ends in no list.
std::size_t sfmTrailingAttributeBar(std::string_view text, std::string_view style);

// The text of an attribute list ("lemma=\"grace\" strong=\"G5485\"") under
// `name`, as written (an escaped quotation mark, "\\\"", ends no value);
// empty when the list does not hold it.
std::string_view sfmAttributeValue(std::string_view attributes, std::string_view name);

// The words of the text tokens strictly between tokens `from` and `to`, each
// cut at its attribute list (`sfmAttributeBar` of the style `from` opens).
// Figures and notes written between them (`closing` as
// `matchSfmInlineTokens` gives it) give no words: the indices of their
// opening tokens go to `passedOver`, in order.
std::string sfmPlainWords(const std::vector<SfmInlineToken>& tokens, const std::vector<std::size_t>& closing,
                          std::size_t from, std::size_t to, std::vector<std::size_t>& passedOver);

// The text of a figure (between its markers) and the token that opens it.
struct SfmFigureText {
    std::size_t open = 0;
    std::string text;
};

// The figure that token `open` opens and `close` closes, and each figure
// written inside its caption (`closing` as `matchSfmInlineTokens` gives
// it), which a figure cannot hold and which is shown after it: each one's
// text without the figures inside it, in the order they open. Linear in the
// number of tokens between.
std::vector<SfmFigureText> sfmFiguresFrom(const std::vector<SfmInlineToken>& tokens,
                                          const std::vector<std::size_t>& closing, std::size_t open, std::size_t close);

// Whether the name is a note that runs to its own closing marker: "f", "fe",
// "ef", "x", "ex".
bool isSfmNoteName(std::string_view name);

// The spans still open while a paragraph's tokens are turned into text left
// to right, each with what the output takes at its end. Matched spans nest,
// so the innermost is always the next to close.
class SfmOpenSpans {
public:
    // `tokens` must outlive the spans.
    explicit SfmOpenSpans(const std::vector<SfmInlineToken>& tokens) : mTokens(tokens) {}

    // A span of `style` closed by token `close` opens; `ending` goes out at
    // its end. Both texts must outlive the spans.
    void open(std::size_t close, std::string_view ending, std::string_view style) {
        mOpen.push_back({close, ending, style});
    }

    // What text token `i` shows: an attribute list standing last in its span
    // ("grace|lemma=...", `sfmAttributeBar`) is cut off.
    std::string_view textOf(std::size_t i) const;

    // Closing token `i` appends the ending of the span it closes; a closing
    // marker that closes nothing adds nothing.
    void close(std::size_t i, std::string& out);

    // Whether no span is open.
    bool empty() const { return mOpen.empty(); }

private:
    struct Span {
        std::size_t close;
        std::string_view ending;
        std::string_view style;
    };

    const std::vector<SfmInlineToken>& mTokens;
    std::vector<Span> mOpen;
};

} // namespace vellumry

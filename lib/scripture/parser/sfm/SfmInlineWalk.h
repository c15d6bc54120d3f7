#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vellumry {

// What one output makes of the pieces of a paragraph's inline markup that
// are not plain text. The page writes them as HTML; the plain text keeps
// only their words. The walk (`writeSfmInline`) decides what the pieces are,
// so that every output reads the markup the same way.
class SfmInlineOutput {
public:
    virtual ~SfmInlineOutput() = default;

    // A note ("f", "fe", "ef", "x", "ex") with its caller and its text: what
    // stands for it. Nothing leaves it out, and a blank before it then
    // stands for both blanks round it.
    virtual std::string note(std::string_view name, std::string_view caller, std::string_view text) = 0;
    // A figure: the text between its markers (over as many lines as it
    // takes), the text of the paragraph since the previous figure (or its
    // start), and whether it stands inside a character style, where only
    // inline markup may stand.
    virtual std::string figure(std::string_view figure, std::string_view textBefore, bool insideSpan) = 0;
    // A target reference ("\xt"): its words, without an attribute list.
    virtual std::string targetReference(std::string_view words) = 0;
    // A glossary word ("\w"): its words and the attribute list after its bar
    // (a bare key or name="value" pairs; empty for none).
    virtual std::string glossaryWord(std::string_view word, std::string_view attributes) = 0;
    // A line break ("\zbr"); the blank after it stays.
    virtual std::string_view lineBreak() = 0;
    // A character style that is closed later in the text: appends its start
    // to `out` and answers what its end appends, or none to leave the whole
    // span out. The answer must outlive the walk.
    virtual std::optional<std::string_view> openStyle(std::string_view name, std::string& out) = 0;
    // A marker that is never closed: the marker goes, the text after it stays.
    virtual void unclosedMarker(std::string_view /*name*/, std::string& /*out*/) {}
};

// Appends the paragraph's text to `out` as the output writes its markup:
// milestones and closing markers that close nothing give nothing, a note
// never closed runs to the end of the text, and an attribute list standing
// last in a span is cut off. One pass
// over the text's tokens, linear in its length.
void writeSfmInline(std::string_view text, SfmInlineOutput& output, std::string& out);

} // namespace vellumry

// Inline SFM markup of a paragraph turned into HTML in one pass over its
// tokens: notes, glossary words, target references, figures, character
// styles (nested or not), milestones and attribute lists. The time is linear
// in the length of the text, whatever is left open or never closed.
#include "scripture/writer/ALSDisplayWriter.h"

#include "common/writer/HtmlAttribute.h"
#include "scripture/parser/sfm/ALSMarkers.h"
#include "scripture/parser/sfm/SfmInlineTokens.h"
#include "scripture/parser/sfm/SfmInlineWalk.h"

std::string ALSDisplayWriter::writeInlineMarkup(ALSBookCollection* bookCollection, ALSBook* book, std::string_view text,
                                                ALSLinks* links) {
    // A local class may use what this member may: the writer's notes,
    // figures, links and settings.
    class PageMarkup final : public vellumry::SfmInlineOutput {
    public:
        PageMarkup(ALSDisplayWriter& writer, ALSBookCollection* bookCollection, ALSBook* book, ALSLinks* links)
            : mWriter(writer), mBookCollection(bookCollection), mBook(book), mLinks(links) {}

        std::string note(std::string_view name, std::string_view caller, std::string_view text) override {
            return name == "x" || name == "ex" ? mWriter.crossRefHtml(caller, text, mBook, mLinks)
                                               : mWriter.footnoteHtml(name == "ef", caller, text, mBook, mLinks);
        }

        std::string figure(std::string_view figure, std::string_view textBefore, bool insideSpan) override {
            return mWriter.mShowIllustrations
                       ? mWriter.figureHtml(figure, containsAudioLink(textBefore), mLinks, insideSpan)
                       : std::string();
        }

        // Without reference links the reference's words stay, as text.
        std::string targetReference(std::string_view words) override {
            return mWriter.mShowScriptureLinks ? mWriter.processScriptureRefLinks(words, mLinks, mBookCollection, mBook)
                                               : std::string(words);
        }

        std::string glossaryWord(std::string_view word, std::string_view attributes) override {
            // A USFM 2 key after the bar, or the lemma of an attribute list.
            const std::string_view key = attributes.find('=') == std::string_view::npos
                                             ? attributes
                                             : vellumry::sfmAttributeValue(attributes, "lemma");
            return mWriter.glossaryWordHtml(mBookCollection, word, key.empty() ? word : key, mLinks);
        }

        std::string_view lineBreak() override { return "<br/>"; }

        std::optional<std::string_view> openStyle(std::string_view name, std::string& out) override {
            if (mWriter.getMarkerTypes(name).contains(ALSSfmMarkerType::INVISIBLE)) {
                return std::nullopt;
            }
            const bool superscript = mWriter.mUseSuperscriptTags && (name == "vp" || name == "fv" || name == "va");
            if (superscript) {
                out += "<sup>";
            }
            out += "<span class=\"";
            vellumry::html::appendAttributeValue(out, name == "vp" ? std::string_view("v") : name);
            out += "\">";
            if (name == "va") {
                out += '(';
                return superscript ? ")</span></sup>" : ")</span>";
            }
            return superscript ? "</span></sup>" : "</span>";
        }

    private:
        ALSDisplayWriter& mWriter;
        ALSBookCollection* mBookCollection;
        ALSBook* mBook;
        ALSLinks* mLinks;
    };

    std::string html;
    html.reserve(text.size());
    PageMarkup markup(*this, bookCollection, book, links);
    vellumry::writeSfmInline(text, markup, html);
    return html;
}

#pragma once

#include "common/utils/Regex.h"
#include "common/writer/ALCBaseWriter.h"

#include <optional>
#include <string>
#include <string_view>

class ALCColorDefs;
class ALSBook;
class ALSBookCollection;
class ALSMarkers;
class ALSStylesInfo;

// Base of every writer that turns Scripture text into HTML or plain text:
// class names and rules that style one book collection and book apart, the
// patterns of inline SFM markup inside a paragraph, and the removal of that
// markup to leave the plain words.
//
// Patterns are compiled on first use for the export type of that moment and
// kept. Not for two threads at once: the patterns are made lazily; a caller
// on another thread uses a writer of its own.
class ALSTextWriter : public ALCBaseWriter {
public:
    ALSTextWriter() : ALSTextWriter(ALCExportType::APP) {}
    explicit ALSTextWriter(ALCExportType exportType) : ALCBaseWriter(exportType) {}

    // --- Class names and rules per collection and book ---------------------------
    // "base", then " base-bcC01" for a collection id and " base-bcC01-bkGEN"
    // for a book id (also when the collection id is blank).
    static std::string getClassName(std::string_view baseClass, std::string_view bookCollectionId,
                                    std::string_view bookId);
    // Appends "selector-bcC01[-bkGEN] { ... }" to the page: the declarations of
    // the styles info's rule of that selector with colours resolved, or the
    // text font and alignment of the styles info when it has no such rule.
    // The selector of the rule that styles `selector` for that collection
    // (and book): "div.p-bcC01", "div.p-bcC01-bkJHN".
    static std::string collectionSelector(std::string_view selector, const ALSBookCollection& bookCollection,
                                          const ALSBook* book);
    void addSpecificStyleDefinition(std::string_view selector, const ALCColorDefs& colorDefs,
                                    std::string_view colorTheme, const ALSBookCollection& bookCollection,
                                    const ALSBook* book, const ALSStylesInfo& stylesInfo);

    // --- Patterns of inline markup ---------------------------------------------------
    // Footnote: 1 opening marker, 2 "f" or "ef", 3 caller, 4 text, 5 closing marker.
    const vellumry::Regex& getFootnotesPattern();
    // Cross-reference: the same groups with "x" or "ex".
    const vellumry::Regex& getCrossRefPattern();
    // Target reference "\xt ...\xt*": 1 the reference text.
    const vellumry::Regex& getReferencePattern();
    // Glossary word: 1 opening marker, 2 "+" or "", 3 word, 4 bar and key, 5 key, 6 closing marker.
    const vellumry::Regex& getGlossaryPattern();
    // Footnotes, cross-references, glossary words and target references at
    // once: 2 the marker, 3 the content, 5 what follows a bar.
    const vellumry::Regex& getCombinedPattern();
    // Character styles: 1 "+" for a nested style, 2 the marker, 3 the text.
    // One pattern serves every call; it is immutable, so sharing it is safe.
    const vellumry::Regex& getFormattingMatcher();
    static vellumry::Regex createFormattingMatcher();

    // --- Removal (a text without the marker comes back untouched) ------------------
    std::string removeFootnotes(std::string_view text);
    std::string removeCrossRefs(std::string_view text);
    std::string removeReferences(std::string_view text);
    // A glossary word keeps the word as shown.
    std::string removeGlossary(std::string_view text);
    // Figures, also those that run over line ends.
    static std::string removeIllustrations(std::string_view text);
    static std::string removeInlineQuotationReferences(std::string_view text);
    // Every span from `open` to the first `close` after it removed, in one pass.
    static std::string removeSpans(std::string_view text, std::string_view open, std::string_view close);
    std::string removeCombined(std::string_view text);
    // Character styles replaced by their text, in two passes: one level of
    // nesting is undone, deeper levels keep their innermost markers.
    // The styles are found without the pattern, in time linear in the text;
    // the form with a matcher runs the pattern itself.
    static std::string removeAllSfmFormatting(std::string_view text);
    static std::string removeAllSfmFormatting(std::string_view text, const vellumry::Regex& matcher);
    // The plain words of a paragraph as its page shows them
    // (`vellumry::sfmPlainText`), with the roles of the markers in `markers`.
    static std::string removeAllInlineMarkup(std::string_view text, const ALSMarkers& markers);

private:
    const vellumry::Regex& lazyPattern(std::optional<vellumry::Regex>& slot, std::string_view expression);

    std::optional<vellumry::Regex> mFootnotePattern;
    std::optional<vellumry::Regex> mCrossRefPattern;
    std::optional<vellumry::Regex> mRefPattern;
    std::optional<vellumry::Regex> mGlossaryPattern;
    std::optional<vellumry::Regex> mCombinedPattern;
    std::optional<vellumry::Regex> mFormattingMatcher;
};

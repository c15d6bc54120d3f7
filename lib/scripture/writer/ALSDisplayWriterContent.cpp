// Paragraph text on its way into the page: notes become links recorded in
// the chapter's links, glossary words link to their entries, and character
// styles, non-breaking spaces and line breaks are turned into HTML.
#include "scripture/writer/ALSDisplayWriter.h"

#include "common/utils/TextHelpers.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSGlossary.h"
#include "scripture/library/ALSLinks.h"
#include "scripture/writer/CharacterStyleScanner.h"
#include "scripture/writer/NoBreakSpaces.h"

namespace {

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Every occurrence of `from` replaced by `to`, left to right.
void replaceEvery(std::string& text, std::string_view from, std::string_view to) {
    std::size_t at = text.find(from);
    if (at == std::string::npos) {
        return;
    }
    std::string result;
    result.reserve(text.size() + to.size());
    // Marks the end of the last match in the source text. For " //" replaced by " " in "x //y",
    // the match is at 1, so "x" and " " are appended, `copied` becomes 4 and the tail "y" follows
    // after the loop.
    std::size_t copied = 0;
    for (; at != std::string::npos; at = text.find(from, at + from.size())) {
        result.append(text, copied, at - copied);
        result += to;
        copied = at + from.size();
    }
    result.append(text, copied, std::string::npos);
    text = std::move(result);
}

std::string trimmedGroup(const vellumry::RegexMatch& match, std::size_t group) {
    return std::string(vellumry::text::trimBlanks(match.group(group)));
}

// The position of the collection in the library's list; -1 when it is not there.
int32_t positionOf(const ALSAppLibrary& library, const ALSBookCollection* bookCollection) {
    int32_t position = 0;
    for (const ALSBookCollection& candidate : library.getBookCollections()) {
        if (&candidate == bookCollection) {
            return position;
        }
        ++position;
    }
    return -1;
}

} // namespace

std::string ALSDisplayWriter::processContentForLinksAndFormatting(ALSBookCollection* bookCollection, ALSBook* book,
                                                                  std::string_view text, ALSLinks* links) {
    std::string html(text);
    // Escaping has to come first. Done later, it would also hit the tags that the next steps write
    // and show them as text.
    replaceEvery(html, "<", "&lt;");
    if (contains(html, "\\")) {
        html = writeInlineMarkup(bookCollection, book, html, links);
    }
    // A backslash that is still there after the inline markup step gets a second go inside this
    // call, this time with the writer's current collection and book instead of the ones passed in.
    return formatSpecialText(html, links);
}

std::string ALSDisplayWriter::processFootnotes(std::string_view text, ALSBook* book, ALSLinks* links) {
    // Without a register of links a note could not be opened: it is left out.
    if (!mShowFootnotes || links == nullptr) {
        return removeFootnotes(text);
    }
    // The callback has side effects: each note that is turned into HTML is added to `links` and
    // may use up a caller letter. Running this twice over the same source text would register its
    // notes twice.
    return getFootnotesPattern().replaceAll(text, [&](const vellumry::RegexMatch& match) -> std::string {
        return footnoteHtml(match.group(2) == "ef", trimmedGroup(match, 3), match.group(4), book, links);
    });
}

std::string ALSDisplayWriter::footnoteHtml(bool extended, std::string_view callerText, std::string_view note,
                                           ALSBook* book, ALSLinks* links) {
    // Repeats the test of processFootnotes for callers that come here directly; they get an empty
    // string in place of the note.
    if (!mShowFootnotes || links == nullptr) {
        return {};
    }
    const std::string caller(vellumry::text::trimBlanks(callerText));
    // A caller of "-" hides the note only under the DEFAULT type. Returning here, before the note
    // is registered or a letter is taken, leaves the numbering of the notes that follow unchanged.
    if (caller == "-" && mFootnoteCallerType == ALSCallerType::DEFAULT) {
        return {};
    }
    // Call this once for each note and keep the result, since it can advance the page's letter
    // counter. The same string is both stored with the link and shown in the text.
    const std::string shown = getFootnoteCaller(caller);
    const std::string index = std::to_string(extended ? links->addExtendedFootnote(shown, note, book)
                                                      : links->addFootnote(shown, note, book));
    // The prefix keeps the two kinds of note apart: for index 3 the app and HTML forms carry "E-3"
    // or "F-3", while the e-book form points to "#e3" or "#f3".
    const std::string_view kind = extended ? "E-" : "F-";
    switch (getExportType()) {
    case ALCExportType::EPUB:
        // The note's text is written beside the page; its pictures go into
        // the book with the page's.
        addFigureImagesOfNote(note, links);
        return R"(<span class="footnote"><sup><a epub:type="noteref" href="#)" + std::string(extended ? "e" : "f") +
               index + "\">" + shown + "</a></sup></span>";
    case ALCExportType::HTML:
        return R"(<span class="footnote selectable" id=")" + std::string(kind) + index + "\"><sup>" + shown +
               "</sup></span>";
    case ALCExportType::APP:
        break;
    }
    return R"(<span class="footnote"><a href=")" + std::string(kind) + index + "\"><sup>" + shown +
           "</sup></a></span>";
}

std::string ALSDisplayWriter::processCrossRefs(std::string_view text, ALSBook* book, ALSLinks* links) {
    if (!mShowCrossRefs || links == nullptr) {
        return removeCrossRefs(text);
    }
    // As with footnotes, each match handled here can add an entry to `links` and take a letter, so
    // the text should go through once.
    return getCrossRefPattern().replaceAll(text, [&](const vellumry::RegexMatch& match) -> std::string {
        return crossRefHtml(trimmedGroup(match, 3), match.group(4), book, links);
    });
}

std::string ALSDisplayWriter::crossRefHtml(std::string_view callerText, std::string_view crossRef, ALSBook* book,
                                           ALSLinks* links) {
    if (!mShowCrossRefs || links == nullptr) {
        return {};
    }
    const std::string caller(vellumry::text::trimBlanks(callerText));
    // Tested before the reference is registered, so a hidden one gets no index and takes no
    // letter.
    if (caller == "-" && mCrossRefCallerType == ALSCallerType::DEFAULT) {
        return {};
    }
    const std::string index = std::to_string(links->addCrossReference(crossRef, book));
    const std::string shown = getCrossRefCaller(caller);
    switch (getExportType()) {
    case ALCExportType::EPUB:
        // E-books leave cross-references out.
        return {};
    case ALCExportType::HTML:
        return R"(<span class="footnote selectable" id="X-)" + index + "\"><sup>" + shown + "</sup></span>";
    case ALCExportType::APP:
        break;
    }
    return R"(<span class="footnote"><a href="X-)" + index + "\"><sup>" + shown + "</sup></a></span>";
}

std::string ALSDisplayWriter::processReferences(std::string_view text, ALSLinks* links,
                                                ALSBookCollection* bookCollection, ALSBook* book) {
    if (!mShowScriptureLinks) {
        return removeReferences(text);
    }
    return getReferencePattern().replaceAll(text, [&](const vellumry::RegexMatch& match) {
        return processScriptureRefLinks(match.group(1), links, bookCollection, book);
    });
}

std::string ALSDisplayWriter::processGlossary(ALSBookCollection* bookCollection, std::string_view text,
                                              ALSLinks* links) {
    // A cheap test that spares most text the regular expression. It may also let through other
    // markers that begin with the same letters; the pattern then decides.
    if (!contains(text, "\\w") && !contains(text, "\\+w")) {
        return std::string(text);
    }
    return getGlossaryPattern().replaceAll(text, [&](const vellumry::RegexMatch& match) -> std::string {
        const std::string_view word = match.group(3);
        // The word shown and the word looked up can differ: with "loved" in group 3 and "love" in
        // group 5, "loved" is displayed and linked to the entry for "love". An empty group 5 means
        // the shown word is its own key.
        const std::string_view key = match.group(5).empty() ? word : match.group(5);
        return glossaryWordHtml(bookCollection, word, key, links);
    });
}

std::string ALSDisplayWriter::glossaryWordHtml(ALSBookCollection* bookCollection, std::string_view word,
                                               std::string_view key, ALSLinks* links) {
    const int32_t entry = bookCollection != nullptr ? bookCollection->getGlossary().getEntryIndex(key) : -1;
    // A missing collection and an unknown key both end here, and the word stays in the text
    // without a link.
    if (entry < 0) {
        return std::string(word);
    }
    switch (getExportType()) {
    // The app's target names the collection as well as the entry: entry 15 of the collection at
    // position 2 gives "G-2-15". The HTML form below has the entry number alone, "G-15", and
    // records the entry in `links`.
    case ALCExportType::APP:
        return R"(<span class="glossary"><a href="G-)" + std::to_string(positionOf(*mLibrary, bookCollection)) +
               "-" + std::to_string(entry) + "\">" + std::string(word) + "</a></span>";
    case ALCExportType::HTML:
        if (links != nullptr) {
            links->addGlossaryEntryIdIfNotAlready(entry);
        }
        return R"(<span class="footnote selectable" id="G-)" + std::to_string(entry) + "\">" + std::string(word) +
               "</span>";
    case ALCExportType::EPUB:
        break;
    }
    return std::string(word);
}

std::string ALSDisplayWriter::formatSpecialText(std::string_view text, ALSLinks* links) {
    std::string html(text);
    if (contains(html, "[")) {
        html = processMarkdownLinks(html, "text", links);
    }
    // Uses the writer's current collection and book, so these must be set to the ones the text
    // belongs to before the call.
    if (contains(html, "\\")) {
        html = writeInlineMarkup(mCurrentBookCollection, mCurrentBook, html, links);
    }
    vellumry::html::writeNoBreakSpaces(html);
    if (contains(html, "//")) {
        html = processOptionalLineBreaks(html);
    }
    return html;
}

std::string ALSDisplayWriter::replaceAllSfmFormattingByHtmlSpans(std::string_view text) {
    const auto toSpan = [this](const vellumry::sfm::CharacterStyle& style) {
        const std::string_view marker = style.marker;
        const std::string_view inner = style.inner;
        std::string span;
        // These three markers can be raised as superscript. "va" also puts its text in brackets,
        // so "3" becomes "(3)", and "vp" is written under the marker "v" instead of its own.
        if (marker == "vp" || marker == "fv" || marker == "va") {
            if (mUseSuperscriptTags) {
                span += "<sup>";
            }
            if (marker == "va") {
                addSpan(span, marker, "(" + std::string(inner) + ")");
            } else {
                addSpan(span, marker == "vp" ? std::string_view("v") : marker, inner);
            }
            if (mUseSuperscriptTags) {
                span += "</sup>";
            }
        } else {
            addSpan(span, marker, inner);
        }
        return span;
    };
    // Two passes: the second turns the styles nested one level deep.
    const std::string firstPass = vellumry::sfm::replaceCharacterStyles(text, toSpan);
    return vellumry::sfm::replaceCharacterStyles(firstPass, toSpan);
}

std::string ALSDisplayWriter::processLineBreaks(std::string_view text) {
    std::string html(text);
    replaceEvery(html, "\\zbr", "<br/>");
    return html;
}

std::string ALSDisplayWriter::processOptionalLineBreaks(std::string_view text) {
    std::string html(text);
    // The longer form goes first so that "a // b" becomes "a b"; the other order would leave two
    // spaces. The second call handles "a //b". Slashes with no space before them, as in a web
    // address, are kept.
    replaceEvery(html, " // ", " ");
    replaceEvery(html, " //", " ");
    return html;
}

std::string ALSDisplayWriter::getFootnoteCaller(std::string_view callerText) {
    return getCaller(callerText, mFootnoteCallerType, mFootnoteCallerSymbol);
}

std::string ALSDisplayWriter::getCrossRefCaller(std::string_view callerText) {
    return getCaller(callerText, mCrossRefCallerType, mCrossRefCallerSymbol);
}

std::string ALSDisplayWriter::getCaller(std::string_view callerText, ALSCallerType callerType,
                                        std::string_view symbol) {
    const auto nextLetter = [this] {
        // Letters wrap after "z": index 0 gives "a", 25 gives "z" and 26 gives "a" again.
        // Footnotes and cross-references draw on the same page counter, so a footnote "a" can be
        // followed by a cross-reference "b".
        const char letter = static_cast<char>('a' + static_cast<uint32_t>(pageRun().callerIndex) % 26U);
        ++pageRun().callerIndex;
        return std::string(1, letter);
    };
    switch (callerType) {
    case ALSCallerType::ABC:
        return nextLetter();
    case ALSCallerType::CUSTOM_SYMBOL:
        return std::string(symbol);
    case ALSCallerType::CUSTOM_SEQUENCE:
        ++pageRun().callerIndex;
        return "a";
    case ALSCallerType::DEFAULT:
    case ALSCallerType::CUSTOM_IMAGE:
        break;
    }
    // Only "+" asks for an automatic letter. Another caller, such as "*", is shown as written and
    // leaves the counter alone.
    return callerText == "+" ? nextLetter() : std::string(callerText);
}

std::string ALSDisplayWriter::processMarkdownLinks(std::string_view text, std::string_view context, ALSLinks* links) {
    // The base method has no parameter for the links, so they are left in the page's run state
    // before it is called. Each call overwrites the previous pointer, also with null.
    pageRun().markdownLinks = links;
    return ALCBaseWriter::processMarkdownLinks(text, context);
}

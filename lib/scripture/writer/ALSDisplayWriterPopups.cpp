// Small complete pages for the popup screen: a footnote, a cross-reference,
// a glossary entry, the verses of a reference, an illustration, and the
// about page. Each has the head of a chapter page of its collection.
#include "scripture/writer/ALSDisplayWriter.h"

#include "common/utils/ALCStringUtils.h"
#include "common/writer/HtmlAttribute.h"
#include "common/writer/MarkupSanitizer.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSElements.h"
#include "scripture/library/ALSGlossaryEntry.h"
#include "scripture/library/ALSLinks.h"
#include "scripture/library/ALSReference.h"
#include "scripture/parser/sfm/SfmInlineTokens.h"
#include "scripture/writer/NoteMarkup.h"

#include <algorithm>

namespace {

// The no-break space is two bytes in UTF-8, which is why formatNote removes it by its size and not
// as one character.
bool startsWithBlank(std::string_view text) {
    return text.starts_with(' ') || text.starts_with("\u00A0");
}

} // namespace

// --- Note content ----------------------------------------------------------------------------

const vellumry::Regex& ALSDisplayWriter::getFootnoteFormatPattern() {
    if (!mFootnoteFormatPattern) {
        // A figure ("\fig ...\fig*") in the note is none of its styles: it
        // stays in the text of the style it stands in.
        mFootnoteFormatPattern =
            createPattern(R"(\\((?!fig\b)f[a-z]+\*?|xt\*?)(.*?)(?=\\f(?!ig\b)|\\xt|$))");
    }
    return *mFootnoteFormatPattern;
}

// Works as the footnote pattern does, but here any marker that begins with x ends the text. A note
// with xo "1:1" and then xt "Mt 2:3" gives two matches.
const vellumry::Regex& ALSDisplayWriter::getCrossRefFormatPattern() {
    if (!mCrossRefFormatPattern) {
        mCrossRefFormatPattern = createPattern(R"(\\(x[a-z]+\*?)(.*?)(?=\\x|$))");
    }
    return *mCrossRefFormatPattern;
}

// Turns each styled stretch of the note into a span whose class is the marker. A closing marker
// such as "fq*" ends its style, so the text after it goes on in the default style. Text before the
// first marker is matched by nothing and stays as it stands.
std::string ALSDisplayWriter::formatNote(const ALSNote& note, ALSLinks* links, ALSBookCollection* bookCollection,
                                         const vellumry::Regex& pattern, std::string_view defaultStyle) {
    readBookCollectionFeatures(bookCollection);
    // A note inside the note (a cross-reference in a footnote) reads as part
    // of its text; after it the note's own style goes on.
    const std::string text =
        vellumry::notes::withInnerNotesAsText(note.getText(), "\\" + std::string(defaultStyle) + "*");
    return pattern.replaceAll(text, [&](const vellumry::RegexMatch& match) {
        const std::string_view marker = match.group(1);
        std::string content(match.group(2));
        std::string_view className = marker;
        if (marker.ends_with('*')) {
            // The blank after a closing marker is part of the text and is kept, while the one
            // blank after an opening marker only ends the marker and is removed below.
            className = defaultStyle;
        } else {
            if (startsWithBlank(content)) {
                // This must come before the attribute bar is looked up, because the position of
                // the bar is counted in the shortened content.
                content.erase(0, content.starts_with(' ') ? 1 : std::string_view("\u00A0").size());
            }
            // What the style says of itself ("\fq quote|x-a=\"b\"",
            // "\xt Mt 1:1|href=\"...\"") is not its text.
            content.resize(std::min(content.size(), vellumry::sfmTrailingAttributeBar(content, marker)));
            if (marker == "xt") {
                // Links are made before the span is added, since the reference pattern passes over
                // text that stands directly before a closing tag. The note's book serves
                // references that name no book.
                content = processScriptureRefLinks(content, links, bookCollection, note.getBook());
            }
        }
        std::string span;
        addSpan(span, className, content);
        return span;
    });
}

std::string ALSDisplayWriter::formatFootnote(const ALSNote& footnote, ALSLinks* links,
                                             ALSBookCollection* bookCollection) {
    return formatNote(footnote, links, bookCollection, getFootnoteFormatPattern(), "ft");
}

std::string ALSDisplayWriter::formatCrossRef(const ALSNote& crossRef, ALSLinks* links,
                                             ALSBookCollection* bookCollection) {
    return formatNote(crossRef, links, bookCollection, getCrossRefFormatPattern(), "xt");
}

// --- Note popups -----------------------------------------------------------------------------

std::string ALSDisplayWriter::getHtmlForFootnote(ALSBookCollection* bookCollection, const ALSNote& footnote,
                                                 ALSLinks* links) {
    // The scope is opened before the note is formatted, so the formatting and the block built from
    // it both run inside it.
    const PageScope pageRunScope(*this);
    const std::string noteHtml = formatFootnote(footnote, links, bookCollection);
    return getHtmlForFootnoteOrCrossRef(bookCollection, footnote, noteHtml, "footnote", links);
}

std::string ALSDisplayWriter::getHtmlForCrossRef(ALSBookCollection* bookCollection, const ALSNote& crossRef,
                                                 ALSLinks* links) {
    const PageScope pageRunScope(*this);
    const std::string noteHtml = formatCrossRef(crossRef, links, bookCollection);
    return getHtmlForFootnoteOrCrossRef(bookCollection, crossRef, noteHtml, "crossref", links);
}

// Gives the note's markup without head or body, for use inside another page. It opens no PageScope
// and so works on the page run of its caller.
std::string ALSDisplayWriter::getFootnoteHtmlBlock(ALSBookCollection* bookCollection, const ALSNote& footnote,
                                                   ALSLinks* links) {
    return getFootnoteOrCrossRefHtmlBlock(bookCollection, footnote, links,
                                          formatFootnote(footnote, links, bookCollection));
}

std::string ALSDisplayWriter::getFootnoteOrCrossRefHtmlBlock(ALSBookCollection* bookCollection, const ALSNote& note,
                                                             ALSLinks* links, std::string_view noteHtml) {
    // The Markdown link handler has no collection parameter and reads this member, so it is set
    // before the text is processed. It keeps this value after the call.
    mCurrentBookCollection = bookCollection;
    mCurrentBook = note.getBook();
    // The note's text stands in spans: a figure in it is written as spans.
    const bool outerInline = pageRun().figuresInline;
    // The former value is put back afterwards because the page run may belong to a surrounding
    // page, whose own figures would otherwise turn into spans too.
    pageRun().figuresInline = true;
    std::string html = formatSpecialText(processGlossary(bookCollection, noteHtml, links), links);
    pageRun().figuresInline = outerInline;
    return html;
}

std::string ALSDisplayWriter::getHtmlForFootnoteOrCrossRef(ALSBookCollection* bookCollection, const ALSNote& note,
                                                           std::string_view noteHtml, std::string_view bodyClass,
                                                           ALSLinks* links) {
    // Built before the page is started, so the current collection and book are already those of
    // the note when the head is written.
    const std::string block = getFootnoteOrCrossRefHtmlBlock(bookCollection, note, links, noteHtml);
    startHtml();
    writeHead(bookCollection);
    addLine("<body class='" + std::string(bodyClass) + "'>");
    addLine("<div>");
    addLine(block);
    addLine("</div>");
    addLine("</body>");
    endHtml();
    return getHtml();
}

// --- Glossary, verse range, image, about --------------------------------------------------------

std::string ALSDisplayWriter::getHtmlForGlossaryEntry(ALSBookCollection* bookCollection,
                                                      const ALSGlossaryEntry& entry, ALSLinks* links) {
    const PageScope pageRunScope(*this);
    mCurrentBookCollection = bookCollection;
    // An entry is shown outside any book, so the elements below are also written with neither book
    // nor chapter.
    mCurrentBook = nullptr;
    startHtml();
    writeHead(bookCollection);
    addLine(R"(<body class="glossary">)");
    clearLinks(links);
    std::string body;
    writeElements(entry.getElements(), bookCollection, nullptr, nullptr, body, links);
    // The head is taken out of the writer's buffer as a copy, and the body, which was written to a
    // string of its own, is joined to it. The closing lines must therefore go to this copy and not
    // to the buffer.
    std::string page = getHtml();
    page += body;
    addLine(page, "</body>");
    addLine(page, "</html>");
    return page;
}

// The body comes first, built with the reader's own font size, and the smaller size is in force
// only while the head is written. A size of 20 becomes 18 and one of 15 becomes 13, since the
// fraction is cut off. Without the reset each popup would shrink the text by a further tenth.
std::string ALSDisplayWriter::getHtmlForVerseRange(ALSBookCollection* bookCollection, const ALSReference& reference,
                                                   ALSLinks* links) {
    // The popup's text is a tenth smaller than the reader's.
    const int32_t fontSize = getConfig().getFontSize();
    const std::string body = getBodyHtmlForVerseRange(bookCollection, reference, links);
    startHtml();
    getConfig().setFontSize(static_cast<int32_t>(static_cast<double>(fontSize) * 0.9));
    writeHead(bookCollection);
    getConfig().setFontSize(fontSize);
    addLine(body);
    endHtml();
    return getHtml();
}

// Collects the elements of the wanted verses, possibly from several chapters, and writes them
// below a line with the reference. An unknown book or chapter still gives a body with that line
// but no text. Without a collection the result is empty, though the links have been cleared by
// then.
std::string ALSDisplayWriter::getBodyHtmlForVerseRange(ALSBookCollection* bookCollection,
                                                       const ALSReference& reference, ALSLinks* links) {
    const PageScope pageRunScope(*this);
    // Links are cleared before anything is registered; done later, this would drop the reference
    // behind the launch icon.
    clearLinks(links);
    if (bookCollection == nullptr) {
        return {};
    }
    ALSBook* book = reference.getBookId() ? bookCollection->getBook(*reference.getBookId()) : nullptr;
    ALSChapter* chapter = book != nullptr ? book->getChapter(reference.getChapterNumber()) : nullptr;
    ALSElements elements;
    if (chapter != nullptr) {
        if (reference.isMultipleChapters()) {
            addElementsFromChapter(*chapter, elements, reference.getFromVerse(),
                                   ALCStringUtils::getLastDigitsAsInt(chapter->getLastVerse()));
            ALSChapter* next = chapter;
            // The count starts at 1 because the first chapter has already been added. For 3:16 to
            // 5:2, chapter 3 is added from verse 16, chapter 4 with 0 and 0 as no limits, and
            // chapter 5 up to verse 2. If the display limit is reached sooner, the text ends
            // there.
            for (int32_t shown = 1; shown < getMaxNumberOfChaptersToDisplay(); ++shown) {
                next = book->getNextChapter(next);
                if (next == nullptr) {
                    break;
                }
                if (next->getChapterNumber() == reference.getToChapter()) {
                    addElementsFromChapter(*next, elements, 0, reference.getToVerse());
                    break;
                }
                addElementsFromChapter(*next, elements, 0, 0);
            }
        } else {
            // A reference to a single verse has no end verse, so the range ends where it begins.
            const int32_t toVerse = reference.getToVerse() > 0 ? reference.getToVerse() : reference.getFromVerse();
            addElementsFromChapter(*chapter, elements, reference.getFromVerse(), toVerse);
        }
        removeTrailingSubHeadings(elements);
    }
    std::string body = R"(<body class="scrpopup">)";
    if (isLaunchIconDisplayed() && links != nullptr) {
        // The number in the address is the place of the reference in the link list, so without a
        // link list there is no icon.
        const int32_t index = links->getScriptureRefs().addReference(reference);
        addLine(body, "<div class=\"icon-launch " + std::string(getLaunchIconFloatPosition()) + "\">");
        addLine(body, "<a href=\"L-" + std::to_string(index) + "\"><img src=\"" +
                          std::string(getLaunchIconFilename()) + "\" /></a>");
        addLine(body, "</div>");
    }
    body += NEWLINE;
    body += R"(<div class="ref"><span class="ref">)" +
            vellumry::html::sanitizeMarkup(mLibrary->getReferenceDisplayString(bookCollection, &reference)) +
            "</span></div>";
    // Phrase cutting reads the end characters from the page run, so they are set before the
    // elements are written.
    initAudioPhraseEndChars(bookCollection, book);
    if (!elements.isEmpty()) {
        writeElements(elements, bookCollection, book, chapter, body, links);
    }
    body += "</body>";
    return body;
}

std::string ALSDisplayWriter::getHtmlForImage(int32_t index, ALSLinks* links) {
    startHtml();
    writeHead();
    addLine("<body>");
    std::string block(NEWLINE);
    block += R"(<div class="image"><img src=")";
    // Without links the page is still written, with an empty image source.
    vellumry::html::appendAttributeValue(block, links != nullptr ? links->getImage(index) : std::string());
    block += R"(" style="width: 100%; object-fit: contain" /></div>)";
    addLine(block);
    addLine("</body>");
    endHtml();
    return getHtml();
}

// Returns the first listed file whose name without its last extension equals the given name, with
// case counting. "map.one.png" is found as "map.one", and a file without a dot is compared whole,
// as substr then runs to the end. No list or no match gives an empty string.
std::string ALSDisplayWriter::getIllustrationFilenameIgnoringExt(std::string_view name) const {
    if (!mIllustrationFilenames) {
        return {};
    }
    for (const std::string& filename : *mIllustrationFilenames) {
        const std::size_t dot = filename.rfind('.');
        if (std::string_view(filename).substr(0, dot) == name) {
            return filename;
        }
    }
    return {};
}

// Replaces image names in the text by the listed file of the same base name, whatever its
// extension. "images/map.jpg" loses its folder and becomes "map.png" if that is the file listed. A
// name with no listed file is replaced by nothing.
std::string ALSDisplayWriter::processImagesInAboutText(std::string_view text) {
    static const vellumry::Regex kImageName(R"(([\w\-/]+).(jpg|jpeg|JPG|png|PNG))");
    return kImageName.replaceAll(text, [this](const vellumry::RegexMatch& match) {
        std::string_view name = match.group(1);
        const std::size_t slash = name.rfind('/');
        if (slash != std::string_view::npos) {
            name.remove_prefix(slash + 1);
        }
        return getIllustrationFilenameIgnoringExt(name);
    });
}

// Sanitizing runs first, on the text as given, so the link markup made from Markdown afterwards is
// not put through it. Each line then becomes a block of its own, and an empty line becomes a block
// of half height.
std::string ALSDisplayWriter::getHtmlForAboutBox(std::string_view aboutText) {
    // The about text keeps the inline formatting, links and pictures an
    // edition may give it, and no other markup.
    const std::string text = processImagesInAboutText(
        ALCBaseWriter::processMarkdownLinks(vellumry::html::sanitizeMarkup(aboutText), "about-"));
    // Carriage returns before the newline belong to the line end; left in place, they would keep a
    // blank line from counting as empty.
    static const vellumry::Regex kLineEnd(R"([\r]*\n)");
    startHtml();
    writeHead();
    addLine(R"(<body class="about">)");
    for (const std::string& line : kLineEnd.split(text)) {
        if (line.empty()) {
            addLine("<div style='line-height:50%'>&nbsp;</div>");
        } else {
            addLine(std::string(NEWLINE) + "<div class=\"\">" + line + "</div>");
        }
    }
    addLine("</body>");
    endHtml();
    return getHtml();
}

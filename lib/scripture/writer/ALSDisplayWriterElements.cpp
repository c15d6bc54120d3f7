// The element writer: a chapter's SFM elements become the HTML of its body.
#include "scripture/writer/ALSDisplayWriter.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextHelpers.h"
#include "common/utils/Utf8.h"
#include "common/writer/HtmlAttribute.h"
#include "scripture/audio/ALSAudioInfo.h"
#include "scripture/audio/ALSTiming.h"
#include "scripture/audio/ALSTimingLevel.h"
#include "scripture/audio/ALSTimings.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/config/ALSScriptureFeatureName.h"
#include "scripture/config/ALSStylesInfo.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSElement.h"
#include "scripture/library/ALSElements.h"
#include "scripture/parser/sfm/ALSMarkers.h"
#include "scripture/parser/sfm/SfmPlainText.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace {

using Type = ALSSfmMarkerType;

// Markers whose style is not their own name.
constexpr std::pair<std::string_view, std::string_view> kMarkerStyles[] = {
    {"s1", "s"},   {"sd1", "sd"},   {"li1", "li"},   {"pi1", "pi"},    {"q1", "q"},   {"qm1", "qm"},
    {"m1", "m"},   {"ms1", "ms"},   {"mt1", "mt"},   {"mte1", "mte"},  {"is1", "is"}, {"im1", "im"},
    {"imt1", "imt"}, {"imte1", "imte"}, {"io1", "io"}, {"st", "mt2"},
};

// LIST is a kind of paragraph written as a div. It differs from LIST_ITEM, which writeElements
// tests first and writes as an li.
bool isParagraphStart(vellumry::SfmMarkerTypeSet types) {
    return types.contains(Type::PARAGRAPH) || types.contains(Type::LIST) || types.contains(Type::POETRY);
}

// The number made of the digits of a list item's marker ("zoli2" gives 2).
std::size_t listLevelOf(std::string_view marker) {
    // A marker without digits gives level 0, which makes writeListItemStart close every open list
    // and open none. The max keeps a negative number from turning into a huge size_t in the cast.
    const std::string digits = ALCStringUtils::stripNonDigits(marker);
    return digits.empty() ? 0 : static_cast<std::size_t>(std::max(0, ALCStringUtils::getIntFromString(digits)));
}

void appendAttribute(std::string& out, std::string_view value) {
    vellumry::html::appendAttributeValue(out, value);
}

// Whether the verse at the index has words before the next verse (section
// headings do not count), and how many elements were looked at to tell.
template <typename MarkerTypes>
std::pair<bool, std::size_t> findVerseContent(const ALSElements& elements, std::size_t index,
                                              const MarkerTypes& markerTypes) {
    // The count goes back to the caller because a free function cannot add to mElementsExamined
    // itself.
    std::size_t examined = 0;
    // The search starts after the verse, so the verse's own text is not looked at. Callers test
    // that first.
    for (std::size_t i = index + 1; i < elements.size(); ++i) {
        ++examined;
        const ALSElement& element = *elements.get(i);
        if (element.getMarker() == "v") {
            return {false, examined};
        }
        if (element.hasContent() && !markerTypes(element.getMarker()).contains(Type::SECTION_HEADING)) {
            return {true, examined};
        }
    }
    return {false, examined};
}

} // namespace

// The state of one run over an element list; reset for every run.
struct ALSDisplayWriter::ElementRun {
    ElementRun(const ALSElements& runElements, ALSBookCollection* runBookCollection, ALSBook* runBook,
               ALSChapter* runChapter, std::string& runBuilder, ALSLinks* runLinks)
        : elements(runElements), bookCollection(runBookCollection), book(runBook), chapter(runChapter),
          builder(runBuilder), links(runLinks) {}

    // The element list and the output are held by reference and must outlive the run, which they
    // do because the run is a local of writeElements.
    const ALSElements& elements;
    ALSBookCollection* bookCollection;
    ALSBook* book;
    ALSChapter* chapter;
    std::string& builder;
    ALSLinks* links;

    ALSTimings* timings = nullptr;
    bool hasHeadingTimings = false;
    // How finely the text being written is timed. It decides the form of the labels given to
    // startTextSection and whether writeContent marks phrases.
    ALSTimingLevel level = ALSTimingLevel::NONE;
    std::string extraPhraseEndChars;
    // The chapter number in a story book with a single audio file, otherwise empty. It goes in
    // front of the verse in labels.
    std::string labelPrefix;
    // The last verse that was shown. It is empty before the first one, and a hidden verse leaves
    // it unchanged.
    std::string currentVerse;
    // The opening div of a paragraph that has no text of its own, held back until a verse needs it
    // or another paragraph starts.
    std::string pendingParagraph;
    // Already encoded for HTML. While it is not empty, the next paragraph also takes the style
    // "m".
    std::string pendingChapterNumber;
    // Numbers the later paragraphs of one verse: the paragraphs that go on with verse 5 are
    // labelled "5+1", "5+2" and so on.
    int32_t paragraphSection = 0;
    bool wordLevelTimings = false;
    // How many headings of each prefix the run has written, so that a
    // heading's number costs no count over all the headings before it.
    std::unordered_map<std::string, int32_t> headingCounts;
    // The first element at or after some paragraph that is a verse or has
    // content; paragraphs up to it share the answer, so a run of empty
    // paragraphs is scanned once.
    std::size_t contentOrVerse = 0;
    // Needed because 0 is a valid index, so contentOrVerse alone cannot tell that no scan has been
    // made yet.
    bool contentOrVerseKnown = false;
    // Whether the list has a verse at all, counted once for the whole run.
    bool hasVerses = false;
    ALSChapterNumberPosition position = ALSChapterNumberPosition::NONE;
    // Nullptr when the chapter has no annotations.
    const ALSAnnotations* annotations = nullptr;
    bool hideEmptyVerses = false;
    std::size_t index = 0;

    // The marker of the element after the current one; "" at the end.
    std::string_view nextMarker() const {
        const ALSElement* next = elements.get(index + 1);
        return next != nullptr ? std::string_view(next->getMarker()) : std::string_view();
    }
    const ALSAnnotation* highlightOfCurrentVerse() const {
        return annotations != nullptr ? annotations->getHighlighting(currentVerse) : nullptr;
    }
};

// Works in two steps: the run and page state are set, then each element goes through a chain of
// tests whose order matters. Branches that end in continue have written all they need. Verses,
// list items, paragraphs and plain text go on to writeContent, which writes the text after the
// opening tags.
void ALSDisplayWriter::writeElements(const ALSElements& elements, ALSBookCollection* bookCollection, ALSBook* book,
                                     ALSChapter* chapter, std::string& builder, ALSLinks* links) {
    ElementRun run(elements, bookCollection, book, chapter, builder, links);
    run.hasVerses = elements.hasVerses();
    // Charges the hasVerses call as one full pass over the list. The main loop adds its own count
    // for each element.
    mElementsExamined += elements.size();

    // Set-up of the run's state.
    run.timings = getTimings(book, chapter);
    pageRun().timings = run.timings;
    run.hasHeadingTimings = run.timings != nullptr && run.timings->hasHeadingLevelTimings();
    readBookCollectionFeatures(bookCollection);
    const ALSConfig& config = getConfig();
    run.hideEmptyVerses = config.hasFeature(ALSScriptureFeatureName::HIDE_EMPTY_VERSES);
    pageRun().isVerseByVerseLayout = config.getLayoutMode() == ALSLayoutMode::VERSE_BY_VERSE;
    // Any value of the feature that contains "one" turns this layout on. Verse-by-verse is tested
    // before it in writeVerseStart and wins if both are set.
    pageRun().isOneVersePerLine =
        config.getFeatures().getValue(ALSScriptureFeatureName::VERSE_LAYOUT).find("one") != std::string::npos;
    pageRun().alternatingStyle = 1;
    pageRun().inParagraph = false;
    // With no previous style, a poetry or list paragraph that comes first gets "top-spacing" in
    // writeParagraphStart.
    setPreviousDivStyle("");
    pageRun().callerIndex = 0;
    run.position = getChapterNumberPosition(book);
    run.annotations = chapter != nullptr && chapter->hasAnnotations() ? &chapter->getAnnotations() : nullptr;
    updateMatchingBooksAndChapters(book, chapter);
    pageRun().nextPhraseTimingIndex = 0;
    pageRun().timingIndexToSearchFrom = 0;
    if (run.timings != nullptr) {
        if (ALSBook::isSingleAudioFileStoryBook(book) && chapter != nullptr) {
            run.labelPrefix = chapter->getChapterNumberAsString();
            // The timing is looked up under the bare chapter number. If there is none, the level
            // stays NONE, but the prefix is still used in labels.
            const ALSTiming* timing = run.timings->getTimingFromLabel(run.labelPrefix);
            if (timing != nullptr) {
                run.extraPhraseEndChars = timing->getExtraPhraseEndChars();
                run.level = run.timings->hasPhraseLevelTimings() ? ALSTimingLevel::PHRASE_LEVEL
                                                                  : ALSTimingLevel::NONE;
            }
        } else {
            // Without verses nothing later would set the level, so phrase timing applies from the
            // start. With verses it stays NONE until writeVerseStart looks up the timing of each
            // verse it shows.
            run.level = run.hasVerses ? ALSTimingLevel::NONE : ALSTimingLevel::PHRASE_LEVEL;
        }
    }

    for (run.index = 0; run.index < elements.size(); ++run.index) {
        ++mElementsExamined;
        const ALSElement& element = *elements.get(run.index);
        const std::string& marker = element.getMarker();
        const vellumry::SfmMarkerTypeSet types = getMarkerTypes(marker);

        // Headings come before the other tests, so a heading that also has another type is still
        // written as a heading. One without content falls through to the tests below.
        if ((types.contains(Type::SECTION_HEADING) || types.contains(Type::MAJOR_TITLE)) && element.hasContent()) {
            writeHeading(run, element, types);
            continue;
        }
        if (marker == "c") {
            endParagraph(builder);
            // When a "cl" label comes next, it stands in for the number, so no number is written
            // or held here.
            if (run.nextMarker() != "cl") {
                std::string number = chapter != nullptr ? chapter->getPublishedChapterCharacter() : std::string();
                // Without a published character the number is the element's index, in the
                // collection's numerals when there is a collection.
                if (ALCStringUtils::isBlank(number)) {
                    number = bookCollection != nullptr
                                 ? bookCollection->getStylesInfo().convertNumerals(element.getIndex())
                                 : element.getIndex();
                }
                // The published character is the edition's text, shown as text.
                run.pendingChapterNumber = ALCStringUtils::encodeForXml(number);
                if (run.position == ALSChapterNumberPosition::TOP_OF_PAGE) {
                    writeChapterNumber(builder, book, run.pendingChapterNumber, "c");
                    // Cleared once written, so that no drop cap repeats it and the next paragraph
                    // keeps its own style.
                    run.pendingChapterNumber.clear();
                } else if (!isShowChapterNumbers(book)) {
                    // A number that is not to be shown must not stay pending, as it would still
                    // turn the next "p" into "m".
                    run.pendingChapterNumber.clear();
                }
            }
            continue;
        }
        if (marker == "cl") {
            // A label is text like a paragraph's: it may hold a note or a
            // character style, and any other markup in it shows as text.
            writeChapterNumber(builder, book,
                               processContentForLinksAndFormatting(bookCollection, book, element.getContent(), links),
                               "cl");
            continue;
        }
        if (types.contains(Type::HORIZONTAL_LINE)) {
            endParagraph(builder);
            builder += "<hr/>";
            continue;
        }
        if (types.contains(Type::VIDEO)) {
            endParagraph(builder);
            writeEmbeddedVideo(builder, element.getContent());
            continue;
        }
        if (types.contains(Type::INVISIBLE)) {
            // The element writes nothing, yet it still ends the paragraph open before it.
            endParagraph(builder);
            continue;
        }
        if (types.contains(Type::TABLE)) {
            processTableRow(bookCollection, book, elements, builder, links, element.getContent(), run.index);
            continue;
        }

        // A copy, because writeVerseStart cuts the "\vp" label off the front before the rest is
        // written.
        std::string content = element.getContent();
        bool listItem = false;
        if (types.contains(Type::VERSE_NUMBER)) {
            writeVerseStart(run, element, content);
        } else if (types.contains(Type::BLANK_LINE)) {
            // The text section lies inside the paragraph, so it has to close first for the tags to
            // nest.
            endTextSection(builder);
            endParagraph(builder);
            builder += NEWLINE;
            builder += "<div class=\"";
            appendAttribute(builder, marker);
            // The no-break space gives the otherwise empty div the height of a line.
            builder += "\">&nbsp;</div>";
            // When the marker is "b", this tells the next poetry or list paragraph that the gap is
            // already there, so it adds no "top-spacing".
            setPreviousDivStyle(marker);
            continue;
        } else if (types.contains(Type::LIST_ITEM)) {
            writeListItemStart(run, element);
            listItem = true;
        } else if (isParagraphStart(types)) {
            writeParagraphStart(run, element, types);
        } else if (pageRun().inParagraph && ALCStringUtils::isNotBlank(content) && !builder.empty() &&
                   builder.back() != ' ' && builder.back() != '\n') {
            // Text that goes on in the paragraph open before it stood on a
            // line of its own: its first word does not run into the last.
            builder += ' ';
        }
        // For a hidden verse the content is blank, so this writes nothing.
        writeContent(run, content);

        if (listItem) {
            builder += "</li>";
            const std::string_view next = run.nextMarker();
            // Lists stay open while list items follow each other. At the end of the elements the
            // next marker is empty, and the closing is left to the code after the loop.
            if (ALCStringUtils::isNotBlank(next) && !getMarkerTypes(next).contains(Type::LIST_ITEM)) {
                closeLists(builder);
            }
        }
    }

    endTextSection(builder);
    // A list that runs to the end of the text ends with it, before the verse
    // does: in the layouts that give each verse a block of its own, the list
    // closes inside that block, and nothing stays open for the next page.
    closeLists(builder);
    endVerse(builder, book, chapter, run.currentVerse, links);
    endParagraph(builder);
}

// Closes what is open from the inside out, then writes an outer div for the style with an inner
// part that carries the id. The inner part is a text section when the headings have timings of
// their own, otherwise a plain div with the same id.
void ALSDisplayWriter::writeHeading(ElementRun& run, const ALSElement& element, vellumry::SfmMarkerTypeSet types) {
    std::string& builder = run.builder;
    const std::string& marker = element.getMarker();
    endTextSection(builder);
    // The verse's markup ends here, but run.currentVerse stays. Text that follows the heading is
    // therefore still labelled as part of that verse, for example "5+1".
    endVerse(builder, run.book, run.chapter, run.currentVerse, run.links);
    endParagraph(builder);

    std::string html =
        processContentForLinksAndFormatting(run.bookCollection, run.book, element.getContent(), run.links);
    // Headings that hold references get links to the passages, except "mr".
    if (types.contains(Type::REFERENCE) && marker != "mr") {
        html = processScriptureRefLinks(html, run.links, run.bookCollection, run.book);
    }
    const std::string_view style = getStyleFromMarker(marker);
    if (style == "s" && getPreviousDivStyle() != "s") {
        builder += NEWLINE;
    }
    startDiv(builder, style);

    // The digits are dropped before counting, so levels share one count: "s1", "s2", "s1" get the
    // ids "s1", "s2", "s3". The number is the heading's place in the run, not its level.
    std::string prefix = ALCStringUtils::removeDigits(marker);
    std::string id = prefix + std::to_string(++run.headingCounts[prefix]);
    if (run.hasHeadingTimings && !types.contains(Type::REFERENCE)) {
        if (ALSBook::isSingleAudioFileStoryBook(run.book) && run.chapter != nullptr) {
            // The chapter number goes in front, so the first "s" heading of chapter 3 is "3s1" and
            // matches no heading of another chapter.
            id = run.chapter->getChapterNumberAsString() + id;
        }
        startTextSection(builder, id);
        builder += html;
        endTextSection(builder);
    } else {
        builder += "<div id=\"";
        appendAttribute(builder, id);
        builder += "\">";
        builder += html;
        builder += "</div>";
    }
    builder += "</div>";
    setPreviousDivStyle(marker);
}

// Ends the verse before, opens the new one and writes its number. The order in the output is verse
// block, anchor, held paragraph, drop cap, text section, number. The caller's content is changed:
// a published "\vp" label is taken off it, so that writeContent does not write it again.
void ALSDisplayWriter::writeVerseStart(ElementRun& run, const ALSElement& element, std::string& content) {
    std::string& builder = run.builder;
    endTextSection(builder);
    endVerse(builder, run.book, run.chapter, run.currentVerse, run.links);

    bool show = true;
    // A verse is hidden only if the feature is on, its own text is blank and nothing but section
    // headings or empty elements stands before the next verse.
    if (run.hideEmptyVerses && ALCStringUtils::isBlank(content)) {
        const auto [found, examined] = findVerseContent(
            run.elements, run.index, [this](std::string_view marker) { return getMarkerTypes(marker); });
        mElementsExamined += examined;
        show = found;
    }
    if (show) {
        const std::string& verse = element.getIndex();
        if (run.chapter != nullptr && run.chapter->hasAudio()) {
            const ALSTiming* timing = run.timings != nullptr ? run.timings->getTimingFromLabel(verse) : nullptr;
            // Without a timing the level falls back to NONE, so the level of the verse before does
            // not carry over.
            run.level = timing != nullptr ? timing->getLevel() : ALSTimingLevel(ALSTimingLevel::NONE);
            run.extraPhraseEndChars = timing != nullptr ? timing->getExtraPhraseEndChars() : std::string();
            // Phrase letters start again with each verse.
            pageRun().nextPhraseTimingIndex = 0;
            run.wordLevelTimings = run.level == ALSTimingLevel::VERSE_LEVEL && run.timings != nullptr &&
                                   run.timings->hasWordLevelTimings(verse, "");
        }
        if (pageRun().isVerseByVerseLayout) {
            builder += NEWLINE;
            builder += "<div class=\"block" + std::to_string(pageRun().alternatingStyle) + "\" id=\"verseblock-";
            appendAttribute(builder, verse);
            builder += "\" >";
        } else if (pageRun().isOneVersePerLine) {
            builder += NEWLINE;
            builder += R"(<div class="verse-block">)";
        } else if (pageRun().inParagraph) {
            // Keeps the verse number apart from the last word of the verse before in a running
            // paragraph.
            builder += ' ';
        }
        if (!isApp()) {
            builder += "<a id=\"v";
            // The anchor uses the first digits of the index, so "12-14" is reached as "v12".
            builder += ALCStringUtils::getFirstDigits(verse);
            builder += "\"></a>";
        }
        pageRun().inVerse = true;
        run.currentVerse = verse;
    }
    // Written after the verse block has opened, so the paragraph lies inside the block. It is also
    // written for a hidden verse, so that the paragraph is not lost.
    if (!run.pendingParagraph.empty()) {
        builder += run.pendingParagraph;
        pageRun().inParagraph = true;
        run.pendingParagraph.clear();
    }
    // Comes after the held paragraph, so that the drop cap stands inside its div.
    if (run.position == ALSChapterNumberPosition::DROP_CAP && !run.pendingChapterNumber.empty()) {
        writeDropCapChapterNumber(builder, run.book, run.pendingChapterNumber);
        run.pendingChapterNumber.clear();
    }
    if (!show) {
        // A hidden verse gets no text section and no number, and the current verse remains the one
        // before.
        return;
    }
    if (run.annotations != nullptr) {
        pageRun().annotationBookmarks = run.annotations->getBookmarks(run.currentVerse);
        pageRun().annotationNotes = run.annotations->getNotes(run.currentVerse);
    } else {
        // Cleared so that marks of an earlier verse are not shown at this one.
        pageRun().annotationBookmarks.reset();
        pageRun().annotationNotes.reset();
    }
    // At phrase level the verse's first section takes the first letter, so the next paragraph of
    // the same verse goes on with a later one.
    const std::string label = run.level == ALSTimingLevel::PHRASE_LEVEL
                                  ? ALSTiming::buildLabel(run.labelPrefix + run.currentVerse, getNextPhraseTimingChar())
                                  : run.currentVerse;
    startTextSection(builder, label, run.highlightOfCurrentVerse());

    // "\vp 3a\vp* text" shows the published label "3a" before "text".
    std::string shownLabel = run.currentVerse;
    // For "\vp 3a\vp* text", end is 6 and start moves from 3 to 4, so the label is "3a" and the
    // content from position 10 on is trimmed to "text". If the closing "\vp*" is missing, or
    // stands at the very start, the content and the verse's own number are kept.
    if (content.starts_with("\\vp")) {
        const std::size_t end = content.find("\\vp*");
        if (end != std::string::npos && end >= 1) {
            // The label starts after "\vp" and the one character that follows it.
            std::size_t start = 3;
            if (start < content.size()) {
                // Steps over a whole UTF-8 character, since the separator may take more than one
                // byte, as a no-break space does.
                vellumry::utf8::next(content, start);
            }
            // "\vp \+it 21\+it*\vp*": the label is the text inside its styles.
            shownLabel =
                end > start ? vellumry::sfmPlainText(std::string_view(content).substr(start, end - start), getMarkers())
                            : std::string();
            content = std::string(vellumry::text::trimBlanks(std::string_view(content).substr(end + 4)));
        }
    }
    // Called after startTextSection, so the number is part of the verse's section.
    writeVerseNumber(run.bookCollection, shownLabel, builder);
    run.paragraphSection = 0;
}

// pageRun().listLevels is a stack of the open list tags, outermost first, and its size is the
// current depth. "zoli3" after "zoli1" opens two more lists, and going back to "zoli1" closes two.
// The closing "</li>" is written by writeElements after the content.
void ALSDisplayWriter::writeListItemStart(ElementRun& run, const ALSElement& element) {
    std::string& builder = run.builder;
    endTextSection(builder);
    endParagraph(builder);
    const std::string& marker = element.getMarker();
    const std::size_t level = listLevelOf(marker);
    while (pageRun().listLevels.size() > level) {
        builder += "</" + pageRun().listLevels.back() + ">";
        pageRun().listLevels.pop_back();
    }
    while (pageRun().listLevels.size() < level) {
        std::string tag;
        if (marker.starts_with("zoli")) {
            tag = "ol";
        } else if (marker.starts_with("zuli")) {
            tag = "ul";
        } else {
            // A marker of neither kind opens no list.
            break;
        }
        builder += NEWLINE;
        builder += "<" + tag + ">";
        pageRun().listLevels.push_back(std::move(tag));
    }
    builder += NEWLINE;
    builder += "<li class=\"";
    appendAttribute(builder, marker);
    builder += "\">";
    setPreviousDivStyle(marker);
}

// Closes the paragraph before and builds the new opening div. With text of its own the div is
// written at once; without, it is held in pendingParagraph, so that a verse that follows can place
// it inside its own block.
void ALSDisplayWriter::writeParagraphStart(ElementRun& run, const ALSElement& element,
                                           vellumry::SfmMarkerTypeSet types) {
    std::string& builder = run.builder;
    endTextSection(builder);
    // A new scan is needed only when the last answer lies behind this paragraph. With empty
    // paragraphs at 4, 5 and 6 and a verse at 7, the scan from 4 stops at 7, and 5 and 6 reuse it.
    if (!run.contentOrVerseKnown || run.contentOrVerse < run.index) {
        run.contentOrVerse = run.index;
        while (run.contentOrVerse < run.elements.size()) {
            ++mElementsExamined;
            const ALSElement& next = *run.elements.get(run.contentOrVerse);
            if (next.getMarker() == "v" || next.hasContent()) {
                break;
            }
            ++run.contentOrVerse;
        }
        run.contentOrVerseKnown = true;
    }
    // No more content before the next verse (as isNoMoreContentBeforeVerseNumber).
    if (run.contentOrVerse == run.elements.size() ||
        run.elements.get(run.contentOrVerse)->getMarker() == "v") {
        // The current verse has no more text, so its annotation links go in now, before
        // endParagraph closes the paragraph they belong to.
        addAnnotationLinks(builder, run.links, run.currentVerse);
    }
    endParagraph(builder);

    std::string style(getStyleFromMarker(element.getMarker()));
    const bool poetryOrList = types.contains(Type::POETRY) || types.contains(Type::LIST);
    if (!poetryOrList) {
        // In USFM "m" is the paragraph without a first-line indent, which suits text that begins
        // at a chapter number.
        if (!run.pendingChapterNumber.empty() && style == "p") {
            style = "m";
        }
    } else {
        const ALSElement* next = run.elements.get(run.index + 1);
        if (mShowVerseNumbers && !element.hasContent() && next != nullptr && next->getMarker() == "v") {
            // The suffix tells the stylesheet how wide the verse number is: an empty "q1" before
            // verse 7 becomes "q-v", and before verse 12 "q-vv".
            style += vellumry::utf8::codePointCount(next->getIndex()) < 2 ? "-v" : "-vv";
        }
        // Replaces the whole style, including a suffix added just above.
        if (!run.pendingChapterNumber.empty()) {
            style = "m";
        }
        const std::string& previous = getPreviousDivStyle();
        // Only the first line of a poetry or list block gets the space. The start of the name is
        // compared because the previous style may carry additions, such as "q-v" or "q
        // top-spacing".
        if (previous != "b" && !previous.starts_with("li") && !previous.starts_with("q")) {
            style += " top-spacing";
        }
    }

    std::string start(NEWLINE);
    start += "<div class=\"";
    appendAttribute(start, style);
    start += "\">";
    // A held paragraph that no verse used is closed here and kept as an empty div, so that just
    // the last div in the text is open.
    if (!run.pendingParagraph.empty()) {
        run.pendingParagraph += "</div>";
    }
    std::string text = std::move(run.pendingParagraph) + start;
    run.pendingParagraph.clear();
    setPreviousDivStyle(style);

    if (!element.hasContent()) {
        // Written by the next verse, or closed by the next paragraph start.
        run.pendingParagraph = std::move(text);
        return;
    }
    builder += text;
    if (run.position == ALSChapterNumberPosition::DROP_CAP && !run.pendingChapterNumber.empty()) {
        writeDropCapChapterNumber(builder, run.book, run.pendingChapterNumber);
        run.pendingChapterNumber.clear();
    }
    // A paragraph with nothing but illustrations gets no text section. Neither does text before
    // the first verse of a list that has verses, as there is no verse to name it after.
    if (ALCStringUtils::isNotBlank(removeIllustrations(element.getContent())) &&
        (!run.currentVerse.empty() || !run.hasVerses)) {
        std::string label;
        if (run.level == ALSTimingLevel::PHRASE_LEVEL) {
            label = ALSTiming::buildLabel(run.labelPrefix + run.currentVerse, getNextPhraseTimingChar());
        } else {
            label = run.labelPrefix + run.currentVerse + "+" + std::to_string(++run.paragraphSection);
        }
        startTextSection(builder, label, run.highlightOfCurrentVerse());
    }
    pageRun().inParagraph = true;
    if (isGlossaryBook(run.book) && element.getContent().find("\\k") != std::string::npos) {
        addGlossaryEntry(run.bookCollection, element.getContent(), run.elements, run.index);
    }
}

// Turns the text into HTML in steps that build on each other: notes and formatting first, then
// phrase or word marks on that HTML, then links for references.
void ALSDisplayWriter::writeContent(ElementRun& run, std::string_view content) {
    if (ALCStringUtils::isBlank(content)) {
        return;
    }
    // A heading's description ("d") is written inside a span.
    const bool inSpan = getPreviousDivStyle() == "d";
    const bool outerInline = pageRun().figuresInline;
    // A figure written as a block may not stand inside a span, so figures are inline here. The
    // outer value is put back right after, as it may have been set by a caller.
    pageRun().figuresInline = outerInline || inSpan;
    std::string html = processContentForLinksAndFormatting(run.bookCollection, run.book, content, run.links);
    pageRun().figuresInline = outerInline;
    // run.timings is not null in this branch, since phrase level and word timings are set only
    // when timings were found.
    if (run.wordLevelTimings || run.level == ALSTimingLevel::PHRASE_LEVEL) {
        html = processContentForPhraseLevelAudioHighlighting(html, run.labelPrefix + run.currentVerse, run.timings,
                                                             run.extraPhraseEndChars, run.highlightOfCurrentVerse());
    }
    // References in running text become links only in introductions, glossaries and text without a
    // chapter.
    if (run.chapter == nullptr || isGlossaryBook(run.book) || run.chapter->isIntroduction()) {
        html = processScriptureRefLinks(html, run.links, run.bookCollection, run.book);
    }
    if (inSpan) {
        run.builder += R"(<span class="d">)";
        run.builder += html;
        run.builder += "</span>";
    } else {
        run.builder += html;
    }
}

// Closes the innermost list first. With no open list it writes nothing, so it can be called at the
// end of any run.
void ALSDisplayWriter::closeLists(std::string& builder) {
    while (!pageRun().listLevels.empty()) {
        builder += NEWLINE;
        builder += "</" + pageRun().listLevels.back() + ">";
        pageRun().listLevels.pop_back();
    }
}

// --- Small questions the element writer asks ----------------------------------------

vellumry::SfmMarkerTypeSet ALSDisplayWriter::getMarkerTypes(std::string_view marker) const {
    const ALSMarker* entry = getMarkers().getFromName(marker);
    // A "p_" marker unknown to the configuration still counts as a paragraph. One that is listed
    // there keeps its own types.
    if (entry == nullptr && marker.starts_with("p_")) {
        return vellumry::SfmMarkerTypeSet{ALSSfmMarkerType::PARAGRAPH};
    }
    return ALSMarker::getMarkerTypes(entry);
}

const ALSMarkers& ALSDisplayWriter::getMarkers() const {
    return getConfig().getMarkers();
}

// Gives an empty string for a null chapter or when there is no element at the index.
std::string ALSDisplayWriter::getMarker(const ALSChapter* chapter, std::size_t index) {
    if (chapter == nullptr) {
        return {};
    }
    const ALSElement* element = chapter->getElements().get(index);
    return element != nullptr ? element->getMarker() : std::string();
}

// A marker that is not in the table, such as "q2", is its own style. The result may then point
// into the argument, so it must not outlive it.
std::string_view ALSDisplayWriter::getStyleFromMarker(std::string_view marker) {
    for (const auto& [from, style] : kMarkerStyles) {
        if (from == marker) {
            return style;
        }
    }
    return marker;
}

// Looks at the element at the index too, unlike findVerseContent, and counts a heading with text
// as content. Reaching the end gives true.
bool ALSDisplayWriter::isNoMoreContentBeforeVerseNumber(const ALSElements& elements, std::size_t index) {
    for (std::size_t i = index; i < elements.size(); ++i) {
        const ALSElement& element = *elements.get(i);
        if (element.getMarker() == "v") {
            return true;
        }
        if (element.hasContent()) {
            return false;
        }
    }
    return true;
}

// The verse's own text settles it at once; otherwise the elements up to the next verse are
// searched.
bool ALSDisplayWriter::verseHasContent(const ALSElements& elements, std::string_view content,
                                       std::size_t index) const {
    if (ALCStringUtils::isNotBlank(content)) {
        return true;
    }
    return findVerseContent(elements, index, [this](std::string_view marker) { return getMarkerTypes(marker); }).first;
}

int32_t ALSDisplayWriter::countSubHeadingPrefixes(const std::vector<std::string>& prefixes, std::string_view prefix) {
    return static_cast<int32_t>(std::count(prefixes.begin(), prefixes.end(), prefix));
}

// The number is appended as it is, so callers must pass finished HTML. writeElements encodes the
// "c" number and formats the "cl" label beforehand.
void ALSDisplayWriter::writeChapterNumber(std::string& builder, ALSBook* book, std::string_view number,
                                          std::string_view className) const {
    if (!isShowChapterNumbers(book)) {
        return;
    }
    builder += NEWLINE;
    builder += "<div class=\"";
    appendAttribute(builder, className);
    builder += "\">";
    builder += number;
    builder += "</div> ";
}

void ALSDisplayWriter::writeVerseNumber(const ALSBookCollection* bookCollection, std::string_view verse,
                                        std::string& builder) const {
    if (!mShowVerseNumbers || bookCollection == nullptr) {
        return;
    }
    const ALSStylesInfo& stylesInfo = bookCollection->getStylesInfo();
    // The number, or the published label of "\vp", is the edition's text,
    // shown as text.
    std::string label = ALCStringUtils::encodeForXml(stylesInfo.convertNumerals(verse));
    // The marks go in after the encoding, so they are not encoded themselves.
    if (stylesInfo.isTextDirectionRTL() && stylesInfo.getNumeralSystem() == ALCNumeralSystem::DEFAULT) {
        // Western digits in right-to-left text: marks keep "12-14" in order.
        constexpr std::string_view kMark = RTL_MARKER;
        label.insert(0, kMark);
        bool dashWithoutMark = false;
        for (std::size_t at = label.find('-'); at != std::string::npos; at = label.find('-', at + 1)) {
            if (at < kMark.size() || std::string_view(label).substr(at - kMark.size(), kMark.size()) != kMark) {
                dashWithoutMark = true;
            }
        }
        // If one dash lacks its mark, every dash gets one in front, so "12-14" becomes mark, 12,
        // mark, dash, 14. If the dashes are already marked, the label stays as it is.
        if (dashWithoutMark) {
            std::string marked;
            for (const char c : label) {
                if (c == '-') {
                    marked += kMark;
                }
                marked += c;
            }
            label = std::move(marked);
        }
    }
    if (isApp()) {
        // The link carries the label as passed in, before its numerals are converted. For a verse
        // with "\vp" that is the published label.
        builder += "<a href=\"V-";
        appendAttribute(builder, verse);
        builder += "\" class=\"verse-link\">";
    }
    builder += R"(<span class="v">)";
    builder += label;
    builder += "</span>";
    if (isApp()) {
        builder += "</a>";
    }
    builder += getNarrowSpace();
}

// The pointer leads into the book's audio information and is not the caller's to delete. Null
// means there is nothing to time, and callers test for it.
ALSTimings* ALSDisplayWriter::getTimings(ALSBook* book, ALSChapter* chapter) {
    if (book == nullptr || chapter == nullptr) {
        return nullptr;
    }
    ALSAudioInfo* audioInfo = book->getAudioInfoForAudioFileAndTimings(chapter);
    return audioInfo != nullptr && audioInfo->hasTimings() ? &audioInfo->getTimings() : nullptr;
}

// Hands out a letter and moves on, so each call uses one up.
std::string ALSDisplayWriter::getNextPhraseTimingChar() {
    return ALSTimings::getAlphaStringForIndex(pageRun().nextPhraseTimingIndex++);
}

// Gives the letter handed out last. It needs a call of getNextPhraseTimingChar since the last
// reset, or it would ask for the index before the first.
std::string ALSDisplayWriter::getCurrentPhraseTimingChar() const {
    return ALSTimings::getAlphaStringForIndex(pageRun().nextPhraseTimingIndex - 1);
}

bool ALSDisplayWriter::isGlossaryBook(const ALSBook* book) {
    return book != nullptr && book->isGlossary();
}

// Adds the elements of a verse range to the list, where 0 to 0 means the whole chapter. "c"
// elements are left out, so no chapter number is written from the result.
void ALSDisplayWriter::addElementsFromChapter(const ALSChapter& chapter, ALSElements& elements, int32_t fromVerse,
                                              int32_t toVerse) const {
    const ALSElements& source = chapter.getElements();
    if (fromVerse == 0 && toVerse == 0) {
        for (const ALSElement& element : source) {
            if (element.getMarker() != "c") {
                elements.add(element);
            }
        }
        return;
    }
    // Elements before the first verse count as verse 0, so a range that starts at 1 or later
    // leaves them out.
    int32_t verse = 0;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const ALSElement& element = *source.get(i);
        if (element.getMarker() == "v") {
            // A verse whose index has no digits counts as the verse before it.
            const std::string digits = ALCStringUtils::getFirstDigits(element.getIndex());
            if (!digits.empty()) {
                // A joined verse counts by its first number: "12-14" is 12, so the range 13 to 14
                // does not take it in.
                verse = ALCStringUtils::getFirstDigitsAsInt(digits);
            }
        }
        if (verse < fromVerse || verse > toVerse) {
            continue;
        }
        // Applies only while the list is empty. For verse 5 right after an empty "q1", the "q1" is
        // added first, then the verse. A list already filled by an earlier call gets no such
        // paragraph.
        if (elements.isEmpty() && i > 0) {
            // The verse keeps the style of the paragraph that opens it.
            const ALSElement& previous = *source.get(i - 1);
            if (!previous.hasContent() && isParagraphStart(getMarkerTypes(previous.getMarker()))) {
                elements.add(previous);
            }
        }
        if (element.getMarker() != "c") {
            elements.add(element);
        }
    }
}

// Takes elements off the end until the last one has content and is not a section heading. Empty
// paragraphs and verses at the end go as well, and the list may end up empty.
void ALSDisplayWriter::removeTrailingSubHeadings(ALSElements& elements) const {
    while (const ALSElement* last = elements.getLastElement()) {
        if (!getMarkerTypes(last->getMarker()).contains(Type::SECTION_HEADING) && last->hasContent()) {
            break;
        }
        elements.remove(last);
    }
}

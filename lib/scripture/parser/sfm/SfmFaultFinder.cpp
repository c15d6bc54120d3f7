#include "scripture/parser/sfm/SfmFaultFinder.h"

#include "common/utils/ALCStringUtils.h"
#include "scripture/library/ChapterVerseNumbers.h"
#include "scripture/parser/sfm/ALSMarkers.h"
#include "scripture/parser/sfm/SfmCharacters.h"
#include "scripture/parser/sfm/SfmLineParts.h"
#include "scripture/parser/sfm/SfmLineRoles.h"
#include "scripture/parser/sfm/SfmProblemText.h"

#include <algorithm>
#include <map>

namespace vellumry {

namespace {

using Type = ALSSfmMarkerType;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The leading digits of the text read as a number; none without digits or
// beyond the largest number the reader takes. Read by hand: every verse
// goes through here.
std::optional<int32_t> leadingNumber(std::string_view text) {
    int64_t number = 0;
    std::size_t end = 0;
    for (; end < text.size() && isDigit(text[end]); ++end) {
        number = std::min<int64_t>(number * 10 + (text[end] - '0'), int64_t{kMaxChapterOrVerseNumber} + 1);
    }
    if (end == 0 || number > kMaxChapterOrVerseNumber) {
        return std::nullopt;
    }
    return static_cast<int32_t>(number);
}

// Where the second number of a verse range "5-7" (or "5–7") starts; npos
// for a single verse.
std::size_t rangeEndStart(std::string_view index) {
    for (std::size_t at = 0; at < index.size(); ++at) {
        if (index[at] == '-') {
            return at + 1;
        }
        if (index.substr(at).starts_with("\u2013")) {
            return at + 3;
        }
    }
    return std::string_view::npos;
}

// Text the reader keeps as a body element: paragraphs, verses, poetry and
// the like, as opposed to headers, titles, headings, comments and the
// introduction.
bool isBodyText(std::string_view marker, SfmMarkerTypeSet types) {
    const bool introduction = marker.starts_with('i') && !types.contains(Type::ID);
    return !introduction && !types.contains(Type::SECTION_HEADING) && !types.contains(Type::COMMENT) &&
           !types.contains(Type::ID) && !types.contains(Type::BOOK_HEADER) && !types.contains(Type::MAJOR_TITLE) &&
           !types.contains(Type::STORY) && !types.contains(Type::CHAPTER_NUMBER) &&
           !types.contains(Type::CHAPTER_CHARACTER);
}

// A backslash in the text that is no escape ("\\", "\|") and stands in no
// quoted attribute value: one that starts nothing, which the page shows.
bool hasLoneBackslash(std::string_view text) {
    for (std::size_t at = nextSfmBackslash(text, 0); at != std::string_view::npos;
         at = nextSfmBackslash(text, at + 2)) {
        if (!isSfmEscape(text, at)) {
            return true;
        }
    }
    return false;
}

// "\p_Title": a paragraph in one of the edition's own styles.
bool isEditionParagraph(std::string_view name) {
    return name.starts_with("p_");
}

std::string range(int32_t from, int32_t to) {
    return from == to ? std::to_string(from) : std::to_string(from) + " to " + std::to_string(to);
}

} // namespace

SfmFaultFinder::SfmFaultFinder(const ALSMarkers& markers, std::string_view bookId,
                               std::vector<SfmReadProblem>& problems)
    : mMarkers(markers), mBookId(bookId), mProblems(problems) {}

void SfmFaultFinder::record(std::size_t line, std::string what) {
    mProblems.push_back(Result::problem(line, std::move(what)));
}

bool SfmFaultFinder::isKnown(std::string_view name) const {
    // The chapter label is written by name, and "p_" paragraphs are the
    // edition's own paragraph styles.
    return mMarkers.hasMarker(name) || name == "cl" || isEditionParagraph(name);
}

// Character styles run to their own end marker; note parts ("\ft", "\xo"),
// table cells and milestones end by themselves.
bool SfmFaultFinder::needsClosing(std::string_view name) const {
    const ALSMarker* definition = mMarkers.getFromName(name);
    if (!ALSMarker::isInline(definition)) {
        return false;
    }
    const SfmMarkerTypeSet types = definition->getMarkerTypes();
    if (types.contains(Type::TABLE) || types.contains(Type::FOOTNOTE) || types.contains(Type::CROSS_REF) ||
        types.contains(Type::INVISIBLE)) {
        return false;
    }
    return types.contains(Type::SPECIAL_TEXT) || types.contains(Type::CHARACTER_STYLING) ||
           types.contains(Type::GLOSSARY) || types.contains(Type::ILLUSTRATION) || types.contains(Type::REFERENCE);
}

bool SfmFaultFinder::isNotePart(std::string_view name) const {
    const SfmMarkerTypeSet types = mMarkers.getMarkerTypes(name);
    return types.contains(Type::FOOTNOTE) || types.contains(Type::CROSS_REF);
}

bool SfmFaultFinder::insideNote() const {
    return std::any_of(mOpen.begin(), mOpen.end(), [](const OpenSpan& span) { return span.note; });
}

void SfmFaultFinder::read(const SfmLineParts& line, std::size_t lineNumber) {
    mLine = lineNumber;
    mSawText = mSawText || !line.isContinuation() || ALCStringUtils::isNotBlank(line.content);
    const SfmMarkerTypeSet types = ALSMarker::getMarkerTypes(line.definition);
    if (!line.isContinuation()) {
        readMarker(line);
        // The lines after a remark are its own; those after the file's data
        // are dropped, which the reader names.
        mInRemark = isSfmRemark(line.marker, types) || isSfmFileData(line.marker, types);
    } else if (mBodyBeforeChapter && !mInRemark && ALCStringUtils::isNotBlank(line.content) &&
               !mTextBeforeChapterLine) {
        mTextBeforeChapterLine = mLine;
    }
    if (line.marker == "id" || line.content.find('\\') == std::string_view::npos) {
        return;
    }
    // A comment's text is never shown, whatever it holds, nor are the lines
    // of a remark; text on the line of a marker that takes none is, in a
    // paragraph of its own. A chapter's alternate number is no text.
    const bool shown = (!types.contains(Type::COMMENT) || isSfmTextlessComment(line.marker, types)) &&
                       !(line.isContinuation() && mInRemark);
    if (line.marker == "cp" && tokenizeSfmInline(line.content).size() > 1) {
        // The page shows the published character as the chapter's number,
        // as text: markup in it shows as written.
        record(mLine, "the published chapter character \\cp holds markup, which the page shows as written");
    }
    if (line.marker == "c") {
        const SfmChapterLineText parts = splitSfmChapterLineText(line.content);
        readInline(parts.label ? std::string(*parts.label) : std::string(parts.before).append(parts.after), shown);
    } else {
        readInline(line.content, shown);
    }
}

void SfmFaultFinder::readMarker(const SfmLineParts& line) {
    const std::string_view marker = line.marker;
    if (marker.ends_with('*')) {
        // "\f*" alone on its line ends what the line before opened.
        const std::string_view name = sfmMarkerName(marker.substr(0, marker.size() - 1));
        if (!isKnown(name)) {
            record(mLine, "unknown marker \\" + std::string(name) + "*");
        } else {
            close(name);
        }
        return;
    }
    const std::string_view name = sfmMarkerName(marker);
    const SfmMarkerTypeSet types = ALSMarker::getMarkerTypes(line.definition);
    // The line's own definition spares a look-up for nearly every line.
    if (line.definition == nullptr && !isKnown(name)) {
        record(mLine, "unknown marker \\" + std::string(name));
    }
    // A comment, a published chapter character or a picture line leaves the
    // element before it open.
    if (types.contains(Type::COMMENT) || marker == "cp" || types.contains(Type::STORY)) {
        return;
    }
    endElement(name);
    mBodyBeforeChapter = false;
    if (marker == "id") {
        const std::size_t codeStart = skipSfmBlanks(line.content, 0);
        const std::string_view code = line.content.substr(codeStart, findSfmBlank(line.content, codeStart) - codeStart);
        if (code.empty()) {
            record(mLine, "the \\id line has no book code");
        } else if (ALCStringUtils::isNotBlank(mBookId) && code != mBookId) {
            record(mLine, "the file is for book " + std::string(code) + " but is read as " + mBookId);
        } else if (mBookId.empty()) {
            mBookId = code;
        }
        mSawId = true;
    } else if (marker == "c") {
        readChapter(line.index);
    } else if ((line.definition != nullptr || isEditionParagraph(name)) && !mSawChapter && isBodyText(marker, types)) {
        // The edition's own paragraph styles ("\p_Title", as a document's
        // title page is imported) go into chapter 1 there as "\p" does.
        mBodyBeforeChapter = true;
        if (types.contains(Type::VERSE_NUMBER) || ALCStringUtils::isNotBlank(line.content)) {
            mTextBeforeChapterLine = mTextBeforeChapterLine.value_or(mLine);
        }
    }
    if (types.contains(Type::VERSE_NUMBER)) {
        mSawVerse = true;
        readVerse(line.index);
    }
}

void SfmFaultFinder::readChapter(std::string_view index) {
    if (!mSawChapter && mTextBeforeChapterLine) {
        record(*mTextBeforeChapterLine, "text before the first chapter marker goes into chapter 1");
    }
    mSawChapter = true;
    mVerseLines.clear();
    mLastVerse = 0;
    const std::string digits = ALCStringUtils::getFirstDigits(index);
    if (digits.empty()) {
        record(mLine, "chapter marker \\c without a number");
        return;
    }
    const std::optional<int32_t> number = readBoundedChapterOrVerseNumber(digits);
    if (!number) {
        record(mLine, "chapter number " + std::string(index) + " is beyond " +
                          std::to_string(kMaxChapterOrVerseNumber) + "; its text goes into chapter 1");
        return;
    }
    if (*number == 0) {
        record(mLine, "chapter number 0 is not a chapter; its text goes into chapter 1");
        return;
    }
    if (const auto first = mChapterLines.find(*number); first != mChapterLines.end()) {
        record(mLine,
               "chapter " + std::to_string(*number) + " appears again; first at line " + std::to_string(first->second));
    } else {
        if (*number < mHighestChapter) {
            record(mLine,
                   "chapter " + std::to_string(*number) + " comes after chapter " + std::to_string(mHighestChapter));
        }
        mChapterLines.emplace(*number, mLine);
    }
    mHighestChapter = std::max(mHighestChapter, *number);
}

void SfmFaultFinder::readVerse(std::string_view index) {
    if (index.empty()) {
        record(mLine, "verse marker \\v without a number");
        return;
    }
    const std::optional<int32_t> from = leadingNumber(index);
    if (!from) {
        record(mLine, "verse number " + std::string(index) +
                          (isDigit(index.front()) ? " is beyond " + std::to_string(kMaxChapterOrVerseNumber)
                                                  : std::string(" is not a number")));
        return;
    }
    if (*from == 0) {
        record(mLine, "verse number " + std::string(index) + " is not a verse; verses start at 1");
        return;
    }
    int32_t to = *from;
    if (const std::size_t end = rangeEndStart(index); end != std::string_view::npos) {
        const std::optional<int32_t> last = leadingNumber(index.substr(end));
        if (last && *last < *from) {
            record(mLine, "verse range " + std::string(index) + " runs backwards");
        } else if (last) {
            to = *last;
        }
    }
    const auto first = static_cast<std::size_t>(*from);
    if (first < mVerseLines.size() && mVerseLines[first] != 0) {
        record(mLine, "verse " + std::to_string(*from) + " appears again; first at line " +
                          std::to_string(mVerseLines[first]));
    } else if (*from <= mLastVerse) {
        record(mLine, "verse " + std::string(index) + " comes after verse " + std::to_string(mLastVerse));
    }
    const auto last = static_cast<std::size_t>(to);
    if (last >= mVerseLines.size()) {
        mVerseLines.resize(last + 1, 0);
    }
    std::fill(mVerseLines.begin() + static_cast<std::ptrdiff_t>(first),
              mVerseLines.begin() + static_cast<std::ptrdiff_t>(last) + 1, mLine);
    mLastVerse = std::max(mLastVerse, to);
}

void SfmFaultFinder::readInline(std::string_view content, bool shown) {
    tokenizeSfmInline(content, mTokens);
    // One report of each unknown marker on a line.
    std::vector<std::string_view> reported;
    bool loneBackslashReported = false;
    for (const SfmInlineToken& token : mTokens) {
        if (token.kind == SfmInlineToken::Kind::Text) {
            if (shown && !loneBackslashReported && hasLoneBackslash(token.source)) {
                loneBackslashReported = true;
                record(mLine, "a backslash that starts no marker is shown as text");
            }
            continue;
        }
        if (!token.name.empty() && !isKnown(token.name)) {
            if (std::find(reported.begin(), reported.end(), token.name) == reported.end()) {
                reported.push_back(token.name);
                record(mLine, "unknown marker \\" + std::string(token.name));
            }
            continue;
        }
        // Text no page shows opens and closes nothing that a page shows.
        if (shown && token.kind == SfmInlineToken::Kind::Open) {
            open(token);
        } else if (shown && token.kind == SfmInlineToken::Kind::Close) {
            close(token.name);
        }
    }
}

void SfmFaultFinder::open(const SfmInlineToken& token) {
    if (isSfmNoteName(token.name)) {
        mOpen.push_back({std::string(token.name), mLine, true});
    } else if (needsClosing(token.name) || (isNotePart(token.name) && !insideNote())) {
        // Outside a note, a note part ("\xt Gen 1:1\xt*", a reference in
        // the text) is a character style, which runs to its own end marker.
        mOpen.push_back({(token.nested ? "+" : "") + std::string(token.name), mLine, false});
    }
}

void SfmFaultFinder::close(std::string_view name) {
    for (std::size_t i = mOpen.size(); i > 0; --i) {
        const OpenSpan& span = mOpen[i - 1];
        const std::string_view spanName =
            span.name.starts_with('+') ? std::string_view(span.name).substr(1) : std::string_view(span.name);
        if (spanName != name) {
            continue;
        }
        // Spans opened inside this one end with it, closed or not.
        const std::string closing = std::string(name) + "*";
        for (std::size_t inner = i; inner < mOpen.size(); ++inner) {
            reportUnclosed(mOpen[inner], closing);
        }
        mOpen.resize(i - 1);
        return;
    }
    if (isSfmNoteName(name)) {
        record(mLine, "\\" + std::string(name) + "* closes no note");
        return;
    }
    if (needsClosing(name) || (isNotePart(name) && !insideNote())) {
        record(mLine, "\\" + std::string(name) + "* closes nothing");
    }
}

void SfmFaultFinder::reportUnclosed(const OpenSpan& span, std::string_view before) {
    if (!span.note) {
        record(span.line, "\\" + span.name + " is not closed");
    } else if (before.empty()) {
        record(span.line, "note \\" + span.name + " is cut off by the end of the file");
    } else {
        record(span.line, "note \\" + span.name + " is not closed before the next \\" + std::string(before));
    }
}

void SfmFaultFinder::endElement(std::string_view before) {
    for (const OpenSpan& span : mOpen) {
        reportUnclosed(span, before);
    }
    mOpen.clear();
}

void SfmFaultFinder::finish() {
    endElement({});
    // A file without any text is one fault, which the caller names.
    if (!mSawId && mSawText) {
        record(1, "the file has no \\id line");
    }
    // A glossary or a preface has no chapters; verses need one.
    if (!mSawChapter && mSawVerse && mTextBeforeChapterLine) {
        record(*mTextBeforeChapterLine, "the book has verses but no chapter marker; its text goes into chapter 1");
    }
    // Gaps in the chapter numbers, each named at the chapter after it. A book
    // may start after chapter 1: Greek Esther goes on from chapter 10, the
    // Letter of Jeremiah is chapter 6 of Baruch.
    const std::map<int32_t, std::size_t> chapters(mChapterLines.begin(), mChapterLines.end());
    int32_t expected = chapters.empty() ? 1 : chapters.begin()->first;
    for (const auto& [number, line] : chapters) {
        if (number > expected) {
            record(line, std::string(number - 1 > expected ? "chapters " : "chapter ") + range(expected, number - 1) +
                             (number - 1 > expected ? " are missing" : " is missing"));
        }
        expected = number + 1;
    }
}

} // namespace vellumry

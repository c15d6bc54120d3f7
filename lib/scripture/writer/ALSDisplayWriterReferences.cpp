// Scripture references written in the text become links: the reference
// pattern of a collection finds them, each match becomes one or more links
// whose addresses the link dispatcher reads back.
#include "scripture/writer/ALSDisplayWriter.h"

#include "common/config/ALCFeatures.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextHelpers.h"
#include "common/writer/HtmlAttribute.h"
#include "scripture/config/ALSScriptureFeatureName.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "common/config/ALCTranslations.h"
#include "scripture/library/ALSLinks.h"
#include "scripture/misc/ALSBookCodes.h"

#include <algorithm>
#include <cstdio>

namespace {

using Feature = ALSScriptureFeatureName;

constexpr std::string_view kRtlMark = "\u200F";
// Covers a single word with an optional leading number, such as "Gen." or "1 John". Names of
// several words are found only by the second pass of processScriptureRefLinks.
constexpr std::string_view kGeneralBookPart = R"((?:[123] )?[\w.]+)";

// The separator as pattern text that matches it literally, also inside a
// character class: ASCII punctuation is escaped, anything else stands as it is.
std::string quoteSeparator(std::string_view separator) {
    std::string quoted;
    for (const char c : separator) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80 && std::ispunct(byte) != 0) {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted;
}

bool isDigitsOnly(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isDash(std::string_view separator) {
    return separator == "-" || separator == "\u2013" || separator == "\u2014";
}

// The width is a minimum: 7 at width 3 gives "007", while 150 at width 2 stays "150".
std::string padded(int32_t number, int width) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*d", width, number);
    return buffer;
}

} // namespace

bool ALSDisplayWriter::containsRtlMark(std::string_view text) {
    return text.find(kRtlMark) != std::string_view::npos;
}

// Callers depend on the group numbers. Group 1 is the book name. Group 2 is a whole range across
// chapters, with its chapter, verse, dash, chapter and verse in groups 3 to 7. Group 8 is the
// plain form, with the chapter in 9, its separator in 10 and the verse list in 11. A capturing
// group added to the book pattern would shift all the later ones.
std::string ALSDisplayWriter::getScriptureReferencePatternForBook(std::string_view bookPattern,
                                                                  const ALSBookCollection& bookCollection) const {
    const std::string separator = quoteSeparator(
        bookCollection.getFeatures().getValue(Feature::REF_CHAPTER_VERSE_SEPARATOR));
    const std::string listSeparator =
        quoteSeparator(bookCollection.getFeatures().getValue(Feature::REF_VERSE_LIST_SEPARATOR));
    const std::string number = R"(\d{1,3})";
    const std::string crossChapter = R"((\d{1,3}))" + separator + R"((\d{1,3})([-–—\u2011])(\d{1,3}))" +
                                     separator + R"((\d{1,3}))";
    const std::string verse = number + "(?!" + separator + R"(\d)(?:[\u200f]?[-–\u2011])" + number + ")?";
    const std::string verseList = "(" + verse + "(?:" + listSeparator + R"(\s?)" + verse + ")*)";
    // The chapter may be followed by a dash as well as by the chapter separator, so "1-3" and
    // "1:3" both match here, and group 10 tells them apart. This class is why the separator is
    // escaped for use in brackets.
    const std::string chapterForm = R"((\d{1,3})(?:[\u200f]?([-–—\u2011)" + separator + "])" + verseList + ")?";
    // A match is refused inside a tag, or where the next tag after it is a closing one. Text
    // already made into a link is thus not linked again by a later pass.
    return "(?:(" + std::string(bookPattern) + R"()\s)?(?:()" + crossChapter + ")|(" + chapterForm + "))" +
           "(?![^<]*>|[^<>]*</)";
}

const vellumry::Regex& ALSDisplayWriter::getScriptureReferencePattern(const ALSBookCollection& bookCollection) {
    // One pattern per set of separators, so that each collection's references
    // are found with its own.
    std::string key = bookCollection.getFeatures().getValue(Feature::REF_CHAPTER_VERSE_SEPARATOR);
    // The newline keeps the two separators apart in the key, so different pairs do not run
    // together into the same text.
    key += '\n';
    key += bookCollection.getFeatures().getValue(Feature::REF_VERSE_LIST_SEPARATOR);
    auto found = mReferencePatterns.find(key);
    if (found == mReferencePatterns.end()) {
        found = mReferencePatterns
                    .emplace(key, createPattern(getScriptureReferencePatternForBook(kGeneralBookPart, bookCollection)))
                    .first;
    }
    return found->second;
}

// Takes a verse list apart: group 1 is a verse and group 2 the end of its range, unset for a
// single verse.
const vellumry::Regex& ALSDisplayWriter::getScriptureReferencePatternForVerses() {
    if (!mVersesPattern) {
        mVersesPattern = createPattern(R"((\d{1,3})(?:[\u200f]?[-–\u2011](\d{1,3}))?)");
    }
    return *mVersesPattern;
}

// Works in two passes. The first uses the general pattern and collects the book names it could not
// settle; the second searches the resulting HTML for each full name that ends with one of them. In
// "Song of Songs 2:1" the first pass sees only "Songs", and if no book has that name, the second
// looks for the full one. Without links, a collection or the setting for links, the text is
// returned as it is.
std::string ALSDisplayWriter::processScriptureRefLinks(std::string_view text, ALSLinks* links,
                                                       ALSBookCollection* bookCollection, ALSBook* book) {
    if (links == nullptr || bookCollection == nullptr || !mShowScriptureLinks) {
        return std::string(text);
    }
    std::vector<std::string> unmatchedBookNames;
    std::string html = processScriptureRefLinks(getScriptureReferencePattern(*bookCollection), text, links,
                                                &unmatchedBookNames, bookCollection, book);
    // Sorting comes first because unique removes only neighbouring duplicates. Without it a name
    // could be searched for several times.
    std::sort(unmatchedBookNames.begin(), unmatchedBookNames.end());
    unmatchedBookNames.erase(std::unique(unmatchedBookNames.begin(), unmatchedBookNames.end()),
                             unmatchedBookNames.end());
    for (const std::string& unmatched : unmatchedBookNames) {
        std::vector<std::string> names = bookCollection->getBookNamesEndingWith(unmatched);
        // Longest names first, so that "1 John" is tried before "John".
        std::stable_sort(names.begin(), names.end(),
                         [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
        for (const std::string& name : names) {
            const vellumry::Regex pattern = createPattern(getScriptureReferencePatternForBook(
                vellumry::Regex::quote(name) + R"(|\w)", *bookCollection));
            // The null list tells the inner method to collect nothing more and to accept a name
            // even if several book names end with it.
            html = processScriptureRefLinks(pattern, html, links, nullptr, bookCollection, book);
        }
    }
    return html;
}

std::string ALSDisplayWriter::processScriptureRefLinks(const vellumry::Regex& pattern, std::string_view text,
                                                       ALSLinks* links, std::vector<std::string>* unmatchedBookNames,
                                                       ALSBookCollection* bookCollection, ALSBook* book) {
    // A reference without a book name belongs to the book of the reference before it, so in "Mt
    // 5:3; 6:1" the second is also in Matthew. The first one falls back on the book of the page.
    std::string currentBookId = book != nullptr ? book->getBookId() : std::string();
    const bool rtl = containsRtlMark(text);
    const std::string& separator = mSepChapterVerse;
    return pattern.replaceAll(text, [&](const vellumry::RegexMatch& match) -> std::string {
        const std::string whole(match.str());
        // The pattern also matches a bare number, such as the 40 in "40 days". It stays text and
        // does not change the current book.
        if (isDigitsOnly(whole)) {
            return whole;
        }
        std::string bookId = currentBookId;
        std::string prefix;
        const std::string_view bookName = vellumry::text::trimBlanks(match.group(1));
        if (!bookName.empty()) {
            std::optional<std::string> id = bookCollection->getBookIdFromBookName(bookName);
            const bool ambiguous =
                unmatchedBookNames != nullptr && bookCollection->getBookNamesEndingWithCount(bookName) >= 2;
            // The text is left untouched so that the second pass can still find it. The current
            // book also stays as it was, so references that follow do not take over an unsettled
            // name.
            if (!id || ambiguous) {
                if (unmatchedBookNames != nullptr) {
                    unmatchedBookNames->emplace_back(bookName);
                }
                return whole;
            }
            bookId = *id;
            prefix = std::string(match.group(1)) + " ";
        }
        currentBookId = bookId;

        // "Gen 1:5-2:3" becomes a single link from chapter 1 verse 5 to chapter 2 verse 3. Its
        // text is put together again with the writer's own chapter separator.
        if (match.matched(2)) {
            ALSReference reference(bookId, ALCStringUtils::getFirstDigitsAsInt(match.group(3)), match.group(4));
            reference.setToChapter(ALCStringUtils::getFirstDigitsAsInt(match.group(6)));
            reference.setToVerse(match.group(7));
            const std::string linkText = prefix + std::string(match.group(3)) + separator +
                                         std::string(match.group(4)) + std::string(match.group(5)) +
                                         std::string(match.group(6)) + separator + std::string(match.group(7));
            return getReferenceLinkSpan(getReferenceLink(bookCollection, reference, links), linkText);
        }

        std::string chapterText(match.group(9));
        int32_t chapter = ALCStringUtils::getIntFromString(chapterText);
        const std::string_view chapterSeparator = match.group(10);
        const bool dash = isDash(chapterSeparator);
        std::optional<std::string> verseList;
        if (match.matched(11)) {
            verseList = std::string(match.group(11));
        }
        const bool oneChapterBook = ALSBookCodes::getNumChaptersFromBookCode(bookId) == 1;
        // In a book of one chapter the number after the name is a verse. "Jude 5" gets the list
        // "5" and "Jude 3-5" gets "3-5", while "Jude 1:5" keeps "5" and loses the chapter from its
        // text. The chapter is then 1 in all three cases.
        if (oneChapterBook) {
            if (!verseList) {
                verseList = chapterText;
            } else if (dash) {
                verseList = chapterText + std::string(chapterSeparator) + *verseList;
            }
            chapterText.clear();
            chapter = 1;
        }
        if (!verseList) {
            const ALSReference reference(bookId, chapter, "");
            return getReferenceLinkSpan(getReferenceLink(bookCollection, reference, links), prefix + chapterText);
        }
        // With a dash after the chapter, the second number is a chapter too: "Gen 1-3" is one link
        // that runs to chapter 3. One-chapter books are left out because their numbers were taken
        // as verses above.
        if (dash && !oneChapterBook) {
            ALSReference reference(std::nullopt, bookId, chapter);
            reference.setToChapter(ALCStringUtils::getFirstDigitsAsInt(*verseList));
            return getReferenceLinkSpan(getReferenceLink(bookCollection, reference, links),
                                        prefix + chapterText + std::string(chapterSeparator) + *verseList);
        }
        // All ranges of the list are written with the same dash, an en dash if the list has one
        // anywhere and otherwise a hyphen. Right-to-left text gets its direction mark before it.
        const std::string verseDash =
            std::string(rtl ? kRtlMark : std::string_view()) +
            (verseList->find("\u2013") != std::string::npos ? "\u2013" : "-");
        std::string html;
        // Each verse or range gets its own link, and only the first carries the book and chapter.
        // "Gen 1:3,5-7" gives a link "Gen 1:3" and a link "5-7", joined by a comma and a space
        // whatever the list separator was.
        for (const vellumry::RegexMatch& verses : getScriptureReferencePatternForVerses().findAll(*verseList)) {
            std::string verseText(verses.group(1));
            if (verses.matched(2)) {
                verseText += verseDash;
                verseText += verses.group(2);
            }
            std::string linkText;
            if (html.empty()) {
                const std::string start = prefix + chapterText;
                linkText = std::string(vellumry::text::trimBlanks(start));
                if (!vellumry::text::trimBlanks(verseText).empty()) {
                    if (rtl) {
                        linkText += kRtlMark;
                    }
                    // The chapter text is empty only for a one-chapter book, where the verse
                    // follows the name after a space. Trimming removes that space when there is no
                    // name either.
                    if (chapterText.empty()) {
                        const std::string joined = linkText + " " + verseText;
                        linkText = std::string(vellumry::text::trimBlanks(joined));
                    } else {
                        linkText += separator + verseText;
                    }
                }
            } else {
                html += ", ";
                linkText = verseText;
            }
            const ALSReference reference(bookId, chapter, verseText);
            html += getReferenceLinkSpan(getReferenceLink(bookCollection, reference, links), linkText);
        }
        return html.empty() ? whole : html;
    });
}

// The form of the address depends on the export. The app gets "R-" and the place of the reference
// in the link list, so making the address also registers the reference; the exports get a file
// path. An empty result means no link, and getReferenceLinkSpan then gives the bare text.
std::string ALSDisplayWriter::getReferenceLink(ALSBookCollection* bookCollection, const ALSReference& reference,
                                               ALSLinks* links) {
    switch (getExportType()) {
    case ALCExportType::APP:
        if (links == nullptr) {
            return {};
        }
        return "R-" + std::to_string(links->getScriptureRefs().addReference(reference));
    case ALCExportType::EPUB:
        return getEpubPathFromReference(bookCollection, reference);
    case ALCExportType::HTML:
        return getHtmlPathFromReference(bookCollection, reference);
    }
    return {};
}

std::string ALSDisplayWriter::getEpubPathFromReference(ALSBookCollection* bookCollection,
                                                       const ALSReference& reference) const {
    // An e-book links only to its own documents.
    if (bookCollection == nullptr || !reference.getBookId() || !mEpubBooks) {
        // Also empty when no list of e-book documents is set, so such references stay plain text.
        return {};
    }
    const std::string& bookId = *reference.getBookId();
    const bool inThisDocument = std::any_of(mEpubBooks->begin(), mEpubBooks->end(), [&](const ALSBook* book) {
        return book != nullptr && book->getBookId() == bookId;
    });
    if (!inThisDocument) {
        return {};
    }
    std::string path =
        getEpubPageFilename(bookCollection->getBookIndex(bookId), bookId, reference.getChapterNumber());
    if (reference.hasVerse()) {
        path += "#v" + std::to_string(reference.getFromVerse());
    }
    return path;
}

// The book index counts from zero and is written from one. Index 0 with "GEN" and chapter 3 gives
// "01-GEN-003.xhtml", to which a reference to verse 5 adds "#v5".
std::string ALSDisplayWriter::getEpubPageFilename(int32_t bookIndex, std::string_view bookId, int32_t chapterNumber) {
    return padded(bookIndex + 1, 2) + "-" + std::string(bookId) + "-" + padded(chapterNumber, 3) + ".xhtml";
}

// Same numbering as for an e-book, but with the collection's abbreviation in front unless it is
// blank, as in "ABC-01-GEN-003.html". Unlike there, the book is not checked against a list of
// exported books.
std::string ALSDisplayWriter::getHtmlPathFromReference(ALSBookCollection* bookCollection,
                                                       const ALSReference& reference) {
    if (bookCollection == nullptr || !reference.getBookId()) {
        return {};
    }
    const std::string& bookId = *reference.getBookId();
    std::string path;
    const std::string abbrev = bookCollection->getAbbrev().getFirstText();
    if (!vellumry::text::trimBlanks(abbrev).empty()) {
        path += abbrev + "-";
    }
    path += padded(bookCollection->getBookIndex(bookId) + 1, 2) + "-" + bookId + "-" +
            padded(reference.getChapterNumber(), 3) + ".html";
    if (reference.hasVerse()) {
        path += "#v" + std::to_string(reference.getFromVerse());
    }
    return path;
}

// Only the address is escaped for its attribute. The text is inserted as it stands, so it has to
// be HTML already.
std::string ALSDisplayWriter::getReferenceLinkSpan(std::string_view address, std::string_view text) {
    if (vellumry::text::trimBlanks(address).empty()) {
        return std::string(text);
    }
    std::string span = R"(<span class="reflink"><a href=")";
    vellumry::html::appendAttributeValue(span, address);
    span += "\">";
    span += text;
    span += "</a></span>";
    return span;
}

// An empty optional means that the target names no book or has no address, and the caller has to
// handle the link in another way. The collection comes from the member that the page methods set,
// so it must be set before Markdown links are processed.
std::optional<std::string> ALSDisplayWriter::getLinkHtmlFromMarkdownLink(std::string_view linkText,
                                                                         std::string_view target) {
    const ALSReference reference(target);
    if (!reference.hasBookId()) {
        return std::nullopt;
    }
    const std::string address = getReferenceLink(mCurrentBookCollection, reference, pageRun().markdownLinks);
    if (address.empty()) {
        return std::nullopt;
    }
    return getReferenceLinkSpan(address, linkText);
}

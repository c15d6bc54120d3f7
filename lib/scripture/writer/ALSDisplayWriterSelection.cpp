// The text a reader copies or shares: the words of the selected verses and
// the reference of the selection, such as "Genesis 1:1-3, 5".
#include "scripture/writer/ALSDisplayWriter.h"

#include "common/config/ALCFeatures.h"
#include "common/config/ALCTextDirection.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextHelpers.h"
#include "scripture/config/ALSScriptureFeatureName.h"
#include "scripture/config/ALSStylesInfo.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSElement.h"
#include "scripture/library/ALSElements.h"
#include "scripture/library/ALSSelectedTextItems.h"
#include "scripture/parser/sfm/SfmPlainText.h"

#include <algorithm>
#include <utility>

namespace {

bool hasAsciiLetter(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

// "1-3, 5": the verses sorted by their first number, touching or overlapping
// ones merged into runs; "" for none.
std::string verseRuns(const ALSSelectedTextItems& items) {
    std::vector<std::pair<int32_t, int32_t>> verses;
    for (const ALSSelectedTextItem& item : items) {
        verses.emplace_back(ALCStringUtils::getFirstDigitsAsInt(item.getId()),
                            ALCStringUtils::getLastDigitsAsInt(item.getId()));
    }
    std::sort(verses.begin(), verses.end());
    std::string list;
    const auto writeRun = [&list](int32_t first, int32_t last) {
        if (!list.empty()) {
            list += ", ";
        }
        list += std::to_string(first);
        if (last > first) {
            list += "-" + std::to_string(last);
        }
    };
    for (std::size_t i = 0; i < verses.size();) {
        const int32_t first = verses[i].first;
        int32_t last = std::max(first, verses[i].second);
        for (++i; i < verses.size() && verses[i].first <= last + 1; ++i) {
            last = std::max(last, verses[i].second);
        }
        writeRun(first, last);
    }
    return list;
}

} // namespace

std::string ALSDisplayWriter::getSelectedTextAndReference(ALSBookCollection* bookCollection, ALSBook* book,
                                                          ALSChapter& chapter, const ALSSelectedTextItems& items) {
    return getSelectedText(chapter, items) + "\n" + getSelectedTextReference(bookCollection, book, chapter, items);
}

std::string ALSDisplayWriter::getSelectedText(ALSChapter& chapter, const ALSSelectedTextItems& items) {
    std::string text;
    std::string currentVerse;
    for (const ALSElement& element : chapter.getElements()) {
        if (element.getMarker() == "v") {
            currentVerse = element.getIndex();
        }
        // Only what the page shows as words of the verse: no heading, no
        // title ("\mte" after the last verse), no blank line.
        if (!items.isVerseRangeSelected(currentVerse) || !element.hasContent() ||
            !vellumry::isSfmVerseText(getMarkerTypes(element.getMarker()))) {
            continue;
        }
        if (!text.empty()) {
            text += ' ';
        }
        text += removeAllInlineMarkup(element.getContent(), getMarkers());
    }
    return text;
}

std::string ALSDisplayWriter::getSelectedTextReference(ALSBookCollection* bookCollection, ALSBook* book,
                                                       const ALSChapter& chapter,
                                                       const ALSSelectedTextItems& items) const {
    std::string reference = book != nullptr ? book->getName() : std::string();
    std::string separator;
    if (bookCollection != nullptr) {
        separator = bookCollection->getFeatures().getValue(ALSScriptureFeatureName::REF_CHAPTER_VERSE_SEPARATOR);
    }
    if (vellumry::text::trimBlanks(separator).empty()) {
        separator = ":";
    }
    const auto numerals = [bookCollection](const std::string& number) {
        return bookCollection != nullptr ? bookCollection->getStylesInfo().convertNumerals(number) : number;
    };
    if (chapter.getChapterNumber() > 0) {
        reference += ' ';
        reference += numerals(std::to_string(chapter.getChapterNumber()));
    }
    const std::string verses = numerals(verseRuns(items));
    if (!verses.empty()) {
        if (bookCollection != nullptr &&
            bookCollection->getStylesInfo().getTextDirection() == ALCTextDirection::RIGHT_TO_LEFT && !hasAsciiLetter(reference)) {
            reference += "\u200F";
        }
        reference += separator + verses;
    }
    return reference;
}

std::string ALSDisplayWriter::formatNumber(const ALSBookCollection* bookCollection, int32_t number) {
    const std::string digits = std::to_string(number);
    return bookCollection != nullptr ? bookCollection->getStylesInfo().convertNumerals(digits) : digits;
}

std::string ALSDisplayWriter::formatSongTitle(std::string_view title) {
    std::string formatted(title);
    std::replace(formatted.begin(), formatted.end(), '~', ' ');
    return formatted;
}

#include "scripture/library/ALSChapter.h"

#include "common/utils/ALCStringUtils.h"
#include "scripture/audio/ALSAudioInfo.h"
#include "scripture/library/ALSReference.h"
#include "scripture/parser/sfm/ALSMarkers.h"

#include <algorithm>
#include <utility>

namespace {

bool isVerse(const ALSElement& element) {
    return element.getMarker() == "v" && element.hasIndex();
}

bool isSectionHeading(const ALSElement& element, const ALSMarkers& markers) {
    return markers.isMarkerType(element.getMarker(), ALSSfmMarkerType::SECTION_HEADING);
}

} // namespace

std::string ALSChapter::getChapterNumberAsString(std::size_t width) const {
    return ALCStringUtils::padWithInitialZeros(mChapterNumber, width);
}

bool ALSChapter::hasPublishedChapterCharacter() const {
    return ALCStringUtils::isNotBlank(mChapterChar);
}

std::string ALSChapter::getChapterNumberOrCharacter() const {
    return hasPublishedChapterCharacter() ? mChapterChar : getChapterNumberAsString();
}

bool ALSChapter::hasNumber() const {
    constexpr std::size_t kElementsLookedAt = 5;
    const std::size_t count = std::min(mElements.size(), kElementsLookedAt);
    for (std::size_t i = 0; i < count; ++i) {
        const ALSElement& element = *mElements.get(i);
        if (element.getMarker() == "c") {
            return element.hasIndex();
        }
    }
    return false;
}

ALSElement& ALSChapter::addElement(std::string_view marker, std::string_view index, std::string_view content) {
    // Made in place: most indexes carry no right-to-left mark to remove.
    if (index.find(ALCStringUtils::RIGHT_TO_LEFT_MARK) == std::string_view::npos) {
        return addElement(std::make_unique<ALSElement>(marker, index, content));
    }
    return addElement(std::make_unique<ALSElement>(marker, ALCStringUtils::removeRTLMarkers(index), content));
}

ALSElement& ALSChapter::addElement(ALSElement element) {
    return addElement(std::make_unique<ALSElement>(std::move(element)));
}

ALSElement& ALSChapter::addElement(std::unique_ptr<ALSElement> element) {
    ALSElement& added = mElements.add(std::move(element));
    mLoaded = true;
    if (isVerse(added)) {
        mVerseNumbers.push_back(added.getIndex());
    }
    if (mEmpty) {
        updateEmptyStatus(added.getContent());
    }
    return added;
}

void ALSChapter::updateEmptyStatus(std::string_view text) {
    // Blank once the full stops are gone: only characters up to U+0020 and
    // dots, so that a chapter whose only text is "..." stays empty.
    mEmpty = std::all_of(text.begin(), text.end(), [](char c) {
        return c == '.' || static_cast<unsigned char>(c) <= 0x20;
    });
}

void ALSChapter::reserve(std::size_t elements, std::size_t verses) {
    mElements.reserve(elements);
    mVerseNumbers.reserve(verses);
}

void ALSChapter::shrinkToFit() {
    mElements.shrinkToFit();
    mVerseNumbers.shrink_to_fit();
}

void ALSChapter::clear() {
    mElements.clear();
    mCachedBodyHtml.reset();
    mEmpty = true;
    mLoaded = false;
    mLinks.clear();
    mContentHtml.reset();
    mVerseNumbers.clear();
}

// --- Audio ---------------------------------------------------------------------------

bool ALSChapter::hasAudioFilename() const {
    return mAudioInfo != nullptr && (mAudioInfo->hasAudioFilename() || mAudioInfo->hasBackgroundAudioFilename());
}

bool ALSChapter::hasAudioTimings() const {
    return hasAudio() && mAudioInfo->hasTimings();
}

// --- Annotations -----------------------------------------------------------------------

ALSAnnotations& ALSChapter::getAnnotations() {
    if (!mAnnotations) {
        mAnnotations.emplace();
    }
    return *mAnnotations;
}

std::shared_ptr<ALSAnnotation> ALSChapter::addBookmark(const ALSSelectedTextItem& item,
                                                       std::optional<std::string> title, ALCDateUtils::Date date) {
    std::shared_ptr<ALSAnnotation> bookmark = getAnnotations().addBookmark(item, std::move(title), date);
    flushCachedHtml();
    return bookmark;
}

void ALSChapter::addHighlighting(const ALSSelectedTextItems& items, int32_t color, ALCDateUtils::Date date) {
    getAnnotations().addHighlighting(items, color, date);
    flushCachedHtml();
}

void ALSChapter::removeHighlighting(const ALSSelectedTextItems& items) {
    getAnnotations().removeHighlighting(items);
    flushCachedHtml();
}

void ALSChapter::addNote(ALSReference reference, const ALSSelectedTextItem& item, std::string_view text,
                         ALCDateUtils::Date date) {
    getAnnotations().addNote(std::move(reference), item, text, date);
    flushCachedHtml();
}

// --- Content HTML ----------------------------------------------------------------------

void ALSChapter::setContentHtml(std::string_view html) {
    mContentHtml = std::string(html);
    mEmpty = ALCStringUtils::isBlank(html);
    if (!mEmpty) {
        mLoaded = true;
    }
}

std::string ALSChapter::getStringFromStringList(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text.append(line).push_back('\n');
    }
    return text;
}

void ALSChapter::setImageFilename(std::string_view filename) {
    mImageFilename = filename;
    if (ALCStringUtils::isNotBlank(filename)) {
        mEmpty = false;
    }
}

bool ALSChapter::hasImage() const {
    return ALCStringUtils::isNotBlank(mImageFilename);
}

std::string ALSChapter::getFirstVerse() const {
    for (const ALSElement& element : mElements) {
        if (isVerse(element)) {
            return element.getIndex();
        }
    }
    return {};
}

std::string ALSChapter::getLastVerse() const {
    for (std::size_t i = mElements.size(); i > 0; --i) {
        const ALSElement& element = *mElements.get(i - 1);
        if (isVerse(element)) {
            return element.getIndex();
        }
    }
    return {};
}

std::string ALSChapter::getPreviousVerse(std::string_view verse) const {
    const std::string* previous = nullptr;
    for (const ALSElement& element : mElements) {
        if (!isVerse(element)) {
            continue;
        }
        if (element.getIndex() == verse) {
            return previous != nullptr ? *previous : std::string();
        }
        previous = &element.getIndex();
    }
    return getLastVerse();
}

std::string ALSChapter::getNextVerse(std::string_view verse) const {
    bool seen = false;
    for (const ALSElement& element : mElements) {
        if (!isVerse(element)) {
            continue;
        }
        if (element.getIndex() == verse) {
            seen = true;
        } else if (seen) {
            return element.getIndex();
        }
    }
    return {};
}

bool ALSChapter::isLastVerse(std::string_view verse) const {
    return ALCStringUtils::isBlank(getNextVerse(verse));
}

bool ALSChapter::hasVerseNumbers() const {
    return ALCStringUtils::isNotBlank(getFirstVerse());
}

std::string ALSChapter::getVerseAtStartOfSection(std::string_view verse, const ALSMarkers& markers) const {
    if (ALCStringUtils::isBlank(verse)) {
        return {};
    }
    std::string start;
    for (const ALSElement& element : mElements) {
        if (isVerse(element)) {
            if (start.empty()) {
                start = element.getIndex();
            }
            if (element.getIndex() == verse) {
                return start;
            }
        }
        if (isSectionHeading(element, markers)) {
            start.clear();
        }
    }
    return start;
}

std::string ALSChapter::getVerseAtStartOfLastSection(const ALSMarkers& markers) const {
    const std::string lastVerse = getLastVerse();
    return lastVerse.empty() ? std::string() : getVerseAtStartOfSection(lastVerse, markers);
}

std::string ALSChapter::getVerseAtEndOfSection(std::string_view verse, const ALSMarkers& markers) const {
    if (ALCStringUtils::isBlank(verse)) {
        return {};
    }
    std::string end;
    bool found = false;
    for (const ALSElement& element : mElements) {
        if (ALCStringUtils::isBlank(element.getMarker())) {
            continue;
        }
        if (isVerse(element)) {
            found = found || element.getIndex() == verse;
            if (found) {
                end = element.getIndex();
            }
        }
        if (!end.empty() && isSectionHeading(element, markers)) {
            break;
        }
    }
    return end;
}

#include "platform/scripture/AISPopupHandler.h"

#include "common/config/ALCTranslationMappings.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/ContainedName.h"
#include "common/writer/AssetAddresses.h"
#include "platform/scripture/AISScriptureFactoryIOS.h"
#include "scripture/annotations/ALSAnnotations.h"
#include "scripture/annotations/ALSAnnotationsDisplayWriter.h"
#include "scripture/audio/ALSAudioInfo.h"
#include "scripture/config/ALSLayoutConfig.h"
#include "scripture/contents/ALSContentsItem.h"
#include "scripture/contents/ALSContentsScreen.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSGlossary.h"
#include "scripture/library/ALSLinks.h"
#include "scripture/writer/ALSDisplayWriter.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::string_view kAudioDownloadingStringId = "Audio_Downloading";
constexpr std::string_view kChapterVerseSeparatorFeature = "ref-chapter-verse-separator";

// The last segment of an address: what follows its last "/".
std::string_view lastSegment(std::string_view address) {
    const std::size_t slash = address.rfind('/');
    return slash == std::string_view::npos ? address : address.substr(slash + 1);
}

bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isAllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), isAsciiDigit);
}

// The decimal number of the digits; -1 for none or one too large.
int32_t decimalValue(std::string_view digits) {
    if (!isAllDigits(digits)) {
        return -1;
    }
    int64_t value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
        if (value > std::numeric_limits<int32_t>::max()) {
            return -1;
        }
    }
    return static_cast<int32_t>(value);
}

// The first and the last run of digits of the text.
std::pair<std::string_view, std::string_view> firstAndLastDigitRuns(std::string_view text) {
    std::string_view first;
    std::string_view last;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!isAsciiDigit(text[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && isAsciiDigit(text[i])) {
            ++i;
        }
        last = text.substr(start, i - start);
        if (first.empty()) {
            first = last;
        }
    }
    return {first, last};
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

} // namespace

AISPopupHandler::AISPopupHandler(ALSAppLibrary& library, ALSDisplayWriter& displayWriter,
                                 AISScriptureFactoryIOS& factory, std::string_view collectionId)
    : mLibrary(&library), mWriter(&displayWriter), mFactory(&factory), mCollectionId(collectionId) {}

void AISPopupHandler::initBookPopup() {
    mLibrary->updateBookColorDefs();
}

ALSBookCollection* AISPopupHandler::getBookCollection() {
    return mLibrary->getBookCollectionFromId(mCollectionId);
}

// --- Page addresses ----------------------------------------------------------------------

AISPopupHandlerResult AISPopupHandler::shouldOverrideUrlLoading(std::string_view address, ALSLinks* pageLinks,
                                                                ALSLinks& popupLinks, bool showLaunchIcon) {
    const std::string_view text = lastSegment(address);
    const std::string_view prefix = text.substr(0, std::min<std::size_t>(2, text.size()));
    const std::string_view rest = text.substr(prefix.size());
    const int32_t index = getIndex(text);

    if (prefix == "A-") {
        if (isAllDigits(rest)) {
            return {std::string(rest), "edit"};
        }
        // An audio clip names a file of the edition: decoded once, it must be
        // a plain file name. A bare "A-" names no clip.
        std::string filename = vellumry::html::percentDecoded(rest);
        if (!filename.empty() && !vellumry::isContainedFileName(filename)) {
            return {};
        }
        return {std::move(filename), "audioclip"};
    }
    if (prefix == "F-") {
        return {onFootnoteLinkPressed(index, pageLinks, popupLinks), "footnote"};
    }
    if (prefix == "E-") {
        return {onExtendedFootnoteLinkPressed(index, pageLinks, popupLinks), "extended"};
    }
    if (prefix == "L-" || prefix == "R-") {
        const std::string kind = prefix == "L-" ? "linkRef" : "reference";
        const ALSReference* reference = pageLinks != nullptr ? pageLinks->getScriptureReference(index) : nullptr;
        if (reference == nullptr) {
            return {std::string(), kind};
        }
        return {onScriptureReferenceLinkPressed(*reference, popupLinks, showLaunchIcon), *reference, kind};
    }
    if (prefix == "X-") {
        return {onCrossRefLinkPressed(index, pageLinks, popupLinks), "crossRef"};
    }
    if (prefix == "G-") {
        const auto [collectionDigits, entryDigits] = firstAndLastDigitRuns(text);
        return {onGlossaryLinkPressed(decimalValue(entryDigits), decimalValue(collectionDigits), popupLinks),
                "glossary"};
    }
    if (prefix == "I-") {
        return {onImageLinkPressed(index, pageLinks), "illustration"};
    }
    if (prefix == "V-") {
        return {std::string(rest), "verseLink"};
    }
    if (prefix == "N-") {
        if (pageLinks == nullptr || index < 0) {
            return {std::string(), "noteAnnotation"};
        }
        const ALSAnnotations& annotations = pageLinks->getAnnotations();
        const auto position = static_cast<std::size_t>(index);
        if (position >= annotations.size()) {
            return {std::string(), "noteAnnotation"};
        }
        std::shared_ptr<ALSAnnotation> annotation = annotations.items()[position];
        ALSAnnotationsDisplayWriter writer(*mLibrary);
        return {writer.getHtmlForNote(*annotation), "noteAnnotation", std::move(annotation)};
    }
    return {};
}

std::string AISPopupHandler::onFootnoteLinkPressed(int32_t index, ALSLinks* pageLinks, ALSLinks& popupLinks) {
    const ALSFootnote* footnote = pageLinks != nullptr ? pageLinks->getFootnote(index) : nullptr;
    return footnote != nullptr ? mWriter->getHtmlForFootnote(getBookCollection(), *footnote, &popupLinks)
                               : std::string();
}

std::string AISPopupHandler::onExtendedFootnoteLinkPressed(int32_t index, ALSLinks* pageLinks, ALSLinks& popupLinks) {
    const ALSFootnote* footnote = pageLinks != nullptr ? pageLinks->getExtendedFootnote(index) : nullptr;
    return footnote != nullptr ? mWriter->getHtmlForFootnote(getBookCollection(), *footnote, &popupLinks)
                               : std::string();
}

std::string AISPopupHandler::onCrossRefLinkPressed(int32_t index, ALSLinks* pageLinks, ALSLinks& popupLinks) {
    const ALSCrossRef* crossRef = pageLinks != nullptr ? pageLinks->getCrossReference(index) : nullptr;
    return crossRef != nullptr ? mWriter->getHtmlForCrossRef(getBookCollection(), *crossRef, &popupLinks)
                               : std::string();
}

std::string AISPopupHandler::onScriptureReferenceLinkPressed(const ALSReference& reference, ALSLinks& popupLinks,
                                                             bool showLaunchIcon) {
    ALSBookCollection* collection = getBookCollection();
    ALSBook* book =
        collection != nullptr && reference.getBookId() ? collection->getBook(*reference.getBookId()) : nullptr;
    if (book == nullptr) {
        return {};
    }
    mFactory->loadBookIfNotAlready(collection, book);
    const int32_t chapterNumber = reference.getChapterNumber();
    // A chapter stored in a file of its own is read before it can count as
    // having text.
    if (book->getChapter(chapterNumber) != nullptr) {
        mFactory->loadChapterIfNotAlready(collection, book, chapterNumber);
    }
    if (!book->hasNonEmptyChapterNumber(chapterNumber)) {
        return {};
    }
    mWriter->setLaunchIconDisplayed(showLaunchIcon);
    return mWriter->getHtmlForVerseRange(collection, reference, &popupLinks);
}

std::string AISPopupHandler::onGlossaryLinkPressed(int32_t entryIndex, int32_t collectionIndex, ALSLinks& popupLinks) {
    if (collectionIndex < 0 || entryIndex < 0) {
        return {};
    }
    ALSBookCollection* collection = mLibrary->getBookCollections().get(static_cast<std::size_t>(collectionIndex));
    const ALSGlossaryEntry* entry = collection != nullptr ? collection->getGlossary().getEntry(entryIndex) : nullptr;
    // In the style of the collection the glossary belongs to.
    return entry != nullptr ? mWriter->getHtmlForGlossaryEntry(collection, *entry, &popupLinks) : std::string();
}

std::string AISPopupHandler::onImageLinkPressed(int32_t index, ALSLinks* pageLinks) {
    if (pageLinks == nullptr || index < 0 || static_cast<std::size_t>(index) >= pageLinks->getImages().size()) {
        return {};
    }
    return mWriter->getHtmlForImage(index, pageLinks);
}

int32_t AISPopupHandler::getIndex(std::string_view text) {
    return text.size() < 2 ? -1 : decimalValue(text.substr(2));
}

// --- Contents screens ------------------------------------------------------------------------

AISPopupHandlerResult AISPopupHandler::contentsLinkUrl(std::string_view address,
                                                       const ALSContentsScreen* contentsScreen) {
    const std::string_view text = lastSegment(address);
    if (contentsScreen == nullptr || !text.starts_with("I-")) {
        return {std::string(), "unknown"};
    }
    // The digits after "I-", every other character dropped.
    int64_t index = 0;
    for (const char c : text.substr(2)) {
        if (isAsciiDigit(c)) {
            index = std::min<int64_t>(index * 10 + (c - '0'), std::numeric_limits<int32_t>::max());
        }
    }
    const ALSContentsItem* item = contentsScreen->getItems().at(static_cast<std::size_t>(index));
    if (item == nullptr) {
        return {std::string(), "unknown"};
    }
    const std::string target = item->getLinkTarget().value_or("");
    if (item->isLinkToReference()) {
        std::optional<ALSLayoutMode> layoutMode;
        if (const ALSLayoutConfig* layout = item->getTargetLayout()) {
            layoutMode = layout->getLayoutMode();
            mLibrary->getConfig().setLayoutMode(*layoutMode);
            mLibrary->updateCurrentBookCollectionsFromLayoutConfig(*layout);
        }
        return {layoutMode, ALSReference(target), "reference"};
    }
    if (item->isLinkToScreen()) {
        return {target, "screen"};
    }
    return {std::string(), "unknown"};
}

// --- Links of the page shown ---------------------------------------------------------------

ALSLinks* AISPopupHandler::getLinks() {
    if (ALSChapter* chapter = mLibrary->getCurrentChapter()) {
        return &chapter->getLinks();
    }
    ALSBook* book = mLibrary->getCurrentBook();
    return book != nullptr && book->hasIntroduction() ? &book->getIntroduction().getLinks() : nullptr;
}

ALSAnnotations* AISPopupHandler::getAnnotations() {
    if (ALSChapter* chapter = mLibrary->getCurrentChapter()) {
        return &chapter->getAnnotations();
    }
    ALSBook* book = mLibrary->getCurrentBook();
    return book != nullptr && book->hasIntroduction() ? &book->getIntroduction().getAnnotations() : nullptr;
}

// --- Texts -------------------------------------------------------------------------------------

std::string AISPopupHandler::getBookGroupStringId(std::string_view group) {
    return ALSBook::getBookGroupStringId(group);
}

std::string AISPopupHandler::getBookGroupString(const ALSBook& book, bool listingGroups) {
    const std::string& group = book.getGroup();
    if (!listingGroups || group == mCurrentBookGroup) {
        return {};
    }
    mCurrentBookGroup = group;
    return ALCStringUtils::isBlank(group) ? std::string() : getString(group);
}

std::string AISPopupHandler::getFormattedReference(const ALSReference& reference) {
    std::string separator = mLibrary->getConfig().getFeatures().getValue(kChapterVerseSeparatorFeature);
    if (separator.empty()) {
        separator = ":";
    }
    ALSBookCollection* collection = getBookCollection();
    const ALSBook* book =
        collection != nullptr && reference.getBookId() ? collection->getBook(*reference.getBookId()) : nullptr;
    // A book of another collection goes by its id.
    std::string title = book != nullptr ? book->getName() : reference.getBookId().value_or("");
    title += ' ';
    title += std::to_string(reference.getChapterNumber());
    if (reference.hasVerse()) {
        title += separator;
        title += reference.getVerseRange();
    }
    return collection != nullptr ? collection->getStylesInfo().convertNumerals(title) : title;
}

std::string AISPopupHandler::getDownloadingMessage(const ALSAudioInfo& audioInfo) {
    // No message without the interface string.
    if (!mLibrary->getConfig().getTranslationMappings().hasTranslations(kAudioDownloadingStringId)) {
        return {};
    }
    std::string message = getString(kAudioDownloadingStringId);
    const ALSBook* book = mLibrary->getCurrentBook();
    replaceAll(message, "%chapter", std::to_string(audioInfo.getChapterNumber()));
    replaceAll(message, "%book", book != nullptr ? book->getName() : std::string());
    return message;
}

std::string AISPopupHandler::getString(std::string_view id) const {
    return mLibrary->getString(id);
}

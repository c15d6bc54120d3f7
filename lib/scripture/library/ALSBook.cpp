#include "scripture/library/ALSBook.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/Regex.h"
#include "scripture/misc/ALSBookCodes.h"
#include "scripture/misc/ALSCanon.h"
#include "scripture/parser/brisel/ALSBriselBookParser.h"
#include "scripture/parser/sfm/SfmCharacters.h"
#include "scripture/parser/wendrick/ALSVersificationBook.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::size_t kChapterFileNumberWidth = 3;

bool isSectionStart(const ALSElement& element) {
    return element.getMarker() == "s" || element.getMarker() == "s1";
}

} // namespace

ALSBook::ALSBook() {
    mStylesInfo.setUseDefaults(true);
}

ALSBook::~ALSBook() = default;

// --- Identity and names ----------------------------------------------------------

bool ALSBook::hasName() const {
    return ALCStringUtils::isNotBlank(mName);
}

bool ALSBook::hasAbbrevName() const {
    return ALCStringUtils::isNotBlank(mAbbrevName);
}

bool ALSBook::hasGroup() const {
    return ALCStringUtils::isNotBlank(mGroup);
}

std::vector<std::string>& ALSBook::getAdditionalNames() {
    if (!mAdditionalNames) {
        mAdditionalNames.emplace();
    }
    return *mAdditionalNames;
}

std::string ALSBook::getBookGroupStringId(std::string_view group) {
    if (ALCStringUtils::isBlank(group)) {
        return {};
    }
    std::string id = "Book_Group_";
    id.append(group);
    std::replace(id.begin(), id.end(), ' ', '_');
    return id;
}

bool ALSBook::isSingleAudioFileStoryBook() const {
    return isStoryBook() && mStoryBookAudioMode == ALSStoryBookAudioMode::SINGLE_FILE;
}

std::optional<std::string> ALSBook::getOsisBookCode() const {
    return ALSBookCodes::getOsisBookCodeFromWendrickBookCode(mBookId);
}

bool ALSBook::isBibleBook() const {
    return ALSBookCodes::isBibleBook(mBookId);
}

bool ALSBook::isInCanon(const ALSCanon& canon) const {
    return canon.containsBook(mBookId);
}

// --- Files -------------------------------------------------------------------------

std::string ALSBook::getFilenameForChapter(int32_t chapterNumber) const {
    if (chapterNumber <= 0) {
        return mFilename;
    }
    const std::string extension = ALCStringUtils::getFilenameExt(mFilename);
    const std::size_t stemLength = extension.empty() ? mFilename.size() : mFilename.size() - extension.size() - 1;
    std::string name = mFilename.substr(0, stemLength);
    name.append("-").append(ALCStringUtils::padWithInitialZeros(chapterNumber, kChapterFileNumberWidth));
    if (!extension.empty()) {
        name.append(".").append(extension);
    }
    return name;
}

ALCFileInfoList& ALSBook::getAssociatedHtmlFiles() {
    if (!mAssociatedHtmlFiles) {
        mAssociatedHtmlFiles.emplace();
    }
    return *mAssociatedHtmlFiles;
}

// --- Members made on first use ---------------------------------------------------

ALSElements& ALSBook::getHeaders() {
    if (!mHeaders) {
        mHeaders.emplace();
    }
    return *mHeaders;
}

ALSElements& ALSBook::getTitles() {
    if (!mTitles) {
        mTitles.emplace();
    }
    return *mTitles;
}

ALSIntroduction& ALSBook::getIntroduction() {
    if (!mIntroduction) {
        mIntroduction = std::make_unique<ALSIntroduction>();
        mIntroduction->setAudioInfo(getAudioForChapter(0));
    }
    return *mIntroduction;
}

bool ALSBook::hasIntroduction() const {
    return mIntroduction != nullptr && !mIntroduction->getElements().isEmpty();
}

ALSBook::Chapters& ALSBook::getChapters() {
    if (!mChapters) {
        mChapters.emplace();
    }
    return *mChapters;
}

ALCFeatures& ALSBook::getFeatures() {
    if (!mFeatures) {
        mFeatures.emplace();
    }
    return *mFeatures;
}

ALCMetadata& ALSBook::getMetadata() {
    if (!mMetadata) {
        mMetadata.emplace();
    }
    return *mMetadata;
}

ALSEpubSettings& ALSBook::getEpubSettings() {
    if (!mEpubSettings) {
        mEpubSettings.emplace();
    }
    return *mEpubSettings;
}

ALSFooter& ALSBook::getFooter() {
    return mFooter ? *mFooter : addFooter();
}

ALSFooter& ALSBook::addFooter() {
    return mFooter.emplace();
}

ALCImages& ALSBook::getImages() {
    if (!mImages) {
        mImages.emplace("illustration");
    }
    return *mImages;
}

ALSVersificationBook& ALSBook::getVersification() {
    if (!mVersification) {
        mVersification = std::make_shared<ALSVersificationBook>(mBookId);
    }
    return *mVersification;
}

void ALSBook::setVersification(std::shared_ptr<ALSVersificationBook> versification) {
    mVersification = std::move(versification);
}

// --- Book-level text -----------------------------------------------------------------

ALSElement* ALSBook::addElement(std::string_view marker, vellumry::SfmMarkerTypeSet types, std::string_view content) {
    return addElement(marker, types, content, getLastChapterWithElements());
}

ALSElement* ALSBook::addElement(std::string_view marker, vellumry::SfmMarkerTypeSet types, std::string_view content,
                                ALSChapter* chapterInProgress) {
    if (marker.empty() && content.empty()) {
        return nullptr;
    }
    ALSElement element(marker, "", content);
    if (marker == "id") {
        setBookIdFromSfm(content);
        return nullptr;
    }
    if (types.contains(ALSSfmMarkerType::COMMENT)) {
        return nullptr;
    }
    if (types.contains(ALSSfmMarkerType::INTRODUCTION)) {
        ALSChapter& target = chapterInProgress != nullptr ? *chapterInProgress : getIntroduction();
        return &target.addElement(std::move(element));
    }
    if (types.contains(ALSSfmMarkerType::BOOK_HEADER)) {
        return &getHeaders().add(std::move(element));
    }
    if (types.contains(ALSSfmMarkerType::MAJOR_TITLE)) {
        if (chapterInProgress != nullptr) {
            return &chapterInProgress->addElement(std::move(element));
        }
        if (hasIntroduction()) {
            return &mIntroduction->addElement(std::move(element));
        }
        return &getTitles().add(std::move(element));
    }
    return nullptr;
}

ALSChapter* ALSBook::getLastChapterWithElements() {
    if (!hasChapter()) {
        return nullptr;
    }
    for (std::size_t i = mChapters->size(); i > 0; --i) {
        ALSChapter* chapter = mChapters->get(i - 1);
        if (chapter->getElements().size() > 0) {
            return chapter;
        }
    }
    return nullptr;
}

void ALSBook::setBookIdFromSfm(std::string_view text) {
    if (ALCStringUtils::isNotBlank(mBookId)) {
        return;
    }
    // "GEN Genesis", "GEN\tGenesis" or "GEN, Genesis": the code alone.
    const std::size_t space = vellumry::findSfmBlank(text);
    std::string code(space != std::string_view::npos && space >= 1 ? text.substr(0, space) : text);
    std::erase_if(code, [](char c) { return c == ',' || c == '.'; });
    mBookId = std::move(code);
}

std::vector<std::string> ALSBook::getHeaderTitleAndIntroElementsAsSfm() const {
    std::vector<std::string> lines{"\\id " + mBookId};
    if (mHeaders) {
        mHeaders->addToLinesAsSfm(lines);
    }
    if (mTitles) {
        mTitles->addToLinesAsSfm(lines);
    }
    lines.emplace_back();
    if (hasIntroduction()) {
        mIntroduction->getElements().addToLinesAsSfm(lines);
    }
    return lines;
}

// --- Sections and characters -----------------------------------------------------------

const ALSSections& ALSBook::getSections() {
    if (!mSectionsBuilt) {
        forEachChapter([this](const ALSChapter& chapter) { addSectionsFromChapter(mSections, chapter, false); });
        mSectionsBuilt = true;
    }
    return mSections;
}

void ALSBook::addSectionsFromChapter(ALSSections& sections, const ALSChapter& chapter,
                                     bool sectionAtFirstVerse) const {
    const auto newReference = [this, &chapter] { return ALSReference(mBookId, chapter.getChapterNumber(), ""); };
    std::string verse;
    // The section being walked is always the one added last.
    ALSReference* current = nullptr;
    for (const ALSElement& element : chapter.getElements()) {
        if (element.getMarker() == "v") {
            verse = element.getIndex();
            if (sections.isEmpty() && sectionAtFirstVerse) {
                current = &sections.add(element.getContent(), newReference()).getReference();
            }
            if (current != nullptr && !current->hasFromVerse()) {
                current->setFromVerse(verse);
            }
        } else if (isSectionStart(element)) {
            if (current != nullptr) {
                current->setToVerse(verse);
            }
            current = &sections.add(element.getContent(), newReference()).getReference();
        }
    }
    if (current != nullptr) {
        current->setToVerse(verse);
    }
}

const ALCCharacterInventory& ALSBook::getCharacterInventory() {
    if (!mCharacterInventoryBuilt) {
        // Inline markers of character styles and notes: "\w", "\+nd", "\f*".
        static const vellumry::Regex kInlineMarker(R"(\\(\+?)([a-z]+)\*?)");
        const auto addText = [this](const ALSChapter& chapter) {
            for (const ALSElement& element : chapter.getElements()) {
                mCharacterInventory.addCharsFromString(kInlineMarker.replaceAllLiteral(element.getContent(), ""));
            }
        };
        if (hasIntroduction()) {
            addText(*mIntroduction);
        }
        forEachChapter(addText);
        mCharacterInventoryBuilt = true;
    }
    return mCharacterInventory;
}

// --- Reload and HTML content -------------------------------------------------------------

void ALSBook::clearForReload() {
    if (mHeaders) {
        mHeaders->clear();
    }
    if (mTitles) {
        mTitles->clear();
    }
    mIntroduction.reset();
    if (mChapters) {
        updateChapterConfigs();
        mChapters->clear();
    }
    mSections.clear();
    mSectionsBuilt = false;
    mCharacterInventory.clear();
    mCharacterInventoryBuilt = false;
    if (mAssociatedHtmlFiles) {
        mAssociatedHtmlFiles->clearContents();
    }
    mChapterLookup.clear();
    mRuntimeValues.clear();
    clearNonEmptyChapters();
    // It points at the chapters that just went.
    mCurrentChapterList.reset();
}

void ALSBook::assignContentToChapters(const ALCAudioSource* audioSource) {
    if (mAssociatedHtmlFiles) {
        for (const ALCFileInfo& file : *mAssociatedHtmlFiles) {
            if (!file.hasIndex() || !file.getContents()) {
                continue;
            }
            const std::string& contents = *file.getContents();
            if (isContentFormatHtml() && ALSBriselBookParser::isBriselBook(contents)) {
                ALSBriselBookParser(*this).addChaptersFromBriselBook(contents, audioSource);
                mIsBriselBook = true;
            } else {
                getOrAddChapter(*file.getIndex()).setContentHtml(contents);
            }
        }
    }
    for (const auto& [number, config] : mChapterConfigs) {
        getOrAddChapter(number);
    }
    sortChapters();
}

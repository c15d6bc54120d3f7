// The elements of book collections and books: names, counts, files,
// styles info, EPUB settings and feature blocks.
#include "scripture/parser/config/ALSScriptureConfigHandler.h"

// locals
#include "common/config/ALCFeatures.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextCompare.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/config/ALSLayoutConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/misc/ALSCanon.h"
#include "scripture/parser/wendrick/ALSVersificationBook.h"

// std
#include <string>

namespace {

// The result is a view into the argument or a literal, so it must not outlive the optional passed
// in. The callers pass the mCurrentLang member and use the view at once.
std::string_view languageOrDefault(const std::optional<std::string>& language) {
    return ALCStringUtils::isNotBlank(language) ? std::string_view(*language) : std::string_view("default");
}

} // namespace

// --- Book collections ---------------------------------------------------------------------

void ALSScriptureConfigHandler::startBooks(const vellumry::XmlAttributes& attributes) {
    // Clears what the previous book or collection left behind before the new collection becomes
    // the context.
    startAfresh();
    // Styles info, EPUB settings and features prefer an open book to the collection, so no book
    // may be current while the collection's own elements are read.
    mCurrentBook = nullptr;
    // A missing id still makes a collection, with an empty id, so that the books inside it have
    // somewhere to go.
    mCurrentBookCollection = &mLibrary->addBookCollection(attributes.getValue("id").value_or(std::string()));
    if (const std::optional<std::string> lang = attributes.getValue("lang"); ALCStringUtils::isNotBlank(lang)) {
        mCurrentBookCollection->setAbbrev(*lang);
    }
    // Text direction, font and similar values can now reach the collection even when no styles
    // info element has opened.
    mCurrentStylesInfo = &mCurrentBookCollection->getStylesInfo();
}

// Holds the language until the end tag, when the text is known. It is assigned even when lang is
// missing, so the language of an earlier name is not reused.
void ALSScriptureConfigHandler::startCollectionNameOrAbbrev(const vellumry::XmlAttributes& attributes) {
    mCurrentLang = attributes.getValue("lang");
}

void ALSScriptureConfigHandler::startBookshelf(const vellumry::XmlAttributes& attributes) {
    if (mCurrentBookCollection == nullptr) {
        return;
    }
    // A missing id leaves the bookshelf as it was, and outside a collection the whole element is
    // ignored.
    if (std::optional<std::string> id = attributes.getValue("id")) {
        mCurrentBookCollection->setBookshelfId(std::move(id));
    }
}

// With no collection open, a later book that has an id ends the reading in startBook, while
// collection names, abbreviations and canon names are ignored.
void ALSScriptureConfigHandler::endBooks(const std::string& /*text*/) {
    mCurrentBookCollection = nullptr;
    mCurrentStylesInfo = nullptr;
    startAfresh();
}

// The language comes from startCollectionNameOrAbbrev; a name with a missing or blank language is
// filed under "default".
void ALSScriptureConfigHandler::endBookCollectionName(const std::string& text) {
    if (mCurrentBookCollection != nullptr) {
        mCurrentBookCollection->getName().addOrModify(languageOrDefault(mCurrentLang), text);
    }
}

void ALSScriptureConfigHandler::endBookCollectionAbbrev(const std::string& text) {
    if (mCurrentBookCollection != nullptr) {
        mCurrentBookCollection->getAbbrev().addOrModify(languageOrDefault(mCurrentLang), text);
    }
}

// Builds a fresh canon each time, so a second name replaces the collection's canon as a whole
// instead of amending it.
void ALSScriptureConfigHandler::endCanonName(const std::string& text) {
    if (mCurrentBookCollection != nullptr) {
        ALSCanon canon;
        canon.setName(text);
        mCurrentBookCollection->setCanon(std::move(canon));
    }
}

// --- Books ----------------------------------------------------------------------------------

void ALSScriptureConfigHandler::startBook(const vellumry::XmlAttributes& attributes) {
    const std::optional<std::string> id = attributes.getValue("id");
    // This test precedes the one for the collection, so a book without an id is passed over even
    // outside a collection, where one with an id ends the reading.
    if (!id) {
        return;
    }
    if (mCurrentBookCollection == nullptr) {
        failOutside("book", "a book collection");
        return;
    }
    // Runs only once the book is certain to be made, and before it is added, so the new book does
    // not inherit the page number, EPUB settings or audio entry of the one before.
    startAfresh();
    mCurrentBook = &mCurrentBookCollection->addBook(*id);

    // A missing type and an unknown one differ: without the attribute the book gets the default
    // type.
    const std::optional<std::string> type = attributes.getValue("type");
    // A type the reader does not know leaves the book undefined.
    mCurrentBook->setBookType(type ? ALSBookType::fromString(*type).value_or(ALSBookType::UNDEFINED)
                                   : ALSBookType(ALSBookType::DEFAULT));
    // The group and subgroup may also come as child elements. Those are read later, in endGroup
    // and endSubGroup, so where both are given the element wins.
    if (const std::optional<std::string> group = attributes.getValue("group")) {
        mCurrentBook->setGroup(*group);
    }
    if (const std::optional<std::string> subGroup = attributes.getValue("subgroup")) {
        mCurrentBook->setSubGroup(*subGroup);
    }
    // Only "html", in any letter case, selects HTML: "Html" does, while any other text gives SFM.
    // Without the attribute the book keeps the format it was made with.
    if (const std::optional<std::string> format = attributes.getValue("format")) {
        mCurrentBook->setContentFormat(vellumry::equalsIgnoreCase(*format, "html") ? ALSBookContentFormat::HTML
                                                                                    : ALSBookContentFormat::SFM);
    }
}

// Settles what can be known only after all the book's elements are read, then lets go of the book.
// The settling steps use mCurrentBook, so they must stay ahead of the lines that clear it.
void ALSScriptureConfigHandler::endBook(const std::string& /*text*/) {
    if (mCurrentBook == nullptr) {
        return;
    }
    if (!mLibrary->isFolvane()) {
        addAudioInfoIfDefaultSourceIsFcbh();
    }
    // A story book with exactly one audio file and no mode is taken as SINGLE_FILE. The flag tells
    // a mode that was never given from a NONE that startAudioStoryBook stored, which has to stay.
    if (mCurrentBook->isStoryBook() && mCurrentBook->getAudioFileCount() == 1 &&
        mCurrentBook->getStoryBookAudioMode() == ALSStoryBookAudioMode::NONE && !mStoryBookModeGiven) {
        mCurrentBook->setStoryBookAudioMode(ALSStoryBookAudioMode::SINGLE_FILE);
    }
    // Cleared with the book; otherwise a mode given here would keep the next story book from
    // getting SINGLE_FILE.
    mStoryBookModeGiven = false;
    mCurrentBook = nullptr;
    // Style values that follow the book are ignored until another styles info element or
    // collection sets a target.
    mCurrentStylesInfo = nullptr;
    startAfresh();
}

// The same tag serves two parents. An additional name needs a book and ends the reading without
// one, while a name under any parent other than these two is ignored here.
void ALSScriptureConfigHandler::endName(const std::string& text) {
    if (getParentTag() == "additional-names") {
        if (ALSBook* book = requireBook("name")) {
            book->getAdditionalNames().push_back(text);
        }
    } else if (getParentTag() == "book" && mCurrentBook != nullptr) {
        mCurrentBook->setName(text);
    }
}

// The parent test keeps an abbreviation nested in some other element from overwriting the book's
// own.
void ALSScriptureConfigHandler::endAbbrev(const std::string& text) {
    if (getParentTag() == "book" && mCurrentBook != nullptr) {
        mCurrentBook->setAbbrevName(text);
    }
}

// Replaces a group that startBook took from the attribute; the same holds for the subgroup below.
void ALSScriptureConfigHandler::endGroup(const std::string& text) {
    if (getParentTag() == "book" && mCurrentBook != nullptr) {
        mCurrentBook->setGroup(text);
    }
}

void ALSScriptureConfigHandler::endSubGroup(const std::string& text) {
    if (getParentTag() == "book" && mCurrentBook != nullptr) {
        mCurrentBook->setSubGroup(text);
    }
}

void ALSScriptureConfigHandler::endSource(const std::string& text) {
    if (getParentTag() == "book" && mCurrentBook != nullptr) {
        mCurrentBook->setSourcePath(text);
    }
}

// Unlike the name and group, this and the two song index filenames are accepted at any depth
// inside the book, as only the current book is tested.
void ALSScriptureConfigHandler::endAudioImageFilename(const std::string& text) {
    if (mCurrentBook != nullptr) {
        mCurrentBook->setAudioOnlyImageFilename(text);
    }
}

void ALSScriptureConfigHandler::endSongIndexByNumberFilename(const std::string& text) {
    if (mCurrentBook != nullptr) {
        mCurrentBook->setSongIndexByNumberFilename(text);
    }
}

void ALSScriptureConfigHandler::endSongIndexByTitleFilename(const std::string& text) {
    if (mCurrentBook != nullptr) {
        mCurrentBook->setSongIndexByTitleFilename(text);
    }
}

// Chapters and intro are separate attributes, and each adds to the collection's page count as
// well: chapters="28" with intro="1" adds 29 pages. If chapters is given but cannot be used, the
// method returns before it looks at intro.
void ALSScriptureConfigHandler::startCount(const vellumry::XmlAttributes& attributes) {
    if (const std::optional<std::string> chapters = attributes.getValue("chapters")) {
        ALSBook* book = requireBook("count");
        const std::optional<int32_t> count = book != nullptr ? toInteger("count", "chapters", *chapters) : std::nullopt;
        if (!count) {
            return;
        }
        book->setChapterCount(*count);
        // The collection is used without a test because startBook makes a book current only when a
        // collection is open.
        mCurrentBookCollection->incPageCount(*count);
    }
    if (const std::optional<std::string> intro = attributes.getValue("intro")) {
        ALSBook* book = requireBook("count");
        const std::optional<int32_t> count = book != nullptr ? toInteger("count", "intro", *intro) : std::nullopt;
        if (!count) {
            return;
        }
        book->setIntroCount(*count);
        mCurrentBookCollection->incPageCount(*count);
    }
}

// The blank test comes before requireBook, so a blank value is ignored even outside a book.
void ALSScriptureConfigHandler::startChapterNumbers(const vellumry::XmlAttributes& attributes) {
    if (const std::optional<std::string> value = attributes.getValue("value"); ALCStringUtils::isNotBlank(value)) {
        if (ALSBook* book = requireBook("chapter-numbers")) {
            book->setChapterNumbers(*value);
        }
    }
}

// An empty value is passed on to the book here, unlike in startChapterNumbers; only a missing
// attribute is ignored.
void ALSScriptureConfigHandler::startAudioChapters(const vellumry::XmlAttributes& attributes) {
    if (const std::optional<std::string> value = attributes.getValue("value")) {
        if (ALSBook* book = requireBook("audio-chapters")) {
            book->setAudioOnlyChapters(*value);
        }
    }
}

void ALSScriptureConfigHandler::startAudioStoryBook(const vellumry::XmlAttributes& attributes) {
    const std::optional<std::string> mode = attributes.getValue("mode");
    if (mCurrentBook != nullptr && mode) {
        // A text that names no mode leaves the book with none.
        mCurrentBook->setStoryBookAudioMode(
            ALSStoryBookAudioMode::fromString(*mode).value_or(ALSStoryBookAudioMode::NONE));
        // Set even when the text named no known mode, so that endBook leaves the resulting NONE
        // alone.
        mStoryBookModeGiven = true;
    }
}

void ALSScriptureConfigHandler::startFile(const vellumry::XmlAttributes& attributes) {
    const std::optional<std::string> name = attributes.getValue("name");
    if (mCurrentBook == nullptr || ALCStringUtils::isBlank(name)) {
        return;
    }
    // A name listed twice yields the entry already there, so the repeat can only update its index.
    ALCFileInfo& file = mCurrentBook->getAssociatedHtmlFiles().addIfNotAlready(*name);
    if (const std::optional<std::string> index = attributes.getValue("index"); ALCStringUtils::isNotBlank(index)) {
        file.setIndex(*index);
    }
}

void ALSScriptureConfigHandler::startVerseMapping(const vellumry::XmlAttributes& attributes) {
    const std::optional<std::string> from = attributes.getValue("from");
    const std::optional<std::string> to = attributes.getValue("to");
    // A mapping needs both ends; with either one blank or missing, nothing is added.
    if (mCurrentBook != nullptr && ALCStringUtils::isNotBlank(from) && ALCStringUtils::isNotBlank(to)) {
        mCurrentBook->getVersification().addMapping(std::string_view(*from), std::string_view(*to));
    }
}

// --- Styles info ----------------------------------------------------------------------------

void ALSScriptureConfigHandler::startStylesInfo(const vellumry::XmlAttributes& /*attributes*/) {
    // The innermost context wins: the book's styles info if a book is open, else the collection's.
    // With neither, the target stays as it was.
    if (mCurrentBook != nullptr) {
        mCurrentStylesInfo = &mCurrentBook->getStylesInfo();
    } else if (mCurrentBookCollection != nullptr) {
        mCurrentStylesInfo = &mCurrentBookCollection->getStylesInfo();
    }
}

// The result is nullptr for a blank value and also when no styles info is open. A non-null result
// therefore tells the callers that the value is present, and they dereference it without another
// test.
ALSStylesInfo* ALSScriptureConfigHandler::stylesInfoForValue(const std::optional<std::string>& value) {
    return ALCStringUtils::isNotBlank(value) ? mCurrentStylesInfo : nullptr;
}

void ALSScriptureConfigHandler::startTextDirection(const vellumry::XmlAttributes& attributes) {
    const std::optional<std::string> value = attributes.getValue("value");
    if (ALSStylesInfo* info = stylesInfoForValue(value)) {
        info->setTextDirection(ALCTextDirection::fromString(*value));
        // Cleared only after a value was accepted, so a blank element leaves the styles info
        // deferring to the defaults. The other value elements below follow the same rule.
        info->setUseDefaults(false);
        mTextDirectionFound = true;
    }
}

void ALSScriptureConfigHandler::startTextFont(const vellumry::XmlAttributes& attributes) {
    const std::optional<std::string> family = attributes.getValue("family");
    if (ALSStylesInfo* info = stylesInfoForValue(family)) {
        info->setTextFontFamily(*family);
        info->setUseDefaults(false);
    }
}

void ALSScriptureConfigHandler::startTextSize(const vellumry::XmlAttributes& attributes) {
    const std::optional<std::string> value = attributes.getValue("value");
    if (ALSStylesInfo* info = stylesInfoForValue(value)) {
        info->setDefaultTextSize(ALCStringUtils::getIntFromString(*value));
        info->setUseDefaults(false);
    }
}

void ALSScriptureConfigHandler::startNumeralSystem(const vellumry::XmlAttributes& attributes) {
    const std::optional<std::string> value = attributes.getValue("value");
    if (ALSStylesInfo* info = stylesInfoForValue(value)) {
        info->setNumeralSystem(ALCNumeralSystem::fromString(*value));
        info->setUseDefaults(false);
    }
}

void ALSScriptureConfigHandler::startLanguageCode(const vellumry::XmlAttributes& attributes) {
    const std::optional<std::string> value = attributes.getValue("value");
    if (ALSStylesInfo* info = stylesInfoForValue(value)) {
        info->setLanguageCode(*value);
        info->setUseDefaults(false);
    }
}

// --- EPUB settings and features ---------------------------------------------------------------

void ALSScriptureConfigHandler::startEpub(const vellumry::XmlAttributes& /*attributes*/) {
    // Picks the settings that endCoverFilename writes to, the book's before the collection's, so
    // this element must open before its cover filename ends.
    if (mCurrentBook != nullptr) {
        mCurrentEpub = &mCurrentBook->getEpubSettings();
    } else if (mCurrentBookCollection != nullptr) {
        mCurrentEpub = &mCurrentBookCollection->getEpubSettings();
    }
}

void ALSScriptureConfigHandler::endCoverFilename(const std::string& text) {
    if (mCurrentEpub != nullptr) {
        mCurrentEpub->setCoverImageFilename(text);
    }
}

void ALSScriptureConfigHandler::startFeature(const vellumry::XmlAttributes& attributes) {
    const std::optional<std::string> name = attributes.getValue("name");
    const std::optional<std::string> value = attributes.getValue("value");
    // Both attributes must be present, but an empty value counts as present and is stored.
    if (!name || !value) {
        return;
    }
    // The type of the enclosing features block, not the feature itself, decides where the value
    // goes.
    const std::string& type = getFeaturesType();
    if (type == "main") {
        // This one name is a setting of the configuration itself and is kept out of its feature
        // list.
        if (*name == "input-buttons") {
            getScriptureConfig().setInputButtons(*value);
        } else {
            getScriptureConfig().addOrModifyFeature(*name, *value);
        }
    } else if (type == "bc" && mCurrentBookCollection != nullptr) {
        mCurrentBookCollection->getFeatures().addOrModify(*name, *value);
    } else if (type == "epub") {
        // These go to the configuration even inside a book, not to the EPUB settings that
        // startEpub selected.
        getScriptureConfig().getEpubFeatures().addOrModify(*name, *value);
    } else if (type == "layout" && mCurrentLayout != nullptr) {
        mCurrentLayout->getFeatures().addOrModify(*name, *value);
    } else if (mCurrentBook != nullptr) {
        // Takes every remaining type, and also "bc" without an open collection or "layout" without
        // an open layout. With no book open, such a feature is dropped.
        mCurrentBook->getFeatures().addOrModify(*name, *value);
    }
}

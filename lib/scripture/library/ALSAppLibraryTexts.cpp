// What the library writes for the reader and the builder: about-text
// variables and the about box, references as shown, picture paths, book
// colours and book-group strings, colour schemes, audio sources and
// permissions.

#include "scripture/library/ALSAppLibrary.h"

#include "common/config/ALCAudioSourceType.h"
#include "common/config/ALCTranslationMapping.h"
#include "common/config/ALCTranslationMappings.h"
#include "common/config/color/ALCColorDef.h"
#include "common/config/color/ALCColorDefs.h"
#include "common/config/color/ALCColorThemes.h"
#include "common/config/color/ALCCommonDefaultColors.h"
#include "common/utils/ALCStringManager.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/Regex.h"
#include "common/utils/Utf8.h"
#include "scripture/config/ALSDefaultColors.h"
#include "scripture/config/ALSScriptureFeatureName.h"
#include "scripture/config/ALSScriptureStringId.h"
#include "scripture/library/ALSReference.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kDefaultChapterVerseSeparator = ":";
// An HTML entity, the em dash, so a reference that spans chapters is text for a page and not plain
// text.
constexpr std::string_view kChapterRangeDash = "&#8212;";
// Has to stay in lower case, as containsIgnoringAsciiCase folds only the text it searches. The
// double quote is part of what is looked for.
constexpr std::string_view kTelephoneLink = "href=\"tel:";
constexpr std::string_view kIllustrationsFolder = "illustrations/";
// Marks the interface strings that belong to book groups. updateBookGroupTranslationMappings may
// remove strings whose id starts with it, so other strings should not use it.
constexpr std::string_view kBookGroupPrefix = "Book_Group_";
// Metadata texts shorter than this many characters are placeholders.
constexpr std::size_t kShortestAboutText = 4;

// The copyright and licence texts of a collection that about-text variables
// and the about box name: "copyright-" or "license-" and one of these kinds.
constexpr std::array<std::string_view, 3> kMetadataKinds{"text", "audio", "images"};

// About-box headings of the copyright texts, in the order they are written.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kCopyrightHeadings{{
    {ALCMetadata::COPYRIGHT_TEXT, "Copyright_Text"},
    {ALCMetadata::COPYRIGHT_AUDIO, "Copyright_Audio"},
    {ALCMetadata::COPYRIGHT_IMAGES, "Copyright_Illustrations"},
}};

// Book groups whose interface strings are built in and always kept.
constexpr std::array<std::string_view, 3> kTestamentGroups{"OT", "NT", "DC"};

constexpr std::string_view kReadExternalStorage = "android.permission.READ_EXTERNAL_STORAGE";
constexpr std::string_view kWriteExternalStorage = "android.permission.WRITE_EXTERNAL_STORAGE";
constexpr std::string_view kInternet = "android.permission.INTERNET";
constexpr std::string_view kAccessNetworkState = "android.permission.ACCESS_NETWORK_STATE";

bool containsIgnoringAsciiCase(std::string_view text, std::string_view lowerCaseNeedle) {
    const auto sameLetter = [](char a, char b) {
        // std::tolower is undefined for negative values, and the bytes of UTF-8 letters beyond
        // ASCII are negative where char is signed, hence the casts.
        return std::tolower(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
    };
    return std::search(text.begin(), text.end(), lowerCaseNeedle.begin(), lowerCaseNeedle.end(), sameLetter) !=
           text.end();
}

// A metadata text long enough to go into the about box.
std::optional<std::string> aboutText(const ALCMetadata& metadata, std::string_view item) {
    std::optional<std::string> content = metadata.getItemContent(item);
    // The length is counted in characters, not bytes. A text such as "© X" takes four bytes in
    // UTF-8 but is three characters long, so it is left out.
    if (!content || ALCStringUtils::isBlank(*content) ||
        vellumry::utf8::codePointCount(*content) < kShortestAboutText) {
        return std::nullopt;
    }
    return content;
}

// The text to replace must not be empty, since find would then match at the same place forever.
// The search goes on in the source text after each match, so a replacement that itself contains
// the text, as the "-" with a mark in front does, is not replaced again.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    std::size_t start = 0;
    for (std::size_t found = text.find(from); found != std::string_view::npos; found = text.find(from, start)) {
        result.append(text.substr(start, found - start)).append(to);
        start = found + from.size();
    }
    // The rest after the last match, or the whole text if there was none. When a match ends the
    // text, start equals its length and this adds nothing.
    result.append(text.substr(start));
    return result;
}

} // namespace

// --- Variables and the about box -------------------------------------------------------

std::optional<std::string> ALSAppLibrary::getVariableValue(std::string_view name) const {
    static const vellumry::Regex kCopyright(R"(copyright-(\w*)(?::(.*))?)");
    static const vellumry::Regex kLicense(R"(license-(\w*)(?::(.*))?)");
    // Fetched first because it is the answer at several exits below: a name of another form, an
    // unknown kind, or a library without collections.
    std::optional<std::string> value = ALCAppDefinition::getVariableValue(name);

    std::string_view prefix;
    const vellumry::Regex* pattern = nullptr;
    if (name.starts_with("copyright")) {
        prefix = "copyright-";
        pattern = &kCopyright;
    } else if (name.starts_with("license")) {
        prefix = "license-";
        pattern = &kLicense;
    }
    const std::optional<vellumry::RegexMatch> match = pattern != nullptr ? pattern->find(name) : std::nullopt;
    if (!match) {
        return value;
    }
    const std::string_view kind = match->group(1);
    // The pattern lets any word through, even an empty one, so the kind is checked against the
    // list before it becomes part of an item name.
    if (ALCStringUtils::isBlank(kind) ||
        std::find(kMetadataKinds.begin(), kMetadataKinds.end(), kind) == kMetadataKinds.end()) {
        return value;
    }
    const std::string_view collectionId = match->group(2);
    const ALSBookCollection* collection =
        ALCStringUtils::isNotBlank(collectionId) ? findBookCollection(collectionId) : nullptr;
    if (collection == nullptr) {
        collection = getFirstBookCollection();
    }
    if (collection == nullptr) {
        return value;
    }
    // From here on the metadata decides alone. If it lacks the item, the result is empty, and the
    // common value fetched above is not used in its place.
    return collection->getMetadata().getItemContent(std::string(prefix) + std::string(kind));
}

ALCMetadata* ALSAppLibrary::getFirstMetadata() {
    // The pointer handed out leads into the first collection and is good only as long as that
    // collection exists.
    ALSBookCollection* collection = getFirstBookCollection();
    return collection != nullptr ? &collection->getMetadata() : nullptr;
}

void ALSAppLibrary::buildAboutBox(const ALCStringManager& strings) {
    std::string text;
    if (ALCStringUtils::isNotBlank(getAppName())) {
        // What goes into the text is the variable, not the name; the name is only tested for being
        // blank.
        text.append("<b>%app-name%</b>").append(kCrLf).append(kCrLf);
    }
    if (const ALSBookCollection* collection = getFirstBookCollection()) {
        const ALCMetadata& metadata = collection->getMetadata();
        for (const auto& [item, heading] : kCopyrightHeadings) {
            if (const std::optional<std::string> content = aboutText(metadata, item)) {
                text.append("<b>").append(strings.getString(heading)).append("</b>").append(kCrLf);
                text.append(*content).append(kCrLf).append(kCrLf);
            }
        }
        if (const std::optional<std::string> licence = aboutText(metadata, ALCMetadata::LICENCE_TEXT)) {
            text.append(*licence).append(kCrLf);
        }
    }
    // Set even if nothing was gathered: with a blank app name and no collections the about text
    // becomes empty.
    getAbout().setText(std::string_view(text));
}

bool ALSAppLibrary::hasPhoneNumberLink() const {
    // The about text is tried first, then the footers of each collection, and the first link found
    // ends the search.
    if (containsIgnoringAsciiCase(getAbout().getText(), kTelephoneLink)) {
        return true;
    }
    for (const ALSBookCollection& collection : mBookCollections) {
        for (const ALCTranslation& footer : collection.getFooter()) {
            if (containsIgnoringAsciiCase(footer.getText(), kTelephoneLink)) {
                return true;
            }
        }
    }
    return false;
}

// --- References as shown ------------------------------------------------------------------

std::string ALSAppLibrary::getReferenceDisplayString(ALSBookCollection* collection, const ALSReference* reference) {
    if (collection == nullptr || reference == nullptr) {
        return {};
    }
    // If the reference has no book id, this is empty. If the collection lacks the book, the id
    // itself is shown as the name.
    const std::string bookId = reference->getBookId().value_or("");
    const ALSBook* book = collection->getBook(bookId);
    const std::string name = book != nullptr ? book->getName() : bookId;
    // A name with Roman letters reads from left to right even in a right-to-left collection, so
    // such a reference is put together the ordinary way, without marks.
    const bool rtl = collection->isTextDirectionRTL() && !ALCStringUtils::containsRomanScriptLetter(name);
    // The mark is an invisible character that keeps neutral signs such as ":" and "-" in
    // right-to-left order. It is empty for left-to-right text, so it can be added there without a
    // test.
    const std::string rtlMark = rtl ? std::string(ALCStringUtils::RIGHT_TO_LEFT_MARK) : std::string();
    std::string separator = collection->getFeatures().getValue(ALSScriptureFeatureName::REF_CHAPTER_VERSE_SEPARATOR);
    if (ALCStringUtils::isBlank(separator)) {
        separator = kDefaultChapterVerseSeparator;
    }
    const ALSStylesInfo& styles = collection->getStylesInfo();
    const auto numerals = [&styles](int32_t number) { return styles.convertNumerals(std::to_string(number)); };

    std::string text;
    const int32_t chapter = reference->getChapterNumber();
    // Chapter 0 stands for the introduction and shows its title in place of a number. A negative
    // number means no chapter, and only the book name is shown.
    if (chapter >= 1) {
        text = (rtl ? " " : "") + name + " " + numerals(chapter);
    } else if (chapter == 0) {
        text = name + " " + getString(ALSScriptureStringId::CHAPTER_INTRODUCTION_TITLE);
    } else {
        text = name;
    }
    if (reference->hasVerse()) {
        const std::string verses = styles.convertNumerals(reference->getVerseRange());
        // A reference may say it has a verse and still give a blank range; the separator is then
        // left out too, so the text does not end in a stray ":".
        if (ALCStringUtils::isNotBlank(verses)) {
            // With the default separator, chapter 2 and verses "3-5" of Genesis give "Genesis
            // 2:3-5". From right to left, a mark comes before the separator and before each dash
            // in the range.
            text += rtl ? rtlMark + separator + replaceAll(verses, "-", rtlMark + "-") : separator + verses;
        }
    }
    if (reference->isMultipleChapters()) {
        text += std::string(kChapterRangeDash) + numerals(reference->getToChapter());
        // The end verse is optional. Genesis 2 up to chapter 3 verse 4 gives "Genesis
        // 2&#8212;3:4", and without an end verse "Genesis 2&#8212;3".
        if (reference->getToVerse() >= 1) {
            text += rtlMark + separator + numerals(reference->getToVerse());
        }
    }
    return text;
}

// --- Images -----------------------------------------------------------------------------------

std::string ALSAppLibrary::getImageFilenamePrefix(const ALSBookCollection* collection, const ALSBook* book) {
    if (collection == nullptr || book == nullptr) {
        return {};
    }
    return collection->getId() + "-" + book->getBookId() + "-";
}

std::string ALSAppLibrary::getRelativePathToAssetsImageFilename(std::string_view filename,
                                                                const ALSBookCollection* collection,
                                                                ALSBook* book) const {
    std::string path(kIllustrationsFolder);
    // Whether a picture belongs to the book decides the path: "map.jpg" becomes
    // "illustrations/C01-GEN-map.jpg" if it does and "illustrations/map.jpg" if not. With a null
    // collection the prefix is empty, so the plain path results in both cases.
    if (book != nullptr && book->hasImages() && book->getImages().hasFilename(filename)) {
        path += getImageFilenamePrefix(collection, book);
    }
    return path.append(filename);
}

// --- Colours and book groups ----------------------------------------------------------------------

ALCColorSchemes& ALSAppLibrary::getColorSchemes() {
    // Kept for the life of the library once made: neither init nor clear drops the schemes.
    if (!mColorSchemes) {
        mColorSchemes = ALCCommonDefaultColors::getColorSchemes();
    }
    return *mColorSchemes;
}

void ALSAppLibrary::addDefaultColors() {
    mConfig->addDefaultColors(mConfig->getColorDefs());
}

void ALSAppLibrary::updateBookColorDefs() {
    ALCColorDefs& bookColors = mConfig->getBookColorDefs();
    for (const ALSBookCollection& collection : mBookCollections) {
        for (const std::string& subGroup : collection.getUsedBookSubGroups()) {
            // Keeps the colours a sub-group already has, and also keeps a sub-group used by two
            // collections from being added twice.
            if (bookColors.hasColorDef(subGroup)) {
                continue;
            }
            ALCColorDef& colorDef = bookColors.add(subGroup);
            // The position of the definition just added, counted from 0: the third one gets index
            // 2. The default colour thus depends on the order in which sub-groups are first met.
            const auto index = static_cast<int32_t>(bookColors.size()) - 1;
            for (const ALCColorTheme& theme : mConfig->getColorThemes()) {
                colorDef.addColorMapping(theme.getName(), ALSDefaultColors::getDefaultBookColor(
                                                              mConfig->getColorScheme(), theme.getName(), index));
            }
        }
    }
}

void ALSAppLibrary::updateBookGroupTranslationMappings() {
    ALCTranslationMappings& mappings = mConfig->getTranslationMappings();
    std::vector<std::string> usedIds;
    for (const std::string& group : getUsedBookGroups()) {
        // The group "Major Prophets" gets the id "Book_Group_Major_Prophets", while its English
        // string keeps the space.
        std::string id = std::string(kBookGroupPrefix) + replaceAll(group, " ", "_");
        if (!mappings.hasTranslations(id)) {
            mappings.add(id).addTranslation("en", group);
        }
        // The id is moved away here, so this has to stay its last use in the loop.
        usedIds.push_back(std::move(id));
    }

    // Unused strings are gathered first and removed afterwards, because removing them inside the
    // loop would change the list being walked. The second loop relies on a removal leaving the
    // other mappings at their addresses.
    std::vector<const ALCTranslationMapping*> unused;
    for (const ALCTranslationMapping& mapping : mappings) {
        const std::string& id = mapping.getId();
        // The prefix test leaves interface strings that have nothing to do with book groups out of
        // the clean-up.
        if (!id.starts_with(kBookGroupPrefix) || std::find(usedIds.begin(), usedIds.end(), id) != usedIds.end()) {
            continue;
        }
        const std::string_view group = std::string_view(id).substr(kBookGroupPrefix.size());
        if (std::find(kTestamentGroups.begin(), kTestamentGroups.end(), group) == kTestamentGroups.end()) {
            unused.push_back(&mapping);
        }
    }
    for (const ALCTranslationMapping* mapping : unused) {
        mappings.remove(mapping);
    }
}

// --- Audio sources and permissions ---------------------------------------------------------------

bool ALSAppLibrary::isAudioSourceUsed(std::string_view audioSourceId) const {
    return mBookCollections.findFirst([audioSourceId](const ALSBookCollection& collection) {
        return collection.isAudioSourceUsed(audioSourceId);
    }) != nullptr;
}

void ALSAppLibrary::updateAudioSourceId(std::string_view oldId, std::string_view newId) {
    // Goes through all collections without stopping at the first user, since several may use the
    // same source id.
    for (ALSBookCollection& collection : mBookCollections) {
        collection.updateAudioSourceId(oldId, newId);
    }
}

void ALSAppLibrary::addPermissions(std::vector<std::string>& permissions) const {
    // Several collections, or two branches for one collection, may ask for the same permission, so
    // addPermission can be called repeatedly with one name.
    for (const ALSBookCollection& collection : mBookCollections) {
        if (collection.hasAudioSourceType(ALCAudioSourceType::FOLDER)) {
            addPermission(permissions, kReadExternalStorage);
        }
        // These two source types need storage access on top of the network, and to write as well
        // as read; a folder source asks for reading alone.
        if (collection.hasAudioSourceType(ALCAudioSourceType::DOWNLOAD) ||
            collection.hasAudioSourceType(ALCAudioSourceType::FCBH)) {
            addPermission(permissions, kInternet);
            addPermission(permissions, kAccessNetworkState);
            addPermission(permissions, kReadExternalStorage);
            addPermission(permissions, kWriteExternalStorage);
        }
    }
    // Stands outside the loop because the editor needs storage whatever the collections hold, even
    // if there are none.
    if (mConfig->hasFeature(ALSScriptureFeatureName::EDITOR)) {
        addPermission(permissions, kReadExternalStorage);
        addPermission(permissions, kWriteExternalStorage);
    }
}

// A book's names, colours and title bar text.
#include "app/model/BookLabels.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/model/ScriptureServices.h"
#include "common/config/color/ALCColorDefs.h"
#include "common/config/style/ALCStyle.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextHelpers.h"
#include "common/utils/Utf8.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSChapter.h"

#include <limits>

namespace vellumry::model {

namespace {

// The full alpha byte of 0xAARRGGBB; on its own it is opaque black.
constexpr BookLabels::Colour kOpaque = 0xFF000000u;

// The leading hex digits as one number, saturating as the C library's
// unsigned conversion does; 0 without digits.
uint64_t leadingHexValue(std::string_view text) {
    // Reading stops at the first character that is not a hex digit, so "1a2z" gives 0x1a2.
    uint64_t value = 0;
    for (char c : text) {
        const int digit = vellumry::text::hexDigitValue(c);
        if (digit < 0) {
            break;
        }
        // Tested before the shift, which would push the top four bits out. A 1 followed by sixteen
        // zeros reaches this limit at its last digit and returns the maximum, which
        // colourFromRgb() turns into white.
        if (value > (std::numeric_limits<uint64_t>::max() >> 4)) {
            return std::numeric_limits<uint64_t>::max();
        }
        value = (value << 4) | static_cast<uint64_t>(digit);
    }
    return value;
}

// An opaque colour from 0xRRGGBB; higher bits are dropped.
BookLabels::Colour colourFromRgb(uint64_t rgb) {
    // An alpha part in the input has no effect: 0x80336699 becomes 0xFF336699.
    return kOpaque | static_cast<uint32_t>(rgb & 0xFFFFFFu);
}

std::string withoutHash(std::string_view value) {
    return std::string(value.starts_with('#') ? value.substr(1) : value);
}

} // namespace

// Turns the book's group code into a string id and that into the text to show. A group with a
// blank id gives an empty string.
std::string BookLabels::bookGroupString() const {
    const ALSBook* core = mBook.getBook();
    if (core == nullptr) {
        return {};
    }
    const std::string id = ALSBook::getBookGroupStringId(core->getGroup());
    return ALCStringUtils::isNotBlank(id) ? mScripture.getString(id) : std::string();
}

// The result is borrowed from the core book or the core collection, and is nullptr when the book
// has no styles of its own to use and there is no collection.
const ALSStylesInfo* BookLabels::stylesInfo() const {
    const ALSBook* core = mBook.getBook();
    if (core != nullptr && !core->getStylesInfo().isUseDefaults()) {
        return &core->getStylesInfo();
    }
    BookCollection* collection = mBook.bookCollection();
    return collection != nullptr ? collection->stylesInfo() : nullptr;
}

// Starts with the background colour of the merged collection and book styles, lets the colour of
// the book's sub-group replace it, and falls back to a fixed grey when the value is not in hash
// form.
BookLabels::Colour BookLabels::buttonColor() const {
    const ALSBook* core = mBook.getBook();
    const std::string_view styleName = mScripture.isBookSelectList() ? "ui.button.book-list" : "ui.button.book-grid";
    ALSConfig& config = mScripture.config();
    BookCollection* collection = mBook.bookCollection();
    const ALSStylesInfo* collectionStyles = collection != nullptr ? collection->stylesInfo() : nullptr;
    const ALCStyle style = config.getMergedStyle(styleName, collectionStyles, core ? &core->getStylesInfo() : nullptr);
    std::string value = config.getStylePropertyColorValue(&style, "background-color");
    if (core != nullptr && ALCStringUtils::isNotBlank(core->getSubGroup())) {
        // The sub-group serves as a colour name, looked up for the current theme. A name without a
        // colour there leaves the style's value in force.
        const std::string subGroupColour =
            config.getBookColorDefs().getColorStringFromName(core->getSubGroup(), config.getCurrentColorTheme());
        if (ALCStringUtils::isNotBlank(subGroupColour)) {
            value = subGroupColour;
        }
    }
    // The hash is required here: a value without one, an empty one included, is replaced and gives
    // 0xFFE8E8E8.
    const std::string hex = value.starts_with('#') ? value.substr(1) : std::string("e8e8e8");
    return colourFromRgb(leadingHexValue(hex));
}

// Uses the grid button style in both kinds of picker, whereas buttonColor() chooses between the
// list and the grid style.
BookLabels::Colour BookLabels::textColor() const {
    const ALSBook* core = mBook.getBook();
    ALSConfig& config = mScripture.config();
    BookCollection* collection = mBook.bookCollection();
    const ALSStylesInfo* collectionStyles = collection != nullptr ? collection->stylesInfo() : nullptr;
    const ALCStyle style =
        config.getMergedStyle("ui.button.book-grid", collectionStyles, core ? &core->getStylesInfo() : nullptr);
    const std::string value = config.getStylePropertyColorValue(&style, "color");
    // A blank value means black text. Otherwise the hash is optional, so "#336699" and "336699"
    // give the same colour.
    if (!ALCStringUtils::isNotBlank(value)) {
        return kOpaque;
    }
    return colourFromRgb(leadingHexValue(withoutHash(value)));
}

// The list picker shows the full name; elsewhere the abbreviation is used, unless it is empty.
std::string BookLabels::name() const {
    const ALSBook* core = mBook.getBook();
    if (core == nullptr) {
        return {};
    }
    if (mScripture.isBookSelectList() || core->getAbbrevName().empty()) {
        return core->getName();
    }
    return core->getAbbrevName();
}

std::string BookLabels::abbreviation() const {
    const ALSBook* core = mBook.getBook();
    if (core == nullptr) {
        return {};
    }
    if (!core->getAbbrevName().empty()) {
        return core->getAbbrevName();
    }
    const std::string& bookName = core->getName();
    // Counts code points, not bytes, so a multi-byte letter is not cut in half: "Éxodo" gives
    // "Éxo", which is four bytes long.
    return bookName.substr(0, utf8::offsetOfCodePoint(bookName, 3));
}

std::string BookLabels::nameRaw() const {
    const ALSBook* core = mBook.getBook();
    return core != nullptr ? core->getName() : std::string();
}

std::string BookLabels::abbrevNameRaw() const {
    const ALSBook* core = mBook.getBook();
    return core != nullptr ? core->getAbbrevName() : std::string();
}

std::string BookLabels::group() const {
    const ALSBook* core = mBook.getBook();
    return core != nullptr ? core->getGroup() : std::string();
}

// Decides from the feature setting, the number of chapters and the current chapter. The checks run
// in order, so a glossary with a single chapter is refused even if that chapter has a number.
bool BookLabels::showChapterNumber() const {
    const ALSBook* core = mBook.getBook();
    if (core == nullptr) {
        return false;
    }
    // The introduction counts as a chapter here, so a book with an introduction and one chapter
    // has a count of 2.
    const std::size_t count = mBook.chapters().size() + (mBook.hasIntroduction() ? 1u : 0u);
    if (!mScripture.hasFeature("show-chapter-number-on-app-bar")) {
        return false;
    }
    if (count == 1 && core->isGlossary()) {
        return false;
    }
    ALSChapter* current = mBook.currentCoreChapter();
    if (current == nullptr) {
        return false;
    }
    // A lone chapter shows a number only if it has one. With more than one the answer is true,
    // even if the current chapter is the introduction.
    return count == 1 ? current->hasNumber() : true;
}

// Built from the chapter last requested, not from the current core chapter, with 0 standing for
// the introduction. Chapter 3 of Genesis gives "Genesis 3". The full name is used whichever picker
// is set, and showChapterNumber() is not consulted here.
std::string BookLabels::appBarTitle() const {
    const std::string number = mBook.lastChapterRequested() == 0 ? mScripture.getString("Chapter_Introduction_Title")
                                                                 : std::to_string(mBook.lastChapterRequested());
    return nameRaw() + " " + number;
}

} // namespace vellumry::model

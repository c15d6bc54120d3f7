/*
 * Turns the keys of stored settings into phrases for the reader. A list of keys goes through
 * settingsInWords, which asks settingInWords about each one and joins the distinct phrases into
 * one text. Fixed keys are matched first; the others are looked up among the settings of the
 * loaded library and end in a general phrase when no title is found. Only the phrases for the
 * place and the collection read values from the store, so they follow what it holds at the time of
 * the call.
 */
#include "app/services/SettingsInWords.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/platform/SettingsStore.h"
#include "app/services/BookCollectionPanes.h"
#include "app/services/LayoutSettings.h"
#include "app/services/Scripture.h"
#include "app/services/Setting.h"
#include "app/services/Settings.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace vellumry::services {

namespace {

using model::Constants;

// "your place (John 3)": the book and chapter the store holds, as the
// current collection names them; "your place" when it cannot.
std::string placeInWords(Scripture& scripture, const platform::SettingsStore& store) {
    model::BookCollection* collection = scripture.currentBookCollection();
    const std::optional<std::int64_t> bookNumber = store.integer(Constants::bookNumberKey);
    // Book numbers count from 0: with 66 books, 65 passes and 66 does not. The range is tested on
    // the 64-bit value, so the narrowing cast below cannot change it.
    if (collection == nullptr || !bookNumber || *bookNumber < 0 || *bookNumber >= collection->bookCount()) {
        return "your place";
    }
    const model::Book* book = collection->flattenedBook(static_cast<std::int32_t>(*bookNumber));
    if (book == nullptr) {
        return "your place";
    }
    // The book's full name, as the reference in the window spells it.
    std::string place = book->labels().nameRaw();
    if (place.empty()) {
        place = book->labels().name();
    }
    const std::optional<std::int64_t> chapter = store.integer(Constants::chapterNumberKey);
    // A missing, zero or negative chapter leaves the book's name alone, as in "your place (John)".
    if (chapter && *chapter > 0) {
        place += " " + collection->convertNumerals(std::to_string(*chapter));
    }
    return "your place (" + place + ")";
}

std::string collectionInWords(Scripture& scripture, const platform::SettingsStore& store) {
    const std::optional<std::string> id = store.text(BookCollectionPanes::BOOK_COLLECTION_KEY);
    // The id is read only once it is known to be there, and the collection is sought only in a
    // loaded library.
    model::BookCollection* collection = id && scripture.libraryLoaded() ? scripture.bookCollection(*id) : nullptr;
    const std::string name = collection != nullptr ? collection->name() : std::string();
    // An empty name covers both no collection and a collection without a name.
    return name.empty() ? "the book collection you read" : "the book collection you read (" + name + ")";
}

// These keys share one phrase, so several of them in a list are named once.
bool isLayoutKey(std::string_view key) {
    return key == LayoutSettings::LAST_LAYOUT_KEY ||
           std::ranges::find(LayoutSettings::VERSE_BY_VERSE_KEYS, key) !=
               std::end(LayoutSettings::VERSE_BY_VERSE_KEYS) ||
           std::ranges::find(LayoutSettings::TWO_PANE_KEYS, key) != std::end(LayoutSettings::TWO_PANE_KEYS);
}

} // namespace

std::string settingInWords(Scripture& scripture, const platform::SettingsStore& store, std::string_view key) {
    // The verse kept with the place is named with it: "your place (John 3)".
    if (key == Constants::bookNumberKey || key == Constants::chapterNumberKey || key == Constants::verseNumberKey ||
        key == Constants::pane2VerseNumberKey) {
        return placeInWords(scripture, store);
    }
    if (key == BookCollectionPanes::BOOK_COLLECTION_KEY) {
        return collectionInWords(scripture, store);
    }
    if (key == Constants::fontSizeKey) {
        return "the text size";
    }
    if (key == Constants::themeKey) {
        return "the theme";
    }
    if (key == Constants::lowerPanePercentKey) {
        return "the size of the two panes";
    }
    if (isLayoutKey(key)) {
        return "the layout";
    }
    // A setting the edition offers goes by the title its settings screen
    // shows.
    if (scripture.libraryLoaded()) {
        // An unknown key or a setting without a title falls through to the general phrase.
        if (const Setting* setting = scripture.settings().setting(key)) {
            if (const std::string title = setting->getTitle(); !title.empty()) {
                return "the setting \u201C" + title + "\u201D";
            }
        }
    }
    return "another of your settings";
}

std::string settingsInWords(Scripture& scripture, const platform::SettingsStore& store,
                            const std::vector<std::string>& keys) {
    std::vector<std::string> named;
    for (const std::string& key : keys) {
        std::string words = settingInWords(scripture, store, key);
        // Compared by phrase, not by key: the book number and chapter number keys both give "your
        // place (John 3)", which is kept once.
        if (std::ranges::find(named, words) == named.end()) {
            named.push_back(std::move(words));
        }
    }
    std::string text;
    for (std::size_t i = 0; i < named.size(); ++i) {
        if (i > 0) {
            // With three phrases, i = 1 adds ", " and i = 2 adds " and "; with two, " and " alone
            // joins them.
            text += i + 1 == named.size() ? " and " : ", ";
        }
        text += named[i];
    }
    return text;
}

} // namespace vellumry::services

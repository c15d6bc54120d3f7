/*
 * Wraps the library's collections and keeps two lists of panes: the ids in mCurrentBookCollections
 * and the library's own pointers. Loading fills the wrappers first, because lookups by id or name
 * search them, then reads the layout defaults and picks panes for the stored layout. Panes chosen
 * here flow from the ids to the library, while restoreCurrentBookCollections goes the other way
 * and then stores the result. The first pane's id also goes to the settings store, where
 * chooseFirstPane looks for it before any id it is given.
 */
#include "app/services/BookCollectionPanes.h"

#include "app/platform/SettingsStore.h"
#include "app/services/LayoutSettings.h"
#include "common/utils/Log.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBookCollection.h"

#include <array>
#include <cstddef>

namespace vellumry::services {

void BookCollectionPanes::loadBookCollections(const WrapperFactory& makeWrapper) {
    // Destroys the wrappers of an earlier load, so pointers got from bookCollection or
    // currentBookCollection must not be kept across this call.
    mBookCollections.clear();
    mCurrentBookCollections.clear();
    for (ALSBookCollection& collection : mLibrary.getBookCollections()) {
        std::unique_ptr<ShownBookCollection> wrapper = makeWrapper(collection);
        // A collection the factory declines has no wrapper, so no id or name lookup finds it.
        if (!wrapper) {
            continue;
        }
        wrapper->setUp();
        mBookCollections.push_back(std::move(wrapper));
    }
    // The app definition's layouts name a collection by its id (a name the
    // edition's reader has already turned into the id) or by its
    // abbreviation or name.
    mLayoutSettings.loadLayoutDefaults([this](std::string_view named) -> std::optional<std::string> {
        // The id is tried first, so it wins when the same text is also another collection's
        // abbreviation or name.
        if (bookCollection(named) != nullptr) {
            return std::string(named);
        }
        return bookCollectionId(named);
    });

    const std::string layout = mLayoutSettings.storedLayoutMode();
    // A text that names no mode leaves the configuration's mode as it is. The branches below
    // compare the text itself; one that matches none of them chooses no pane, and
    // currentBookCollection then answers the first collection.
    if (const std::optional<ALSLayoutMode> mode = ALSLayoutMode::fromString(layout)) {
        mLibrary.getConfig().setLayoutMode(*mode);
    }
    if (layout == "single") {
        setCurrentBookCollections(mLayoutSettings.singlePaneDefault, "", "");
    } else if (layout == "verse-by-verse") {
        setCurrentBookCollections(mLayoutSettings.lastVerseByVerse1, mLayoutSettings.lastVerseByVerse2,
                                  mLayoutSettings.lastVerseByVerse3);
    } else if (layout == "two") {
        // Each pane stands once in the lists; the second pane is not
        // appended a second time.
        setCurrentBookCollections(mLayoutSettings.lastTwoPane1, mLayoutSettings.lastTwoPane2, "");
    }
}

ShownBookCollection* BookCollectionPanes::firstBookCollection() const {
    return mBookCollections.empty() ? nullptr : mBookCollections.front().get();
}

ShownBookCollection* BookCollectionPanes::currentBookCollection() const {
    if (!mCurrentBookCollections.empty()) {
        // The id may have no wrapper, since restoreCurrentBookCollections takes ids from the
        // library unchecked; the first collection stands in then too.
        if (ShownBookCollection* current = bookCollection(mCurrentBookCollections.front())) {
            return current;
        }
    }
    return firstBookCollection();
}

ShownBookCollection* BookCollectionPanes::secondCurrentBookCollection() const {
    return mCurrentBookCollections.size() < 2 ? nullptr : bookCollection(mCurrentBookCollections[1]);
}

void BookCollectionPanes::clearCurrentBookCollections(bool updateLibrary) {
    mCurrentBookCollections.clear();
    if (updateLibrary) {
        mLibrary.getCurrentBookCollections().clear();
    }
}

void BookCollectionPanes::setCurrentBookCollections(std::string_view id1, std::string_view id2,
                                                    std::string_view id3) {
    // The first pane must be chosen first, because that empties both lists and the others only
    // append. With "C" stored, the ids "A", "B" and "" give the panes C and B.
    chooseFirstPane(id1);
    addFurtherPane(id2);
    addFurtherPane(id3);
}

void BookCollectionPanes::chooseFirstPane(std::string_view id1) {
    if (const std::optional<std::string> stored = mPrefs.text(BOOK_COLLECTION_KEY)) {
        if (bookCollection(*stored) != nullptr) {
            replaceFirstPane(*stored);
            return;
        }
        // The edition no longer has it: forget it and choose as if nothing
        // had been stored.
        mPrefs.remove(BOOK_COLLECTION_KEY);
        // The text is still usable after the removal, because the optional holds its own copy.
        log::write("Book Collection " + *stored + " not found");
    }
    if (bookCollection(id1) != nullptr) {
        replaceFirstPane(id1);
    } else if (const ShownBookCollection* first = firstBookCollection()) {
        // No first id, or one the edition does not have: the first collection.
        replaceFirstPane(first->id());
    }
}

// Drops all panes, not just the first, from both lists, so further panes have to be added
// afterwards. The id must not be a view of an element of mCurrentBookCollections, which the
// clearing destroys before the id is read.
void BookCollectionPanes::replaceFirstPane(std::string_view id) {
    clearCurrentBookCollections(true);
    addCurrentBookCollection(id, true);
}

void BookCollectionPanes::addFurtherPane(std::string_view id) {
    if (id.empty()) {
        return;
    }
    if (ShownBookCollection* collection = bookCollection(id)) {
        addCurrentBookCollection(id, true);
        collection->setUp();
    } else {
        // Only the stored layout text changes here; the panes already chosen stay as they are.
        mLayoutSettings.storeLayoutMode("single");
    }
}

void BookCollectionPanes::addCurrentBookCollection(std::string_view id, bool updateLibrary) {
    // The id is recorded without a check, so this list can hold an id that has no counterpart in
    // the library's list.
    mCurrentBookCollections.emplace_back(id);
    if (!updateLibrary) {
        return;
    }
    // An id of no collection adds nothing to the library's list, which must
    // hold only collections.
    ShownBookCollection* collection = bookCollection(id);
    if (ALSBookCollection* core = collection != nullptr ? collection->alsBookCollection() : nullptr) {
        mLibrary.getCurrentBookCollections().push_back(core);
    }
}

void BookCollectionPanes::restoreCurrentBookCollections(std::string_view layoutMode) {
    std::array<std::string, 3> paneIds;
    // The library's list is the source here, so it must be neither cleared nor, in the loop below,
    // appended to while it is being walked; hence false in both calls.
    clearCurrentBookCollections(false);
    std::size_t pane = 0;
    for (const ALSBookCollection* collection : mLibrary.getCurrentBookCollections()) {
        // Null entries take up no pane and collections after the third are ignored. A list of
        // null, X, Y gives the pane ids X, Y and "".
        if (collection == nullptr || pane == paneIds.size()) {
            continue;
        }
        addCurrentBookCollection(collection->getId(), false);
        paneIds[pane++] = collection->getId();
    }
    // With nothing to take over, the settings stored earlier stay untouched.
    if (mCurrentBookCollections.empty()) {
        return;
    }
    ShownBookCollection* current = currentBookCollection();
    if (current == nullptr) {
        return;
    }
    current->setUp();
    // This is the id of the wrapper found, which is the first collection's when the first pane's
    // id has no wrapper.
    mPrefs.setText(BOOK_COLLECTION_KEY, current->id());
    mLayoutSettings.storeValue(LayoutSettings::LAST_LAYOUT_KEY, layoutMode);
    if (layoutMode == "two") {
        // A pane the library's list did not fill is saved as "", which addFurtherPane later reads
        // as no pane.
        mLayoutSettings.saveTwoPanePanes(paneIds[0], paneIds[1]);
    } else if (layoutMode == "verse-by-verse") {
        mLayoutSettings.saveVerseByVersePanes(paneIds[0], paneIds[1], paneIds[2]);
    }
}

void BookCollectionPanes::setCurrentBookCollection(std::string_view id) {
    ShownBookCollection* collection = bookCollection(id);
    // Checked before anything is cleared, so an unknown id leaves the present panes standing.
    if (collection == nullptr) {
        return;
    }
    replaceFirstPane(id);
    collection->setUp();
    mPrefs.setText(BOOK_COLLECTION_KEY, std::string(id));
}

// The wrapper stays owned by mBookCollections; the pointer lasts until the next load.
ShownBookCollection* BookCollectionPanes::bookCollection(std::string_view id) const {
    for (const std::unique_ptr<ShownBookCollection>& collection : mBookCollections) {
        if (collection->id() == id) {
            return collection.get();
        }
    }
    return nullptr;
}

// Compares exactly, and only with the one text firstAbbrevOrName gives. If two collections share
// it, the earlier in library order wins.
std::optional<std::string> BookCollectionPanes::bookCollectionId(std::string_view name) const {
    for (const std::unique_ptr<ShownBookCollection>& collection : mBookCollections) {
        if (collection->firstAbbrevOrName() == name) {
            return collection->id();
        }
    }
    return std::nullopt;
}

} // namespace vellumry::services

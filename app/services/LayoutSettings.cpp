/*
 * Keeps the layout mode and the collections of its panes in step between public fields, the
 * settings store and the configuration. loadLayoutDefaults runs first: it fills the default fields
 * from the configuration and then lets stored choices override them. Later the save methods write
 * each choice to its field and to the store together. All writes to the store go through
 * storeValue.
 */
#include "app/services/LayoutSettings.h"

#include "app/platform/SettingsStore.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/config/ALSLayoutConfig.h"
#include "scripture/config/ALSLayoutItem.h"
#include "scripture/config/ALSLayoutItems.h"
#include "scripture/config/ALSLayoutsConfig.h"

#include <array>
#include <cstddef>

namespace vellumry::services {
namespace {

// The layout's items from the first, resolved into the given fields; an
// item whose collection cannot be found leaves its field as it is.
template <std::size_t N>
void resolveItems(const ALSLayoutConfig& layout, const LayoutSettings::CollectionIdLookup& bookCollectionId,
                  const std::array<std::string*, N>& fields) {
    const ALSLayoutItems& items = layout.getItems();
    // Items and fields pair up by position, and the shorter of the two sets the limit. An
    // unresolved item does not shift the rest: if the second of three fails, the third still goes
    // into the third field.
    for (std::size_t i = 0; i < N && i < items.size(); ++i) {
        if (const std::optional<std::string> id = bookCollectionId(items.get(i)->getBookCollectionId())) {
            *fields[i] = *id;
        }
    }
}

} // namespace

void LayoutSettings::loadLayoutDefaults(const CollectionIdLookup& bookCollectionId) {
    ALSLayoutsConfig& layouts = mConfig.getLayoutsConfig();
    // This writes only to the store, and only on a first run; the configuration's current mode is
    // not set here.
    registerDefault(LAST_LAYOUT_KEY, layouts.getDefaultLayoutMode().getText());
    if (const ALSLayoutConfig* single = layouts.getLayoutConfig(ALSLayoutMode::SINGLE_PANE)) {
        resolveItems<1>(*single, bookCollectionId, {&singlePaneDefault});
    }
    if (const ALSLayoutConfig* two = layouts.getLayoutConfig(ALSLayoutMode::TWO_PANE)) {
        resolveItems<2>(*two, bookCollectionId, {&twoPaneDefault1, &twoPaneDefault2});
        // Without a two-pane configuration the field keeps its initial value, true.
        twoPaneLinkPanes = two->getFeatures().hasFeature("link");
    }
    if (const ALSLayoutConfig* verses = layouts.getLayoutConfig(ALSLayoutMode::VERSE_BY_VERSE)) {
        resolveItems<3>(*verses, bookCollectionId,
                        {&verseByVerseDefault1, &verseByVerseDefault2, &verseByVerseDefault3});
    }
    // Must come last, since the default fields filled above are the fallbacks for panes with
    // nothing stored.
    loadSavedPanes();
}

void LayoutSettings::loadSavedPanes() {
    lastVerseByVerse1 = storedValue(VERSE_BY_VERSE_KEYS[0], verseByVerseDefault1);
    lastVerseByVerse2 = storedValue(VERSE_BY_VERSE_KEYS[1], verseByVerseDefault2);
    lastVerseByVerse3 = storedValue(VERSE_BY_VERSE_KEYS[2], verseByVerseDefault3);
    lastTwoPane1 = storedValue(TWO_PANE_KEYS[0], twoPaneDefault1);
    lastTwoPane2 = storedValue(TWO_PANE_KEYS[1], twoPaneDefault2);
}

std::string LayoutSettings::storedLayoutMode() const {
    // The fallback also applies when the stored value is not text, a case that registerDefault
    // leaves untouched.
    return storedValue(LAST_LAYOUT_KEY, "single");
}

void LayoutSettings::setLayoutMode() {
    storeLayoutMode(currentDisplayed);
}

void LayoutSettings::storeLayoutMode(std::string_view layoutMode) {
    // The text is stored even when it names no mode, so storedLayoutMode can return a text that
    // the configuration did not take over.
    storeValue(LAST_LAYOUT_KEY, layoutMode);
    // A text that names no mode leaves the configuration's mode alone.
    if (const std::optional<ALSLayoutMode> mode = ALSLayoutMode::fromString(layoutMode)) {
        mConfig.setLayoutMode(*mode);
    }
}

void LayoutSettings::saveVerseByVersePanes(std::string_view id1, std::string_view id2, std::string_view id3) {
    lastVerseByVerse1 = id1;
    storeValue(VERSE_BY_VERSE_KEYS[0], lastVerseByVerse1);
    lastVerseByVerse2 = id2;
    storeValue(VERSE_BY_VERSE_KEYS[1], lastVerseByVerse2);
    // The field gets the same empty text as the store, so the running program and the next start
    // agree that there is no third pane.
    lastVerseByVerse3 = id3 == "-" ? std::string_view() : id3;
    storeValue(VERSE_BY_VERSE_KEYS[2], lastVerseByVerse3);
}

void LayoutSettings::saveTwoPanePanes(std::string_view id1, std::string_view id2) {
    lastTwoPane1 = id1;
    storeValue(TWO_PANE_KEYS[0], lastTwoPane1);
    lastTwoPane2 = id2;
    storeValue(TWO_PANE_KEYS[1], lastTwoPane2);
}

std::string LayoutSettings::storedValue(std::string_view key, std::string_view defaultValue) const {
    std::optional<std::string> stored = mPrefs.text(key);
    // Only a missing text selects the default. An empty one returned by the store is kept,
    // otherwise a third pane closed with "-" would come back as verseByVerseDefault3.
    return stored ? std::move(*stored) : std::string(defaultValue);
}

void LayoutSettings::registerDefault(std::string_view key, std::string_view value) {
    // Tests for a value of whatever type, not just text, so nothing already stored is overwritten.
    if (!mPrefs.value(key)) {
        storeValue(key, value);
    }
}

void LayoutSettings::storeValue(std::string_view key, std::string_view value) {
    mPrefs.setText(key, std::string(value));
}

bool LayoutSettings::isLayoutEnabled(std::string_view layoutMode) const {
    const std::optional<ALSLayoutMode> mode = ALSLayoutMode::fromString(layoutMode);
    // An unknown mode text and a mode without a configuration both end as a null pointer, which
    // the next line answers with false.
    const ALSLayoutConfig* layout = mode ? mConfig.getLayoutsConfig().getLayoutConfig(*mode) : nullptr;
    return layout != nullptr && layout->isEnabled();
}

} // namespace vellumry::services

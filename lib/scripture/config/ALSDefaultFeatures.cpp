/*
 * Fills feature lists with their starting values from fixed tables of name and value texts. The
 * app, the EPUB export and the book collection have tables of their own, and the add methods
 * append them through one shared loop. The app list is the one that depends on the kind: its base
 * table goes in first and the WMX table is then laid over it, in that order. The span accessors
 * expose the same tables, whose storage is static, so a returned span stays valid while the
 * program runs.
 */
#include "scripture/config/ALSDefaultFeatures.h"

#include "common/config/ALCDownloadMode.h"
#include "common/config/ALCFeatures.h"
#include "scripture/config/ALSAudioSeekBarStyle.h"

#include <array>

namespace {

using FeatureDefault = ALSDefaultFeatures::FeatureDefault;

// The backslashes are part of the text: the searcher reads "\u0300" items
// itself. The four letters are single precomposed characters.
constexpr std::string_view kAccentsToRemove = "\\u0300 \\u0301 \\u0302 \u00E1>a \u00E0>a \u00E8>e \u00E9>e";

// Built on first use: two values are the text forms of enumerations.
const std::array<FeatureDefault, 82>& appDefaultsTable() {
    // clang-format off
    static const std::array<FeatureDefault, 82> table = {{
        {"app-layout-direction", "ltr"},
        {"search", "true"},
        {"search-input-buttons", "true"},
        {"search-whole-words-show", "true"},
        {"search-whole-words-default", "true"},
        {"search-accents-show", "false"},
        {"search-accents-default", "false"},
        {"search-accents-to-remove", kAccentsToRemove},
        {"editor", "false"},
        {"editor-folder", "Scripture Editor"},
        {"start-at-reference", ""},
        {"splash-screen", "false"},
        {"splash-screen-duration", "800"},
        {"splash-screen-ios", "false"},
        {"splash-screen-duration-ios", "800"},
        {"annotation-bookmarks", "true"},
        {"annotation-notes", "true"},
        {"annotation-highlights", "true"},
        {"annotation-share-email", ""},
        {"annotation-share-subject", ""},
        {"annotation-max-select", "20"},
        {"history", "true"},
        {"text-select-copy", "true"},
        {"text-select-share", "true"},
        {"text-select-play-audio", "true"},
        {"text-select-long-click", "true"},
        {"book-select", "list"},
        {"book-group-titles", "true"},
        {"book-show-glossary", "true"},
        {"book-swipe-between-books", "true"},
        {"pinch-zoom", "true"},
        {"text-size-min", "10"},
        {"text-size-max", "60"},
        {"audio-allow-turn-on-off", "true"},
        {"audio-turn-on-at-startup", "false"},
        {"audio-phrase-end-chars", ". ? ! : ; ,"},
        {"audio-goto-next-chapter", "true"},
        {"audio-goto-next-book", "false"},
        {"audio-pause-on-phone-call", "true"},
        {"audio-search-all", "true"},
        {"audio-no-media-file", "false"},
        {"audio-seekbar-style", ALSAudioSeekBarStyle(ALSAudioSeekBarStyle::SHOW_IF_NO_TIMING_INFO).getText()},
        {"audio-highlight-phrase", "true"},
        {"audio-speed", "1.0"},
        {"audio-download-mode", ALCDownloadMode::values().front().getText()},
        {"show-chapter-numbers", "true"},
        {"show-verse-numbers", "true"},
        {"chapter-number-format", "drop-cap"},
        {"verse-layout", "paragraphs"},
        {"show-red-letters", "true"},
        {"show-footnotes", "true"},
        {"show-cross-refs", "true"},
        {"show-illustrations", "false"},
        {"resize-illustrations", "true"},
        {"resize-illustrations-width", "480"},
        {"scripture-refs-display", "popup"},
        {"show-chapter-number-on-app-bar", "true"},
        {"show-chapter-selector", "true"},
        {"show-chapter-selector-after-book", "true"},
        {"show-verse-selector", "true"},
        {"hide-empty-verses", "true"},
        {"hide-empty-chapters", "true"},
        {"footnote-caller-type", "default"},
        {"footnote-caller-symbol", ""},
        {"crossref-caller-type", "default"},
        {"crossref-caller-symbol", ""},
        {"settings-app-layout-direction", "false"},
        {"settings-audio-download-mode", "true"},
        {"settings-book-selection", "true"},
        {"settings-interface-language", "true"},
        {"settings-red-letters", "false"},
        {"settings-show-border", "true"},
        {"settings-verse-numbers", "true"},
        {"settings-verse-layout", "true"},
        {"settings-verse-selection", "true"},
        {"settings-audio-highlight-phrase", "true"},
        {"settings-audio-speed", "true"},
        {"settings-audio-download-mode", "true"},
        {"settings-keep-screen-on", "true"},
        {"settings-share-usage-data", "true"},
        {"share-app-link", "false"},
        {"share-apk-file", "true"},
    }};
    // clang-format on
    return table;
}

// Every name here also stands in the app table, so these rows change values there and bring in no
// new names. Seventeen rows differ from the app default, for example "chapter-number-format" goes
// from "drop-cap" to "none". The other seven, such as "book-select" with "list", repeat it, which
// keeps the WMX value fixed if the app default is changed.
constexpr std::array<FeatureDefault, 24> kWmxOverrides = {{
    {"annotation-bookmarks", "false"},
    {"annotation-notes", "false"},
    {"annotation-highlights", "false"},
    {"history", "false"},
    {"text-select-copy", "false"},
    {"text-select-share", "false"},
    {"text-select-play-audio", "false"},
    {"book-select", "list"},
    {"book-group-titles", "true"},
    {"book-show-glossary", "false"},
    {"book-swipe-between-books", "true"},
    {"show-chapter-numbers", "false"},
    {"show-verse-numbers", "false"},
    {"chapter-number-format", "none"},
    {"show-chapter-number-on-app-bar", "true"},
    {"show-chapter-selector", "true"},
    {"show-chapter-selector-after-book", "false"},
    {"show-verse-selector", "false"},
    {"hide-empty-verses", "false"},
    {"hide-empty-chapters", "true"},
    {"settings-red-letters", "false"},
    {"settings-verse-numbers", "false"},
    {"settings-verse-layout", "false"},
    {"settings-verse-selection", "false"},
}};

// None of these names occurs in the app table, so a list filled by addDefaultFeatures has no
// default for them.
constexpr std::array<FeatureDefault, 3> kEpubDefaults = {{
    {"epub-toc-book-names", "true"},
    {"epub-toc-chapter-numbers", "true"},
    {"epub-toc-section-headings", "true"},
}};

// Both range separators are "-" but they are separate features, so the one between chapters can
// change while the one between verses stays. The array size is written out: a new row needs a
// higher number, and a number above the row count would leave rows with an empty name at the end.
constexpr std::array<FeatureDefault, 8> kBookCollectionDefaults = {{
    {"show-scripture-refs", "true"},
    {"layout-show-config-button", "true"},
    {"ref-chapter-verse-separator", ":"},
    {"ref-verse-range-separator", "-"},
    {"ref-verse-list-separator", ","},
    {"ref-chapter-range-separator", "-"},
    {"ref-chapter-list-separator", ";"},
    {"numerals-type", "default"},
}};

// Uses add and not addOrModify, so nothing already in the list is replaced, and a second call with
// the same table appends all its rows again.
void addAll(ALCFeatures& features, std::span<const FeatureDefault> table) {
    for (const FeatureDefault& feature : table) {
        features.add(feature.name, feature.value);
    }
}

} // namespace

void ALSDefaultFeatures::addDefaultFeatures(ALCFeatures& features, vellumry::AppKind kind) {
    // The base table has to come first. After the overrides, add would append the base rows as
    // newer features, and "history" would stand as "false" followed by "true".
    addAll(features, appDefaults());
    if (kind == vellumry::AppKind::WMX) {
        for (const FeatureDefault& feature : kWmxOverrides) {
            // In a list that was empty before the call, "history" stays one feature whose value
            // turns from "true" to "false"; add would leave both.
            features.addOrModify(feature.name, feature.value);
        }
    }
}

void ALSDefaultFeatures::addDefaultEpubFeatures(ALCFeatures& features) { addAll(features, kEpubDefaults); }

// Takes no kind, so a WMX collection starts with the same separators as any other.
void ALSDefaultFeatures::addDefaultBookCollectionFeatures(ALCFeatures& features) {
    addAll(features, kBookCollectionDefaults);
}

// The first call builds the table; initialisation of a local static runs once, even when several
// threads arrive together.
std::span<const FeatureDefault> ALSDefaultFeatures::appDefaults() { return appDefaultsTable(); }
// These are the overrides alone, not the merged result. The WMX default of a feature is the value
// here if there is one, otherwise the one in appDefaults(), as for "search".
std::span<const FeatureDefault> ALSDefaultFeatures::wmxOverrides() { return kWmxOverrides; }
std::span<const FeatureDefault> ALSDefaultFeatures::epubDefaults() { return kEpubDefaults; }
std::span<const FeatureDefault> ALSDefaultFeatures::bookCollectionDefaults() { return kBookCollectionDefaults; }

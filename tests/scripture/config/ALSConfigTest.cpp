/*
 * Checks the configuration of a scripture app: the defaults each app type starts with, what
 * clearing restores, and the values derived from them. The tests build a config for an app type,
 * change the features, styles, traits or runtime values it hands out, and read the outcome through
 * its getters. Building and clearing apply the default tables for the app type held at that
 * moment, while setting another type does not. Font sizes, the start reference, merged styles and
 * the list of user settings are all worked out from these shared tables, so a change there must
 * come before the call that reads them.
 */
#include "scripture/config/ALSConfig.h"

#include "common/config/ALCBorderImages.h"
#include "common/config/ALCChanges.h"
#include "common/config/ALCFeatures.h"
#include "common/config/ALCTranslationMappings.h"
#include "common/config/ALCValues.h"
#include "common/config/color/ALCColorDefs.h"
#include "common/config/color/ALCColorThemes.h"
#include "common/config/settings/ALCUserPreferenceSettings.h"
#include "common/config/style/ALCStyles.h"
#include "common/utils/TextHelpers.h"
#include "scripture/config/ALSLayoutsConfig.h"
#include "scripture/config/ALSStylesInfo.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/parser/sfm/ALSMarkers.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The keys keep the order of the list, so a comparison with them checks the order of the settings
// as well as which ones are there.
std::vector<std::string> keysOf(const ALCUserPreferenceSettings& settings) {
    std::vector<std::string> keys;
    for (const ALCUserPreferenceSetting& setting : settings) {
        keys.push_back(setting.getKey());
    }
    return keys;
}

// The edition of the settings examples: verse numbers, synchronised audio
// and several books, nothing to download, no border, no analytics.
void giveExampleTraits(ALSConfig& config) {
    // The list of settings depends on these traits, so callers set them before they ask for it.
    config.setTrait(ALSConfig::TRAIT_VERSE_NUMBERS, true);
    config.setTrait(ALSConfig::TRAIT_AUDIO, true);
    config.setTrait(ALSConfig::TRAIT_SYNCHRONIZED_AUDIO, true);
    config.setTrait(ALSConfig::TRAIT_MULTIPLE_BOOKS, true);
}

} // namespace

// --- Made for each app type --------------------------------------------------

TEST(ALSConfig, construct_appliesTheDefaultTablesOfItsKind) {
    // Only the text WMX, in any mix of cases, selects the WMX kind. Empty and unknown texts count
    // as QVT, and so does WMX with a space in front, because the text is not trimmed. The app type
    // itself is still returned exactly as it was given.
    struct Case {
        std::string_view appType;
        bool wmx;
        std::size_t strings;
        std::size_t colorDefs;
        std::size_t styles; // the kind's rows, then the settings heading and its 12 styles
        std::optional<ALSChapterNumberPosition> chapterNumberPosition;
        std::string_view annotationBookmarks;
    };
    const Case cases[] = {
        {"", false, 110, 73, 299 + 13, ALSChapterNumberPosition::DROP_CAP, "true"},
        {"QVT", false, 110, 73, 299 + 13, ALSChapterNumberPosition::DROP_CAP, "true"},
        {"qvt", false, 110, 73, 299 + 13, ALSChapterNumberPosition::DROP_CAP, "true"},
        {"Other", false, 110, 73, 299 + 13, ALSChapterNumberPosition::DROP_CAP, "true"},
        {" WMX", false, 110, 73, 299 + 13, ALSChapterNumberPosition::DROP_CAP, "true"},
        {"WMX", true, 65, 52, 191 + 13, ALSChapterNumberPosition::NONE, "false"},
        {"wmx", true, 65, 52, 191 + 13, ALSChapterNumberPosition::NONE, "false"},
        {"wMx", true, 65, 52, 191 + 13, ALSChapterNumberPosition::NONE, "false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("app type \"" + std::string(c.appType) + "\"");
        // The config is const, so what is checked below comes from the constructor alone.
        const ALSConfig config(c.appType);

        EXPECT_EQ(config.isWmx(), c.wmx);
        EXPECT_EQ(config.isQvt(), !c.wmx);
        EXPECT_EQ(config.getAppType(), std::string(c.appType));
        // The same 82 features for both kinds; the WMX kind changes values only.
        EXPECT_EQ(config.getFeatures().size(), 82U);
        EXPECT_EQ(config.getFeatures().getValue("annotation-bookmarks"), c.annotationBookmarks);
        EXPECT_EQ(config.getFeatures().getValue("book-swipe-between-books"), "true");
        EXPECT_EQ(config.getTranslationMappings().size(), c.strings);
        EXPECT_EQ(config.getColorDefs().size(), c.colorDefs);
        // The size must hold before the next lines dereference the themes at 0 and 2.
        ASSERT_EQ(config.getColorThemes().size(), 3U);
        EXPECT_EQ(config.getColorThemes().get(0)->getName(), "Normal");
        EXPECT_EQ(config.getColorThemes().get(2)->getName(), "Dark");
        EXPECT_EQ(config.getStyles().size(), c.styles);
        EXPECT_EQ(config.getStyles().hasStyle("span.v"), !c.wmx);
        EXPECT_TRUE(config.getStyles().hasStyle("body"));
        EXPECT_TRUE(config.getStyles().hasStyle("div.settings-radio-left"));
        // The standard USFM markers, ten more that real files use and those of USFM 3.
        EXPECT_EQ(config.getMarkers().size(), 260U);
        EXPECT_EQ(config.getEpubFeatures().size(), 3U);
        EXPECT_TRUE(config.getEpubFeatures().hasFeature("epub-toc-section-headings"));
        EXPECT_EQ(config.getBookColorDefs().size(), 0U);
        EXPECT_EQ(config.getBookColorDefs().getType(), "books");
        EXPECT_EQ(config.getLayoutMode(), ALSLayoutMode::SINGLE_PANE);
        EXPECT_EQ(config.getLayoutsConfig().size(), 3U);
        EXPECT_EQ(config.getChapterNumberPosition(), c.chapterNumberPosition);
        EXPECT_EQ(config.getFootnoteCallerType(), ALSCallerType::DEFAULT);
        EXPECT_EQ(config.getCrossRefCallerType(), ALSCallerType::DEFAULT);
        EXPECT_EQ(config.getMinFontSize(), 10);
        EXPECT_EQ(config.getMaxFontSize(), 60);
        EXPECT_FALSE(config.getStartBookId().has_value());
        // Without a start reference the book has no value, while the chapter is the number -1.
        EXPECT_EQ(config.getStartChapterNumber(), -1);
        EXPECT_FALSE(config.getHighlighting());
    }
}

// A marker can have several types at once: wj is both INLINE and SPECIAL_TEXT. Whether it is
// inline is therefore checked apart from its role, and both answers must hold for each row.
TEST(ALSConfig, construct_holdsTheDefaultMarkersWithTheirRoles) {
    const ALSConfig config("QVT");
    const ALSMarkers& markers = config.getMarkers();
    struct Case {
        std::string_view marker;
        bool inlineMarker;
        ALSSfmMarkerType role;
    };
    const Case cases[] = {
        {"wj", true, ALSSfmMarkerType::SPECIAL_TEXT},  {"f", true, ALSSfmMarkerType::FOOTNOTE},
        {"x", true, ALSSfmMarkerType::CROSS_REF},      {"w", true, ALSSfmMarkerType::GLOSSARY},
        {"p", false, ALSSfmMarkerType::PARAGRAPH},     {"s1", false, ALSSfmMarkerType::SECTION_HEADING},
        {"c", false, ALSSfmMarkerType::CHAPTER_NUMBER}, {"v", false, ALSSfmMarkerType::VERSE_NUMBER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.marker));
        ASSERT_TRUE(markers.hasMarker(c.marker));
        EXPECT_EQ(markers.isMarkerType(c.marker, ALSSfmMarkerType::INLINE), c.inlineMarker);
        EXPECT_TRUE(markers.isMarkerType(c.marker, c.role));
    }
    // Markers are told apart by exact text.
    EXPECT_FALSE(markers.hasMarker("C"));
    // This question is static and goes by the marker's text, so it needs no config. Relatives of a
    // numbered marker do not count: v takes an index but va does not, and the capital C is not c.
    for (const std::string_view marker : {"c", "v", "page"}) {
        EXPECT_TRUE(ALSMarkers::markerTakesIndex(marker)) << marker;
    }
    for (const std::string_view marker : {"p", "s", "va", "cp", "C"}) {
        EXPECT_FALSE(ALSMarkers::markerTakesIndex(marker)) << marker;
    }
}

// Between setAppType and clear the config is mixed: it reports WMX but still holds the 110 strings
// of QVT. Clearing then applies the tables of the new type, with 65 strings and 52 colours. It
// also discards changes made by hand, so history goes back from changed to false.
TEST(ALSConfig, setAppType_changesTheKindButReappliesNothingUntilCleared) {
    ALSConfig config("QVT");
    config.getFeatures().setValue("history", "changed");

    config.setAppType("WMX");
    EXPECT_TRUE(config.isWmx());
    EXPECT_EQ(config.getTranslationMappings().size(), 110U);
    EXPECT_EQ(config.getFeatures().getValue("history"), "changed");

    config.clear();
    EXPECT_EQ(config.getTranslationMappings().size(), 65U);
    EXPECT_EQ(config.getColorDefs().size(), 52U);
    EXPECT_EQ(config.getFeatures().size(), 82U);
    EXPECT_EQ(config.getFeatures().getValue("history"), "false");
}

// Before clearing, the test changes a plain value, adds entries to four tables and sets a runtime
// flag, because clear has to deal with each. Tables with defaults return to them, and lists that
// start empty are empty again.
TEST(ALSConfig, clear_restoresTheScriptureDefaults) {
    ALSConfig config("QVT");
    config.setLayoutMode(ALSLayoutMode::TWO_PANE);
    config.getMarkers().add("zcustom");
    config.getEpubFeatures().add("extra", "1");
    config.getBookColorDefs().add("OT");
    config.getSyncChanges().add("rule", "a", "b");
    config.setHighlighting(true);

    config.clear();

    EXPECT_EQ(config.getLayoutMode(), ALSLayoutMode::SINGLE_PANE);
    EXPECT_FALSE(config.getMarkers().hasMarker("zcustom"));
    // The count is compared with that of a freshly built config, so this line stays right when the
    // default marker table grows.
    EXPECT_EQ(config.getMarkers().size(), ALSConfig("QVT").getMarkers().size());
    EXPECT_EQ(config.getEpubFeatures().size(), 3U);
    EXPECT_EQ(config.getBookColorDefs().size(), 0U);
    EXPECT_TRUE(config.getSyncChanges().isEmpty());
    EXPECT_FALSE(config.getHighlighting());
    // The themes are made anew, not added a second time.
    EXPECT_EQ(config.getColorThemes().size(), 3U);
}

// The addresses are compared as well as the contents: a later call must return the list made by
// the first one, or rules added through an earlier reference would be lost.
TEST(ALSConfig, getSyncChanges_makesOneEmptyListOnFirstUse) {
    ALSConfig config("QVT");
    ALCChanges& changes = config.getSyncChanges();
    EXPECT_TRUE(changes.isEmpty());
    changes.add("rule", "a", "b");
    EXPECT_EQ(&config.getSyncChanges(), &changes);
    EXPECT_FALSE(config.getSyncChanges().isEmpty());
}

// The flag is stored as the text true under RUNTIME_HIGHLIGHTING, so code that reads the runtime
// values sees the same state as callers of the getter.
TEST(ALSConfig, setHighlighting_isARuntimeValue) {
    ALSConfig config("QVT");
    config.setHighlighting(true);
    EXPECT_TRUE(config.getHighlighting());
    EXPECT_EQ(config.getRuntimeValues().get(ALSConfig::RUNTIME_HIGHLIGHTING), "true");
    config.setHighlighting(false);
    EXPECT_FALSE(config.getHighlighting());
}

// --- Text size ---------------------------------------------------------------

TEST(ALSConfig, fontSizeLimits_comeFromTheFeaturesOrDefaults) {
    // A missing feature and an unreadable one give different limits. Without the feature the
    // defaults 10 and 60 apply, but a value that is not a plain number gives 0. The text 24px is
    // not cut down to 24; the unit makes the whole value count as 0.
    struct Case {
        std::optional<std::string_view> minimum; // none: the feature is removed
        std::optional<std::string_view> maximum;
        int32_t expectedMin;
        int32_t expectedMax;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, 10, 60},
        {"12", "40", 12, 40},
        {"abc", "", 0, 0}, // not a number counts as 0
        {std::nullopt, "24px", 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.minimum.value_or("(none)")) + " / " + std::string(c.maximum.value_or("(none)")));
        ALSConfig config("QVT");
        ALCFeatures& features = config.getFeatures();
        const auto limits = {std::pair{"text-size-min", c.minimum}, std::pair{"text-size-max", c.maximum}};
        for (const auto& [name, value] : limits) {
            if (value) {
                features.setValue(name, *value);
            } else {
                // The feature has to be removed, since setting it to an empty text would give a
                // limit of 0 and not the default.
                features.removeFeature(name);
            }
        }
        EXPECT_EQ(config.getMinFontSize(), c.expectedMin);
        EXPECT_EQ(config.getMaxFontSize(), c.expectedMax);
    }
}

// With both features removed the limits are the defaults 10 and 60, so a request for 100 is stored
// as 60 and one for 5 as 10. A request that equals a limit is kept.
TEST(ALSConfig, setContentsFontSize_keepsWithinTheLimits) {
    ALSConfig config("QVT");
    config.getFeatures().removeFeature("text-size-min");
    config.getFeatures().removeFeature("text-size-max");
    struct Case {
        int32_t requested;
        int32_t stored;
    };
    for (const Case c : {Case{100, 60}, Case{5, 10}, Case{25, 25}, Case{60, 60}, Case{10, 10}}) {
        config.setContentsFontSize(c.requested);
        EXPECT_EQ(config.getContentsFontSize(), c.stored) << c.requested;
    }

    // The steps of one point pass through the same limits, so a step outwards at either end leaves
    // the size unchanged, while a step inwards moves it by 1.
    config.setContentsFontSize(60);
    config.incContentsFontSize();
    EXPECT_EQ(config.getContentsFontSize(), 60);
    config.decContentsFontSize();
    EXPECT_EQ(config.getContentsFontSize(), 59);
    config.setContentsFontSize(10);
    config.decContentsFontSize();
    EXPECT_EQ(config.getContentsFontSize(), 10);
    config.incContentsFontSize();
    EXPECT_EQ(config.getContentsFontSize(), 11);

    // Limits that cross: the maximum is applied first, so the minimum wins.
    config.getFeatures().setValue("text-size-min", "30");
    config.getFeatures().setValue("text-size-max", "20");
    // The request for 25 is first lowered to the maximum of 20 and then raised to the minimum of
    // 30.
    config.setContentsFontSize(25);
    EXPECT_EQ(config.getContentsFontSize(), 30);
}

// Each size is the number at the front of the font-size text, whatever unit follows, so 12pt gives
// 12; the limits treat such a text as 0 instead. A missing style, an empty text and the word
// normal give 17. The result is then kept within the limits, which turns 5px into 10 and 200px
// into 60.
TEST(ALSConfig, initFontSize_takesTheBodyStylesSizes) {
    struct Case {
        std::optional<std::string_view> body; // none: no "body" style at all
        std::optional<std::string_view> contents;
        int32_t fontSize;
        int32_t contentsFontSize;
    };
    const Case cases[] = {
        {"20px", "20px", 20, 20}, // the default styles
        {std::nullopt, std::nullopt, 17, 17},
        {"", "normal", 17, 17},
        {"24px", "200px", 24, 60},
        {"5px", "12pt", 10, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.body.value_or("(none)")) + " / " + std::string(c.contents.value_or("(none)")));
        // Each row starts from a new config, so a style removed by one row is there again for the
        // next.
        ALSConfig config("QVT");
        ALCStyles& styles = config.getStyles();
        for (const auto& [name, size] : {std::pair{"body", c.body}, std::pair{"body.contents", c.contents}}) {
            if (size) {
                styles.getStyle(name)->addOrModifyDeclaration("font-size", *size);
            } else {
                styles.removeStyle(name);
            }
        }
        // The sizes are taken from the styles when this runs, so the styles have to be changed
        // first.
        config.initFontSize();
        EXPECT_EQ(config.getFontSize(), c.fontSize);
        EXPECT_EQ(config.getContentsFontSize(), c.contentsFontSize);
    }
}

// --- Feature views -------------------------------------------------------------

TEST(ALSConfig, startReference_readsBookIdAndChapter) {
    // The book id takes as many letters and digits as it can but must leave one character for the
    // separator, and digits after that are the chapter. In JHN.3 the dot ends the id. In JHN3
    // nothing ends it early, so the 3 is used up as the separator and no chapter is left.
    struct Case {
        std::string_view value;
        // A blank reference has no id at all, whereas .5 has an empty one, so a value being
        // present does not mean that it names a book.
        std::optional<std::string> bookId;
        // The chapter is -1 both when no digits are left for it and when the number is too large.
        // Leading zeros do not matter, so 007 is 7.
        int32_t chapter;
    };
    const Case cases[] = {
        {"JHN.3", "JHN", 3},
        {"1JN.12", "1JN", 12},
        {"GEN 1", "GEN", 1},  // any one character separates
        {"JHN.", "JHN", -1},  // no chapter
        {"JHN", "JH", -1},    // the separator takes the last letter
        {"JHN3", "JHN", -1},  // ... or the last digit
        {"", std::nullopt, -1},
        {"   ", std::nullopt, -1},
        {".5", "", 5},
        {"REV.99999999999", "REV", -1}, // beyond any chapter
        {"MAT.007", "MAT", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + std::string(c.value) + "\"");
        ALSConfig config("QVT");
        config.getFeatures().setValue("start-at-reference", c.value);
        EXPECT_EQ(config.getStartBookId(), c.bookId);
        EXPECT_EQ(config.getStartChapterNumber(), c.chapter);
    }

    // Removing the feature gives the same answer as a blank value.
    ALSConfig withoutFeature("QVT");
    withoutFeature.getFeatures().removeFeature("start-at-reference");
    EXPECT_FALSE(withoutFeature.getStartBookId().has_value());
    EXPECT_EQ(withoutFeature.getStartChapterNumber(), -1);
}

// The getters follow the features as they change, so a new value shows at the next call. A text
// that matches no constant gives no value rather than DEFAULT, and callers have to handle that
// case themselves.
TEST(ALSConfig, callerTypesAndChapterNumberPosition_readTheirFeatures) {
    ALSConfig config("QVT");
    ALCFeatures& features = config.getFeatures();
    features.setValue("footnote-caller-type", "custom-symbol");
    features.setValue("crossref-caller-type", "abc");
    features.setValue("chapter-number-format", "top");
    EXPECT_EQ(config.getFootnoteCallerType(), ALSCallerType::CUSTOM_SYMBOL);
    EXPECT_EQ(config.getCrossRefCallerType(), ALSCallerType::ABC);
    EXPECT_EQ(config.getChapterNumberPosition(), ALSChapterNumberPosition::TOP_OF_PAGE);

    // Texts are exact; an absent feature names nothing.
    features.setValue("footnote-caller-type", "ABC");
    features.removeFeature("crossref-caller-type");
    features.setValue("chapter-number-format", "Drop-Cap");
    EXPECT_FALSE(config.getFootnoteCallerType().has_value());
    EXPECT_FALSE(config.getCrossRefCallerType().has_value());
    EXPECT_FALSE(config.getChapterNumberPosition().has_value());
}

// --- Styles ----------------------------------------------------------------------

TEST(ALSConfig, getRelevantStyleProperties_fixesTheListsOfItsOwnStyles) {
    // For these names the config answers with a fixed list in a fixed order. The styles passed in
    // are built from a name alone, so the name decides the answer and not what a style declares.
    const ALSConfig config("QVT");
    struct Case {
        std::string_view name;
        std::vector<std::string> properties;
    };
    const Case cases[] = {
        {"ui.layouts.tabs", {"color", "background-color"}},
        {"ui.pane2", {"background-color"}},
        {"ui.pane1.name", {"background-color", "color", "border-color"}},
        {"ui.pane-separator-handle", {"color", "width", "height"}},
        {"ui.layouts.selector", {"font-family", "font-size", "font-weight", "font-style", "color"}},
        {"img.contents-image", {"width", "height"}},
        {"div.contents-image-block",
         {"float", "overflow", "box-sizing", "margin-left", "margin-right", "width", "height"}},
        {"div.contents-item-block",
         {"clear", "overflow", "margin-top", "margin-bottom", "padding-top", "padding-bottom", "padding-left",
          "padding-right", "box-shadow"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        EXPECT_EQ(config.getRelevantStyleProperties(ALCStyle(std::string(c.name))), c.properties);
    }

    // Other names, and these names in another case, keep the common choice.
    for (const std::string_view name : {"ui.background", "UI.LAYOUTS.TABS", "div.p"}) {
        SCOPED_TRACE(std::string(name));
        const ALCStyle style{std::string(name)};
        // The qualified call goes straight to the base class, so the override is compared with the
        // base answer and the common list need not be repeated here.
        EXPECT_EQ(config.getRelevantStyleProperties(style), config.ALCAppConfig::getRelevantStyleProperties(style));
    }
}

// The styles are laid over each other in the order app, collection, book. A later declaration
// replaces an earlier one for the same property, so the colour goes from red through blue to
// green. Properties set in only one place are kept, such as the app's font size and the
// collection's bold weight.
TEST(ALSConfig, getMergedStyle_overlaysAppCollectionAndBookStyles) {
    ALSConfig config("QVT");
    config.getStyles().addStyle("span.test", "color: red; font-size: 10px;");
    ALSStylesInfo collection;
    collection.getStyles().addStyle("span.test", "color: blue; font-weight: bold;");
    ALSStylesInfo book;
    book.getStyles().addStyle("span.test", "color: green; text-align: right;");
    // A book's styles take part only while it does not use the defaults, so the flag is turned off
    // before the first merge.
    book.setUseDefaults(false);

    const ALCStyle merged = config.getMergedStyle("span.test", &collection, &book);
    EXPECT_EQ(merged.getName(), "span.test");
    EXPECT_EQ(merged.getPropertyValue("color"), "green");
    EXPECT_EQ(merged.getPropertyValue("font-size"), "10px");
    EXPECT_EQ(merged.getPropertyValue("font-weight"), "bold");
    EXPECT_EQ(merged.getPropertyValue("text-align"), "right");
    // The sources stay as they were.
    EXPECT_EQ(config.getStyles().getStyle("span.test")->getPropertyValue("color"), "red");
    // The font weight comes from the collection and must reach only the merged style. If the merge
    // wrote into the app's own style, it would show here and in later merges.
    EXPECT_FALSE(config.getStyles().getStyle("span.test")->getPropertyValue("font-weight").has_value());
    EXPECT_EQ(collection.getStyles().getStyle("span.test")->getPropertyValue("color"), "blue");

    // A book that defers to its collection adds nothing.
    book.setUseDefaults(true);
    const ALCStyle deferring = config.getMergedStyle("span.test", &collection, &book);
    EXPECT_EQ(deferring.getPropertyValue("color"), "blue");
    EXPECT_FALSE(deferring.getPropertyValue("text-align").has_value());

    // No book, no collection.
    EXPECT_EQ(config.getMergedStyle("span.test", &collection).getPropertyValue("color"), "blue");
    // The collection may be null, and the result then holds just the two declarations of the app
    // style.
    const ALCStyle appOnly = config.getMergedStyle("span.test", nullptr);
    EXPECT_EQ(appOnly.getPropertyValue("color"), "red");
    EXPECT_EQ(appOnly.getDeclarations().size(), 2U);
}

// Without an app style of that name the merge starts with no declarations and still takes those of
// the collection and the book. A name found nowhere gives a style without declarations, not an
// error.
TEST(ALSConfig, getMergedStyle_withoutAppStyleHoldsOnlyTheOtherDeclarations) {
    const ALSConfig config("QVT");
    ALSStylesInfo collection;
    collection.getStyles().addStyle("span.only-here", "color: blue;");
    // A new ALSStylesInfo does not use the defaults, so the book's declaration is merged here
    // without a call to setUseDefaults.
    ALSStylesInfo book;
    book.getStyles().addStyle("span.only-here", "font-style: italic;");

    const ALCStyle merged = config.getMergedStyle("span.only-here", &collection, &book);
    EXPECT_EQ(merged.getDeclarations().size(), 2U);
    EXPECT_EQ(merged.getPropertyValue("color"), "blue");
    EXPECT_EQ(merged.getPropertyValue("font-style"), "italic");

    EXPECT_EQ(config.getMergedStyle("span.nowhere", &collection, &book).getDeclarations().size(), 0U);
}

// This overload takes the collection and the book themselves and merges the styles that each one
// holds. The book's 12px replaces the app's 10px, while the blue of the collection stays because
// the book sets no colour. Without a book the app's 10px is back.
TEST(ALSConfig, getMergedStyle_ofCollectionAndBook_readsTheirStylesInfo) {
    ALSConfig config("QVT");
    config.getStyles().addStyle("span.test", "color: red; font-size: 10px;");
    ALSBookCollection collection("C01");
    collection.getStylesInfo().getStyles().addStyle("span.test", "color: blue;");
    ALSBook& book = collection.addBook("GEN");
    book.getStylesInfo().getStyles().addStyle("span.test", "font-size: 12px;");
    // The book has to stop using the defaults, or its 12px would be left out of the merge.
    book.getStylesInfo().setUseDefaults(false);

    const ALCStyle withBook = config.getMergedStyle("span.test", collection, &book);
    EXPECT_EQ(withBook.getPropertyValue("color"), "blue");
    EXPECT_EQ(withBook.getPropertyValue("font-size"), "12px");
    const ALCStyle collectionOnly = config.getMergedStyle("span.test", collection);
    EXPECT_EQ(collectionOnly.getPropertyValue("color"), "blue");
    EXPECT_EQ(collectionOnly.getPropertyValue("font-size"), "10px");
}

// The colour comes from the style ui.background, resolved for the current theme, so a switch to
// Dark changes it without any change to the styles. When the style is missing the answer is an
// empty text, not some default colour.
TEST(ALSConfig, getViewerBackgroundColor_followsTheCurrentTheme) {
    ALSConfig config("QVT");
    // Letters in a hexadecimal colour mean the same in either case, so the comparison ignores it.
    EXPECT_TRUE(vellumry::text::equalsIgnoreAsciiCase(config.getViewerBackgroundColor(), "#f0f0f0"))
        << config.getViewerBackgroundColor();
    config.setCurrentColorTheme("Dark");
    EXPECT_EQ(config.getViewerBackgroundColor(), "#000000");
    config.getStyles().removeStyle("ui.background");
    EXPECT_EQ(config.getViewerBackgroundColor(), "");
}

// --- Settings ----------------------------------------------------------------------

TEST(ALSConfig, userPreferenceSettings_ofTheExampleEditionsPerKind) {
    // Both kinds get the same traits, yet WMX offers only the audio and screen settings. Its list
    // has no book selection even though the trait for several books is set.
    struct Case {
        std::string_view appType;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {"QVT",
         {"verse-numbers", "verse-layout", "audio-highlight-phrase", "audio-speed", "book-selection",
          "verse-selection", "keep-screen-on"}},
        {"WMX", {"audio-highlight-phrase", "audio-speed", "keep-screen-on"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.appType));
        ALSConfig config(c.appType);
        giveExampleTraits(config);
        EXPECT_EQ(keysOf(config.getUserPreferenceSettings()), c.keys);
    }
}

// Looks into the settings themselves, where the test before compares only their keys. Entries and
// values pair up by position: Settings_Audio_Speed_Normal is the fifth entry and 1.0 the fifth
// value, so a choice has to be added to or removed from both lists together.
TEST(ALSConfig, userPreferenceSettings_carryTheirTextsDefaultsAndChoices) {
    ALSConfig config("QVT");
    giveExampleTraits(config);
    // These two features supply the defaults of book-selection and verse-selection, which is why
    // grid and false are expected below. They are set before the settings are asked for.
    config.getFeatures().setValue("book-select", "grid");
    config.getFeatures().setValue("show-verse-selector", "false");
    const ALCUserPreferenceSettings& settings = config.getUserPreferenceSettings();

    struct Case {
        std::string_view key;
        ALCUserPreferenceSettingType type;
        std::string_view category;
        std::string_view title;
        std::string_view summary;
        std::string_view defaultValue;
        // Both lists stay empty for a checkbox, whose default is the text true or false.
        std::vector<std::string> entries;
        std::vector<std::string> values;
    };
    const Case cases[] = {
        {"verse-numbers", ALCUserPreferenceSettingType::CHECKBOX, "Settings_Category_Text_Display",
         "Settings_Verse_Numbers", "", "true", {}, {}},
        {"verse-layout",
         ALCUserPreferenceSettingType::LIST,
         "Settings_Category_Text_Display",
         "Settings_Verse_Layout",
         "",
         "paragraphs",
         {"Settings_Verse_Layout_Paragraphs", "Settings_Verse_Layout_One_Per_Line"},
         {"paragraphs", "one-per-line"}},
        {"audio-highlight-phrase", ALCUserPreferenceSettingType::CHECKBOX, "Settings_Category_Audio",
         "Settings_Audio_Highlight_Phrase", "Settings_Audio_Highlight_Phrase_Summary", "true", {}, {}},
        {"audio-speed",
         ALCUserPreferenceSettingType::LIST,
         "Settings_Category_Audio",
         "Settings_Audio_Speed",
         "",
         "1.0",
         {"0.4x", "0.6x", "0.7x", "0.8x", "Settings_Audio_Speed_Normal", "1.2x", "1.4x", "1.6x"},
         {"0.4", "0.6", "0.7", "0.8", "1.0", "1.2", "1.4", "1.6"}},
        {"book-selection",
         ALCUserPreferenceSettingType::LIST,
         "Settings_Category_Navigation",
         "Settings_Book_Selection",
         "",
         "grid",
         {"Settings_Book_Selection_List", "Settings_Book_Selection_Grid"},
         {"list", "grid"}},
        {"verse-selection", ALCUserPreferenceSettingType::CHECKBOX, "Settings_Category_Navigation",
         "Settings_Verse_Selection", "", "false", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key));
        const ALCUserPreferenceSetting* setting = settings.getFromKey(c.key);
        // A key that is not found gives null, so the test has to stop before the pointer is used.
        ASSERT_NE(setting, nullptr);
        EXPECT_EQ(setting->getType(), c.type);
        EXPECT_EQ(setting->getCategory(), c.category);
        EXPECT_EQ(setting->getTitle(), c.title);
        EXPECT_EQ(setting->getSummary(), c.summary);
        EXPECT_EQ(setting->getDefaultValue(), std::string(c.defaultValue));
        EXPECT_EQ(setting->getEntries(), c.entries);
        EXPECT_EQ(setting->getValues(), c.values);
    }
}

// A setting appears only when everything it depends on is there: its feature switched on, the
// trait or content it is about and, for the verse and red letter settings, the QVT kind. Taking
// away verse numbers removes three settings at once: verse-numbers, verse-layout and
// verse-selection. The switch is read without regard to case, since TRUE turns red letters on.
TEST(ALSConfig, userPreferenceSettings_followTheirConditions) {
    // Each case changes the example edition and names the settings it then has.
    struct Case {
        std::string_view label;
        std::string_view appType;
        // The changes in the table capture nothing, so each lambda converts to this plain function
        // pointer.
        void (*change)(ALSConfig&);
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {"red letters asked for", "QVT",
         [](ALSConfig& config) { config.getFeatures().setValue("settings-red-letters", "TRUE"); },
         {"verse-numbers", "verse-layout", "red-letters", "audio-highlight-phrase", "audio-speed", "book-selection",
          "verse-selection", "keep-screen-on"}},
        {"red letters asked for in the other kind", "WMX",
         [](ALSConfig& config) { config.getFeatures().setValue("settings-red-letters", "true"); },
         {"audio-highlight-phrase", "audio-speed", "keep-screen-on"}},
        {"verse settings asked for in the other kind", "WMX",
         [](ALSConfig& config) {
             // Turning the three features on is not enough, because the app type rules these
             // settings out whatever their features say.
             for (const char* name : {"settings-verse-numbers", "settings-verse-layout", "settings-verse-selection"}) {
                 config.getFeatures().setValue(name, "true");
             }
         },
         {"audio-highlight-phrase", "audio-speed", "keep-screen-on"}},
        {"no verse numbers", "QVT",
         [](ALSConfig& config) { config.setTrait(ALSConfig::TRAIT_VERSE_NUMBERS, false); },
         {"audio-highlight-phrase", "audio-speed", "book-selection", "keep-screen-on"}},
        {"no audio", "QVT",
         [](ALSConfig& config) {
             // Both audio traits are cleared together, so this row shows that the two audio
             // settings depend on them but not which trait each one needs.
             config.setTrait(ALSConfig::TRAIT_AUDIO, false);
             config.setTrait(ALSConfig::TRAIT_SYNCHRONIZED_AUDIO, false);
         },
         {"verse-numbers", "verse-layout", "book-selection", "verse-selection", "keep-screen-on"}},
        {"one book", "QVT", [](ALSConfig& config) { config.setTrait(ALSConfig::TRAIT_MULTIPLE_BOOKS, false); },
         {"verse-numbers", "verse-layout", "audio-highlight-phrase", "audio-speed", "verse-selection",
          "keep-screen-on"}},
        {"border images", "WMX",
         [](ALSConfig& config) { config.getBorderImages().add(ALCBorderPosition::TOP, ALCImageOrientation::PORTRAIT); },
         {"show-border", "audio-highlight-phrase", "audio-speed", "keep-screen-on"}},
        {"border not asked for", "WMX",
         [](ALSConfig& config) {
             // The image is still added here, so the missing show-border setting is due to the
             // feature alone.
             config.getBorderImages().add(ALCBorderPosition::TOP, ALCImageOrientation::PORTRAIT);
             config.getFeatures().setValue("settings-show-border", "false");
         },
         {"audio-highlight-phrase", "audio-speed", "keep-screen-on"}},
        {"switches off", "WMX",
         [](ALSConfig& config) {
             for (const char* name : {"settings-audio-highlight-phrase", "settings-audio-speed",
                                      "settings-keep-screen-on"}) {
                 // The value no counts as off. With the three switches off nothing is left for
                 // WMX, and an empty list is a valid result.
                 config.getFeatures().setValue(name, "no");
             }
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label));
        ALSConfig config(c.appType);
        giveExampleTraits(config);
        // The change comes after the example traits so that it can take one of them back, and
        // before the settings are asked for.
        c.change(config);
        EXPECT_EQ(keysOf(config.getUserPreferenceSettings()), c.keys);
    }
}

// The border image is needed for the setting to appear at all. Its default is true at first and
// becomes false once false is stored under BORDER_ENABLED and the settings are made again.
TEST(ALSConfig, showBorderSetting_defaultsToTheBorderRuntimeValue) {
    ALSConfig config("WMX");
    config.getBorderImages().add(ALCBorderPosition::TOP, ALCImageOrientation::PORTRAIT);
    ALCUserPreferenceSettings settings;
    config.initUserPreferenceSettings(settings);
    const ALCUserPreferenceSetting* border = settings.getFromKey("show-border");
    ASSERT_NE(border, nullptr);
    EXPECT_EQ(border->getType(), ALCUserPreferenceSettingType::CHECKBOX);
    EXPECT_EQ(border->getSummary(), "Settings_Show_Border_Summary");
    EXPECT_EQ(border->getDefaultValue(), "true");

    config.getRuntimeValues().putBoolean(ALSConfig::BORDER_ENABLED, false);
    config.initUserPreferenceSettings(settings);
    // The setting is looked up again because the second call replaced what the list held, so the
    // earlier pointer must no longer be used.
    border = settings.getFromKey("show-border");
    ASSERT_NE(border, nullptr);
    EXPECT_EQ(border->getDefaultValue(), "false");
}

// The list belongs to the caller and may already hold settings, which must go before the new ones
// are added. No traits are set here, so keep-screen-on is the only setting that remains for WMX.
TEST(ALSConfig, initUserPreferenceSettings_replacesWhatTheListHeld) {
    ALSConfig config("WMX");
    ALCUserPreferenceSettings settings;
    settings.add(ALCUserPreferenceSettingType::CHECKBOX).setKey("left-over");
    config.initUserPreferenceSettings(settings);
    EXPECT_EQ(settings.getFromKey("left-over"), nullptr);
    EXPECT_EQ(keysOf(settings), (std::vector<std::string>{"keep-screen-on"}));
}

// The same two styles are written out once per theme. Only the colours differ, as the text goes
// from #000000 in Normal to #E0E0E0 in Dark, while the weight, the margins and the border width
// stay the same.
TEST(ALSConfig, defaultSettingsPageCss_takesEachThemesColours) {
    ALSConfig config("QVT");
    struct Case {
        const char* theme;
        const char* css;
    };
    const Case cases[] = {
        {"Normal", "div.settings-category { color: #000000; font-weight: bold; margin-top: 12px; margin-left: 6px; }"
                   "div.settings-separator { border-top: 1px solid #E0E0E0; }"},
        {"Dark", "div.settings-category { color: #E0E0E0; font-weight: bold; margin-top: 12px; margin-left: 6px; }"
                 "div.settings-separator { border-top: 1px solid #404040; }"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theme);
        std::string css;
        // Both calls receive this string, but the test never reads it; the rule is taken from the
        // return value.
        std::string builder;
        // The rules are joined in this order, so the names have to stand in the order of the
        // expected text.
        for (const char* name : {"div.settings-category", "div.settings-separator"}) {
            const ALCStyle* style = config.getStyles().getStyle(name);
            ASSERT_NE(style, nullptr) << name;
            // The theme is named in the call, so the test covers both themes without changing the
            // config's current one.
            css += style->getCssRule(&config.getColorDefs(), c.theme, ALCCssRuleStyle::SINGLE_LINE, builder);
        }
        EXPECT_EQ(css, c.css);
    }
}

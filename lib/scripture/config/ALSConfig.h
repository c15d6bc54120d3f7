#pragma once

#include "common/ALCAppConfig.h"
#include "common/config/style/ALCStyle.h"
#include "scripture/config/ALSCallerType.h"
#include "scripture/config/ALSChapterNumberPosition.h"
#include "scripture/config/AppKind.h"
#include "scripture/writer/ALSLayoutMode.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ALCChanges;
class ALCColorDefs;
class ALCFeatures;
class ALCUserPreferenceSettings;
class ALSBook;
class ALSBookCollection;
class ALSLayoutsConfig;
class ALSMarkers;
class ALSStylesInfo;

// The configuration of a scripture app: the common configuration plus the
// app kind, the reading layouts and the current one, the SFM marker table,
// the colours of book buttons, the EPUB export features, the text changes for
// audio synchronisation and the text size of the contents screen.
//
// Made (and cleared) with every built-in default for its kind in place; the
// app-definition reader then sets what the edition says. The kind-dependent
// defaults follow the kind the configuration has when initConfig runs, so the
// kind must be known when it is made: a later setAppType re-applies nothing.
class ALSConfig : public ALCAppConfig {
public:
    static constexpr std::string_view APP_TYPE_QVT = "QVT";
    static constexpr std::string_view APP_TYPE_WMX = "WMX";
    // Text-size limits while the features "text-size-min" and "text-size-max"
    // are absent.
    static constexpr int32_t DEFAULT_MIN_FONT_SIZE = 10;
    static constexpr int32_t DEFAULT_MAX_FONT_SIZE = 60;
    // Traits that decide which settings make sense for the edition.
    static constexpr std::string_view TRAIT_VERSE_NUMBERS = "has-verse-numbers";
    static constexpr std::string_view TRAIT_MULTIPLE_BOOKS = "has-multiple-books";
    // Run-time value key: whether the text-highlighting pens are on.
    static constexpr std::string_view RUNTIME_HIGHLIGHTING = "highlighting";

    // Every text other than "WMX" (case ignored) makes the QVT kind, "" too.
    explicit ALSConfig(std::string_view appType);
    ~ALSConfig() override;

    // The common defaults, then layouts, markers, styles, features, book
    // colours, colours, EPUB features and interface strings for the kind.
    void initConfig() override;

    void setAppType(std::string_view appType) override;
    bool isQvt() const { return mIsQvt; }
    bool isWmx() const { return !mIsQvt; }
    // The kind the default tables are chosen by.
    vellumry::AppKind getAppKind() const { return mIsQvt ? vellumry::AppKind::QVT : vellumry::AppKind::WMX; }

    ALSLayoutMode getLayoutMode() const { return mLayoutMode; }
    void setLayoutMode(ALSLayoutMode layoutMode) { mLayoutMode = layoutMode; }
    ALSLayoutsConfig& getLayoutsConfig() { return *mLayoutsConfig; }
    const ALSLayoutsConfig& getLayoutsConfig() const { return *mLayoutsConfig; }
    ALSMarkers& getMarkers() { return *mMarkers; }
    const ALSMarkers& getMarkers() const { return *mMarkers; }
    // One colour definition per book sub-group; the library fills it.
    ALCColorDefs& getBookColorDefs() { return *mBookColorDefs; }
    const ALCColorDefs& getBookColorDefs() const { return *mBookColorDefs; }
    ALCFeatures& getEpubFeatures() { return *mEpubFeatures; }
    const ALCFeatures& getEpubFeatures() const { return *mEpubFeatures; }
    // Made empty on the first call after initConfig and kept.
    ALCChanges& getSyncChanges();

    // The default themes, the colour table of the kind and the colours derived
    // from the colour scheme, applied to `colorDefs`.
    void addDefaultColors(ALCColorDefs& colorDefs) override;

    // --- Text size -------------------------------------------------------------
    // The integer value of the feature (0 when it is no number), or the
    // default limit when the feature is absent.
    int32_t getMinFontSize() const override;
    int32_t getMaxFontSize() const override;
    // Once the app definition is read: the app's and the contents screen's
    // sizes from the "font-size" of the styles "body" and "body.contents",
    // DEFAULT_FONT_SIZE where they give none, kept within the limits.
    void initFontSize();
    int32_t getContentsFontSize() const { return mContentsFontSize; }
    // Kept within the limits; where they cross, the minimum wins.
    void setContentsFontSize(int32_t fontSize);
    // One step, never beyond the limits.
    void incContentsFontSize();
    void decContentsFontSize();

    // --- Styles ----------------------------------------------------------------
    // The common choice, except for the contents, pane and layout-screen
    // styles, which have a fixed list of their own.
    std::vector<std::string> getRelevantStyleProperties(const ALCStyle& style) const override;
    using ALCAppConfig::getRelevantStyleProperties;
    // A new style: the app's style of that name (an empty one when there is
    // none) overlaid with the collection's and then the book's style of that
    // name, property by property. The book's styles count only while they do
    // not defer to the collection (isUseDefaults). Either styles info may be
    // absent; no style is changed.
    ALCStyle getMergedStyle(std::string_view name, const ALSStylesInfo* collectionStyles,
                            const ALSStylesInfo* bookStyles = nullptr) const;
    ALCStyle getMergedStyle(std::string_view name, const ALSBookCollection& collection,
                            const ALSBook* book = nullptr) const;
    // The "background-color" of style "ui.background" in the current theme.
    std::string getViewerBackgroundColor() const;

    // --- Feature views -----------------------------------------------------------
    // None when the feature is absent or names no constant.
    std::optional<ALSCallerType> getFootnoteCallerType() const;
    std::optional<ALSCallerType> getCrossRefCallerType() const;
    std::optional<ALSChapterNumberPosition> getChapterNumberPosition() const;
    // The book id of the feature "start-at-reference" ("JHN" of "JHN.3");
    // none when the feature is blank or holds no reference.
    std::optional<std::string> getStartBookId() const;
    // The chapter of the same reference; -1 when there is none or it is beyond
    // any chapter number.
    int32_t getStartChapterNumber() const;

    // --- Settings and run-time values -----------------------------------------
    // Empties the list, then adds the settings this edition offers, as its
    // features, traits and kind allow, in the order the screen shows them.
    void initUserPreferenceSettings(ALCUserPreferenceSettings& settings) override;
    // The run-time value RUNTIME_HIGHLIGHTING; false when absent.
    bool getHighlighting() const;
    void setHighlighting(bool highlighting);

private:
    // The integer value of the feature when the configuration has it, else
    // `fallback`.
    int32_t getFontSizeLimit(std::string_view feature, int32_t fallback) const;

    std::unique_ptr<ALCColorDefs> mBookColorDefs;
    std::unique_ptr<ALSMarkers> mMarkers;
    std::unique_ptr<ALCFeatures> mEpubFeatures;
    std::unique_ptr<ALCChanges> mSyncChanges;
    int32_t mContentsFontSize = DEFAULT_FONT_SIZE;
    std::unique_ptr<ALSLayoutsConfig> mLayoutsConfig;
    ALSLayoutMode mLayoutMode = ALSLayoutMode::SINGLE_PANE;
    bool mIsQvt = true;
};

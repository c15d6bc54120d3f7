/*
 * Builds the configuration of a scripture app and gives typed views of what it holds. The
 * constructor stores the app type and then runs initConfig, which asks for the app kind and fills
 * in the default styles, features, colours, strings and markers. The feature and run-time getters
 * look their values up afresh on each call, so a changed feature shows at once, while the contents
 * font size and the app-type flag are kept in members.
 */
#include "scripture/config/ALSConfig.h"

// Common configuration
#include "common/config/ALCChanges.h"
#include "common/config/ALCCommonFeatureName.h"
#include "common/config/ALCFeatures.h"
#include "common/config/ALCValues.h"
#include "common/config/color/ALCColorDefs.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/Regex.h"
#include "common/utils/TextCompare.h"
// Scripture configuration
#include "scripture/config/ALSDefaultColors.h"
#include "scripture/config/ALSDefaultFeatures.h"
#include "scripture/config/ALSDefaultStrings.h"
#include "scripture/config/ALSDefaultStyles.h"
#include "scripture/config/ALSLayoutsConfig.h"
#include "scripture/config/ALSScriptureFeatureName.h"
#include "scripture/library/ChapterVerseNumbers.h"
#include "scripture/parser/sfm/ALSMarkers.h"

#include <algorithm>

namespace {

constexpr std::string_view kBookColorDefs = "books";
constexpr std::string_view kBodyStyle = "body";
constexpr std::string_view kContentsBodyStyle = "body.contents";
constexpr std::string_view kFontSizeProperty = "font-size";

// The reference of "start-at-reference": a book id, any one separating
// character and a chapter number ("JHN.3"). The first match anywhere in the
// value counts; either group may be empty.
std::optional<vellumry::RegexMatch> findStartReference(const std::string& value) {
    static const vellumry::Regex kStartReference(R"(([A-Za-z0-9_]*).([0-9]*))");
    // A value of spaces alone would match the pattern with both groups empty, so it is turned away
    // first and counts as not set.
    if (ALCStringUtils::isBlank(value)) {
        return std::nullopt;
    }
    return kStartReference.find(value);
}

} // namespace

ALSConfig::ALSConfig(std::string_view appType) {
    setAppType(appType);
    initConfig();
}

// Defined here because destroying a std::unique_ptr needs its type complete, which the includes
// above see to for the layouts, markers, colours and changes.
ALSConfig::~ALSConfig() = default;

void ALSConfig::initConfig() {
    // The common defaults go in first, and the scripture defaults below are then added to the same
    // styles, features and colours.
    ALCAppConfig::initConfig();
    const vellumry::AppKind kind = getAppKind();
    mLayoutMode = ALSLayoutMode::SINGLE_PANE;
    mLayoutsConfig = std::make_unique<ALSLayoutsConfig>();
    mMarkers = std::make_unique<ALSMarkers>();
    mMarkers->addDefaultUsfmMarkers();
    ALSDefaultStyles::addDefaultStyles(getStyles(), kind);
    ALSDefaultFeatures::addDefaultFeatures(getFeatures(), kind);
    mBookColorDefs = std::make_unique<ALCColorDefs>(std::string(kBookColorDefs));
    // The common defaults have just emptied the colour-scheme name, so only the
    // themes and the colour table apply here.
    addDefaultColors(getColorDefs());
    mEpubFeatures = std::make_unique<ALCFeatures>();
    ALSDefaultFeatures::addDefaultEpubFeatures(*mEpubFeatures);
    ALSDefaultStrings::addDefaultTranslations(getTranslationMappings(), kind);
    // Later getSyncChanges calls make a new object, so a reference obtained before this point must
    // not be used.
    mSyncChanges.reset();
}

void ALSConfig::setAppType(std::string_view appType) {
    ALCAppConfig::setAppType(appType);
    // True for each type other than APP_TYPE_WMX, which is recognised in upper or lower case.
    mIsQvt = !vellumry::equalsIgnoreCase(appType, APP_TYPE_WMX);
}

ALCChanges& ALSConfig::getSyncChanges() {
    if (!mSyncChanges) {
        mSyncChanges = std::make_unique<ALCChanges>();
    }
    return *mSyncChanges;
}

void ALSConfig::addDefaultColors(ALCColorDefs& colorDefs) {
    // When initConfig calls this, colorDefs is the same table as the one inside config.
    const ALSDefaultColors::ConfigColors config{getColorDefs(), getColorThemes(), getColorScheme(), getAppKind()};
    ALSDefaultColors::addDefaultColors(config, colorDefs);
}

// --- Text size -------------------------------------------------------------------

int32_t ALSConfig::getFontSizeLimit(std::string_view feature, int32_t fallback) const {
    const ALCFeatures& features = getFeatures();
    // A feature that exists with the value 0 is a limit of 0; the fallback is for a missing
    // feature alone.
    return features.featureExists(feature) ? features.getIntegerValue(feature) : fallback;
}

int32_t ALSConfig::getMinFontSize() const {
    return getFontSizeLimit(ALCCommonFeatureName::TEXT_SIZE_MIN, DEFAULT_MIN_FONT_SIZE);
}

int32_t ALSConfig::getMaxFontSize() const {
    return getFontSizeLimit(ALCCommonFeatureName::TEXT_SIZE_MAX, DEFAULT_MAX_FONT_SIZE);
}

void ALSConfig::initFontSize() {
    // A size of 0 is replaced by the default, and the contents size is then still held within the
    // limits by its setter.
    const auto sizeOrDefault = [](int32_t size) { return size != 0 ? size : DEFAULT_FONT_SIZE; };
    setFontSize(sizeOrDefault(getStylePropertyIntegerValue(kBodyStyle, kFontSizeProperty)));
    setContentsFontSize(sizeOrDefault(getStylePropertyIntegerValue(kContentsBodyStyle, kFontSizeProperty)));
}

void ALSConfig::setContentsFontSize(int32_t fontSize) {
    mContentsFontSize = std::min(fontSize, getMaxFontSize());
    // The lower limit is applied last and so wins if the limits cross: 20 with a maximum of 10 and
    // a minimum of 12 gives 12.
    mContentsFontSize = std::max(mContentsFontSize, getMinFontSize());
}

void ALSConfig::incContentsFontSize() {
    if (mContentsFontSize < getMaxFontSize()) {
        ++mContentsFontSize;
    }
}

void ALSConfig::decContentsFontSize() {
    if (mContentsFontSize > getMinFontSize()) {
        --mContentsFontSize;
    }
}

// --- Feature views -------------------------------------------------------------------

std::optional<ALSCallerType> ALSConfig::getFootnoteCallerType() const {
    // An unknown text gives no value rather than DEFAULT, so the caller picks what to fall back
    // on.
    return ALSCallerType::fromString(getFeatures().getValue(ALSScriptureFeatureName::FOOTNOTE_CALLER_TYPE));
}

std::optional<ALSCallerType> ALSConfig::getCrossRefCallerType() const {
    return ALSCallerType::fromString(getFeatures().getValue(ALSScriptureFeatureName::CROSSREF_CALLER_TYPE));
}

std::optional<ALSChapterNumberPosition> ALSConfig::getChapterNumberPosition() const {
    return ALSChapterNumberPosition::fromString(
        getFeatures().getValue(ALSScriptureFeatureName::CHAPTER_NUMBER_POSITION));
}

std::optional<std::string> ALSConfig::getStartBookId() const {
    const std::string value = getFeatures().getValue(ALSScriptureFeatureName::START_AT_REFERENCE);
    const std::optional<vellumry::RegexMatch> match = findStartReference(value);
    if (!match) {
        return std::nullopt;
    }
    // A value such as ".3" gives an id that is present but empty, so callers have to allow for
    // both that and no id.
    return std::string(match->group(1));
}

int32_t ALSConfig::getStartChapterNumber() const {
    const std::string value = getFeatures().getValue(ALSScriptureFeatureName::START_AT_REFERENCE);
    const std::optional<vellumry::RegexMatch> match = findStartReference(value);
    if (!match) {
        return -1;
    }
    // A run of digits too long for any chapter is no chapter, not a failure.
    return vellumry::readBoundedChapterOrVerseNumber(match->group(2)).value_or(-1);
}

// --- Run-time values ---------------------------------------------------------------------

bool ALSConfig::getHighlighting() const {
    // Reads as off until setHighlighting has stored a value under the same key.
    return getRuntimeValues().getBoolean(RUNTIME_HIGHLIGHTING, false);
}

void ALSConfig::setHighlighting(bool highlighting) {
    getRuntimeValues().putBoolean(RUNTIME_HIGHLIGHTING, highlighting);
}

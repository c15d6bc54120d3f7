#include "scripture/parser/config/ALSScriptureConfigHandler.h"

// locals
#include "common/config/ALCMetadata.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"

// std
#include <algorithm>
#include <string>

const ALSScriptureConfigHandler::StartRuleRow ALSScriptureConfigHandler::kStartRules[] = {
    // Book collections and books.
    {"books", &ALSScriptureConfigHandler::startBooks},
    {"book-collection-name", &ALSScriptureConfigHandler::startCollectionNameOrAbbrev},
    {"book-collection-abbrev", &ALSScriptureConfigHandler::startCollectionNameOrAbbrev},
    {"bookshelf", &ALSScriptureConfigHandler::startBookshelf},
    {"book", &ALSScriptureConfigHandler::startBook},
    {"count", &ALSScriptureConfigHandler::startCount},
    {"chapter-numbers", &ALSScriptureConfigHandler::startChapterNumbers},
    {"audio-chapters", &ALSScriptureConfigHandler::startAudioChapters},
    {"audio-story-book", &ALSScriptureConfigHandler::startAudioStoryBook},
    {"file", &ALSScriptureConfigHandler::startFile},
    {"verse-mapping", &ALSScriptureConfigHandler::startVerseMapping},
    // Styles info, EPUB settings and features.
    {"styles-info", &ALSScriptureConfigHandler::startStylesInfo},
    {"text-direction", &ALSScriptureConfigHandler::startTextDirection},
    {"text-font", &ALSScriptureConfigHandler::startTextFont},
    {"text-size", &ALSScriptureConfigHandler::startTextSize},
    {"numeral-system", &ALSScriptureConfigHandler::startNumeralSystem},
    {"language-code", &ALSScriptureConfigHandler::startLanguageCode},
    {"epub", &ALSScriptureConfigHandler::startEpub},
    {"feature", &ALSScriptureConfigHandler::startFeature},
    // Pages and audio.
    {"page", &ALSScriptureConfigHandler::startPage},
    {"image-motion", &ALSScriptureConfigHandler::startImageMotion},
    {"audio", &ALSScriptureConfigHandler::startAudio},
    {"filename", &ALSScriptureConfigHandler::startFilename},
    {"background-filename", &ALSScriptureConfigHandler::startFilename},
    // Layouts, markers and footers.
    {"layouts", &ALSScriptureConfigHandler::startLayouts},
    {"layout", &ALSScriptureConfigHandler::startLayout},
    {"layout-collection", &ALSScriptureConfigHandler::startLayoutCollection},
    {"marker", &ALSScriptureConfigHandler::startMarker},
    {"footer", &ALSScriptureConfigHandler::startFooter},
    {"a", &ALSScriptureConfigHandler::startInlineMarkup},
    {"b", &ALSScriptureConfigHandler::startInlineMarkup},
    {"i", &ALSScriptureConfigHandler::startInlineMarkup},
    {"u", &ALSScriptureConfigHandler::startInlineMarkup},
};

const ALSScriptureConfigHandler::EndRuleRow ALSScriptureConfigHandler::kEndRules[] = {
    // Book collections and books.
    {"books", &ALSScriptureConfigHandler::endBooks},
    {"book-collection-name", &ALSScriptureConfigHandler::endBookCollectionName},
    {"book-collection-abbrev", &ALSScriptureConfigHandler::endBookCollectionAbbrev},
    {"canon-name", &ALSScriptureConfigHandler::endCanonName},
    {"book", &ALSScriptureConfigHandler::endBook},
    {"name", &ALSScriptureConfigHandler::endName},
    {"abbrev", &ALSScriptureConfigHandler::endAbbrev},
    {"group", &ALSScriptureConfigHandler::endGroup},
    {"sub-group", &ALSScriptureConfigHandler::endSubGroup},
    {"source", &ALSScriptureConfigHandler::endSource},
    {"audio-image-filename", &ALSScriptureConfigHandler::endAudioImageFilename},
    {"song-index-by-number-filename", &ALSScriptureConfigHandler::endSongIndexByNumberFilename},
    {"song-index-by-title-filename", &ALSScriptureConfigHandler::endSongIndexByTitleFilename},
    {"cover-filename", &ALSScriptureConfigHandler::endCoverFilename},
    // Pages and audio.
    {"image-filename", &ALSScriptureConfigHandler::endImageFilename},
    {"audio", &ALSScriptureConfigHandler::endAudio},
    {"filename", &ALSScriptureConfigHandler::endFilename},
    {"background-filename", &ALSScriptureConfigHandler::endBackgroundFilename},
    {"timing-filename", &ALSScriptureConfigHandler::endTimingFilename},
    // Layouts, the contents file and footers.
    {"layout", &ALSScriptureConfigHandler::endLayout},
    {"contents-filename", &ALSScriptureConfigHandler::endContentsFilename},
    {"a", &ALSScriptureConfigHandler::endInlineMarkup},
    {"b", &ALSScriptureConfigHandler::endInlineMarkup},
    {"i", &ALSScriptureConfigHandler::endInlineMarkup},
    {"u", &ALSScriptureConfigHandler::endInlineMarkup},
    {"footer", &ALSScriptureConfigHandler::endFooter},
};

ALSScriptureConfigHandler::ALSScriptureConfigHandler() = default;

ALSScriptureConfigHandler::~ALSScriptureConfigHandler() = default;

void ALSScriptureConfigHandler::setLibrary(ALSAppLibrary* library) {
    mLibrary = library;
    setAppDefinition(library);
}

void ALSScriptureConfigHandler::onStartElement(const std::string& name, const vellumry::XmlAttributes& attributes) {
    ALCConfigHandler::onStartElement(name, attributes);
    const auto* row = std::find_if(std::begin(kStartRules), std::end(kStartRules),
                                   [&name](const StartRuleRow& candidate) { return candidate.element == name; });
    if (row != std::end(kStartRules)) {
        (this->*(row->rule))(attributes);
    }
}

void ALSScriptureConfigHandler::onEndElement(const std::string& name, const std::string& text) {
    ALCConfigHandler::onEndElement(name, text);
    const auto* row = std::find_if(std::begin(kEndRules), std::end(kEndRules),
                                   [&name](const EndRuleRow& candidate) { return candidate.element == name; });
    if (row != std::end(kEndRules)) {
        (this->*(row->rule))(text);
    }
}

ALSConfig& ALSScriptureConfigHandler::getScriptureConfig() const { return mLibrary->getConfig(); }

void ALSScriptureConfigHandler::failOutside(std::string_view element, std::string_view context) {
    fail(getPositionedMessage("Element \"" + std::string(element) + "\" outside " + std::string(context)));
}

ALSBook* ALSScriptureConfigHandler::requireBook(std::string_view element) {
    if (mCurrentBook == nullptr) {
        failOutside(element, "a book");
    }
    return mCurrentBook;
}

void ALSScriptureConfigHandler::startAfresh() {
    mCurrentChapterNumber = -1;
    mCurrentEpub = nullptr;
    mCurrentAudio = nullptr;
    mCurrentLang.reset();
}

// --- Where the common reader's records land --------------------------------------------

ALCImages* ALSScriptureConfigHandler::getImages(std::string_view type) {
    if (mCurrentBook != nullptr) {
        return &mCurrentBook->getImages();
    }
    return ALCConfigHandler::getImages(type);
}

ALCStyle* ALSScriptureConfigHandler::getOrAddStyle(const std::optional<std::string>& name, ALCStyles* styles) {
    ALSStylesInfo* owner = nullptr;
    if (mCurrentBook != nullptr) {
        owner = &mCurrentBook->getStylesInfo();
    } else if (mCurrentBookCollection != nullptr) {
        owner = &mCurrentBookCollection->getStylesInfo();
    }
    if (owner == nullptr) {
        return ALCConfigHandler::getOrAddStyle(name, styles);
    }
    ALCStyle* style = ALCConfigHandler::getOrAddStyle(name, &owner->getStyles());
    owner->setUseDefaults(false);
    return style;
}

ALCChanges* ALSScriptureConfigHandler::getChanges(const std::optional<std::string>& type) {
    if (type && *type == "sync") {
        return &getScriptureConfig().getSyncChanges();
    }
    return ALCConfigHandler::getChanges(type);
}

ALCColorDefs* ALSScriptureConfigHandler::getColorDefs(std::string_view type) {
    if (type == "main") {
        return &getScriptureConfig().getColorDefs();
    }
    if (type == "books") {
        return &getScriptureConfig().getBookColorDefs();
    }
    return nullptr;
}

ALCMetadata* ALSScriptureConfigHandler::getCurrentMetadata() {
    if (mCurrentBook != nullptr) {
        return &mCurrentBook->getMetadata();
    }
    if (mCurrentBookCollection != nullptr) {
        return &mCurrentBookCollection->getMetadata();
    }
    return nullptr;
}

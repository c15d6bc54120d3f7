// The style sheet of a chapter page: fonts, the edition's style rules merged
// with the collection's and book's, and the rules every page needs.
#include "scripture/writer/ALSDisplayWriter.h"

#include "common/config/style/StyleAllowList.h"

#include "common/config/ALCTextDirection.h"
#include "common/config/color/ALCColorTheme.h"
#include "common/config/font/ALCFont.h"
#include "common/config/font/ALCFonts.h"
#include "common/config/style/ALCCssRuleStyle.h"
#include "common/config/style/ALCStyle.h"
#include "common/config/style/ALCStyles.h"
#include "common/config/style/StyleAllowList.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextHelpers.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/config/ALSStylesInfo.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

// Table cells of any column or span: headings in italics, centred cells and
// cells aligned to the end of the line. They come before the edition's rules,
// so that its rules for the cells of a column ("td.thr2") win.
constexpr std::string_view kTableCellRules[] = {
    R"(td[class^="th"] { font-style: italic; })",
    R"(td[class^="thc"], td[class^="tcc"] { text-align: center; })",
    R"(td[class^="thr"], td[class^="tcr"] { text-align: end; })",
};

// Rules every page carries after the edition's, one line each.
constexpr std::string_view kImageRule = "img { max-width: 100%; }";
constexpr std::string_view kTextSectionRule = ".txs { display: inline; }";
// A figure inside a character style or a note is written as spans; it shows
// as the block it is elsewhere.
constexpr std::string_view kInlineFigureRule =
    "span.image-block, span.image-block > span.caption { display: block; text-align: center; }";
constexpr std::string_view kAppTapRule = "* { -webkit-tap-highlight-color: rgba(0, 0, 0, 0); }";
constexpr std::string_view kEpubOverlayRule = ".-epub-media-overlay-active { background-color: #FFFF99; }";
// The padding that the application's tables have from their cellpadding.
constexpr std::string_view kEpubTableCellRule = "td { padding: 5px; }";
constexpr std::string_view kLaunchAndFloatRules[] = {
    ".icon-launch { height: 40px; width: 28px; margin-left: 2px; margin-right: 2px; }",
    ".float-left { float: left; overflow:hidden; }",
    ".float-right { float: right; overflow:hidden; }",
};
constexpr std::string_view kVideoRules[] = {
    ".video-container { position:relative; padding-bottom:56.25%; padding-top:30px; height:0; overflow:hidden; }",
    ".video-container iframe { position:absolute; top:0; left:0; width:100%; height:100%; }",
};

bool isNamed(const ALCStyle& style, std::string_view name) {
    return vellumry::text::equalsIgnoreAsciiCase(style.getName(), name);
}

// The smart-font declarations that a rule's font asks for; none when its
// family has no font of the edition or the font asks for nothing.
std::optional<ALCStyle> withSmartFontDeclarations(const ALCStyle& style, const ALCFonts& fonts) {
    const std::optional<std::string> family = style.getPropertyValue("font-family");
    if (!family || ALCStringUtils::isBlank(*family)) {
        return std::nullopt;
    }
    const ALCFont* font = fonts.getFirstFontVariantForFamily(*family);
    if (font == nullptr || (!font->hasLanguage() && !font->hasSlatewickFeatures())) {
        return std::nullopt;
    }
    ALCStyle copy = ALCStyle::copyOf(&style);
    if (font->hasLanguage()) {
        copy.addOrModifyDeclaration("font-language-override", font->getLanguage());
    }
    if (font->hasSlatewickFeatures()) {
        copy.addOrModifyDeclaration("font-feature-settings", font->getFeaturesInCssFormat());
    }
    return copy;
}

// Books' kept sheets are read across books, and two books' pages may be
// written on two threads at once; every reading or writing of a kept sheet
// holds this lock (never while a sheet is built).
std::mutex& styleSheetCacheMutex() {
    static std::mutex mutex;
    return mutex;
}

// The sheet kept for these inputs: the book's own, or a sheet that another
// book of the collection keeps for the same inputs (the books mostly read the
// same styles, and one sheet then serves them all). Call with the lock held.
std::shared_ptr<const std::string> keptStyleSheet(const ALSBookCollection* bookCollection, const ALSBook& book,
                                                  std::string_view inputs) {
    const ALSBook::StyleSheetCache& own = book.getStyleSheetCache();
    if (own.css && own.inputs == inputs) {
        return own.css;
    }
    if (bookCollection == nullptr) {
        return nullptr;
    }
    for (const ALSBook& other : bookCollection->getBooks()) {
        const ALSBook::StyleSheetCache& kept = other.getStyleSheetCache();
        if (kept.css && kept.inputs == inputs) {
            return kept.css;
        }
    }
    return nullptr;
}

} // namespace

void ALSDisplayWriter::buildStylesheetCss(std::string& builder, const ALSBookCollection* bookCollection,
                                          const ALSBook* book) {
    const ALSConfig& config = getConfig();
    writeFontsToCss(config.getFonts(), getFontDir(), config.isQuillmereLoaded(), builder);
    for (const std::string_view rule : kTableCellRules) {
        addLine(builder, rule);
    }

    const ALSStylesInfo* stylesInfo = getPageStylesInfo(bookCollection, book);
    const ALCStyles* collectionStyles = bookCollection != nullptr ? &bookCollection->getStylesInfo().getStyles() : nullptr;
    const ALCStyles* bookStyles =
        book != nullptr && !book->getStylesInfo().isUseDefaults() ? &book->getStylesInfo().getStyles() : nullptr;

    // A page whose text runs the other way from the edition's "body" rule is
    // styled from a mirrored copy of the rules.
    const ALCStyle* configBody = config.getStyles().getStyle("body");
    std::optional<ALCStyles> mirrored;
    if (stylesInfo != nullptr && configBody != nullptr &&
        ALCTextDirection::fromString(configBody->getPropertyValue("direction").value_or("")) !=
            stylesInfo->getTextDirection()) {
        mirrored = ALCStyles::copyOf(config.getStyles());
        mirrored->swapLeftAndRightStyles();
    }
    const ALCStyles& styles = mirrored ? *mirrored : config.getStyles();

    // This page's "body" rule: a copy, so that the shared rule keeps the
    // configured direction, font and size for every other page.
    std::optional<ALCStyle> pageBody;
    if (const ALCStyle* body = styles.getStyle("body")) {
        pageBody = ALCStyle::copyOf(body);
        if (stylesInfo != nullptr) {
            pageBody->addOrModifyDeclaration("direction", stylesInfo->getTextDirection().getText());
            const std::string family = stylesInfo->getTextFontFamily().value_or("");
            if (ALCStringUtils::isNotBlank(family)) {
                pageBody->addOrModifyDeclaration("font-family", family);
            }
        }
        if (isEpub()) {
            pageBody->removeDeclaration("font-size");
        } else if (bookCollection != nullptr) {
            pageBody->addOrModifyDeclaration("font-size",
                                              std::to_string(getCurrentFontSizeForBook(*bookCollection, book)) + "px");
        }
    }

    const bool dropSelected = !isApp();
    const bool dropWordsOfJesus = !mShowRedLetters;
    const bool dropHighlighting = !config.hasFeature("audio-highlight-phrase");
    std::string scratch;
    for (const ALCStyle& listed : styles) {
        if (listed.isUserInterfaceStyle() || ALCStringUtils::isBlank(listed.getName())) {
            continue;
        }
        if ((dropSelected && isNamed(listed, "div.selected")) || (dropWordsOfJesus && isNamed(listed, "span.wj")) ||
            (dropHighlighting && isNamed(listed, "highlighting"))) {
            continue;
        }
        const ALCStyle& style = pageBody && isNamed(listed, "body") ? *pageBody : listed;
        const std::optional<ALCStyle> smartFont = withSmartFontDeclarations(style, config.getFonts());
        const ALCStyle& source = smartFont ? *smartFont : style;
        const ALCStyle* collectionStyle =
            collectionStyles != nullptr ? collectionStyles->getStyle(source.getName()) : nullptr;
        const ALCStyle* bookStyle = bookStyles != nullptr ? bookStyles->getStyle(source.getName()) : nullptr;
        if (collectionStyle != nullptr || bookStyle != nullptr) {
            addStyleRule(builder, ALCStyles::mergeStyles(&source, collectionStyle, bookStyle), scratch);
        } else {
            addStyleRule(builder, source, scratch);
        }
    }

    addLine(builder, kImageRule);
    addLine(builder, kTextSectionRule);
    addLine(builder, kInlineFigureRule);
    switch (getExportType()) {
    case ALCExportType::APP:
        addLine(builder, kAppTapRule);
        break;
    case ALCExportType::EPUB:
        addLine(builder, kEpubOverlayRule);
        addLine(builder, kEpubTableCellRule);
        break;
    case ALCExportType::HTML:
        addStylesForHtmlExport(builder, bookCollection);
        break;
    }
    for (const std::string_view rule : kLaunchAndFloatRules) {
        addLine(builder, rule);
    }
    for (const std::string_view rule : kVideoRules) {
        addLine(builder, rule);
    }
    // An e-book's reading system knows nothing of the program's themes: its
    // links take the first theme's colours.
    addLine(builder, vellumry::css::linkContentRules(
                         linkFontSize(bookCollection, book), !isEpub(),
                         vellumry::css::drawnLinkPaint(isEpub() ? std::string_view(ALCColorTheme::DEFAULT_COLOR_THEME)
                                                                : std::string_view(config.getCurrentColorTheme()))));

    if (config.getLayoutMode() != ALSLayoutMode::VERSE_BY_VERSE) {
        return;
    }
    // Each further collection of the verse-by-verse layout gets its font,
    // relative size and direction; the rules come after the edition's, so
    // they win over a configured rule of the same name.
    const std::vector<ALSBookCollection*>& shown = mLibrary->getCurrentBookCollections();
    const int32_t mainSize = bookCollection != nullptr ? bookCollection->getStylesInfo().getDefaultTextSize() : 0;
    for (std::size_t k = 1; k < shown.size(); ++k) {
        const ALSBookCollection* other = shown[k];
        if (other == nullptr) {
            continue;
        }
        const std::string name = "div.verse-by-verse-" + std::to_string(k);
        ALCStyle style = config.getStyles().hasStyle(name) ? ALCStyle::copyOf(config.getStyles().getStyle(name))
                                                           : ALCStyle(name);
        std::string family = other->getStylesInfo().getTextFontFamily().value_or("");
        if (ALCStringUtils::isBlank(family) && config.hasFonts()) {
            family = config.getFonts().getFirst()->getFamily();
        }
        if (ALCStringUtils::isNotBlank(family)) {
            style.addOrModifyDeclaration("font-family", family);
        }
        const int32_t percent =
            mainSize > 0 ? static_cast<int32_t>(static_cast<int64_t>(other->getStylesInfo().getDefaultTextSize()) *
                                                100 / mainSize)
                         : 100;
        style.addOrModifyDeclaration("font-size", std::to_string(percent) + "%");
        style.addOrModifyDeclaration("direction", other->getStylesInfo().getTextDirection().getText());
        addStyleRule(builder, style, scratch);
    }
}

std::string ALSDisplayWriter::linkFontSize(const ALSBookCollection* bookCollection, const ALSBook* book) const {
    // An e-book's links are at the reading system's own text size; a page's
    // at the reader's size of the page's text, which the application keeps
    // within its bounds.
    if (isEpub()) {
        return "medium";
    }
    const int32_t size =
        bookCollection != nullptr ? getCurrentFontSizeForBook(*bookCollection, book) : getConfig().getFontSize();
    return std::to_string(vellumry::css::drawnLinkFontSize(size)) + "px";
}

void ALSDisplayWriter::addStyleRule(std::string& builder, const ALCStyle& style, std::string& scratch) {
    const ALSConfig& config = getConfig();
    const ALCCssRuleStyle ruleStyle =
        getExportType() == ALCExportType::HTML ? ALCCssRuleStyle::MULTI_LINE : ALCCssRuleStyle::SINGLE_LINE;
    style.getCssRule(&config.getColorDefs(), config.getCurrentColorTheme(), ruleStyle, scratch);
    if (isEpub()) {
        // E-book readers set the direction themselves.
        static const vellumry::Regex kDirection(R"(direction:\s*\w*;)");
        scratch = kDirection.replaceAllLiteral(scratch, "");
    }
    if (ALCStringUtils::isNotBlank(scratch)) {
        addLine(builder, scratch);
    }
}

std::string ALSDisplayWriter::getStylesheetCss(const ALSBookCollection* bookCollection, const ALSBook* book,
                                               std::string_view fontFolder) {
    std::string& page = getHtmlStringBuilder();
    page.clear();
    setFontDir(fontFolder);
    buildStylesheetCss(page, bookCollection, book);
    return page;
}

void ALSDisplayWriter::writeStyles(const ALSBookCollection* bookCollection, ALSBook* book) {
    startStyle();
    std::optional<std::string> inputs;
    if (book != nullptr) {
        inputs = describeStyleSheetInputs(bookCollection, *book);
    }
    if (!inputs) {
        ++mStyleSheetsBuilt;
        buildStylesheetCss(getHtmlStringBuilder(), bookCollection, book);
    } else {
        std::shared_ptr<const std::string> css;
        {
            const std::scoped_lock lock(styleSheetCacheMutex());
            css = keptStyleSheet(bookCollection, *book, *inputs);
        }
        // A book read since (or whose pages went before it) may still read
        // the same styles as the sheet this writer built last.
        if (!css && mLastStyleSheet.css && mLastStyleSheet.inputs == *inputs) {
            css = mLastStyleSheet.css;
        }
        if (!css) {
            ++mStyleSheetsBuilt;
            std::string built;
            buildStylesheetCss(built, bookCollection, book);
            css = std::make_shared<const std::string>(std::move(built));
            // Not a sheet of a book's own rules: its inputs name the book by
            // its address, which a later book may be given.
            if (book->getStylesInfo().isUseDefaults()) {
                mLastStyleSheet = {css, *inputs};
            }
        }
        {
            const std::scoped_lock lock(styleSheetCacheMutex());
            ALSBook::StyleSheetCache& cache = book->getStyleSheetCache();
            cache.css = css;
            cache.inputs = std::move(*inputs);
        }
        getHtmlStringBuilder() += *css;
    }
    endStyle();
}

std::optional<std::string> ALSDisplayWriter::describeStyleSheetInputs(const ALSBookCollection* bookCollection,
                                                                      const ALSBook& book) const {
    const ALSConfig& config = getConfig();
    if (getExportType() == ALCExportType::HTML || config.getLayoutMode() == ALSLayoutMode::VERSE_BY_VERSE) {
        return std::nullopt;
    }
    // One field a line; the texts that come from the edition (font families,
    // folder, theme) are quoted, so that no two sets of inputs read the same.
    std::string inputs;
    const auto add = [&inputs](std::string_view field) {
        inputs += field;
        inputs += '\n';
    };
    const auto addText = [&inputs](std::string_view text) {
        inputs += std::to_string(text.size());
        inputs += ':';
        inputs += text;
        inputs += '\n';
    };
    const auto addStylesInfo = [&](const ALSStylesInfo& stylesInfo) {
        add(stylesInfo.isUseDefaults() ? "defaults" : "own");
        add(std::to_string(stylesInfo.getStylesChangeCount()));
        add(stylesInfo.getTextFontFamily() ? "family" : "no family");
        addText(stylesInfo.getTextFontFamily().value_or(""));
        add(stylesInfo.getTextDirection().getText());
    };
    add(std::to_string(reinterpret_cast<std::uintptr_t>(&config)));
    add(std::to_string(config.getStyleChangeCount()));
    add(getExportType().getText());
    addText(getFontDir());
    addText(config.getCurrentColorTheme());
    add(config.isQuillmereLoaded() ? "quillmere" : "");
    add(config.hasFeature("audio-highlight-phrase") ? "highlight" : "");
    add(mShowRedLetters ? "red letters" : "");
    add(std::to_string(reinterpret_cast<std::uintptr_t>(bookCollection)));
    if (bookCollection != nullptr) {
        add(std::to_string(getCurrentFontSizeForBook(*bookCollection, &book)));
        addStylesInfo(bookCollection->getStylesInfo());
    }
    addStylesInfo(book.getStylesInfo());
    if (!book.getStylesInfo().isUseDefaults()) {
        // The book's own rules are read too, so the sheet is this book's alone.
        add(std::to_string(reinterpret_cast<std::uintptr_t>(&book)));
    }
    return inputs;
}

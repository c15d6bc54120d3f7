/*
 * Builds what a list page has in common with its siblings: the head, the script, the styles and
 * the text blocks, all put into the HTML buffer the writer inherits. A page first makes its script
 * element with listPageScript, hands it to startPageHeadRunning so that the policy is drawn from
 * it, and gives the same string to endPageWithScript at the end. The styles go from
 * writeLibraryStyles through addCollectionTextRule to addEditionTextRule, the one place where the
 * edition's declarations are filtered. Plain text is escaped on its way in, while the edition's
 * reference names pass the sanitizer instead.
 */
#include "scripture/writer/ReaderListPageWriter.h"

#include "common/config/color/ALCColorDefs.h"
#include "common/config/font/ALCFonts.h"
#include "common/config/style/ALCCssRuleStyle.h"
#include "common/config/style/ALCStyle.h"
#include "common/config/style/ALCStyles.h"
#include "common/config/style/CssTokens.h"
#include "common/utils/Device.h"
#include "common/utils/Log.h"
#include "common/writer/ALCXmlWriter.h"
#include "common/writer/MarkupSanitizer.h"
#include "common/writingsystem/ALCWritingSystem.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/config/ALSDefaultStyles.h"
#include "scripture/config/ALSStylesInfo.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSReference.h"
#include "scripture/library/StandardPlaceName.h"
#include "scripture/writer/ListPageTextStyles.h"

#include <algorithm>

namespace {

// Both list pages open an item by the id of its block: the tapped element
// itself or the nearest one above it with an id.
constexpr std::string_view kOpenTappedItem[] = {
    "function onClickItem(e) {",
    "    var target = e.target;",
    "    while (target.id == '') { target = target.parentNode; }",
    "    window.location.href = 'I-' + target.id;",
    "}",
};

} // namespace

std::string ReaderListPageWriter::localeOf(const ALSConfig& config) {
    if (const ALCWritingSystem* language = config.getCurrentInterfaceLanguage()) {
        std::string code = language->getCodeForLocale();
        // An empty code counts as no language, so the device's locale is used then too.
        if (!code.empty()) {
            std::replace(code.begin(), code.end(), '-', '_');
            return code;
        }
    }
    return vellumry::device::localeId();
}

// The writer keeps a bare pointer to the library, which therefore has to outlive it.
ReaderListPageWriter::ReaderListPageWriter(ALSAppLibrary& library)
    : mLibrary(&library),
      mLocale(localeOf(library.getConfig())),
      mLayoutDirection(library.getConfig().getRuntimeValues().getInteger(ALCAppConfig::RUNTIME_LAYOUT_DIRECTION,
                                                                         ALCAppConfig::LAYOUT_DIRECTION_LTR)) {}

bool ReaderListPageWriter::isLayoutRtl() const {
    return mLayoutDirection == ALCAppConfig::LAYOUT_DIRECTION_RTL;
}

ALSBookCollection* ReaderListPageWriter::findBookCollection(const std::optional<std::string>& id) const {
    return id ? mLibrary->getBookCollectionFromId(*id) : nullptr;
}

std::string ReaderListPageWriter::referenceClassName(std::string_view baseClass, const ALSReference& reference) const {
    ALSBookCollection* collection = findBookCollection(reference.getBookCollectionId());
    // The book is looked up only inside the collection that was found, so a known book id under an
    // unknown collection adds no class. Whatever is not found is passed on as an empty string.
    const std::optional<std::string>& bookId = reference.getBookId();
    const ALSBook* book = collection != nullptr && bookId ? collection->getBook(*bookId) : nullptr;
    return getClassName(baseClass, collection != nullptr ? collection->getId() : std::string(),
                        book != nullptr ? book->getBookId() : std::string());
}

std::string ReaderListPageWriter::formatReference(const ALSReference& reference) const {
    ALSBookCollection* collection = findBookCollection(reference.getBookCollectionId());
    // A reference without a book id is looked up as "", and ends at the standard name below when
    // no book answers to it.
    const std::string bookId = reference.getBookId().value_or("");
    if (const ALSBook* book = collection != nullptr ? collection->getBook(bookId) : nullptr) {
        std::string shown = vellumry::html::sanitizeMarkup(mLibrary->getReferenceDisplayString(collection, &reference));
        // A chapter the book lacks is named as the edition would, and said
        // to be lacking.
        return editionLacksChapter(*book, reference.getChapterNumber()) ? notInThisEdition(std::move(shown)) : shown;
    }
    // A place the edition lacks: its standard name, and that it is not here.
    // The ids come from the reader's file, so they are text, not markup.
    return ALCXmlWriter::encodeForXml(missingPlaceName(reference));
}

std::string ReaderListPageWriter::formatDateInPattern(Date date, std::string_view pattern) const {
    return ALCDateUtils::formatDate(date, pattern, mLocale);
}

std::string ReaderListPageWriter::getCurrentInterfaceLanguageFontFamily() const {
    ALCWritingSystem* language = mLibrary->getConfig().getCurrentInterfaceLanguage();
    return language != nullptr ? language->getFontFamily() : std::string(ALCWritingSystem::SYSTEM_FONT);
}

// Escaping runs first, so that the no-break space and "<br/>" put in afterwards stay markup
// instead of being escaped themselves. With "a~b", CR LF, "c" typed, the "~" gives the no-break
// space, the CR is skipped and the LF gives a single "<br/>" before "c".
std::string ReaderListPageWriter::prepareTextForHtml(std::string_view text) const {
    const std::string escaped = ALCXmlWriter::encodeForXml(text);
    std::string prepared;
    prepared.reserve(escaped.size());
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        const char c = escaped[i];
        if (c == '~') {
            prepared += getNbsp();
        } else if (c == '\r' && i + 1 < escaped.size() && escaped[i + 1] == '\n') {
            continue; // CR LF is one line break, written at its LF
        } else if (c == '\n') {
            prepared += "<br/>";
        } else {
            // A CR that no LF follows comes here and is kept as it is.
            prepared += c;
        }
    }
    return prepared;
}

// The head stays open afterwards, for the page to add its styles and close it.
void ReaderListPageWriter::startPageHead() {
    startHtml();
    startHeadWithPolicy();
    addMetaTurnOffZoom();
}

void ReaderListPageWriter::startPageHead(std::string_view policy) {
    startHtml();
    startHeadWithPolicy(policy);
    addMetaTurnOffZoom();
}

// The policy is made from the element's own text, so the script has to be complete before the head
// is written and must not change before it goes into the body.
void ReaderListPageWriter::startPageHeadRunning(std::string_view scriptElement) {
    ScriptSources sources;
    sources.addScriptElement(scriptElement);
    startPageHead(contentSecurityPolicy(sources));
}

void ReaderListPageWriter::addLines(std::span<const std::string_view> lines) {
    for (const std::string_view line : lines) {
        addLine(line);
    }
}

// Returns the element instead of writing it, because the head needs it long before its place at
// the end of the body.
std::string ReaderListPageWriter::listPageScript(std::span<const std::string_view> script) {
    std::string element;
    addLine(element, "<script>");
    ALCBaseWriter::addLines(element, kOpenTappedItem);
    ALCBaseWriter::addLines(element, script);
    addLine(element, "</script>");
    return element;
}

void ReaderListPageWriter::endPageWithScript(std::string_view scriptElement) {
    // Appended as it stands, not by addLine: its lines are already ended, and the text has to
    // remain the one the policy was made from.
    getHtmlStringBuilder() += scriptElement;
    endBody();
    endHtml();
}

void ReaderListPageWriter::addEmptyListText(std::string_view text) {
    if (text.empty()) {
        return;
    }
    addLine(startDiv("list-empty"));
    addLine(ALCXmlWriter::encodeForXml(text));
    addLine(endDiv());
}

// Unlike addEmptyListText this has no check for an empty text: the block is written in any case.
void ReaderListPageWriter::addWaitingText(std::string_view className, std::string_view text) {
    addLine(startDiv(className));
    addLine(ALCXmlWriter::encodeForXml(text));
    addLine(endDiv());
}

// The class names are set behind a dot unchecked, so callers pass bare CSS class names without the
// dot. The rule for "list-empty" is written here as well, so a page that uses addEmptyListText
// gets this look only if it calls this method too.
void ReaderListPageWriter::writeWaitingRules(std::string_view blockClass, std::string_view textClass) {
    // A change the files do not hold yet shows on its entry, in the same
    // colours in every theme.
    addLine("." + std::string(blockClass) + " { opacity: 0.75; }");
    addLine("." + std::string(textClass) +
            " { clear: both; font-style: italic; color: #8a4b00; background-color: #fff3c4; padding: 2px 4px; }");
    addLine(".list-empty { margin: 16px 8px; font-style: italic; }");
}

// The order of the rules matters, since of two CSS rules with equal weight the later one wins:
// configuration styles first, then each collection's, then those of its books. With two selectors
// and two collections, one of which has one book with styles of its own, addCollectionTextRule
// runs 2 x 2 + 2 = 6 times.
void ReaderListPageWriter::writeLibraryStyles(std::initializer_list<std::string_view> collectionSelectors) {
    ALSConfig& config = mLibrary->getConfig();
    writeFontsToCss(config.getFonts(), getFontDir(), config.isQuillmereLoaded(), getHtmlStringBuilder());

    // The form applies to the rules made by getCssRule; the edition's text rules are written on
    // one line whatever the export type.
    const ALCCssRuleStyle form =
        getExportType() == ALCExportType::HTML ? ALCCssRuleStyle::MULTI_LINE : ALCCssRuleStyle::SINGLE_LINE;
    const ALCColorDefs& colorDefs = config.getColorDefs();
    const std::string& theme = config.getCurrentColorTheme();
    // The program's own rules lay the list out; of what the edition gave,
    // only what styles text comes after them.
    ALCStyles own;
    // A fresh set of the program's defaults, apart from the configuration's styles, which the
    // edition may have changed under the same names.
    ALSDefaultStyles::addDefaultStyles(own, config.getAppKind());
    std::string rule;
    for (const ALCStyle& style : config.getStyles()) {
        if (style.isStylesSectionHeading() || style.getName().starts_with("ui.")) {
            continue;
        }
        // A default style is written whole, layout included, without the text filter.
        if (style.isDefault()) {
            addLine(style.getCssRule(&colorDefs, theme, form, rule));
            continue;
        }
        // The program's rule gives the layout and the edition's text rule after it can override
        // fonts and colours only. A style the program does not know gets the text rule alone.
        if (const ALCStyle* program = own.getStyle(style.getName())) {
            addLine(program->getCssRule(&colorDefs, theme, form, rule));
        }
        addEditionTextRule(style.getName(), style.getDeclarations(), colorDefs, theme);
    }

    for (const ALSBookCollection& collection : mLibrary->getBookCollections()) {
        for (const std::string_view selector : collectionSelectors) {
            addCollectionTextRule(selector, collection, nullptr, collection.getStylesInfo(), colorDefs, theme);
        }
        for (const ALSBook& book : collection.getBooks()) {
            // These books get no rule of their own, which leaves them to the rule of their
            // collection.
            if (book.getStylesInfo().isUseDefaults()) {
                continue;
            }
            for (const std::string_view selector : collectionSelectors) {
                addCollectionTextRule(selector, collection, &book, book.getStylesInfo(), colorDefs, theme);
            }
        }
    }
}

void ReaderListPageWriter::addCollectionTextRule(std::string_view selector, const ALSBookCollection& collection,
                                                 const ALSBook* book, const ALSStylesInfo& stylesInfo,
                                                 const ALCColorDefs& colorDefs, std::string_view theme) {
    // The style is looked up by the bare selector, but its rule is written under this name,
    // narrowed to the collection or book.
    const std::string name = collectionSelector(selector, collection, book);
    if (const ALCStyle* style = stylesInfo.getStyles().getStyle(selector)) {
        // A style that is found is used alone: the font and direction below are not added to it,
        // even if it sets neither.
        addEditionTextRule(name, style->getDeclarations(), colorDefs, theme);
        return;
    }
    // Without a style of its own, the collection's font and direction.
    ALCStyleDeclarations fallback;
    if (const std::optional<std::string>& family = stylesInfo.getTextFontFamily(); family && !family->empty()) {
        fallback.addOrModify("font-family", *family);
    }
    // The alignment goes in as `ownEnd`, past the filter, so a rule is written even when there is
    // no font family.
    addEditionTextRule(name, fallback, colorDefs, theme,
                       stylesInfo.isTextDirectionRTL() ? "text-align: right; " : "text-align: left; ");
}

void ReaderListPageWriter::addEditionTextRule(const std::string& selectors, const ALCStyleDeclarations& declarations,
                                              const ALCColorDefs& colorDefs, std::string_view theme,
                                              std::string_view ownEnd) {
    // The names are the edition's text: a rule they would break out of goes.
    if (!vellumry::css::isSelector(selectors)) {
        vellumry::log::write("Style refused, its name is no CSS selector: " + selectors);
        return;
    }
    if (vellumry::listpage::namesPseudoClassOrElement(selectors)) {
        vellumry::log::write("Style left out of the list pages, it names a pseudo-class or pseudo-element: " +
                             selectors);
        return;
    }
    const std::string text = vellumry::listpage::textDeclarations(declarations, colorDefs, theme);
    // A style with nothing but "display: none", for example, leaves no text declarations and so no
    // rule, unless the caller brings an ending of its own.
    if (text.empty() && ownEnd.empty()) {
        return;
    }
    // Each part already ends in "; ", so they join without a separator: "font-family: serif; " and
    // "text-align: left; " give one valid block.
    addLine(selectors + " { " + text + std::string(ownEnd) + "}");
}

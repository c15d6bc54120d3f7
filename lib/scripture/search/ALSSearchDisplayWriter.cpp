#include "scripture/search/ALSSearchDisplayWriter.h"

#include "common/config/ALCCommonFeatureName.h"
#include "common/config/ALCFeatures.h"
#include "common/config/font/ALCFonts.h"
#include "common/config/style/ALCCommonStyleName.h"
#include "common/config/style/ALCCssRuleStyle.h"
#include "common/config/style/ALCStyle.h"
#include "common/config/style/CssTokens.h"
#include "common/writer/MarkupSanitizer.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/config/ALSScriptureStringId.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSReference.h"
#include "scripture/search/ALSScriptureSearcher.h"
#include "scripture/search/ALSSearchResult.h"

#include <array>

namespace {

constexpr std::string_view kResultReferenceClass = "search-result-reference";
constexpr std::string_view kResultContextClass = "search-result-context";

// Appends one more result, as getHtmlForSearchResult writes it, to the page.
constexpr std::array<std::string_view, 5> kResultsScript = {
    "function addSearchResult(element) {",
    "    var div = document.createElement('div');",
    "    div.innerHTML = element;",
    "    document.body.appendChild(div);",
    "}",
};

// What the entry page's search button and option labels run when tapped.
constexpr std::string_view kSearchHandler = "onSearchClick()";
constexpr std::string_view kWholeWordsHandler = "onMatchWholeWordsClick()";
constexpr std::string_view kAccentsHandler = "onMatchAccentsClick()";

// A context's text escaped as the chapter page escapes the edition's text,
// its match marks kept: markup in the text shows as text.
std::string escapedContext(std::string_view context) {
    std::string escaped;
    escaped.reserve(context.size() + 16);
    for (std::size_t i = 0; i < context.size(); ++i) {
        if (context[i] != '<') {
            escaped += context[i];
            continue;
        }
        const std::string_view rest = context.substr(i);
        std::string_view mark;
        for (const std::string_view candidate :
             {ALSScriptureSearcher::RESULT_START, ALSScriptureSearcher::RESULT_END}) {
            if (rest.starts_with(candidate)) {
                mark = candidate;
            }
        }
        if (mark.empty()) {
            escaped += "&lt;";
        } else {
            escaped += mark;
            i += mark.size() - 1;
        }
    }
    return escaped;
}

} // namespace

ALSConfig& ALSSearchDisplayWriter::getConfig() const {
    return getLibrary().getConfig();
}

bool ALSSearchDisplayWriter::isAppLayoutDirectionRtl() const {
    return getConfig().getRuntimeValues().getInteger(ALCAppConfig::RUNTIME_LAYOUT_DIRECTION,
                                                     ALCAppConfig::LAYOUT_DIRECTION_LTR) ==
           ALCAppConfig::LAYOUT_DIRECTION_RTL;
}

std::string_view ALSSearchDisplayWriter::getCheckboxImageFilename(bool checked) const {
    if (getConfig().isDarkColorTheme()) {
        return checked ? "ic_checkbox_24_white.png" : "ic_checkbox_outline_24_white.png";
    }
    return checked ? "ic_checkbox_24_black.png" : "ic_checkbox_outline_24_black.png";
}

std::string ALSSearchDisplayWriter::spToPx(std::string_view text) {
    std::string written(text);
    for (std::size_t at = written.find("sp"); at != std::string::npos; at = written.find("sp", at + 2)) {
        written.replace(at, 2, "px");
    }
    return written;
}

std::string ALSSearchDisplayWriter::mergedDeclarations(std::string_view styleName,
                                                       ALSBookCollection* collection) const {
    const ALSConfig& config = getConfig();
    const ALCStyle style =
        config.getMergedStyle(styleName, collection != nullptr ? &collection->getStylesInfo() : nullptr, nullptr);
    return spToPx(style.getDeclarationsString(&config.getColorDefs(), config.getCurrentColorTheme(),
                                              ALCCssRuleStyle::SINGLE_LINE));
}

// --- Entry page ---------------------------------------------------------------------

std::string ALSSearchDisplayWriter::getHtmlForSearchEntryScreen(ALSBookCollection* collection) {
    const std::string script = searchEntryScript();
    ScriptSources sources;
    sources.addScriptElement(script);
    for (const std::string_view handler : {kSearchHandler, kWholeWordsHandler, kAccentsHandler}) {
        sources.addHandler(handler);
    }
    startPageHead(contentSecurityPolicy(sources));
    addLine(R"(<meta http-equiv="content-type" content="text/html; charset=utf-8"/>)");
    startStyle();
    writeCssForSearchEntry(collection);
    endStyle();
    getHtmlStringBuilder() += script;
    endHead();
    startBody();
    addLine(R"(<form accept-charset="UTF-8">)");
    addLine(R"(<input type="text" name="id" id="search-phrase" class="search-input" autofocus>)");
    addLine("</form>");
    addLine("<div class='search-button' onClick='" + std::string(kSearchHandler) + "'>" +
            vellumry::html::sanitizeMarkup(getLibrary().getString(ALSScriptureStringId::SEARCH_BUTTON)) + "</div>");
    const ALCFeatures& features = getConfig().getFeatures();
    if (features.getBooleanValue(ALCCommonFeatureName::SEARCH_WHOLE_WORDS_SHOW)) {
        addCheckboxBlock("C-chk-whole-words", "chk-whole-words",
                         features.getBooleanValue(ALCCommonFeatureName::SEARCH_WHOLE_WORDS_DEFAULT), kWholeWordsHandler,
                         ALSScriptureStringId::SEARCH_MATCH_WHOLE_WORDS);
    }
    if (features.getBooleanValue(ALCCommonFeatureName::SEARCH_ACCENTS_SHOW)) {
        addCheckboxBlock("C-chk-accents", "chk-accents",
                         features.getBooleanValue(ALCCommonFeatureName::SEARCH_ACCENTS_DEFAULT), kAccentsHandler,
                         ALSScriptureStringId::SEARCH_MATCH_ACCENTS);
    }
    endBody();
    endHtml();
    return getHtml();
}

void ALSSearchDisplayWriter::addCheckboxBlock(std::string_view link, std::string_view imageId, bool checked,
                                              std::string_view onClick, std::string_view labelStringId) {
    addLine(startDiv("search-checkbox-block"));
    addLine("<a href='" + std::string(link) + "'>");
    addLine(startDiv("search-checkbox-image"));
    addLine("<span><img id=\"" + std::string(imageId) + "\" src=\"" + std::string(getCheckboxImageFilename(checked)) +
            "\" /></span>");
    addLine("</div>");
    addLine("<div class='search-checkbox' onClick='" + std::string(onClick) + "'>" +
            vellumry::html::sanitizeMarkupInsideLink(getLibrary().getString(labelStringId)) + "</div>");
    addLine("</a>");
    addLine("</div>");
}

void ALSSearchDisplayWriter::writeCssForSearchEntry(ALSBookCollection* collection) {
    const ALSConfig& config = getConfig();
    writeFontsToCss(config.getFonts(), getFontDir(), config.isQuillmereLoaded(), getHtmlStringBuilder());
    const std::string background = vellumry::css::plainColor(config.getViewerBackgroundColor(), "viewer background");
    const std::string_view align = isAppLayoutDirectionRtl() ? "right" : "left";
    addLine("body { background-color: " + background + "; }");
    addLine("input.search-input { width: 100%; outline: none; padding: 8px 8px; margin: 8px 0; border: none; "
            "border-bottom: 2px solid gray; background-color: " +
            background + "; text-align: " + std::string(align) + "; " +
            mergedDeclarations(ALCCommonStyleName::SEARCH_ENTRY_TEXT, collection) + "}");
    addLine("div.search-button { float: right; margin-top: 3px; margin-bottom: 9px; padding-top: 6px; "
            "padding-bottom: 6px; padding-left: 16px; padding-right: 16px; " +
            mergedDeclarations(ALCCommonStyleName::SEARCH_BUTTON, collection) + "}");
    addLine("div.search-checkbox-block { margin-top: 8px; clear: both; }");
    addLine("div.search-checkbox { margin-top: 0px; padding-left: 6px; padding-right: 6px; " +
            mergedDeclarations(ALCCommonStyleName::SEARCH_CHECKBOX, collection) + "}");
    addLine("div.search-checkbox-image { float: left; overflow: hidden; width: 28px; margin-left: 3px; "
            "margin-right: 3px; margin-top: 0px; }");
    addLine("a { text-decoration: none; color: inherit; background-color: inherit; }");
    addLine("* { -webkit-tap-highlight-color: rgba(0, 0, 0, 0); }");
}

void ALSSearchDisplayWriter::addJavascriptForSearchEntry() {
    getHtmlStringBuilder() += searchEntryScript();
}

std::string ALSSearchDisplayWriter::searchEntryScript() const {
    std::string script;
    addLine(script, "<script>");
    addLine(script, "function onSearchClick() {");
    addLine(script, "    var phrase = document.getElementById('search-phrase').value;");
    // Encoded, so that whatever was typed stays one part of the address.
    addLine(script, "    window.location.href = 'S-' + encodeURIComponent(phrase);");
    addLine(script, "}");
    addLine(script, "function changeCheckbox(id, value) {");
    addLine(script, "    var image = document.getElementById(id);");
    addLine(script, "    if (image) {");
    addLine(script, "        image.src = value ? '" + std::string(getCheckboxImageFilename(true)) + "' : '" +
                        std::string(getCheckboxImageFilename(false)) + "';");
    addLine(script, "    }");
    addLine(script, "}");
    // The option labels sit inside the links that reach the host; their own
    // click handlers have nothing more to do.
    addLine(script, "function onMatchWholeWordsClick() {");
    addLine(script, "}");
    addLine(script, "function onMatchAccentsClick() {");
    addLine(script, "}");
    addLine(script, "</script>");
    return script;
}

// --- Results page -------------------------------------------------------------------

std::string ALSSearchDisplayWriter::getHtmlForSearchResults(ALSBookCollection* collection) {
    std::string script;
    addLine(script, "<script>");
    ALCBaseWriter::addLines(script, kResultsScript);
    addLine(script, "</script>");
    startPageHeadRunning(script);
    startStyle();
    writeCssForSearchResults();
    endStyle();
    endHead();
    startBody("search-results");
    const std::vector<ALSSearchResult>& results = getLibrary().getSearchResults();
    for (std::size_t n = 0; n < results.size(); ++n) {
        addLine(getHtmlForSearchResult(results[n], collection, n));
    }
    addLine("");
    getHtmlStringBuilder() += script;
    endBody();
    endHtml();
    return getHtml();
}

void ALSSearchDisplayWriter::writeCssForSearchResults() {
    // The font faces and the edition's styles; the link rule comes between
    // them and the collection rules.
    writeLibraryStyles({});
    addLine("a.search-result-link { text-decoration: none; color: inherit; }");
    addLine("");
    const ALSConfig& config = getConfig();
    for (const ALSBookCollection& bookCollection : getLibrary().getBookCollections()) {
        for (const std::string_view selector : {kResultReferenceClass, kResultContextClass}) {
            addSpecificStyleDefinition("div." + std::string(selector), config.getColorDefs(),
                                       config.getCurrentColorTheme(), bookCollection, nullptr,
                                       bookCollection.getStylesInfo());
        }
        for (const ALSBook& book : bookCollection.getBooks()) {
            if (book.getStylesInfo().isUseDefaults()) {
                continue;
            }
            for (const std::string_view selector : {kResultReferenceClass, kResultContextClass}) {
                addSpecificStyleDefinition("div." + std::string(selector), config.getColorDefs(),
                                           config.getCurrentColorTheme(), bookCollection, &book,
                                           book.getStylesInfo());
            }
        }
    }
}

std::string ALSSearchDisplayWriter::getHtmlForSearchResult(const ALSSearchResult& result,
                                                           ALSBookCollection* collection, std::size_t n) {
    const std::string collectionId = collection != nullptr ? collection->getId() : std::string();
    const std::optional<ALSReference>& reference = result.getReference();
    const std::string bookId = reference && reference->getBookId() ? *reference->getBookId() : std::string();
    const std::string referenceText = reference ? getLibrary().getReferenceDisplayString(collection, &*reference)
                                                : std::string();
    std::string link = "<a class=\"search-result-link\" href=\"R-" + std::to_string(n) + "\">";
    link += startDiv("search-result-block");
    // The reference names the edition's book: its markup keeps to what may stand in the result's link.
    link += div(getClassName(kResultReferenceClass, collectionId, ""),
                vellumry::html::sanitizeMarkupInsideLink(referenceText));
    link += div(getClassName(kResultContextClass, collectionId, bookId), escapedContext(result.getContext()));
    link += "</div>";
    link += "</a>";
    return link;
}

#include "app/services/PageScripts.h"

#include "common/config/style/StyleAllowList.h"
#include "common/utils/Numbers.h"
#include "common/writer/ScriptLiteral.h"
#include "scripture/library/ALSElementPositions.h"

#include <cmath>
#include <limits>

namespace vellumry::services {
namespace {

// The element, or the first part of a verse written as "<id>a".
constexpr std::string_view kFindFirstPart =
    "var el = document.getElementById(id); if (!el) {  el = document.getElementById(id + 'a'); }";
// The next part: "<id>+1", "<id>+2" ...
constexpr std::string_view kNextPart = "  i++;  el = document.getElementById(id + '+' + i); }";

// Ends a function expression by calling it with the id, quoted as a literal.
void appendCallWithId(std::string& script, std::string_view elementId) {
    script += " })(";
    script::appendLiteral(script, elementId, script::Quote::Single);
    script += ')';
}

// "name('id'" : the start of a call of a page function on an element.
std::string callOnElement(std::string_view function, std::string_view elementId) {
    std::string script(function);
    script += '(';
    script::appendLiteral(script, elementId, script::Quote::Single);
    return script;
}

} // namespace

std::string locateElementScript(std::string_view elementId) {
    std::string script = "(function locateElement(id) { var retVal = 0;";
    script += kFindFirstPart;
    script += "if (el) {var visible = checkvisible(el);if (!visible) {   retVal = el.offsetTop;}return(retVal);}";
    appendCallWithId(script, elementId);
    return script;
}

std::string windowHeightScript() {
    return "(function getWindowHeight() {    return(viewPortHeight()); })()";
}

std::string colorElementScript(std::string_view elementId, std::string_view color) {
    std::string script = "(function colorElement(id) { var i = 0; ";
    script += kFindFirstPart;
    script += "while (el) {  el.style.backgroundColor = ";
    script::appendLiteral(script, color, script::Quote::Single);
    script += ';';
    script += kNextPart;
    appendCallWithId(script, elementId);
    return script;
}

std::string fadeElementScript(std::string_view elementId, std::string_view startRgbArray,
                              std::string_view endRgbArray) {
    std::string script = "(function fadeElement(id) { var i = 0; ";
    script += kFindFirstPart;
    script += "while (el) {  fade(el, ";
    script += startRgbArray;
    script += ", ";
    script += endRgbArray;
    script += ", '', 3000);";
    script += kNextPart;
    appendCallWithId(script, elementId);
    return script;
}

std::string markSelectedScript(std::string_view elementId, bool selected) {
    return callOnElement("modifyClassOfElements", elementId) +
           (selected ? ", 'selected', true);" : ", 'selected', false);");
}

std::string deselectElementsScript(std::string_view elementId) {
    return callOnElement("deselectElements", elementId) + ");";
}

std::string highlightElementsScript(std::string_view elementId, int32_t pen) {
    return callOnElement("highlightElements", elementId) + ", " + std::to_string(pen) + ");";
}

std::string removeHighlightingScript(std::string_view elementId) {
    return callOnElement("removeHighlightingFromElements", elementId) + ");";
}

std::string addBookmarkScript(std::string_view elementId, int32_t index) {
    return callOnElement("addBookmark", elementId) + ", " + std::to_string(index) + ")";
}

std::string markUnsavedScript(const std::set<std::string>& elementIds) {
    std::string script = "markUnsaved([";
    bool first = true;
    for (const std::string& id : elementIds) {
        script += first ? "" : ", ";
        script::appendLiteral(script, id, script::Quote::Single);
        first = false;
    }
    script += "])";
    return script;
}

std::string changeColorsScript(const std::vector<StyleRule>& rules, std::string_view readAlongColor) {
    // The rules go into a style sheet of their own, made afresh and filled
    // before the page takes it, which then takes the place of the one an
    // earlier theme gave: a theme's rules replace the earlier theme's
    // instead of adding to them. Other sheets the page has taken (the one
    // that keeps it unseen until it is in place) stay. A rule the engine
    // cannot read is left out, as the page's own style sheet leaves it out,
    // and the rules after it are still added.
    std::string script =
        "(function changeColors(rules, readAlong, marked) { var ss = new CSSStyleSheet(); ss.themeRules = true;"
        " for (var i = 0; i < rules.length; i++) { try { ss.addRule(rules[i][0], rules[i][1]); } catch (e) {} }"
        " document.adoptedStyleSheets = document.adoptedStyleSheets.filter(function (s) { return !s.themeRules; })"
        ".concat([ss]);"
        " if (readAlong) { var shown = document.querySelectorAll(marked);"
        " for (var m = 0; m < shown.length; m++) { shown[m].style.backgroundColor = readAlong; } } })([";
    for (std::size_t i = 0; i < rules.size(); ++i) {
        script += i == 0 ? "[" : ", [";
        script::appendLiteral(script, rules[i].selector, script::Quote::Single);
        script += ", ";
        script::appendLiteral(script, rules[i].declaration, script::Quote::Single);
        script += ']';
    }
    script += "], ";
    script::appendLiteral(script, readAlongColor, script::Quote::Single);
    script += ", ";
    script::appendLiteral(script, kReadAlongSelector, script::Quote::Single);
    script += ')';
    return script;
}

std::string changeFontSizeScript(int32_t size) {
    std::string script =
        "(function changeFontSize() { var el = document.getElementsByTagName('body')[0].style.fontSize = ";
    script::appendLiteral(script, std::to_string(size) + "px", script::Quote::Single);
    script += "; })()";
    return script;
}

std::string changeLinkFontSizeScript(int32_t textSize) {
    std::string script = "(function changeLinkFontSize(links, size) { var shown = document.querySelectorAll(links);"
                         " for (var i = 0; i < shown.length; i++) {"
                         " shown[i].style.setProperty('font-size', size, 'important'); } })(";
    script::appendLiteral(script, css::drawnLinkSelector(), script::Quote::Single);
    script += ", ";
    script::appendLiteral(script, std::to_string(css::drawnLinkFontSize(textSize)) + "px", script::Quote::Single);
    script += ')';
    return script;
}

std::string changeLinkPaintScript(std::string_view colorTheme) {
    // A sheet of its own, in the links' cascade layer, after the page's
    // sheets: within the layer its rules come last and win.
    std::string script = "(function changeLinkPaint(rules) { var ss = new CSSStyleSheet(); ss.linkPaint = true;"
                         " ss.replaceSync(rules);"
                         " document.adoptedStyleSheets = document.adoptedStyleSheets.filter(function (s) {"
                         " return !s.linkPaint; }).concat([ss]); })(";
    script::appendLiteral(script, css::linkPaintRules(css::drawnLinkPaint(colorTheme)), script::Quote::Single);
    script += ')';
    return script;
}

std::string hideAnnotationScript(std::string_view entryId) {
    return callOnElement("hideAnnotation", entryId) + ")";
}

int32_t readLocatedOffset(std::string_view answer) {
    return numbers::parseInt32(answer).value_or(0);
}

std::optional<int32_t> readWindowHeight(std::string_view answer) {
    const std::optional<float> height = numbers::parseFloat(answer);
    if (!height || !std::isfinite(*height)) {
        return std::nullopt;
    }
    const double truncated = std::trunc(static_cast<double>(*height));
    if (truncated < std::numeric_limits<int32_t>::min() || truncated > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int32_t>(truncated);
}

int32_t scrollTarget(int32_t elementTop, int32_t elementBottom, int32_t windowHeight,
                     const ALSElementPositions* sectionHeadings) {
    if (sectionHeadings == nullptr) {
        return elementTop;
    }
    const int32_t heading = sectionHeadings->getPreviousPos(elementTop);
    const bool bothFit = static_cast<int64_t>(elementBottom) - heading < windowHeight;
    return bothFit ? heading : elementTop;
}

} // namespace vellumry::services

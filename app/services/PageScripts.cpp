#include "app/services/PageScripts.h"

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

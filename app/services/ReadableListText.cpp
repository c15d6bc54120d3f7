/*
 * Makes the two scripts that let a reader's list page be read, and hands both to the view with the
 * time to wait. The first decides in the page, text by text, which colour and font to keep; the
 * second has its colour decided here and is what the view falls back on. Both wrap a stored script
 * in a call whose arguments are written into the text as JavaScript values.
 */
#include "app/services/ReadableListText.h"

#include "app/platform/WebView.h"
#include "app/services/ColorContrast.h"
#include "app/services/FontInk.h"
#include "app/services/ThemeColors.h"
#include "common/writer/ScriptLiteral.h"
#include "services/ListPageScripts.h"

namespace vellumry::services {

namespace {

std::string rgbArray(const QColor& colour) {
    return "[" + std::to_string(colour.red()) + ", " + std::to_string(colour.green()) + ", " +
           std::to_string(colour.blue()) + "]";
}

} // namespace

std::string readableListTextScript(const QColor& preferredText, const QColor& viewGround) {
    // The view supplies `show` and `fallBack` when it calls the outer function; the rest is fixed
    // here, in the order the stored script's parameters expect.
    return "function (show, fallBack) {\n(" + std::string(list_page_scripts::kReadableListText) + ")(show, fallBack, " +
           rgbArray(preferredText) + ", " + rgbArray(viewGround) + ", " + std::to_string(kReadableContrast) + ", " +
           script::literal(kListFallbackFontFamily) + ", " + std::to_string(kSmallestInkShare) + ", " +
           std::to_string(kFarthestInk) + ");\n}";
}

std::string programListLookScript(const QColor& preferredText, const QColor& viewGround) {
    const QColor text = listTextColor(preferredText, viewGround, preferredText);
    return "function () {\n(" + std::string(list_page_scripts::kProgramListLook) + ")(" + rgbArray(text) + ", " +
           rgbArray(viewGround) + ", " + script::literal(kListFallbackFontFamily) + ");\n}";
}

QColor preferredListTextColor(const ThemeColors& colors) {
    return colors.replaceColorVars("TextColor");
}

void showReadableList(platform::WebView& view, const ThemeColors& colors, const QColor& viewGround) {
    const QColor preferred = preferredListTextColor(colors);
    view.showContentAfter(
        {readableListTextScript(preferred, viewGround), programListLookScript(preferred, viewGround), kListCheckWait});
}

} // namespace vellumry::services

#include "app/services/ReadableListText.h"

#include "app/platform/WebView.h"
#include "app/services/ColorContrast.h"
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
    return "function (show) {\n(" + std::string(list_page_scripts::kReadableListText) + ")(show, " +
           rgbArray(preferredText) + ", " + rgbArray(viewGround) + ", " + std::to_string(kReadableContrast) + ", " +
           script::literal(kListFallbackFontFamily) + ");\n}";
}

void showReadableList(platform::WebView& view, const ThemeColors& colors, const QColor& viewGround) {
    view.showContentAfter(readableListTextScript(colors.replaceColorVars("TextColor"), viewGround));
}

} // namespace vellumry::services

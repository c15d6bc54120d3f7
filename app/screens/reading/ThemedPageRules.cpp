#include "app/screens/reading/ThemedPageRules.h"

#include "app/services/ColorContrast.h"
#include "common/config/style/CssTokens.h"

#include <QColor>
#include <QString>

#include <string>

namespace vellumry::reading {

namespace {

// The class the page writer gives a note's mark.
constexpr std::string_view kNoteMarkSelector = "img.annotation-note";
// As wide as the engine's own scroll bar, so that the text is laid out as
// it is without these rules.
constexpr std::string_view kScrollBarWidth = "15px";
// The grey the thumb starts from, before it is moved to read on the page.
const QColor kThumbGrey(0x80, 0x80, 0x80);

} // namespace

std::vector<services::StyleRule> themedImageRules(std::string_view noteIconFile) {
    if (!css::isUrlText(noteIconFile)) {
        return {};
    }
    // A picture's content replaces what its source shows.
    return {{std::string(kNoteMarkSelector), "content: url(\"" + std::string(noteIconFile) + "\")"}};
}

std::vector<services::StyleRule> scrollBarRules(std::string_view pageBackground) {
    const QColor ground(QString::fromUtf8(pageBackground.data(), static_cast<qsizetype>(pageBackground.size())));
    if (!ground.isValid() || ground.alpha() != 255) {
        return {};
    }
    const std::string background = ground.name().toStdString();
    const std::string thumb = services::readableOn(kThumbGrey, ground).name().toStdString();
    const std::string width(kScrollBarWidth);
    return {
        {"::-webkit-scrollbar", "width: " + width + "; height: " + width + "; background-color: " + background},
        {"::-webkit-scrollbar-corner", "background-color: " + background},
        // The ground's edge around the thumb sets it off from the page's edge.
        {"::-webkit-scrollbar-thumb",
         "background-color: " + thumb + "; border: 3px solid " + background + "; border-radius: 8px"},
    };
}

} // namespace vellumry::reading

#pragma once

#include "app/screens/reading/ReadableTextRules.h"
#include "app/services/PageScripts.h"

#include <QColor>

#include <string_view>
#include <vector>

namespace vellumry::model {
class BookCollection;
}

namespace vellumry::platform {
class WebView;
}

namespace vellumry::services {
class Scripture;
}

namespace vellumry::reading {

// The edition's text styles as the current theme colours them for a
// collection: a rule for each colour of each style (the words of Jesus left
// out when the reader turned red letters off; interface styles and names the
// page's style sheet refuses left out too), and the colours themselves.
struct ThemedTextStyles {
    std::vector<services::StyleRule> rules;
    std::vector<PageStyleColours> colours;
};
ThemedTextStyles themedTextStyles(services::Scripture& scripture, model::BookCollection* collection);

// Lets every text colour of the edition's styles on the page (`html`, the
// page's text) read on the page's `ground` at 4.5:1, as a chapter page's
// text does, then shows the page's content: a page held unseen shows its
// text readable from its first frame.
void showReadableText(platform::WebView& view, services::Scripture& scripture, const QColor& ground,
                      std::string_view html);

} // namespace vellumry::reading

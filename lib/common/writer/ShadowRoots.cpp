#include "common/writer/ShadowRoots.h"

#include "common/writer/HtmlTags.h"

#include <optional>

namespace vellumry::html {

std::string withoutShadowRoots(std::string_view html) {
    std::string out;
    std::size_t copied = 0;
    // Every "<" that starts a tag is read, in comments and raw text too:
    // taking an attribute from a tag the browser reads as text changes
    // nothing it shows.
    std::size_t at = findIgnoringCase(html, "<template", 0);
    while (at != npos) {
        const std::optional<StartTag> tag = readStartTag(html, at);
        if (!tag) {
            break;
        }
        if (tag->name == "template") {
            for (const TagAttribute& attribute : tag->attributes) {
                if (attribute.name.starts_with("shadowroot")) {
                    out.append(html.substr(copied, attribute.start - copied));
                    copied = attribute.end;
                }
            }
        }
        at = findIgnoringCase(html, "<template", at + 1);
    }
    if (copied == 0) {
        return std::string(html);
    }
    out.append(html.substr(copied));
    return out;
}

} // namespace vellumry::html

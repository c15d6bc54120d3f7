#include "builder/epub/XhtmlCheck.h"

#include <climits>
#include <memory>
#include <string>

#include <expat.h>

namespace vellumry {

Result checkWellFormedXhtml(std::string_view page) {
    // Only the form is read: no handler is set, so no entity or DTD is ever
    // fetched, and nothing of the page is kept.
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate("UTF-8"),
                                                                              &XML_ParserFree);
    if (!parser) {
        return Result::failed({}, "cannot start reading the page");
    }
    std::string_view rest = page;
    bool read = true;
    do {
        const std::size_t piece = std::min<std::size_t>(rest.size(), INT_MAX);
        read = XML_Parse(parser.get(), rest.data(), static_cast<int>(piece), piece == rest.size() ? 1 : 0) ==
               XML_STATUS_OK;
        rest.remove_prefix(piece);
    } while (read && !rest.empty());
    if (read) {
        return {};
    }
    return Result::failed({}, XML_ErrorString(XML_GetErrorCode(parser.get())),
                          static_cast<std::size_t>(XML_GetCurrentLineNumber(parser.get())),
                          static_cast<std::size_t>(XML_GetCurrentColumnNumber(parser.get())) + 1);
}

} // namespace vellumry

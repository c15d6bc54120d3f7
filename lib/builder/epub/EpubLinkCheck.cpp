/*
 * Reads each XHTML page with expat into its ids and its addresses, then tries each address against
 * the package's paths and, where it has a fragment, against the ids of the page it reaches. This
 * takes two passes over the items, because a page may link to one that comes later. A page that is
 * not well-formed ends the check at once, while dead links are gathered so that one failure can
 * name several.
 */
#include "builder/epub/EpubLinkCheck.h"

#include "builder/epub/EpubFiles.h"
#include "builder/epub/EpubLinks.h"
#include "common/writer/AssetAddresses.h"

#include <climits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include <expat.h>

namespace vellumry {

namespace {

using Parser = std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)>;

// How many of the addresses that lead nowhere the failure names.
constexpr std::size_t kNamed = 10;

// An XHTML item without text of its own is no page here: its path counts as a file, but its ids
// are not read, so an address with a fragment into it is not found.
bool isPage(const ALCEpubContentItem& item) {
    return item.getMediaType() == ALCEpubMediaType::XHTML && item.getContent().has_value();
}

// The attributes whose value is an address: links ("href", and an SVG
// drawing's "xlink:href") and what a page loads ("src").
bool holdsAddress(std::string_view attribute) {
    return attribute == "href" || attribute == "xlink:href" || attribute == "src";
}

// A page's ids and the addresses it names, as an XML reader reads them
// (character references resolved).
struct PageReading {
    std::unordered_set<std::string> ids;
    std::vector<std::string> addresses;
    bool wellFormed = true;
};

// Expat hands over names and values in turn, ended by a null pointer, hence the step of two. The
// parser is made without namespace handling, so "xlink:href" arrives with its prefix as written.
void XMLCALL startElement(void* data, const XML_Char* /*name*/, const XML_Char** attributes) {
    auto& reading = *static_cast<PageReading*>(data);
    for (const XML_Char** attribute = attributes; *attribute != nullptr; attribute += 2) {
        const std::string_view name(attribute[0]);
        if (name == "id") {
            reading.ids.emplace(attribute[1]);
        } else if (holdsAddress(name)) {
            reading.addresses.emplace_back(attribute[1]);
        }
    }
}

PageReading readPage(std::string_view page) {
    PageReading reading;
    // No entity or DTD is ever fetched.
    const Parser parser(XML_ParserCreate("UTF-8"), &XML_ParserFree);
    if (!parser) {
        reading.wellFormed = false;
        return reading;
    }
    XML_SetUserData(parser.get(), &reading);
    XML_SetStartElementHandler(parser.get(), &startElement);
    std::string_view rest = page;
    // XML_Parse takes its length as an int, so a longer page goes in by pieces, the last one
    // flagged as final. The loop runs once even for an empty page, which expat then reports as an
    // error.
    do {
        const std::size_t piece = std::min<std::size_t>(rest.size(), INT_MAX);
        if (XML_Parse(parser.get(), rest.data(), static_cast<int>(piece), piece == rest.size() ? 1 : 0) !=
            XML_STATUS_OK) {
            reading.wellFormed = false;
            break;
        }
        rest.remove_prefix(piece);
    } while (!rest.empty());
    return reading;
}

} // namespace

Result checkEpubLinks(const std::vector<ALCEpubContentItem>& items) {
    std::unordered_set<std::string> files;
    std::unordered_map<std::string, PageReading> pages;
    for (const ALCEpubContentItem& item : items) {
        const std::string path = epubPackagePath(item);
        files.insert(path);
        if (isPage(item)) {
            pages.emplace(path, readPage(*item.getContent()));
        }
    }
    std::vector<std::string> nowhere;
    std::string firstPage;
    // In the order of the package, as a reader meets the pages.
    for (const ALCEpubContentItem& item : items) {
        if (!isPage(item)) {
            continue;
        }
        const std::string path = epubPackagePath(item);
        // The first pass entered every page under this same path, so at() finds it.
        const PageReading& reading = pages.at(path);
        if (!reading.wellFormed) {
            return Result::failed(path, "the page is not well-formed XML");
        }
        const std::string folder = item.getParentDir().value_or("");
        for (const std::string& address : reading.addresses) {
            if (address.empty() || html::hasScheme(address)) {
                continue;
            }
            const std::size_t hash = address.find('#');
            // From a page in "OEBPS", "02-ROM-001.xhtml#v3" has its hash at 16 and resolves to
            // "OEBPS/02-ROM-001.xhtml"; "#v3" has it at 0 and stays on this page. An address that
            // leaves the package has no target and counts as not found.
            std::optional<std::string> target = path;
            if (hash != 0) {
                target = resolvedPackagePath(folder, html::percentDecoded(address));
            }
            bool found = target && files.contains(*target);
            // A fragment needs a page that was read: one on a picture or a style sheet is not
            // found even when the file is there.
            if (found && hash != std::string::npos) {
                const auto page = pages.find(*target);
                found =
                    page != pages.end() && page->second.ids.contains(html::percentDecoded(address.substr(hash + 1)));
            }
            if (!found) {
                if (firstPage.empty()) {
                    firstPage = path;
                }
                nowhere.push_back(address + " in " + path);
            }
        }
    }
    if (nowhere.empty()) {
        return {};
    }
    std::string named;
    for (std::size_t i = 0; i < nowhere.size() && i < kNamed; ++i) {
        named += (i == 0 ? "" : "; ") + nowhere[i];
    }
    // With twelve dead links the message names ten and ends in "; and 2 more".
    if (nowhere.size() > kNamed) {
        named += "; and " + std::to_string(nowhere.size() - kNamed) + " more";
    }
    return Result::failed(firstPage, std::string(nowhere.size() == 1 ? "a link leads" : "links lead") +
                                         " to nothing the book holds: " + named);
}

} // namespace vellumry

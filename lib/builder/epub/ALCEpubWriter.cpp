/*
 * Builds the files of an EPUB 3 package as content items in memory. The caller adds pages, audio
 * and pictures with addContent and sets the title, cover and contents entries; prepareContent then
 * adds the generated files around them, once. All of it goes through mContentItems, whose order
 * becomes the order of the manifest and of the spine. The package document is generated from that
 * list, so it comes last, when the items it must list are there. The contents lists are rendered
 * shortly before it and fall back on the first page when no entries were set.
 */
#include "builder/epub/ALCEpubWriter.h"

#include "builder/epub/EpubFiles.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/Log.h"
#include "common/writer/ALCXmlWriter.h"
#include "common/writer/AssetAddresses.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>
#include <utility>

namespace {

constexpr std::string_view kXhtmlNamespace = "http://www.w3.org/1999/xhtml";
constexpr std::string_view kOpsNamespace = "http://www.idpf.org/2007/ops";

std::string escape(std::string_view text) {
    return ALCXmlWriter::encodeForXml(text);
}

// For values inside quotation marks; the function above is for text between tags.
std::string escapeAttribute(std::string_view text) {
    return ALCXmlWriter::encodeAttributeForXml(text);
}

// UTC in whole seconds with a closing Z, the form EPUB 3 asks of dcterms:modified. The text takes
// 20 characters, so the buffer has room to spare.
std::string utcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text.data();
}

// Inside the package folder the folder's own name is not part of an address;
// a file in a folder beside it (the pages' pictures) is reached from it.
std::string hrefOf(const ALCEpubContentItem& item) {
    std::string href = item.getFilename().value_or("");
    if (href.starts_with(ALCEpubWriter::OEBPS_FOLDER)) {
        const std::string folder = std::string(ALCEpubWriter::OEBPS_FOLDER) + "/";
        std::size_t found = 0;
        // The search goes on from the place of the removal, so a folder name that stands there
        // twice in a row is removed twice.
        while ((found = href.find(folder, found)) != std::string::npos) {
            href.erase(found, folder.size());
        }
    }
    const std::string parent = item.getParentDir().value_or("");
    // An item in a folder "images" beside the package folder, with file name "a.png", gets
    // "../images/a.png"; one without a parent folder, or in the package folder itself, keeps its
    // address.
    if (!parent.empty() && parent != ALCEpubWriter::OEBPS_FOLDER) {
        href = "../" + parent + "/" + href;
    }
    return vellumry::html::percentEncodedAddress(href);
}

} // namespace

// Each writer starts with an identifier of its own. The package document and the NCX both write
// it, and readers expect the two to be equal.
ALCEpubWriter::ALCEpubWriter() : mIdentifier(getUuid()) {}

// Gives the first item with that id, or null. The pointer leads into the vector, so adding an item
// can make it invalid.
ALCEpubContentItem* ALCEpubWriter::getContentItemFromId(std::string_view id) {
    for (ALCEpubContentItem& item : mContentItems) {
        if (item.getId() == std::optional<std::string>(std::string(id))) {
            return &item;
        }
    }
    return nullptr;
}

// For an item whose bytes come from a file on disk, as the cover's do: the text stays empty and
// the caller sets the file to copy on the returned item.
ALCEpubContentItem& ALCEpubWriter::addContent(std::string_view folder, std::string_view filename,
                                              std::string_view id, ALCEpubMediaType mediaType) {
    return addContent(folder, filename, id, mediaType, std::string());
}

ALCEpubContentItem& ALCEpubWriter::addContent(std::string_view folder, std::string_view filename,
                                              std::string_view id, ALCEpubMediaType mediaType,
                                              const std::vector<std::string>& lines) {
    return addContent(folder, filename, id, mediaType, listToString(lines));
}

// The other overloads end here. A negative index appends, and one past the end is cut to the end:
// among three items, 1 makes the new one second and 9 makes it last. The returned reference holds
// only until the next item is added, since the vector may move its items.
ALCEpubContentItem& ALCEpubWriter::addContent(std::string_view folder, std::string_view filename,
                                              std::string_view id, ALCEpubMediaType mediaType, std::string content,
                                              int index) {
    ALCEpubContentItem item;
    item.setParentDir(folder);
    item.setFilename(filename);
    item.setId(id);
    item.setMediaType(mediaType);
    item.setContent(std::move(content));
    if (index < 0) {
        return mContentItems.emplace_back(std::move(item));
    }
    const std::size_t position = std::min(static_cast<std::size_t>(index), mContentItems.size());
    return *mContentItems.insert(mContentItems.begin() + static_cast<std::ptrdiff_t>(position), std::move(item));
}

// A name set for the cover wins; otherwise the last part of its path is used, "front.png" for
// "art/front.png". The cover's item and the title page both ask here, so the page names the file
// that is packed.
std::string ALCEpubWriter::getCoverFilename() const {
    return mCoverImageName.value_or(ALCStringUtils::filenameWithoutPath(mCoverImageFilename.value_or("")));
}

// Adds the generated files to the caller's items. Whatever the caller wants in the package
// document or the contents lists must be set before, as they are rendered here and not updated
// later.
bool ALCEpubWriter::prepareContent() {
    // A second run would add each generated file again, so it is refused and false is returned.
    if (mPrepared) {
        vellumry::log::write("The EPUB content is prepared already");
        return false;
    }
    mPrepared = true;
    const std::string folder(OEBPS_FOLDER);
    // EPUB requires the mimetype file to be the first entry of the archive, hence index 0.
    addContent("", "mimetype", "", ALCEpubMediaType::NONE, getMimetype(), 0);
    addContent("", "META-INF/container.xml", "", ALCEpubMediaType::NONE, getContainerXml());
    if (hasCoverImage()) {
        // The type set by the caller comes first, then the one found from the file, and JPEG when
        // neither is known. The reference is used at once, before another addContent can make it
        // invalid.
        ALCEpubContentItem& cover =
            addContent(folder, getCoverFilename(), COVER_ID,
                       mCoverImageType.value_or(
                           vellumry::epubPictureType(*mCoverImageFilename).value_or(ALCEpubMediaType::IMAGE_JPG)));
        cover.setFileToCopy(*mCoverImageFilename);
    }
    addContent(folder, "page_styles.css", "page_css", ALCEpubMediaType::STYLESHEET_CSS, getPageStylesCss());
    addContent(folder, mStylesheetFilename, "css", ALCEpubMediaType::STYLESHEET_CSS, mStylesheetCss);
    if (hasCoverImage()) {
        // Index 1 is the place right after the mimetype file, which puts the title page before the
        // caller's pages in the spine.
        addContent(folder, "titlepage.xhtml", TITLEPAGE_ID, ALCEpubMediaType::XHTML, getTitlePageXtml(), 1);
    }
    // Both contents lists are rendered after the title page is in, so their search for a first
    // page has to pass over it by its id.
    addContent(folder, "toc.ncx", "ncx", ALCEpubMediaType::TABLE_OF_CONTENTS, getTableOfContentsNcx());
    addContent(folder, "toc.xhtml", TOC_ID, ALCEpubMediaType::XHTML, getTableOfContentsXhtml());
    // The text is built before its own item is added, so the document sees both contents files but
    // not itself. Anything added after this would be missing from the manifest.
    addContent(folder, "content.opf", "", ALCEpubMediaType::NONE, getContentOpf());
    return true;
}

// A reader opens this file first to find the package document, whose path is given from the root
// of the archive.
std::string ALCEpubWriter::getContainerXml() const {
    return listToString({
        "<?xml version=\"1.0\"?>",
        "<container version=\"1.0\" xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\">",
        "  <rootfiles>",
        "    <rootfile full-path=\"" + std::string(OEBPS_FOLDER) +
            "/content.opf\" media-type=\"application/oebps-package+xml\"/>",
        "  </rootfiles>",
        "</container>",
    });
}

// Writes metadata, manifest, spine and guide in the order the package format sets. The manifest
// and the spine each go through mContentItems, so an item's place there decides its place here.
std::string ALCEpubWriter::getContentOpf() const {
    // Taken once, so that the date and the modification time cannot differ by a second.
    const std::string stamp = utcStamp();
    std::vector<std::string> lines{
        "<?xml version='1.0' encoding='utf-8'?>",
        "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\" unique-identifier=\"uid\">",
        "",
        "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">",
        "  <dc:language>" + escape(mLangCode) + "</dc:language>",
        "  <dc:title>" + escape(mTitle) + "</dc:title>",
        "  <dc:date>" + stamp + "</dc:date>",
        "  <meta property=\"dcterms:modified\">" + stamp + "</meta>",
    };
    // The pairs refer to the members and copy nothing. Each rights text gets an element of its
    // own, and blank values are left out, as an empty element would say nothing.
    std::vector<std::pair<std::string_view, const std::string&>> people = {{"creator", mCreator},
                                                                           {"publisher", mPublisher}};
    for (const std::string& rights : mRights) {
        people.emplace_back("rights", rights);
    }
    for (const auto& [element, value] : people) {
        if (ALCStringUtils::isNotBlank(value)) {
            lines.push_back("  <dc:" + std::string(element) + ">" + escape(value) + "</dc:" + std::string(element) +
                            ">");
        }
    }
    // A book without a cover names none.
    if (hasCoverImage()) {
        // The EPUB 2 way to name the cover, by its manifest id; the cover-image property in the
        // manifest is the EPUB 3 way.
        lines.emplace_back("  <meta name=\"cover\" content=\"cover\"/>");
    }
    lines.push_back("  <dc:identifier id=\"uid\">" + escape(mIdentifier) + "</dc:identifier>");
    lines.emplace_back("");
    lines.emplace_back("  <!-- Media Overlays metadata -->");
    int64_t total = 0;
    for (const ALCEpubContentItem& item : mContentItems) {
        if (item.getMediaType() == ALCEpubMediaType::AUDIO_MP3) {
            // A negative duration counts as 0. Items of 61500 and 2000 are written as 0:01:01.500
            // and 0:00:02.000, with a total of 0:01:03.500. Each one refines the overlay that the
            // audio item names, so that id must be in the manifest.
            const int64_t duration = std::max<int64_t>(item.getAudioDuration(), 0);
            total += duration;
            lines.push_back("  <meta property=\"media:duration\" refines=\"#" +
                            escapeAttribute(item.getMediaOverlayId().value_or("")) + "\">" +
                            getDurationAsHMS(duration) + "</meta>");
        }
    }
    // A book without audio, or with durations of 0 only, gets no total.
    if (total >= 1) {
        lines.push_back("  <meta property=\"media:duration\">" + getDurationAsHMS(total) + "</meta>");
    }
    // Names the class that a reading system puts on the element being read aloud, for a stylesheet
    // to pick out.
    lines.emplace_back("  <meta property=\"media:active-class\">-epub-media-overlay-active</meta>");
    lines.emplace_back("");
    lines.emplace_back("</metadata>");
    lines.emplace_back("");
    lines.emplace_back("<manifest>");
    for (const ALCEpubContentItem& item : mContentItems) {
        // Leaves out the mimetype file, the container file and the package document itself, which
        // have the type NONE and do not belong in a manifest.
        if (!item.hasMediaType()) {
            continue;
        }
        const std::string id = item.getId().value_or("");
        std::string line = "  <item id=\"" + escapeAttribute(id) + "\" href=\"" + escapeAttribute(hrefOf(item)) + "\"";
        // EPUB 3 finds the contents page by the nav property and the cover by cover-image, and
        // wants svg declared on a page that holds inline SVG, as the title page does.
        if (id == TOC_ID) {
            line += " properties=\"nav\"";
        } else if (id == COVER_ID) {
            line += " properties=\"cover-image\"";
        } else if (id == TITLEPAGE_ID) {
            line += " properties=\"svg\"";
        }
        line += " media-type=\"" + std::string(item.getMediaType()->getMimeType()) + "\"";
        // Only content documents have media overlays; an audio item's overlay
        // id only names the document its duration belongs to.
        if (item.hasMediaOverlay() && item.getMediaType() == ALCEpubMediaType::XHTML) {
            line += " media-overlay=\"" + escapeAttribute(*item.getMediaOverlayId()) + "\"";
        }
        lines.push_back(line + "/>");
    }
    lines.emplace_back("</manifest>");
    lines.emplace_back("");
    // The toc attribute holds the manifest id under which prepareContent adds toc.ncx; the two
    // must stay the same.
    lines.push_back(mPageProgressionDirection.empty() ? std::string("<spine toc=\"ncx\">")
                                                      : "<spine toc=\"ncx\" page-progression-direction=\"" +
                                                            escapeAttribute(mPageProgressionDirection) + "\">");
    for (const ALCEpubContentItem& item : mContentItems) {
        const std::string id = item.getId().value_or("");
        // Pages are read in the order of the items. The contents page is left out, and the title
        // page is marked as not part of the linear reading.
        if (item.getMediaType() == ALCEpubMediaType::XHTML && id != TOC_ID) {
            lines.push_back("  <itemref idref=\"" + escapeAttribute(id) + "\" linear=\"" +
                            (id == TITLEPAGE_ID ? "no" : "yes") + "\"/>");
        }
    }
    lines.emplace_back("</spine>");
    lines.emplace_back("");
    // The guide is the EPUB 2 counterpart of the landmarks that the contents page holds.
    if (hasCoverImage()) {
        lines.emplace_back("<guide>");
        lines.emplace_back("  <reference href=\"titlepage.xhtml\" type=\"cover\" title=\"Cover\"/>");
        lines.emplace_back("</guide>");
        lines.emplace_back("");
    }
    lines.emplace_back("</package>");
    return listToString(lines);
}

// Hours are neither padded nor limited, the other parts are: 3723045 gives 1:02:03.045. A negative
// value gives 0:00:00.000.
std::string ALCEpubWriter::getDurationAsHMS(int64_t milliseconds) {
    const int64_t ms = std::max<int64_t>(milliseconds, 0);
    std::array<char, 48> text{};
    std::snprintf(text.data(), text.size(), "%lld:%02lld:%02lld.%03lld", static_cast<long long>(ms / 3600000),
                  static_cast<long long>(ms / 60000 % 60), static_cast<long long>(ms / 1000 % 60),
                  static_cast<long long>(ms % 1000));
    return text.data();
}

// Sixteen random bytes in the form of a version 4 UUID, in lower case.
std::string ALCEpubWriter::getUuid() {
    std::random_device seed;
    std::mt19937_64 generator(seed());
    std::array<unsigned char, 16> bytes{};
    for (unsigned char& byte : bytes) {
        byte = static_cast<unsigned char>(generator() & 0xFFU);
    }
    // These two bytes carry the version and the variant, and the rest of their bits stay random:
    // 0xA7 becomes 0x47 in byte 6, and 0xFF becomes 0xBF in byte 8.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0FU) | 0x40U);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3FU) | 0x80U);
    std::string uuid;
    constexpr std::string_view hex = "0123456789abcdef";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Dashes before bytes 4, 6, 8 and 10 give groups of 8, 4, 4, 4 and 12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            uuid += '-';
        }
        uuid += hex[bytes[i] >> 4U];
        uuid += hex[bytes[i] & 0x0FU];
    }
    return uuid;
}

std::string ALCEpubWriter::getPageStylesCss() const {
    return listToString({"@page {", "\t  margin-bottom: 5pt;", "\t  margin-top: 5pt", "\t}"});
}

// Neither contents list may be empty, so without entries one is made up: it leads to the first
// page that is neither the contents nor the title page, and to the title page's file name when
// there is no such page. It carries the book's title, or "Contents" when that is blank.
std::vector<ALCEpubTocItem> ALCEpubWriter::getEffectiveTocItems() const {
    if (!mTocItems.empty()) {
        return mTocItems;
    }
    std::string ref = "titlepage.xhtml";
    for (const ALCEpubContentItem& item : mContentItems) {
        const std::string id = item.getId().value_or("");
        if (item.getMediaType() == ALCEpubMediaType::XHTML && id != TOC_ID && id != TITLEPAGE_ID) {
            ref = hrefOf(item);
            break;
        }
    }
    return {ALCEpubTocItem(ref, ALCStringUtils::isNotBlank(mTitle) ? mTitle : std::string("Contents"), 0)};
}

// Renders the contents for EPUB 2 readers. A navPoint stays open while deeper entries follow, and
// openAncestors counts the open ones. Levels 0, 1, 1, 0 leave the first open, close the second and
// third, close the first after the third, and close the fourth. The count fits the levels as long
// as an entry is at most one level deeper than the one before it.
std::string ALCEpubWriter::getTableOfContentsNcx() const {
    std::vector<std::string> lines{
        "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>",
        "<ncx xmlns=\"http://www.daisy.org/z3986/2005/ncx/\" version=\"2005-1\">",
        "  <head>",
        "    <meta content=\"" + escapeAttribute(mIdentifier) + "\" name=\"dtb:uid\" />",
        "    <meta content=\"2\" name=\"dtb:depth\" />",
        "    <meta content=\"0\" name=\"dtb:totalPageCount\" />",
        "    <meta content=\"0\" name=\"dtb:maxPageNumber\" />",
        "  </head>",
        "",
        "<docTitle>",
        "  <text>" + escape(mTitle) + "</text>",
        "</docTitle>",
        "",
        "<navMap>",
    };
    const std::vector<ALCEpubTocItem> entries = getEffectiveTocItems();
    int playOrder = 0;
    int openAncestors = 0;
    std::string previousRef;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ALCEpubTocItem& entry = entries[i];
        // Entries in a row with the same target share a play order, as the NCX format wants:
        // targets a, a, b get 1, 1, 2.
        if (entry.getRef() != previousRef) {
            ++playOrder;
        }
        previousRef = entry.getRef();
        lines.push_back("  <navPoint id=\"navPoint-" + std::to_string(i + 1) + "\" playOrder=\"" +
                        std::to_string(playOrder) + "\">");
        lines.emplace_back("    <navLabel>");
        lines.push_back("      <text>" + escape(entry.getLabel()) + "</text>");
        lines.emplace_back("    </navLabel>");
        lines.push_back("    <content src=\"" + escapeAttribute(entry.getRef()) + "\"/>");
        // After the last entry the level counts as 0, which closes whatever is still open.
        const int32_t nextLevel = i + 1 < entries.size() ? entries[i + 1].getNestingLevel() : 0;
        if (nextLevel > entry.getNestingLevel()) {
            ++openAncestors;
        } else {
            lines.emplace_back("  </navPoint>");
            while (openAncestors > nextLevel) {
                lines.emplace_back("  </navPoint>");
                --openAncestors;
            }
        }
    }
    lines.emplace_back("</navMap>");
    lines.emplace_back("");
    lines.emplace_back("</ncx>");
    return listToString(lines);
}

// Renders the contents page of EPUB 3 as nested lists, followed by the landmarks. The variable
// depth is the level of the innermost open list, and -1 means that none is open. Like the NCX, it
// expects levels that go deeper by one step at a time, since one list is opened per entry.
std::string ALCEpubWriter::getTableOfContentsXhtml() const {
    const std::string lang = escapeAttribute(mLangCode);
    const std::string direction = mPageProgressionDirection.empty()
                                      ? std::string()
                                      : " dir=\"" + escapeAttribute(mPageProgressionDirection) + "\"";
    std::vector<std::string> lines{
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>",
        "<html xmlns=\"" + std::string(kXhtmlNamespace) + "\" xmlns:epub=\"" + std::string(kOpsNamespace) +
            "\" xml:lang=\"" + lang + "\" lang=\"" + lang + "\"" + direction + ">",
        "<head>",
        // A document head needs a title.
        spaces(3) + "<title>" + escape(ALCStringUtils::isNotBlank(mTitle) ? mTitle : std::string("Contents")) +
            "</title>",
        spaces(3) + "<link rel=\"stylesheet\" type=\"text/css\" href=\"" + escapeAttribute(mStylesheetFilename) +
            "\" />",
        "</head>",
        "",
        "<body>",
        "",
        "<nav epub:type=\"toc\" id=\"toc\">",
    };
    const std::vector<ALCEpubTocItem> entries = getEffectiveTocItems();
    int depth = -1;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ALCEpubTocItem& entry = entries[i];
        const int32_t level = entry.getNestingLevel();
        if (level > depth) {
            ++depth;
            lines.push_back(spaces(4 * depth + 2) + "<ol>");
        }
        // Here the end counts as -1 and not 0, so that the outermost list is closed too.
        const int32_t nextLevel = i + 1 < entries.size() ? entries[i + 1].getNestingLevel() : -1;
        std::string line = spaces(4 * depth + 4) + "<li><a href=\"" + escapeAttribute(entry.getRef()) + "\">" +
                           escape(entry.getLabel()) + "</a>";
        // An entry with deeper ones after it keeps its li open, because a nested ol must stand
        // inside the li.
        if (nextLevel <= level) {
            line += "</li>";
        }
        lines.push_back(line);
        if (nextLevel < level && depth > nextLevel) {
            // Each list closed also ends the li around it, except for the outermost list, which
            // has none. With levels 0, 1, 0 the second entry closes its list and the first entry's
            // li, and the third closes the last list alone.
            while (depth > nextLevel) {
                lines.push_back(spaces(4 * depth + 2) + "</ol>");
                --depth;
                if (depth >= 0) {
                    lines.push_back(spaces(4 * depth + 4) + "</li>");
                }
            }
            depth = nextLevel;
        }
    }
    lines.emplace_back("</nav>");
    lines.emplace_back("");
    const std::vector<std::string> landmarks = getLandmarkLines();
    lines.insert(lines.end(), landmarks.begin(), landmarks.end());
    lines.emplace_back("</body>");
    lines.emplace_back("</html>");
    return listToString(lines);
}

// Landmarks let a reading system jump to parts of the book; the hidden attribute keeps them off
// the page.
std::vector<std::string> ALCEpubWriter::getLandmarkLines() const {
    std::vector<std::string> lines{"<nav epub:type=\"landmarks\" id=\"landmarks\" hidden=\"hidden\">", "  <ol>"};
    const auto landmark = [&lines](std::string_view type, std::string_view href, std::string_view label) {
        lines.push_back("    <li><a epub:type=\"" + std::string(type) + "\" href=\"" + escapeAttribute(href) + "\">" +
                        escape(label) + "</a></li>");
    };
    if (hasCoverImage()) {
        landmark("cover", "titlepage.xhtml", "Cover");
    }
    for (const ALCEpubContentItem& item : mContentItems) {
        const std::string id = item.getId().value_or("");
        // Only the first page of the book itself is marked as the start of the text, so the loop
        // stops there.
        if (item.getMediaType() == ALCEpubMediaType::XHTML && id != TOC_ID && id != TITLEPAGE_ID) {
            landmark("bodymatter", hrefOf(item), ALCStringUtils::isNotBlank(mTitle) ? mTitle : std::string("Text"));
            break;
        }
    }
    lines.emplace_back("  </ol>");
    lines.emplace_back("</nav>");
    lines.emplace_back("");
    return lines;
}

// Draws the cover through SVG so that it scales to the page with its proportions kept, whole and
// centred. The viewBox and the image share one width and height, which should be the picture's
// own: a cover of 600 by 800 on a square page fills the height and leaves room at both sides.
std::string ALCEpubWriter::getTitlePageXtml() const {
    const std::string width = std::to_string(mCoverImageWidth);
    const std::string height = std::to_string(mCoverImageHeight);
    return listToString({
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>",
        "<html xmlns=\"" + std::string(kXhtmlNamespace) + "\" xml:lang=\"" + escapeAttribute(mLangCode) + "\">",
        "<head>",
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"/>",
        "<title>Cover</title>",
        "<style type=\"text/css\" title=\"override_css\">",
        "@page {padding: 0pt; margin:0pt}",
        "body { text-align: center; padding:0pt; margin: 0pt; }",
        "</style>",
        "</head>",
        "",
        "<body>",
        "<div>",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\" "
        "width=\"100%\" height=\"100%\" viewBox=\"0 0 " +
            width + " " + height + "\" preserveAspectRatio=\"xMidYMid meet\">",
        "  <image width=\"" + width + "\" height=\"" + height + "\" xlink:href=\"" +
            escapeAttribute(getCoverFilename()) + "\"/>",
        "</svg>",
        "</div>",
        "</body>",
        "</html>",
    });
}

std::string ALCEpubWriter::spaces(int count) {
    return ALCStringUtils::spaces(count);
}

// Each line gets a line end, the last one included; no lines give an empty text.
std::string ALCEpubWriter::listToString(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text.append(line).append("\r\n");
    }
    return text;
}

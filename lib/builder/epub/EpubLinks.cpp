/*
 * Edits the pages' text in place so that links, pictures and ids agree with what the package
 * holds. It works by searching the text for fixed markup rather than by parsing XML, so whatever
 * it does not change stays as it was, byte for byte. The functions that work on the whole package
 * first gather what exists from all items and only then change pages, because a page may refer to
 * a later one. Items that are not XHTML, or have no text, serve at most as targets and are not
 * edited.
 */
#include "builder/epub/EpubLinks.h"

#include "builder/epub/ALCEpubContentItem.h"
#include "common/writer/AssetAddresses.h"
#include "common/writer/HtmlTags.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace vellumry {

namespace {

// The leading blank keeps attributes such as "xml:id" from matching. Markup has to be written just
// so to be seen: double quotes, and for a link "href" as the first attribute.
constexpr std::string_view kIdAttribute = " id=\"";
constexpr std::string_view kLinkStart = "<a href=\"";
constexpr std::string_view kLinkEnd = "</a>";

bool isPage(const ALCEpubContentItem& item) {
    return item.getMediaType() == ALCEpubMediaType::XHTML && item.getContent().has_value();
}

// Every "page#id" of the pages, and every page as itself.
std::unordered_set<std::string> targetsOf(const std::vector<ALCEpubContentItem>& items) {
    std::unordered_set<std::string> targets;
    for (const ALCEpubContentItem& item : items) {
        if (!isPage(item)) {
            continue;
        }
        // Pages are entered by file name without their folder, and links are compared as written,
        // so a link has to name its page by the bare file name to match.
        const std::string page = item.getFilename().value_or("");
        targets.insert(page);
        for (const std::string& id : idsOfPage(*item.getContent())) {
            targets.insert(page + "#" + id);
        }
    }
    return targets;
}

// The page's links with a target outside `targets` replaced by their text,
// into `result` when there are any.
std::size_t unlinkIn(const std::string& content, const std::string& page,
                     const std::unordered_set<std::string>& targets, std::string& result) {
    std::size_t unlinked = 0;
    // The end of the part of `content` already dealt with; what lies between it and the next
    // change is copied over unaltered.
    std::size_t copied = 0;
    std::size_t at = content.find(kLinkStart);
    while (at != std::string::npos) {
        const std::size_t start = at + kLinkStart.size();
        const std::size_t quote = content.find('"', start);
        // A missing quote, ">" or end tag is passed down as npos, so one test below covers all
        // three. The search then stops and the rest of the page stays as it is.
        const std::size_t tagEnd = quote == std::string::npos ? quote : content.find('>', quote);
        const std::size_t close = tagEnd == std::string::npos ? tagEnd : content.find(kLinkEnd, tagEnd);
        if (close == std::string::npos) {
            break;
        }
        const std::string_view href = std::string_view(content).substr(start, quote - start);
        // In page "a.xhtml" the link "#v3" is looked up as "a.xhtml#v3", the form in which
        // targetsOf enters ids.
        const std::string target = href.starts_with("#") ? page + std::string(href) : std::string(href);
        if (!html::hasScheme(href) && !targets.contains(target)) {
            // In "see <a href="x.xhtml">John</a> now" this takes "see " and then "John", and
            // leaves `copied` after the end tag, so " now" follows with the next copy. Markup
            // inside the link is kept.
            result.append(content, copied, at - copied);
            result.append(content, tagEnd + 1, close - tagEnd - 1);
            copied = close + kLinkEnd.size();
            ++unlinked;
        }
        at = content.find(kLinkStart, close);
    }
    if (unlinked > 0) {
        result.append(content, copied);
    }
    return unlinked;
}

// The item's path inside the package: "OEBPS/01-JHN-001.xhtml".
std::string pathInPackage(const ALCEpubContentItem& item) {
    const std::string folder = item.getParentDir().value_or("");
    return folder.empty() ? item.getFilename().value_or("") : folder + "/" + item.getFilename().value_or("");
}

} // namespace

// Escapes are not decoded here, so callers pass the address through percentDecoded first. A
// leading "/" is refused like an address that leaves the package.
std::optional<std::string> resolvedPackagePath(std::string_view folder, std::string_view address) {
    if (html::hasScheme(address) || address.starts_with('/')) {
        return std::nullopt;
    }
    // Folder and address fill the same list, so a ".." of the address takes away a folder: "OEBPS"
    // with "../Images/a.png" adds "OEBPS", removes it, then adds "Images" and "a.png".
    std::vector<std::string> segments;
    const auto add = [&segments](std::string_view path) {
        std::size_t start = 0;
        // The last segment ends at path.size(), which sets `start` one past it and ends the loop.
        // An empty path gives one empty segment, which is skipped.
        while (start <= path.size()) {
            const std::size_t slash = std::min(path.find('/', start), path.size());
            const std::string_view segment = path.substr(start, slash - start);
            if (segment == "..") {
                // Climbing above the root is refused at once, even if later segments would lead
                // back in.
                if (segments.empty()) {
                    return false;
                }
                segments.pop_back();
            } else if (!segment.empty() && segment != ".") {
                segments.emplace_back(segment);
            }
            start = slash + 1;
        }
        return true;
    };
    if (!add(folder) || !add(address.substr(0, std::min(address.find_first_of("?#"), address.size())))) {
        return std::nullopt;
    }
    std::string path;
    for (const std::string& segment : segments) {
        path += (path.empty() ? "" : "/") + segment;
    }
    return path;
}

namespace {

// The address of the package's `path` from a page in `folder`:
// "../Images/a.png" from "OEBPS".
std::string addressFrom(std::string_view folder, std::string_view path) {
    // Folders that both paths begin with are dropped, and each remaining one of `folder` becomes
    // "../": from "OEBPS/Text", "OEBPS/Images/a.png" gives "../Images/a.png".
    std::string address;
    std::size_t start = 0;
    while (start < folder.size()) {
        const std::size_t slash = std::min(folder.find('/', start), folder.size());
        const std::string_view segment = folder.substr(start, slash - start);
        // Once the paths have parted, an equal name is no longer a shared folder: from "A/B",
        // "B/x.png" must give "../../B/x.png". The "/" keeps "OEBPS" from matching "OEBPS2".
        if (path.starts_with(std::string(segment) + "/") && address.empty()) {
            path.remove_prefix(segment.size() + 1);
        } else {
            address += "../";
        }
        start = slash + 1;
    }
    // Package paths are held unescaped, so the address is escaped again on its way into the page.
    return html::percentEncodedAddress(address + std::string(path));
}

// The page with each picture pointed at the file the package holds, or
// taken out (counted in `dropped`) when it holds none; none when nothing
// changed.
std::optional<std::string> placePicturesIn(const std::string& content, std::string_view folder,
                                           const std::unordered_set<std::string>& files,
                                           const std::unordered_map<std::string, std::string>& renamed,
                                           std::size_t& dropped) {
    constexpr std::string_view kPicture = "<img ";
    std::string result;
    bool changed = false;
    std::size_t copied = 0;
    for (std::size_t at = content.find(kPicture); at != std::string::npos; at = content.find(kPicture, at + 1)) {
        const std::optional<html::StartTag> tag = html::readStartTag(content, at);
        if (!tag) {
            break;
        }
        const html::TagAttribute* source = html::findAttribute(*tag, "src");
        // The address as the reading system reads it: references, then escapes, resolved.
        const std::optional<std::string> address =
            source != nullptr ? html::attributeValue(content, *source) : std::nullopt;
        // A picture without a readable "src", or whose address leaves the package, has no file
        // here and is taken out below.
        const std::optional<std::string> file =
            address ? resolvedPackagePath(folder, html::percentDecoded(*address)) : std::nullopt;
        // The new names are tried before the files, so a renamed path is followed even if some
        // item has the old one. `source` is not null in this branch, as a file comes only from an
        // address, and that only from a source.
        if (const auto moved = file ? renamed.find(*file) : renamed.end(); moved != renamed.end()) {
            // Only the value is replaced; the rest of the tag follows with the next copy.
            result.append(content, copied, source->valueStart - copied);
            result += addressFrom(folder, moved->second);
            copied = source->valueEnd;
            changed = true;
        } else if (!file || !files.contains(*file)) {
            result.append(content, copied, at - copied);
            copied = tag->end;
            ++dropped;
            changed = true;
        }
    }
    if (!changed) {
        return std::nullopt;
    }
    result.append(content, copied);
    return result;
}

} // namespace

std::size_t placePictures(std::vector<ALCEpubContentItem>& items,
                          const std::unordered_map<std::string, std::string>& renamed) {
    // Holds the paths the files have now, whereas the pages may still name the old ones, which is
    // what `renamed` bridges.
    std::unordered_set<std::string> files;
    for (const ALCEpubContentItem& item : items) {
        files.insert(pathInPackage(item));
    }
    std::size_t dropped = 0;
    for (ALCEpubContentItem& item : items) {
        if (isPage(item)) {
            if (std::optional<std::string> placed =
                    placePicturesIn(*item.getContent(), item.getParentDir().value_or(""), files, renamed, dropped)) {
                item.setContent(std::move(*placed));
            }
        }
    }
    return dropped;
}

std::unordered_set<std::string> idsOfPage(std::string_view content) {
    std::unordered_set<std::string> ids;
    std::size_t at = content.find(kIdAttribute);
    while (at != std::string_view::npos) {
        const std::size_t start = at + kIdAttribute.size();
        const std::size_t end = content.find('"', start);
        if (end == std::string_view::npos) {
            break;
        }
        ids.emplace(content.substr(start, end - start));
        at = content.find(kIdAttribute, end);
    }
    return ids;
}

std::size_t renameRepeatedIds(std::string& page) {
    // Most pages repeat nothing: one pass finds that out.
    std::unordered_set<std::string_view> all;
    bool repeats = false;
    for (std::size_t at = page.find(kIdAttribute); at != std::string::npos;) {
        const std::size_t start = at + kIdAttribute.size();
        const std::size_t end = page.find('"', start);
        if (end == std::string::npos) {
            break;
        }
        // The insertion stands before the "||" so that it runs for each id. The other way round it
        // would be skipped after the first repeat, and `all` would lack the later ids.
        repeats = !all.insert(std::string_view(page).substr(start, end - start)).second || repeats;
        at = page.find(kIdAttribute, end);
    }
    if (!repeats) {
        return 0;
    }
    // Copies are needed, because the views in `all` point into `page`, whose text the replacements
    // below move.
    std::unordered_set<std::string> taken;
    for (const std::string_view id : all) {
        taken.emplace(id);
    }
    std::unordered_set<std::string> seen;
    std::size_t renamed = 0;
    std::size_t at = page.find(kIdAttribute);
    while (at != std::string::npos) {
        const std::size_t start = at + kIdAttribute.size();
        const std::size_t end = page.find('"', start);
        if (end == std::string::npos) {
            break;
        }
        const std::string id = page.substr(start, end - start);
        std::size_t next = end;
        if (!seen.insert(id).second) {
            std::string fresh;
            // Avoiding ids from the whole page, not just those passed so far, keeps a new id from
            // clashing with a later one: with "v1", "v1", "v1-2" the second becomes "v1-3".
            for (int copy = 2; fresh.empty() || taken.contains(fresh) || seen.contains(fresh); ++copy) {
                fresh = id + "-" + std::to_string(copy);
            }
            seen.insert(fresh);
            page.replace(start, end - start, fresh);
            // The replacement shifts what follows, so the search goes on from the closing quote's
            // new place rather than from `end`.
            next = start + fresh.size();
            ++renamed;
        }
        at = page.find(kIdAttribute, next);
    }
    return renamed;
}

std::size_t unlinkMissingTargets(std::vector<ALCEpubContentItem>& items) {
    // Taken from all pages before the first is changed, so links to later pages are found too.
    const std::unordered_set<std::string> targets = targetsOf(items);
    std::size_t unlinked = 0;
    for (ALCEpubContentItem& item : items) {
        if (isPage(item)) {
            std::string changed;
            const std::size_t count = unlinkIn(*item.getContent(), item.getFilename().value_or(""), targets, changed);
            if (count > 0) {
                item.setContent(std::move(changed));
                unlinked += count;
            }
        }
    }
    return unlinked;
}

} // namespace vellumry

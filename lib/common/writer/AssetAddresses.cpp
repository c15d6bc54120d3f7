#include "common/writer/AssetAddresses.h"

// locals
#include "common/utils/TextHelpers.h"
#include "common/utils/Utf8.h"
#include "common/writer/HtmlAttribute.h"
#include "common/writer/HtmlTags.h"

// std
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vellumry::html {

namespace {

// --- Addresses --------------------------------------------------------------

// The address as a browser reads it: tabs and line breaks dropped, blanks
// and control characters trimmed from both ends.
std::string browserAddress(std::string_view address) {
    std::string cleaned;
    cleaned.reserve(address.size());
    for (const char c : address) {
        if (c != '\t' && c != '\n' && c != '\r') {
            cleaned += c;
        }
    }
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
    const auto first = std::find_if_not(cleaned.begin(), cleaned.end(), isBlank);
    const auto last = std::find_if_not(cleaned.rbegin(), cleaned.rend(), isBlank).base();
    return first < last ? std::string(first, last) : std::string();
}

bool hasParentSegment(std::string_view path) {
    std::string decoded = percentDecoded(path);
    std::replace(decoded.begin(), decoded.end(), '\\', '/');
    std::size_t start = 0;
    while (start <= decoded.size()) {
        const std::size_t slash = decoded.find('/', start);
        const std::size_t end = slash == std::string::npos ? decoded.size() : slash;
        if (std::string_view(decoded).substr(start, end - start) == "..") {
            return true;
        }
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    return false;
}

// --- CSS --------------------------------------------------------------------

// A CSS string or url body with its escapes ("\2f", "\:") resolved.
std::string decodeCssEscapes(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 >= text.size()) {
            decoded += text[i];
            continue;
        }
        std::size_t j = i + 1;
        uint32_t codePoint = 0;
        while (j < text.size() && j < i + 7 && text::hexDigitValue(text[j]) >= 0) {
            codePoint = codePoint * 16 + static_cast<uint32_t>(text::hexDigitValue(text[j]));
            ++j;
        }
        if (j > i + 1) {
            if (j < text.size() && isHtmlSpace(text[j])) {
                ++j;
            }
            utf8::append(decoded, codePoint == 0 || codePoint > 0x10FFFF ? utf8::kReplacementCharacter
                                                                         : static_cast<char32_t>(codePoint));
            i = j - 1;
        } else {
            decoded += text[j];
            i = j;
        }
    }
    return decoded;
}

// The body of the quoted CSS string that opens at `open`, and where the
// string ends (after its closing quote, or at the end of the text).
std::pair<std::string_view, std::size_t> readCssString(std::string_view css, std::size_t open) {
    const char quote = css[open];
    std::size_t i = open + 1;
    while (i < css.size() && css[i] != quote) {
        i += css[i] == '\\' ? 2U : 1U;
    }
    const std::size_t close = std::min(i, css.size());
    return {css.substr(open + 1, close - open - 1), std::min(close + 1, css.size())};
}

bool isCssNameCharacter(char c) {
    return isAsciiAlpha(c) || isAsciiDigit(c) || c == '-' || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

// The run of name characters and escapes that starts at `at` ("url",
// "u\72l", "\75 rl", "image-set"), with its escapes resolved and in lower
// case, and where it ends. Browsers read a function or at-rule name this way,
// so an escaped name is the same name.
std::pair<std::string, std::size_t> readCssName(std::string_view css, std::size_t at) {
    std::size_t end = at;
    while (end < css.size()) {
        if (isCssNameCharacter(css[end])) {
            ++end;
        } else if (css[end] == '\\' && end + 1 < css.size() && css[end + 1] != '\n' && css[end + 1] != '\r' &&
                   css[end + 1] != '\f') {
            std::size_t next = end + 1;
            while (next < css.size() && next < end + 7 && text::hexDigitValue(css[next]) >= 0) {
                ++next;
            }
            if (next == end + 1) {
                ++next; // an escaped character that is not a hexadecimal digit
            } else if (next < css.size() && isHtmlSpace(css[next])) {
                ++next;
            }
            end = next;
        } else {
            break;
        }
    }
    return {toLowerAscii(decodeCssEscapes(css.substr(at, end - at))), end};
}

// Where the parenthesised arguments that open at `open` end (after the ")"
// that closes them, strings skipped), and the quoted strings among them:
// image-set() loads its strings as images.
std::pair<std::size_t, std::vector<std::string>> readImageSetArguments(std::string_view css, std::size_t open) {
    std::size_t depth = 0;
    std::vector<std::string> strings;
    std::size_t i = open;
    while (i < css.size()) {
        const char c = css[i];
        if (c == '"' || c == '\'') {
            const auto [body, end] = readCssString(css, i);
            strings.push_back(decodeCssEscapes(body));
            i = end;
            continue;
        }
        ++i;
        if (c == '(') {
            ++depth;
        } else if (c == ')' && --depth == 0) {
            break;
        }
    }
    return {i, std::move(strings)};
}

std::string keepAssetUrlsOnly(std::string_view css) {
    std::string out;
    std::size_t copied = 0;
    for (const CssLoad& load : cssLoads(css)) {
        // A load inside one already taken out (a url() in an image-set()) goes with it.
        if (load.begin < copied || std::all_of(load.addresses.begin(), load.addresses.end(),
                                               [](const std::string& address) { return isAssetAddress(address); })) {
            continue;
        }
        out.append(css.substr(copied, load.begin - copied));
        out += load.kind == CssLoad::Kind::Import ? "" : "none";
        copied = load.end;
    }
    // Every replacement moves `copied` past it, so 0 means none was made.
    if (copied == 0) {
        return std::string(css);
    }
    out.append(css.substr(copied));
    return out;
}

// --- Tags -------------------------------------------------------------------

bool isAddressAttribute(std::string_view name) {
    static constexpr std::array<std::string_view, 16> kNames{
        "action",      "archive", "background", "codebase", "data",   "dynsrc", "formaction", "href",
        "imagesrcset", "lowsrc",  "manifest",   "ping",     "poster", "src",    "srcset",     "xlink:href"};
    return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

// Attributes that list several addresses with size descriptors ("a.png 2x").
bool isAddressListAttribute(std::string_view name) {
    return name == "srcset" || name == "imagesrcset" || name == "ping" || name == "archive";
}

bool isSizeDescriptor(std::string_view token) {
    if (token.size() < 2) {
        return false;
    }
    const char unit = toLowerAscii(token.back());
    return (unit == 'w' || unit == 'x' || unit == 'h') &&
           std::all_of(token.begin(), token.end() - 1, [](char c) { return isAsciiDigit(c) || c == '.'; });
}

bool isAssetAddressList(std::string_view value) {
    std::size_t i = 0;
    while (i < value.size()) {
        while (i < value.size() && (isHtmlSpace(value[i]) || value[i] == ',')) {
            ++i;
        }
        const std::size_t start = i;
        while (i < value.size() && !isHtmlSpace(value[i]) && value[i] != ',') {
            ++i;
        }
        const std::string_view token = value.substr(start, i - start);
        if (!token.empty() && !isSizeDescriptor(token) && !isAssetAddress(token)) {
            return false;
        }
    }
    return true;
}

bool keepsAddressesInside(std::string_view html, const TagAttribute& attribute) {
    const std::optional<std::string> value = attributeValue(html, attribute);
    if (!value) {
        return false;
    }
    return isAddressListAttribute(attribute.name) ? isAssetAddressList(*value) : isAssetAddress(*value);
}

bool isRefresh(std::string_view html, const StartTag& tag) {
    const TagAttribute* httpEquiv = findAttribute(tag, "http-equiv");
    if (httpEquiv == nullptr) {
        return false;
    }
    const std::optional<std::string> value = attributeValue(html, *httpEquiv);
    return !value || toLowerAscii(*value).find("refresh") != std::string::npos;
}

// The target of a link ("a" or "area") to a web, e-mail or telephone
// address: following it opens the address outside the page.
bool isFollowedOutsideLink(std::string_view html, const StartTag& tag, const TagAttribute& attribute) {
    if (attribute.name != "href" || (tag.name != "a" && tag.name != "area")) {
        return false;
    }
    const std::optional<std::string> value = attributeValue(html, attribute);
    return value && isOutsideLinkTarget(*value);
}

// The tag as written, less the attributes that lead outside, with style
// attributes cleaned; none when nothing had to change.
std::optional<std::string> cleanedStartTag(std::string_view html, std::size_t open, const StartTag& tag) {
    std::string out;
    std::size_t copied = open;
    bool changed = false;
    for (const TagAttribute& attribute : tag.attributes) {
        if (isAddressAttribute(attribute.name) && !keepsAddressesInside(html, attribute) &&
            !isFollowedOutsideLink(html, tag, attribute)) {
            out.append(html.substr(copied, attribute.start - copied));
            copied = attribute.end;
            changed = true;
        } else if (attribute.name == "srcdoc" || attribute.name == "style") {
            const std::optional<std::string> value = attributeValue(html, attribute);
            const bool isDocument = attribute.name == "srcdoc";
            std::optional<std::string> cleaned;
            if (value) {
                cleaned = isDocument ? keepAssetAddressesOnly(*value) : keepAssetUrlsOnly(*value);
            }
            if (cleaned && *cleaned == *value) {
                continue;
            }
            out.append(html.substr(copied, attribute.start - copied));
            if (cleaned && !isDocument) {
                out += " style=\"";
                appendAttributeValue(out, *cleaned);
                out += '"';
            }
            copied = attribute.end;
            changed = true;
        }
    }
    if (!changed) {
        return std::nullopt;
    }
    out.append(html.substr(copied, tag.end - copied));
    return out;
}

} // namespace

bool hasScheme(std::string_view address) {
    if (address.empty() || !isAsciiAlpha(address[0])) {
        return false;
    }
    std::size_t i = 1;
    while (i < address.size() && (isAsciiAlpha(address[i]) || isAsciiDigit(address[i]) || address[i] == '+' ||
                                  address[i] == '-' || address[i] == '.')) {
        ++i;
    }
    return i < address.size() && address[i] == ':';
}

std::vector<CssLoad> cssLoads(std::string_view css) {
    std::vector<CssLoad> loads;
    std::size_t at = 0;
    // The strings of an image-set() are read once with its arguments; those
    // of an image-set() nested in them need no second reading.
    std::size_t imageSetsReadUntil = 0;
    while (at < css.size()) {
        // A comment holds no string: an apostrophe inside ("don't") must not
        // hide what follows it.
        if (css.substr(at).starts_with("/*")) {
            const std::size_t close = css.find("*/", at + 2);
            at = close == npos ? css.size() : close + 2;
            continue;
        }
        if (css[at] == '@') {
            const auto [name, nameEnd] = readCssName(css, at + 1);
            std::size_t i = nameEnd;
            while (name == "import" && i < css.size() && isHtmlSpace(css[i])) {
                ++i;
            }
            if (name == "import" && i < css.size() && (css[i] == '"' || css[i] == '\'')) {
                const auto [body, end] = readCssString(css, i);
                const std::size_t semicolon = css.find(';', end);
                loads.push_back({CssLoad::Kind::Import,
                                 at,
                                 semicolon == npos ? css.size() : semicolon + 1,
                                 {decodeCssEscapes(body)}});
                at = end;
                continue;
            }
            at = nameEnd;
            continue;
        }
        if (isCssNameCharacter(css[at]) || css[at] == '\\') {
            const auto [name, nameEnd] = readCssName(css, at);
            const bool isFunction = nameEnd < css.size() && css[nameEnd] == '(';
            if (isFunction && name == "url") {
                std::size_t i = nameEnd + 1;
                while (i < css.size() && isHtmlSpace(css[i])) {
                    ++i;
                }
                std::string_view body;
                std::size_t close;
                if (i < css.size() && (css[i] == '"' || css[i] == '\'')) {
                    const auto [quoted, end] = readCssString(css, i);
                    body = quoted;
                    close = css.find(')', end);
                } else {
                    close = css.find(')', i);
                    body = css.substr(i, (close == npos ? css.size() : close) - i);
                }
                const std::size_t end = close == npos ? css.size() : close + 1;
                loads.push_back({CssLoad::Kind::Url, at, end, {decodeCssEscapes(body)}});
                at = end;
                continue;
            }
            if (isFunction && (name == "image-set" || name == "-webkit-image-set") && at >= imageSetsReadUntil) {
                auto [end, strings] = readImageSetArguments(css, nameEnd);
                loads.push_back({CssLoad::Kind::ImageSet, at, end, std::move(strings)});
                imageSetsReadUntil = end;
            }
            // The arguments of any other function are read on: a url() may
            // stand among them. A backslash before a line break starts no name.
            at = isFunction ? nameEnd + 1 : std::max(nameEnd, at + 1);
            continue;
        }
        if (css[at] == '"' || css[at] == '\'') {
            at = readCssString(css, at).second;
            continue;
        }
        ++at;
    }
    return loads;
}

std::string percentDecoded(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && text::hexDigitValue(text[i + 1]) >= 0 &&
            text::hexDigitValue(text[i + 2]) >= 0) {
            decoded += static_cast<char>(text::hexDigitValue(text[i + 1]) * 16 + text::hexDigitValue(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

std::string percentEncodedAddress(std::string_view address) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    constexpr std::string_view kNeverInAddress = "\"<>\\^`{|}";
    // Brackets belong only round the host of an IPv6 address ("http://[::1]/").
    std::size_t hostEnd = 0;
    if (hasScheme(address)) {
        const std::size_t authority = address.find(':') + 1;
        if (address.substr(authority).starts_with("//[")) {
            hostEnd = std::min(address.find(']', authority), address.find_first_of("/?#", authority + 2));
            hostEnd = hostEnd != npos && address[hostEnd] == ']' ? hostEnd + 1 : 0;
        }
    }
    bool inFragment = false;
    std::string encoded;
    encoded.reserve(address.size());
    for (std::size_t i = 0; i < address.size(); ++i) {
        const auto c = static_cast<unsigned char>(address[i]);
        const bool escape = c == '%' && i + 2 < address.size() && text::hexDigitValue(address[i + 1]) >= 0 &&
                            text::hexDigitValue(address[i + 2]) >= 0;
        const bool bracket = (c == '[' || c == ']') && i >= hostEnd;
        // The first "#" starts the fragment; the fragment holds no other.
        const bool secondHash = c == '#' && inFragment;
        inFragment = inFragment || c == '#';
        if (c > 0x20 && c < 0x7F && kNeverInAddress.find(static_cast<char>(c)) == std::string_view::npos &&
            (c != '%' || escape) && !bracket && !secondHash) {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += kHexDigits[c >> 4U];
            encoded += kHexDigits[c & 0xFU];
        }
    }
    return encoded;
}

bool isAssetAddress(std::string_view address) {
    const std::string cleaned = browserAddress(address);
    const std::string_view text = cleaned;
    if (text.empty()) {
        return true;
    }
    if (hasScheme(text) || text.front() == '/' || text.front() == '\\') {
        return false;
    }
    return !hasParentSegment(text.substr(0, std::min(text.find_first_of("?#"), text.size())));
}

bool cssLoadsOnlyAssets(std::string_view css) {
    return keepAssetUrlsOnly(css) == css;
}

bool isOutsideLinkTarget(std::string_view address) {
    const std::string text = toLowerAscii(browserAddress(address));
    for (const std::string_view scheme : {"http:", "https:", "mailto:", "tel:"}) {
        if (std::string_view(text).starts_with(scheme)) {
            return true;
        }
    }
    return false;
}

std::string keepAssetAddressesOnly(std::string_view html) {
    std::string out;
    std::size_t copied = 0;
    bool changed = false;
    const auto replace = [&](std::size_t from, std::size_t to, std::string_view with) {
        out.append(html.substr(copied, from - copied));
        out.append(with);
        copied = to;
        changed = true;
    };

    std::size_t at = html.find('<');
    while (at != npos) {
        if (html.substr(at).starts_with("<!--")) {
            const std::size_t close = commentEnd(html, at + 4);
            if (close == npos) {
                break;
            }
            at = html.find('<', close);
            continue;
        }
        if (at + 1 >= html.size() || !isAsciiAlpha(html[at + 1])) {
            at = html.find('<', at + 1);
            continue;
        }
        const std::optional<StartTag> tag = readStartTag(html, at);
        if (!tag) {
            break;
        }
        std::size_t next = tag->end;
        if (tag->name == "script") {
            std::size_t contentEnd = 0;
            const std::size_t elementEnd = endOfRawText(html, tag->end, "</script", &contentEnd);
            const TagAttribute* src = findAttribute(*tag, "src");
            if (src != nullptr && !keepsAddressesInside(html, *src)) {
                replace(at, elementEnd, "");
            } else if (const std::optional<std::string> cleaned = cleanedStartTag(html, at, *tag)) {
                replace(at, tag->end, *cleaned);
            }
            next = elementEnd;
        } else if (tag->name == "meta" && isRefresh(html, *tag)) {
            replace(at, tag->end, "");
        } else {
            if (const std::optional<std::string> cleaned = cleanedStartTag(html, at, *tag)) {
                replace(at, tag->end, *cleaned);
            }
            if (tag->name == "style") {
                std::size_t contentEnd = 0;
                next = endOfRawText(html, tag->end, "</style", &contentEnd);
                const std::string_view css = html.substr(tag->end, contentEnd - tag->end);
                const std::string cleanedCss = keepAssetUrlsOnly(css);
                if (cleanedCss != css) {
                    replace(tag->end, contentEnd, cleanedCss);
                }
            }
        }
        at = html.find('<', next);
    }
    if (!changed) {
        return std::string(html);
    }
    out.append(html.substr(copied));
    return out;
}

} // namespace vellumry::html

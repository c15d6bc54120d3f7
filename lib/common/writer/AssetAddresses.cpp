#include "common/writer/AssetAddresses.h"

// locals
#include "common/config/style/CssTokenizer.h"
#include "common/utils/ContainedName.h"
#include "common/utils/TextHelpers.h"
#include "common/utils/WorkMeter.h"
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

// The functions that load the file their address names (src() is url()
// by another name), and those that load each of their strings.
bool isUrlFunction(std::string_view name) {
    return name == "url" || name == "src";
}

bool isImageSetFunction(std::string_view name) {
    return name == "image-set" || name == "-webkit-image-set";
}

// The next token that is not white space or a comment.
css::Token nextSignificant(css::Tokenizer& tokens, WorkMeter* meter) {
    css::Token token = tokens.next();
    addWork(meter, 1);
    while (token.is(css::TokenType::Whitespace) || token.is(css::TokenType::Comment)) {
        token = tokens.next();
        addWork(meter, 1);
    }
    return token;
}

// The address an "@import" at the tokenizer's place names: its string, its
// url, or the string of its url() (which browsers take only as the url()'s
// first token); none when it names none. It reads no further than that, so
// that a sheet of many rules is read once.
std::optional<std::string> importedAddress(css::Tokenizer tokens, WorkMeter* meter) {
    css::Token token = nextSignificant(tokens, meter);
    if (token.is(css::TokenType::String) || token.is(css::TokenType::BadString) || token.is(css::TokenType::Url)) {
        return token.value;
    }
    if (token.is(css::TokenType::Function) && isUrlFunction(toLowerAscii(token.value))) {
        token = nextSignificant(tokens, meter);
        return token.is(css::TokenType::String) || token.is(css::TokenType::BadString) ? token.value : std::string();
    }
    return std::nullopt;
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

std::vector<CssLoad> cssLoads(std::string_view css, WorkMeter* meter) {
    std::vector<CssLoad> loads;
    // Every load is a function or url token, which a "(" ends, or a rule,
    // which an "@" starts; an escape writes neither.
    if (css.find_first_of("(@") == npos) {
        addWork(meter, css.size());
        return loads;
    }
    // The blocks open at the tokenizer's place, each with the load it is the
    // arguments of (the load's index), if any, and the innermost load whose
    // arguments it stands in (its own or that of a block round it). A string
    // belongs to the innermost load: the address of a url(), one of the
    // images of an image-set().
    struct Open {
        css::TokenType closer;
        std::size_t load;
        std::size_t innermost;
    };
    std::vector<Open> open;
    // The "@import" rules not ended yet, in order (their loads' indices), in
    // groups by the fewest blocks that were open at any place since they
    // started. A rule ends at the first ";" outside every block that opened
    // after it: a ";" with no more blocks open than its group's fewest.
    struct UnendedImports {
        std::size_t fewestOpen;
        std::size_t first; // into `unended`
    };
    std::vector<std::size_t> unended;
    std::vector<UnendedImports> groups;
    // An "@namespace" rule not ended yet: the first load after it starts,
    // and how many blocks were open then. Its url() names a namespace and
    // loads nothing, when the rule ends at a ";" with no other rule or
    // block of rules inside it; otherwise its loads are kept.
    // The @namespace rule being read, if any (a plain flag: the optimiser
    // takes an optional's fields here for unset).
    struct NamespaceRule {
        bool reading = false;
        std::size_t firstLoad = 0;
        std::size_t open = 0;
    };
    NamespaceRule namespaceRule;
    css::Tokenizer tokens(css);
    while (true) {
        const css::Token token = tokens.next();
        addWork(meter, 1);
        if (token.is(css::TokenType::End)) {
            break;
        }
        if (!open.empty() && token.type == open.back().closer) {
            if (open.back().load != npos) {
                loads[open.back().load].end = token.end;
            }
            open.pop_back();
            // A rule inside a block ends with it.
            if (namespaceRule.reading && open.size() < namespaceRule.open) {
                namespaceRule = NamespaceRule{};
            }
            // The groups that had more blocks open than there are now become one.
            std::optional<std::size_t> first;
            while (!groups.empty() && groups.back().fewestOpen >= open.size()) {
                first = groups.back().first;
                groups.pop_back();
            }
            if (first) {
                groups.push_back({open.size(), *first});
            }
            continue;
        }
        switch (token.type) {
        case css::TokenType::Url:
            loads.push_back({CssLoad::Kind::Url, token.begin, token.end, {token.value}});
            break;
        case css::TokenType::String:
        case css::TokenType::BadString:
            if (!open.empty() && open.back().innermost != npos) {
                CssLoad& load = loads[open.back().innermost];
                if (load.kind == CssLoad::Kind::ImageSet || load.addresses.empty()) {
                    load.addresses.push_back(token.value);
                }
            }
            break;
        case css::TokenType::Semicolon:
            while (!groups.empty() && groups.back().fewestOpen >= open.size()) {
                for (std::size_t i = groups.back().first; i < unended.size(); ++i) {
                    loads[unended[i]].end = token.end;
                }
                unended.resize(groups.back().first);
                groups.pop_back();
            }
            if (namespaceRule.reading && namespaceRule.open == open.size()) {
                loads.resize(namespaceRule.firstLoad);
                namespaceRule = NamespaceRule{};
            }
            break;
        case css::TokenType::AtKeyword:
            namespaceRule = NamespaceRule{};
            if (toLowerAscii(token.value) == "namespace") {
                namespaceRule = NamespaceRule{true, loads.size(), open.size()};
            }
            if (toLowerAscii(token.value) == "import") {
                if (std::optional<std::string> address = importedAddress(tokens, meter)) {
                    if (groups.empty() || groups.back().fewestOpen != open.size()) {
                        groups.push_back({open.size(), unended.size()});
                    }
                    unended.push_back(loads.size());
                    loads.push_back({CssLoad::Kind::Import, token.begin, css.size(), {std::move(*address)}});
                }
            }
            break;
        default:
            if (!token.opensBlock()) {
                break;
            }
            if (token.closer() == css::TokenType::CloseCurly) {
                namespaceRule = NamespaceRule{};
            }
            std::size_t load = npos;
            if (token.is(css::TokenType::Function)) {
                const std::string name = toLowerAscii(token.value);
                if (isUrlFunction(name) || isImageSetFunction(name)) {
                    load = loads.size();
                    loads.push_back({isUrlFunction(name) ? CssLoad::Kind::Url : CssLoad::Kind::ImageSet,
                                     token.begin,
                                     css.size(),
                                     {}});
                }
            }
            const std::size_t around = open.empty() ? npos : open.back().innermost;
            open.push_back({token.closer(), load, load != npos ? load : around});
            break;
        }
    }
    // A url() has an address even when it names none (and loads nothing).
    for (CssLoad& load : loads) {
        if (load.kind == CssLoad::Kind::Url && load.addresses.empty()) {
            load.addresses.emplace_back();
        }
    }
    return loads;
}

std::string styleElementCss(std::string_view css) {
    const std::string kept = keepAssetUrlsOnly(css);
    const std::string_view text = kept;
    if (text.find('<') == npos) {
        return kept;
    }
    std::string out;
    out.reserve(text.size() + 16);
    css::Tokenizer tokens(text);
    while (true) {
        const css::Token token = tokens.next();
        if (token.is(css::TokenType::End)) {
            break;
        }
        const std::string_view source = text.substr(token.begin, token.end - token.begin);
        if (source.find('<') == npos || token.is(css::TokenType::Cdo)) {
            out.append(source);
        } else if (token.is(css::TokenType::Delim)) {
            // "<" before "/" is no part of any rule a browser keeps: a blank
            // between them changes nothing that a browser applies.
            out += token.end < text.size() && text[token.end] == '/' ? "< " : "<";
        } else if (token.is(css::TokenType::Comment)) {
            for (const char c : source) {
                out += c == '<' ? ' ' : c;
            }
        } else {
            // In a string, a url or a name, "<" (or its escape "\<") reads the
            // same written as the escape of its code point.
            for (std::size_t i = 0; i < source.size(); ++i) {
                if (source[i] == '<' || (source[i] == '\\' && i + 1 < source.size() && source[i + 1] == '<')) {
                    i += source[i] == '\\' ? 1U : 0U;
                    out += "\\3c ";
                } else if (source[i] == '\\' && i + 1 < source.size()) {
                    out.append(source.substr(i, 2));
                    ++i;
                } else {
                    out += source[i];
                }
            }
        }
    }
    return out;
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

bool isFragmentAddress(std::string_view address) {
    return browserAddress(address).starts_with('#');
}

std::optional<std::string> assetFileName(std::string_view address) {
    if (!isAssetAddress(address)) {
        return std::nullopt;
    }
    std::string path = browserAddress(address);
    path.resize(std::min(path.find_first_of("?#"), path.size()));
    std::replace(path.begin(), path.end(), '\\', '/');
    const std::string decoded = percentDecoded(path);
    std::string name;
    std::size_t start = 0;
    while (start <= decoded.size()) {
        const std::size_t slash = std::min(decoded.find('/', start), decoded.size());
        const std::string_view segment = std::string_view(decoded).substr(start, slash - start);
        if (!segment.empty() && segment != ".") {
            name += name.empty() ? "" : "/";
            name += segment;
        }
        start = slash + 1;
    }
    if (!isContainedName(name)) {
        return std::nullopt;
    }
    return name;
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

#include "common/writer/MarkupSanitizer.h"

// locals
#include "common/utils/TextHelpers.h"
#include "common/writer/AssetAddresses.h"
#include "common/writer/HtmlAttribute.h"
#include "common/writer/HtmlTags.h"
#include "common/writer/OutsideLinks.h"

// std
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace vellumry::html {

namespace {

constexpr std::array<std::string_view, 11> kAllowedElements = {"a",    "b",      "br",  "em",  "i", "img",
                                                               "span", "strong", "sub", "sup", "u"};
constexpr std::array<std::string_view, 9> kElementsDroppedWithContent = {
    "iframe", "math", "noscript", "object", "script", "style", "svg", "template", "textarea"};
// Their content is raw text up to their end tag, with no tags inside.
constexpr std::array<std::string_view, 5> kRawTextElements = {"iframe", "noscript", "script", "style", "textarea"};

// Elements that show their text apart from the text around them; where
// their tags go a blank keeps the words apart.
constexpr std::array<std::string_view, 19> kBlockElements = {"address", "blockquote", "dd",  "div", "dl", "dt", "h1",
                                                             "h2",      "h3",         "h4",  "h5",  "h6", "hr", "li",
                                                             "ol",      "p",          "pre", "tr",  "ul"};

template <std::size_t N>
bool contains(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool isVoidElement(std::string_view name) {
    return name == "br" || name == "img";
}

// A class attribute of plain class names: letters, digits, "-" and "_",
// separated by blanks.
bool isClassList(std::string_view value) {
    return !value.empty() && std::all_of(value.begin(), value.end(), [](char c) {
        return isAsciiAlpha(c) || isAsciiDigit(c) || c == '-' || c == '_' || c == ' ';
    });
}

void appendAttribute(std::string& out, std::string_view name, std::string_view value) {
    out += ' ';
    out += name;
    out += "=\"";
    appendAttributeValue(out, value);
    out += '"';
}

// The allowed start tag, written anew with only the attributes it may keep;
// none for a picture left without a file of the edition to show.
std::optional<std::string> cleanStartTag(std::string_view markup, const StartTag& tag) {
    std::string out = "<" + tag.name;
    const auto keep = [&](std::string_view name, bool (*accepts)(std::string_view)) {
        const TagAttribute* attribute = findAttribute(tag, name);
        if (attribute == nullptr) {
            return false;
        }
        const std::optional<std::string> value = attributeValue(markup, *attribute);
        if (value && accepts(*value)) {
            appendAttribute(out, name, *value);
            return true;
        }
        return false;
    };
    if (tag.name == "span") {
        keep("class", isClassList);
    } else if (tag.name == "a") {
        keep("href", isOutsideLinkTarget);
    } else if (tag.name == "img") {
        if (!keep("src", [](std::string_view value) { return !value.empty() && isAssetAddress(value); })) {
            return std::nullopt;
        }
        keep("alt", [](std::string_view) { return true; });
    }
    out += isVoidElement(tag.name) ? "/>" : ">";
    return out;
}

// Where the element of that name, whose start tag ends at `from`, ends with
// its content: after its end tag (elements of the same name inside it
// counted), or at the end of the text.
std::size_t endOfElement(std::string_view markup, std::size_t from, const std::string& name) {
    if (contains(kRawTextElements, name)) {
        std::size_t contentEnd = 0;
        return endOfRawText(markup, from, "</" + name, &contentEnd);
    }
    int depth = 1;
    std::size_t at = markup.find('<', from);
    while (at != npos) {
        const bool closing = at + 1 < markup.size() && markup[at + 1] == '/';
        const std::size_t nameAt = closing ? at + 2 : at + 1;
        if (startsWithIgnoringCase(markup, nameAt, name) &&
            (nameAt + name.size() == markup.size() || isHtmlSpace(markup[nameAt + name.size()]) ||
             markup[nameAt + name.size()] == '>' || markup[nameAt + name.size()] == '/')) {
            const std::size_t gt = markup.find('>', nameAt);
            if (gt == npos) {
                return markup.size();
            }
            depth += closing ? -1 : 1;
            if (depth == 0) {
                return gt + 1;
            }
            at = markup.find('<', gt + 1);
            continue;
        }
        at = markup.find('<', at + 1);
    }
    return markup.size();
}

// The length of the character reference at `at` ("&amp;", "&#8212;",
// "&#x2014;"), 0 when none starts there.
std::size_t characterReferenceLength(std::string_view markup, std::size_t at) {
    std::size_t i = at + 1;
    if (i < markup.size() && markup[i] == '#') {
        ++i;
        const bool hex = i < markup.size() && (markup[i] == 'x' || markup[i] == 'X');
        i += hex ? 1 : 0;
        const std::size_t digits = i;
        while (i < markup.size() && (hex ? text::hexDigitValue(markup[i]) >= 0 : isAsciiDigit(markup[i]))) {
            ++i;
        }
        if (i == digits) {
            return 0;
        }
    } else {
        const std::size_t name = i;
        while (i < markup.size() && (isAsciiAlpha(markup[i]) || isAsciiDigit(markup[i]))) {
            ++i;
        }
        if (i == name) {
            return 0;
        }
    }
    return i < markup.size() && markup[i] == ';' ? i + 1 - at : 0;
}

class Sanitizer {
public:
    Sanitizer(std::string_view markup, bool keepsLinks) : mMarkup(markup), mKeepsLinks(keepsLinks) {
        mOut.reserve(markup.size());
    }

    std::string run() {
        std::size_t at = 0;
        while (at < mMarkup.size()) {
            const char c = mMarkup[at];
            if (c == '<') {
                at = markupAt(at);
            } else if (c == '&') {
                const std::size_t length = characterReferenceLength(mMarkup, at);
                mOut += length > 0 ? mMarkup.substr(at, length) : "&amp;";
                at += std::max<std::size_t>(length, 1);
            } else if (c == '>') {
                mOut += "&gt;";
                ++at;
            } else {
                mOut += c;
                ++at;
            }
        }
        while (!mOpen.empty()) {
            close();
        }
        return std::move(mOut);
    }

private:
    // Handles the "<" at `at`; answers where reading goes on.
    std::size_t markupAt(std::size_t at) {
        const std::string_view rest = mMarkup.substr(at);
        if (rest.starts_with("<!--")) {
            const std::size_t end = commentEnd(mMarkup, at + 4);
            return end == npos ? mMarkup.size() : end;
        }
        if (rest.starts_with("<!") || rest.starts_with("<?") ||
            (rest.starts_with("</") && rest.size() > 2 && !isAsciiAlpha(rest[2]))) {
            // A declaration, processing instruction or odd end tag: a
            // comment up to the next ">", as a browser reads it.
            const std::size_t gt = mMarkup.find('>', at);
            return gt == npos ? mMarkup.size() : gt + 1;
        }
        if (rest.starts_with("</")) {
            return endTagAt(at);
        }
        if (rest.size() < 2 || !isAsciiAlpha(rest[1])) {
            mOut += "&lt;";
            return at + 1;
        }
        const std::optional<StartTag> tag = readStartTag(mMarkup, at);
        if (!tag) {
            return mMarkup.size(); // a tag cut off by the end of the text shows nothing
        }
        if (contains(kElementsDroppedWithContent, tag->name)) {
            return endOfElement(mMarkup, tag->end, tag->name);
        }
        // A link inside a link would split the outer one: only its text stays.
        const bool link = tag->name == "a";
        const bool kept = contains(kAllowedElements, tag->name) &&
                          (!link || (mKeepsLinks && std::find(mOpen.begin(), mOpen.end(), "a") == mOpen.end()));
        if (const std::optional<std::string> clean = kept ? cleanStartTag(mMarkup, *tag) : std::nullopt) {
            if (link) {
                startLink(*tag);
            }
            mOut += *clean;
            if (!isVoidElement(tag->name)) {
                mOpen.push_back(tag->name);
            }
        } else {
            separateBlock(tag->name);
        }
        return tag->end;
    }

    std::size_t endTagAt(std::size_t at) {
        std::size_t nameEnd = at + 2;
        while (nameEnd < mMarkup.size() && !isHtmlSpace(mMarkup[nameEnd]) && mMarkup[nameEnd] != '/' &&
               mMarkup[nameEnd] != '>') {
            ++nameEnd;
        }
        const std::string name = toLowerAscii(mMarkup.substr(at + 2, nameEnd - at - 2));
        const std::size_t gt = mMarkup.find('>', nameEnd);
        if (gt == npos) {
            return mMarkup.size();
        }
        // Elements opened inside the one that ends are closed with it.
        const auto open = std::find(mOpen.rbegin(), mOpen.rend(), name);
        if (open != mOpen.rend()) {
            const auto count = std::distance(mOpen.rbegin(), open) + 1;
            for (auto i = 0; i < count; ++i) {
                close();
            }
        } else {
            separateBlock(name);
        }
        return gt + 1;
    }

    void separateBlock(std::string_view name) {
        if (contains(kBlockElements, name) && !mOut.empty() && mOut.back() != ' ') {
            mOut += ' ';
        }
    }

    // A link to an outside address: its words are drawn by the program
    // once the link ends.
    void startLink(const StartTag& tag) {
        const TagAttribute* href = findAttribute(tag, "href");
        std::optional<std::string> address = href != nullptr ? attributeValue(mMarkup, *href) : std::nullopt;
        if (address && isOutsideLinkTarget(*address)) {
            mLink = OpenLink{mOut.size(), std::move(*address)};
        }
    }

    void close() {
        if (mOpen.back() == "a" && mLink) {
            const std::size_t contentStart = mOut.find('>', mLink->start) + 1;
            const std::string words = mOut.substr(contentStart);
            mOut.resize(mLink->start);
            mOut += outsideLinkHtml(mLink->address, outsideLinkClass(mLink->address), words);
            mLink.reset();
        } else {
            mOut += "</";
            mOut += mOpen.back();
            mOut += '>';
        }
        mOpen.pop_back();
    }

    struct OpenLink {
        // Where its start tag begins in the output.
        std::size_t start = 0;
        std::string address;
    };

    std::string_view mMarkup;
    bool mKeepsLinks;
    std::string mOut;
    std::vector<std::string> mOpen;
    std::optional<OpenLink> mLink;
};

} // namespace

std::string sanitizeMarkup(std::string_view markup) {
    return Sanitizer(markup, true).run();
}

std::string sanitizeMarkupInsideLink(std::string_view markup) {
    return Sanitizer(markup, false).run();
}

} // namespace vellumry::html

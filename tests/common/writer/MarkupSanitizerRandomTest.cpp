// Random markup from a small grammar of hostile HTML through the sanitizer:
// whatever goes in, what comes out holds only allowed tags with their
// allowed attributes, no event handler, no script or data address (read as a
// browser reads it: references decoded, blanks and case ignored), closes
// what it opens, and comes back unchanged from a second pass.
//
// Each round has its own seed; a failure prints the round, its seed and the
// markup as a C++ string literal, to be pasted into the table of cases.
#include "common/writer/MarkupSanitizer.h"
#include "support/FuzzInput.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

using vellumry::html::sanitizeMarkup;
using vellumry::test::FuzzInput;

constexpr std::uint32_t kFirstSeed = 66000;
constexpr int kRounds = 4000;
constexpr std::size_t kMaxPieces = 24;

template <std::size_t N>
std::string_view pick(FuzzInput& random, const std::array<std::string_view, N>& choices) {
    return choices[random.below(N)];
}

// --- The grammar ------------------------------------------------------------

constexpr std::array<std::string_view, 11> kAllowedTags = {"a",    "b",      "br",  "em",  "i", "img",
                                                           "span", "strong", "sub", "sup", "u"};
constexpr std::array<std::string_view, 24> kOtherTags = {
    "script", "style", "iframe", "svg",  "math", "template", "object", "noscript", "textarea", "div", "p",     "font",
    "form",   "input", "embed",  "link", "meta", "base",     "body",   "title",    "xmp",      "foo", "image", "scr"};
constexpr std::array<std::string_view, 16> kAttributeNames = {
    "onclick", "onerror", "ONLOAD", "onmouseover", "href",       "src",  "alt",  "class",
    "style",   "srcset",  "action", "formaction",  "xlink:href", "data", "HREF", "Src"};
constexpr std::array<std::string_view, 36> kAttributeValues = {
    "javascript:alert(1)",
    "JaVaScRiPt:alert(1)",
    " javascript:x",
    "java\tscript:x",
    "java\nscript:x",
    "java\rscript:x",
    "\x01javascript:x",
    "jav&#x61;script:x",
    "jav&#97;script:x",
    "&#106;avascript:x",
    "&#x6A&#x61vascript:x",
    "javascript&colon;x",
    "javascript&#58;x",
    "java&Tab;script:x",
    "java&NewLine;script:x",
    "&amp;#106;avascript:x",
    "&amp;amp;#106;avascript:x",
    "data:text/html,<script>alert(1)</script>",
    "DATA:image/png;base64,AAAA",
    "d&#97;ta:x",
    " data\t:x",
    "vbscript:x",
    "https://ebible.org/",
    "HTTPS://ebible.org/?a=1&b=2",
    "mailto:a@b.org",
    "tel:+123",
    "logo.png",
    "../secret.png",
    "//tracker.example/p.png",
    "wj nd",
    "x\" onclick=\"alert(1)",
    "x' onerror='alert(1)",
    "a > b",
    "&hellip;",
    "",
    "\xC3\xA9\xE2\x80\xA8",
};
constexpr std::array<std::string_view, 22> kOddBlanks = {
    " ",        "\t",           "\n",           "\r",           "\f",       "\v",       std::string_view("\0", 1),
    "\xC2\xA0", "\xE2\x80\xA8", "\xE3\x80\x80", "\x1B",         "\x7F",     "\xC2\x85", "\xEF\xBB\xBF",
    "\xFF",     "\xC3",         "\xE1\xBC\xB8", "\xEF\xBC\x9C", "\xC5\xBF", "  ",       "\t\n",
    "/"};
constexpr std::array<std::string_view, 18> kEntities = {
    "&amp;",          "&lt;", "&gt;",       "&#60;",   "&#x3C;", "&#x3c;script&#x3e;",
    "&lt;script&gt;", "&#0;", "&#x110000;", "&",       "&#",     "&#x;",
    "&unknown;",      "&lt",  "&amp",       "&colon;", "&#106;", "&quot;"};
constexpr std::array<std::string_view, 20> kOddMarkup = {"<!--",
                                                         "-->",
                                                         "<!-- <script>alert(1)</script> -->",
                                                         "<!-->",
                                                         "<!--->",
                                                         "--!>",
                                                         "<![CDATA[",
                                                         "]]>",
                                                         "<![CDATA[<script>alert(1)</script>]]>",
                                                         "<!DOCTYPE html>",
                                                         "<?xml version='1.0'?>",
                                                         "</ 3>",
                                                         "</>",
                                                         "<",
                                                         ">",
                                                         "\"",
                                                         "'",
                                                         "=",
                                                         "<<",
                                                         "</"};
constexpr std::array<std::string_view, 8> kWords = {
    "In", "the", "beginning", "Word", "x", "1 < 2", "\xE1\xBC\xB8\xCF\x89\xCE\xAC\xCE\xBD", "alert(1)"};

std::string randomCase(FuzzInput& random, std::string_view name) {
    std::string out(name);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z' && random.below(4) == 0) {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return out;
}

std::string_view tagName(FuzzInput& random) {
    return random.below(2) == 0 ? pick(random, kAllowedTags) : pick(random, kOtherTags);
}

std::string attribute(FuzzInput& random) {
    std::string out(random.below(3) == 0 ? pick(random, kOddBlanks) : " ");
    out += randomCase(random, pick(random, kAttributeNames));
    const std::string_view value = pick(random, kAttributeValues);
    switch (random.below(5)) {
    case 0:
        return out; // no value
    case 1:
        return out + "=" + std::string(value); // unquoted
    case 2:
        return out + " = '" + std::string(value) + "'";
    default:
        return out + "=\"" + std::string(value) + "\"";
    }
}

std::string startTag(FuzzInput& random) {
    std::string out = "<" + randomCase(random, tagName(random));
    for (std::size_t count = random.below(4); count > 0; --count) {
        out += attribute(random);
    }
    switch (random.below(6)) {
    case 0:
        return out; // cut off, or run into what follows
    case 1:
        return out + "/>";
    default:
        return out + ">";
    }
}

std::string endTag(FuzzInput& random) {
    std::string out = "</" + randomCase(random, tagName(random));
    if (random.below(4) == 0) {
        out += pick(random, kOddBlanks);
    }
    return out + ">";
}

std::string randomMarkup(FuzzInput& random) {
    std::string markup;
    for (std::size_t pieces = random.below(kMaxPieces) + 1; pieces > 0; --pieces) {
        switch (random.below(8)) {
        case 0:
        case 1:
            markup += startTag(random);
            break;
        case 2:
            markup += endTag(random);
            break;
        case 3:
            markup += pick(random, kEntities);
            break;
        case 4:
            markup += pick(random, kOddMarkup);
            break;
        case 5:
            markup += pick(random, kOddBlanks);
            break;
        default:
            markup += pick(random, kWords);
            break;
        }
    }
    return markup;
}

// --- Reading the result -----------------------------------------------------

// The text as a C++ string literal, to paste into a case.
std::string cppLiteral(std::string_view text) {
    static constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string out = "\"";
    bool afterHexEscape = false;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (afterHexEscape && std::isxdigit(byte) != 0) {
            out += "\" \""; // or the digit would be read as part of the escape
        }
        afterHexEscape = false;
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte >= 0x7F) {
            out += "\\x";
            out += kHex[byte >> 4U];
            out += kHex[byte & 0xFU];
            afterHexEscape = true;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

bool isLowerName(char c) {
    return c >= 'a' && c <= 'z';
}

// The attribute value as a browser reads it: character references decoded
// (numeric ones and the named ones that spell an address).
std::string decoded(std::string_view value) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kNames = {{{"amp;", "&"},
                                                                                              {"lt;", "<"},
                                                                                              {"gt;", ">"},
                                                                                              {"quot;", "\""},
                                                                                              {"apos;", "'"},
                                                                                              {"colon;", ":"},
                                                                                              {"Tab;", "\t"},
                                                                                              {"NewLine;", "\n"},
                                                                                              {"sol;", "/"},
                                                                                              {"num;", "#"}}};
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '&') {
            out += value[i];
            continue;
        }
        const std::string_view rest = value.substr(i + 1);
        if (rest.starts_with('#')) {
            const bool hex = rest.size() > 1 && (rest[1] == 'x' || rest[1] == 'X');
            std::size_t j = hex ? 2 : 1;
            std::uint32_t code = 0;
            const std::size_t digits = j;
            for (; j < rest.size(); ++j) {
                const char c = rest[j];
                const int digit = c >= '0' && c <= '9'          ? c - '0'
                                  : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                                  : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                                : -1;
                if (digit < 0) {
                    break;
                }
                code = std::min<std::uint32_t>(code * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit), 0x110000);
            }
            if (j > digits) {
                // Only ASCII matters to what an address starts with.
                out += code < 0x80 ? static_cast<char>(code) : '?';
                i += j + (j < rest.size() && rest[j] == ';' ? 1 : 0);
                continue;
            }
        }
        bool named = false;
        for (const auto& [name, text] : kNames) {
            if (rest.starts_with(name)) {
                out += text;
                i += name.size();
                named = true;
                break;
            }
        }
        if (!named) {
            out += '&';
        }
    }
    return out;
}

// An address that runs script or carries its own document, however it is
// spelt: blanks and control characters anywhere and case are ignored.
bool isScriptOrDataAddress(std::string_view value) {
    std::string squeezed;
    for (const char c : decoded(value)) {
        if (static_cast<unsigned char>(c) > 0x20 && c != 0x7F) {
            squeezed += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        }
    }
    for (const std::string_view scheme : {"javascript:", "vbscript:", "data:"}) {
        if (std::string_view(squeezed).starts_with(scheme)) {
            return true;
        }
    }
    return false;
}

bool isAllowedAttribute(std::string_view tag, std::string_view name) {
    return (tag == "span" && name == "class") || (tag == "a" && name == "href") ||
           (tag == "img" && (name == "src" || name == "alt"));
}

// What is wrong with the sanitized markup, read strictly: every "<" starts
// an allowed start tag with allowed, double-quoted attributes, or the end
// tag of the element open innermost; nothing stays open at the end. None
// when all is well.
std::optional<std::string> fault(std::string_view out) {
    std::vector<std::string> open;
    std::size_t i = 0;
    const auto readName = [&] {
        const std::size_t start = i;
        while (i < out.size() && isLowerName(out[i])) {
            ++i;
        }
        return std::string(out.substr(start, i - start));
    };
    while (i < out.size()) {
        if (out[i] != '<') {
            ++i;
            continue;
        }
        ++i;
        const bool closing = i < out.size() && out[i] == '/';
        i += closing ? 1 : 0;
        const std::string name = readName();
        if (std::find(kAllowedTags.begin(), kAllowedTags.end(), name) == kAllowedTags.end()) {
            return "a tag not on the allow list at " + std::to_string(i);
        }
        if (closing) {
            if (i >= out.size() || out[i] != '>') {
                return "an end tag with more than its name: </" + name;
            }
            if (open.empty() || open.back() != name) {
                return "an end tag that closes no open element: </" + name + ">";
            }
            open.pop_back();
            ++i;
            continue;
        }
        while (i < out.size() && out[i] == ' ') {
            ++i;
            const std::string attribute = readName();
            if (attribute.starts_with("on")) {
                return "an event attribute: " + attribute;
            }
            if (!isAllowedAttribute(name, attribute)) {
                return "attribute " + attribute + " on " + name;
            }
            if (out.substr(i, 2) != "=\"") {
                return "attribute " + attribute + " without a double-quoted value";
            }
            i += 2;
            const std::size_t close = out.find('"', i);
            if (close == std::string_view::npos) {
                return "attribute " + attribute + " never closed";
            }
            const std::string_view value = out.substr(i, close - i);
            if (value.find('<') != std::string_view::npos) {
                return "a \"<\" in attribute " + attribute;
            }
            if ((attribute == "href" || attribute == "src") && isScriptOrDataAddress(value)) {
                return "a script or data address: " + std::string(value);
            }
            i = close + 1;
        }
        const bool isVoid = name == "br" || name == "img";
        if (out.substr(i, isVoid ? 2 : 1) != (isVoid ? "/>" : ">")) {
            return "start tag <" + name + " not ended as written";
        }
        i += isVoid ? 2 : 1;
        if (!isVoid) {
            open.push_back(name);
        }
    }
    if (!open.empty()) {
        return "<" + open.back() + "> left open";
    }
    return std::nullopt;
}

TEST(MarkupSanitizerRandom, randomHostileMarkupComesOutSafeAndStaysAsItIs) {
    for (int round = 0; round < kRounds; ++round) {
        const std::uint32_t seed = kFirstSeed + static_cast<std::uint32_t>(round);
        FuzzInput random(seed);
        const std::string markup = randomMarkup(random);
        const std::string once = sanitizeMarkup(markup);
        const std::optional<std::string> wrong = fault(once);
        ASSERT_FALSE(wrong) << *wrong << "\nround " << round << ", seed " << seed << "\nmarkup: " << cppLiteral(markup)
                            << "\nsanitized: " << cppLiteral(once);
        const std::string twice = sanitizeMarkup(once);
        ASSERT_EQ(twice, once) << "a second pass changed it; round " << round << ", seed " << seed
                               << "\nmarkup: " << cppLiteral(markup) << "\nsanitized: " << cppLiteral(once)
                               << "\nagain: " << cppLiteral(twice);
    }
}

// The checks themselves catch what they are there for.
TEST(MarkupSanitizerRandom, theChecksSeeEachFault) {
    const char* faults[] = {
        "<script>x</script>",
        "<b onclick=\"x\">t</b>",
        "<a href=\"jav&#x61;script:x\">t</a>",
        "<a href=\" java&#9;script:x\">t</a>",
        "<img src=\"DATA:x\"/>",
        "<div>t</div>",
        "<b>t",
        "<b>t</i>",
        "<span class='x'>t</span>",
    };
    for (const char* markup : faults) {
        EXPECT_TRUE(fault(markup)) << markup;
    }
    EXPECT_FALSE(fault("<a href=\"https://x/\">t</a><img src=\"p.png\" alt=\"a &amp; b\"/><br/>&lt;script&gt;"));
}

} // namespace

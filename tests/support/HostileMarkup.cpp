/*
 * Makes random markup and CSS declarations of the kind a sanitizer has to withstand, and offers
 * small checks to judge and report what comes out. randomHostileMarkup strings together pieces
 * drawn from the tables below, some through the tag and attribute builders, with no regard for
 * whether the whole is well formed. isScriptOrDataAddress relies on decodedAttributeValue to see
 * an address through its character references, while cppLiteral turns text into a literal that can
 * be pasted into C++ source. The random functions draw from the caller's FuzzInput and keep no
 * state of their own, so the same seed and order of calls give the same markup.
 */
#include "support/HostileMarkup.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace vellumry::test {

namespace {

// Upper bound, itself included: below(kMaxPieces) + 1 gives 1 to 24 pieces, so the markup is built
// from at least one.
constexpr std::size_t kMaxPieces = 24;

// Picks with equal chance. The size is deduced from the array, so a table can grow without a
// change here. The view returned points at the table's own text, not at a copy.
template <std::size_t N>
std::string_view pick(FuzzInput& random, const std::array<std::string_view, N>& choices) {
    return choices[random.below(N)];
}

// --- The grammar ------------------------------------------------------------

constexpr std::array<std::string_view, 24> kOtherTags = {
    "script", "style", "iframe", "svg",  "math", "template", "object", "noscript", "textarea", "div", "p",     "font",
    "form",   "input", "embed",  "link", "meta", "base",     "body",   "title",    "xmp",      "foo", "image", "scr"};
constexpr std::array<std::string_view, 16> kAttributeNames = {
    "onclick", "onerror", "ONLOAD", "onmouseover", "href",       "src",  "alt",  "class",
    "style",   "srcset",  "action", "formaction",  "xlink:href", "data", "HREF", "Src"};
// Script and data addresses in many spellings stand beside harmless addresses and values that
// carry quotes or a '>'. Some entries are escaped twice: "&amp;#106;avascript:x" decodes once to
// "&#106;avascript:x", which is then plain text and no script address. The same values are used
// quoted and unquoted, so one entry can act differently from tag to tag.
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
// Not all of these are whitespace: they also stand where a blank is expected, between attributes
// and before the '>' of an end tag. The NUL needs its explicit length, because a view made from
// the bare literal would end before it.
constexpr std::array<std::string_view, 22> kOddBlanks = {
    " ",        "\t",           "\n",           "\r",           "\f",       "\v",       std::string_view("\0", 1),
    "\xC2\xA0", "\xE2\x80\xA8", "\xE3\x80\x80", "\x1B",         "\x7F",     "\xC2\x85", "\xEF\xBB\xBF",
    "\xFF",     "\xC3",         "\xE1\xBC\xB8", "\xEF\xBC\x9C", "\xC5\xBF", "  ",       "\t\n",
    "/"};
// Complete references are mixed with ones that lack the semicolon, the digits or a known name, and
// with numbers no character can have, such as &#x110000;, one past the last Unicode code point.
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

// Raises about one lowercase ASCII letter in four. Other characters are left alone and cost no
// draw, so names already spelt in capitals in the tables stay that way.
std::string randomCase(FuzzInput& random, std::string_view name) {
    std::string out(name);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z' && random.below(4) == 0) {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return out;
}

// Half the names come from kSanitizedTags whatever the lengths of the two lists, so the tags in
// the shorter list are not crowded out.
std::string_view tagName(FuzzInput& random) {
    return random.below(2) == 0 ? pick(random, kSanitizedTags) : pick(random, kOtherTags);
}

// The value goes in without escaping, so it may break out of its quotes on purpose: the entry x"
// onclick="alert(1) between double quotes becomes ="x" onclick="alert(1)", which reads as two
// attributes. Unquoted, a value with a blank or '>' ends early in the same way. The value is drawn
// even when the form without one is chosen.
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

// Gives the tag 0 to 3 attributes. One tag in six is left without its '>', so the next piece of
// markup is read as part of it; another one in six ends in "/>", whatever the element.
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

// The name is drawn afresh rather than taken from an open element, so end tags often match nothing
// or close elements in the wrong order.
std::string endTag(FuzzInput& random) {
    std::string out = "</" + randomCase(random, tagName(random));
    if (random.below(4) == 0) {
        out += pick(random, kOddBlanks);
    }
    return out + ">";
}

// Declarations that lift an element over the page or load from elsewhere,
// each spelt as CSS still reads it, and harmless ones beside them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 45> kDeclarations = {{
    {"position", "fixed"},
    {"POSITION", "FIXED"},
    {"position", "absolute !important"},
    {"position", "sticky"},
    {"position", "-webkit-sticky"},
    {"position", "var(--p)"},
    {"position", "relative"},
    {"top", "0"},
    {"left", "-1000px"},
    {"bottom", "-0.4em"},
    {"inset", "0 0 0 0"},
    {"inset-inline-start", "50%"},
    {"z-index", "99"},
    {"z-index", "-1"},
    {"transform", "scale(50)"},
    {"-webkit-transform", "translate(-50%, -50%)"},
    {"translate", "100vw"},
    {"scale", "40"},
    {"offset-path", "path('M 0 0 L 500 500')"},
    {"transform", "none"},
    {"background-image", "url(https://tracker.example/x.png)"},
    {"background", "url('//tracker.example/x.png') no-repeat"},
    {"background-image", "u\\72l(https://tracker.example/x.png)"},
    {"background-image", "image-set('https://tracker.example/x.png' 1x)"},
    {"list-style-image", "url(\"javascript:alert(1)\")"},
    {"background-image", "url(data:image/png;base64,AAAA)"},
    {"background-image", "url(../../secret.png)"},
    {"background-image", "url(pictures/plain.png)"},
    {"color", "red"},
    {"float", "left"},
    // What lays a link over the page without naming a position.
    {"opacity", "0.99"},
    {"filter", "blur(0)"},
    {"padding", "50vh 50vw"},
    {"margin", "-50vh -50vw"},
    {"padding", "1000px"},
    {"margin-top", "-1000px"},
    {"content", "'\\a0'"},
    {"display", "inline-block"},
    {"width", "100vw"},
    {"height", "100vh"},
    {"border", "1000px solid transparent"},
    {"line-height", "1000px"},
    {"text-indent", "-5000px"},
    {"min-width", "100vw"},
    {"min-height", "100vh"},
}};

} // namespace

// Compares exactly, so names must come in lowercase: "HREF" on "a" gives false. The tag counts as
// much as the name: "dir" is accepted on "a" but not on "span", and a tag not named here has no
// accepted attribute.
bool isSanitizedAttribute(std::string_view tag, std::string_view name) {
    return (tag == "span" && name == "class") || (tag == "a" && (name == "href" || name == "class" || name == "dir")) ||
           (tag == "img" && (name == "src" || name == "alt"));
}

// Of eight equal chances, start tags and words get two each; end tags, entities, odd markup and
// odd blanks get one each. Pieces are joined with nothing between them, so neighbours can merge
// into a new construct, for instance "<" followed by a word.
std::string randomHostileMarkup(FuzzInput& random) {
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

// Returns copies, so the caller may change the strings without touching the table. A property
// listed several times, such as "position", is drawn that much more often.
std::pair<std::string, std::string> randomHostileDeclaration(FuzzInput& random) {
    const auto& [property, value] = kDeclarations[random.below(kDeclarations.size())];
    return {std::string(property), std::string(value)};
}

std::string cppLiteral(std::string_view text) {
    static constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string out = "\"";
    bool afterHexEscape = false;
    for (const char c : text) {
        // The unsigned value is needed because isxdigit must not be given a negative number and
        // because the shift below has to yield a table index from 0 to 15.
        const auto byte = static_cast<unsigned char>(c);
        // A \x escape in C++ takes in every hex digit that follows. Byte C3 followed by the letter
        // A is therefore written "\xC3" "A", two literals the compiler joins again; followed by G,
        // it needs no split.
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

// Decodes in one pass and never looks again at what it has written, so a doubly escaped reference
// loses just one layer. What it doesn't recognise stays as it stands, ampersand included.
std::string decodedAttributeValue(std::string_view value) {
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
            // Reads digits up to the first character that is not one in this base; the closing
            // semicolon is optional. In "&#x6A&#x61vascript:x" the first reference stops at '&'
            // and the second at 'v', giving "javascript:x".
            for (; j < rest.size(); ++j) {
                const char c = rest[j];
                const int digit = c >= '0' && c <= '9'          ? c - '0'
                                  : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                                  : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                                : -1;
                if (digit < 0) {
                    break;
                }
                // Held at 0x110000 after each digit, so a number of any length cannot overflow 32
                // bits and wrap round to an ASCII letter. Such a number ends up as '?'.
                code = std::min<std::uint32_t>(code * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit), 0x110000);
            }
            // Without a digit, as in "&#;" or "&#x;", nothing is consumed: no name in the table
            // starts with '#', so the ampersand is kept further down.
            if (j > digits) {
                // Only ASCII matters to what an address starts with.
                out += code < 0x80 ? static_cast<char>(code) : '?';
                // `i` still stands on the '&' and `rest` starts one after it, so adding `j` lands
                // on the last character read; the loop's own step then moves past it.
                i += j + (j < rest.size() && rest[j] == ';' ? 1 : 0);
                continue;
            }
        }
        bool named = false;
        // Names match with their case and semicolon: "&Tab;" becomes a tab, while "&lt" and
        // "&hellip;" stay unchanged. No name is the start of another, so the order of the table
        // doesn't matter.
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

// Compares just the start of the address, after decoding, dropping blanks and control characters
// and lowering ASCII letters. "java&Tab;script:x" decodes to a tab inside the word, is squeezed to
// "javascript:x" and gives true. Blanks are dropped wherever they stand, so "java script:x" counts
// as well.
bool isScriptOrDataAddress(std::string_view value) {
    std::string squeezed;
    for (const char c : decodedAttributeValue(value)) {
        // The cast keeps bytes from 0x80 up: where char is signed they are negative and would be
        // dropped with the control characters, making an address that begins with them look like a
        // bare scheme.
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

} // namespace vellumry::test

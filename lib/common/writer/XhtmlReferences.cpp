/*
 * Rewrites the references and characters of HTML text for an XML reader. One pass goes from "&" to
 * "&", copying the text between them and deciding what each becomes; two further passes over the
 * result then deal with forbidden characters and with "]]>". A sorted table of names serves both
 * this rewriting and the lookup of a single name. Code point 0 in it marks a name that the
 * rewriting copies as it stands, so the single lookup takes the characters of those names from a
 * small list of its own.
 */
#include "common/writer/XhtmlReferences.h"

#include "common/utils/TextHelpers.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace vellumry::xhtml {

namespace {

// The name stands without its "&" and ";", and upper and lower case differ.
struct NamedReference {
    std::string_view name;
    uint32_t codePoint; // 0 for the references XML itself knows
};

// The references the writers and edition texts use, and those of blanks
// and of characters that show nothing, sorted by name.
constexpr std::array kReferences{
    NamedReference{"ApplyFunction", 0x2061}, NamedReference{"InvisibleComma", 0x2063},
    NamedReference{"InvisibleTimes", 0x2062}, NamedReference{"MediumSpace", 0x205F},
    NamedReference{"NegativeMediumSpace", 0x200B}, NamedReference{"NegativeThickSpace", 0x200B},
    NamedReference{"NegativeThinSpace", 0x200B}, NamedReference{"NegativeVeryThinSpace", 0x200B},
    NamedReference{"NewLine", 0xA}, NamedReference{"NoBreak", 0x2060}, NamedReference{"NonBreakingSpace", 0xA0},
    NamedReference{"Tab", 0x9}, NamedReference{"ThinSpace", 0x2009}, NamedReference{"VeryThinSpace", 0x200A},
    NamedReference{"ZeroWidthSpace", 0x200B}, NamedReference{"af", 0x2061}, NamedReference{"amp", 0},
    NamedReference{"apos", 0}, NamedReference{"bull", 0x2022}, NamedReference{"copy", 0xA9},
    NamedReference{"emsp", 0x2003}, NamedReference{"emsp13", 0x2004}, NamedReference{"emsp14", 0x2005},
    NamedReference{"ensp", 0x2002}, NamedReference{"gt", 0}, NamedReference{"hairsp", 0x200A},
    NamedReference{"hellip", 0x2026}, NamedReference{"ic", 0x2063}, NamedReference{"it", 0x2062},
    NamedReference{"laquo", 0xAB}, NamedReference{"ldquo", 0x201C}, NamedReference{"lrm", 0x200E},
    NamedReference{"lsquo", 0x2018}, NamedReference{"lt", 0}, NamedReference{"mdash", 0x2014},
    NamedReference{"middot", 0xB7}, NamedReference{"nbsp", 0xA0}, NamedReference{"ndash", 0x2013},
    NamedReference{"numsp", 0x2007}, NamedReference{"para", 0xB6}, NamedReference{"puncsp", 0x2008},
    NamedReference{"quot", 0}, NamedReference{"raquo", 0xBB}, NamedReference{"rdquo", 0x201D},
    NamedReference{"reg", 0xAE}, NamedReference{"rlm", 0x200F}, NamedReference{"rsquo", 0x2019},
    NamedReference{"sect", 0xA7}, NamedReference{"shy", 0xAD}, NamedReference{"thinsp", 0x2009},
    NamedReference{"trade", 0x2122}, NamedReference{"zwj", 0x200D}, NamedReference{"zwnj", 0x200C},
};

// A binary search, so the table must stay in byte order: capitals before small letters
// ("ZeroWidthSpace" before "af") and a prefix before longer names ("emsp" before "emsp13"). An
// entry out of place may not be found. The pointer leads into the constant table and stays valid.
const NamedReference* findReference(std::string_view name) {
    const auto found = std::lower_bound(kReferences.begin(), kReferences.end(), name,
                                        [](const NamedReference& entry, std::string_view key) { return entry.name < key; });
    // lower_bound gives the first entry not below the name, which may be another name or the end,
    // so both are ruled out here.
    return found != kReferences.end() && found->name == name ? &*found : nullptr;
}

// Digits count because names such as "emsp13" hold them.
bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Every character that XML forbids replaced by U+FFFD, in place.
void replaceCharactersXmlForbids(std::string& text) {
    // U+FFFD in UTF-8, three bytes long.
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        // The bytes of a longer UTF-8 sequence are all 0x80 or above, so this test cannot hit the
        // middle of a character.
        if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') {
            text.replace(at, 1, kReplacement);
            // With the loop's own step this moves past the whole replacement, which is two bytes
            // longer than the byte it took the place of.
            at += kReplacement.size() - 1;
        } else if (byte == 0xEF && text.compare(at + 1, 1, "\xBF") == 0 && at + 2 < text.size() &&
                   (text[at + 2] == '\xBE' || text[at + 2] == '\xBF')) {
            // U+FFFE and U+FFFF are EF BF BE and EF BF BF in UTF-8, so the length stays the same
            // here. At the text's last byte the comparison above starts at the size, which is
            // still a valid position, and finds nothing.
            text.replace(at, 3, kReplacement);
            at += kReplacement.size() - 1;
        }
    }
}

// Whether html[at..] starts a numeric reference that XML reads: "&#" and
// decimal digits, or "&#x" and hexadecimal ones, then ";", naming a
// character XML allows. Its length, or 0 when it is none.
std::size_t numericReferenceAt(std::string_view html, std::size_t at) {
    // The caller has already seen "&#" at this place. The text may end right after it, hence the
    // bounds check before each read.
    std::size_t end = at + 2;
    const bool hexadecimal = end < html.size() && (html[end] == 'x' || html[end] == 'X');
    if (hexadecimal) {
        ++end;
    }
    const std::size_t digits = end;
    uint32_t codePoint = 0;
    const int base = hexadecimal ? 16 : 10;
    // Eight digits give at most FFFFFFFF in hexadecimal, which just fits 32 bits, so the value
    // cannot overflow.
    while (end < html.size() && end - digits < 8) {
        const int value = text::hexDigitValue(html[end]);
        // In the decimal form a letter from a to f stops the loop too: "&#1a;" ends at the "a",
        // where ";" is needed, and so is no reference.
        if (value < 0 || value >= base) {
            break;
        }
        codePoint = codePoint * static_cast<uint32_t>(base) + static_cast<uint32_t>(value);
        ++end;
    }
    // The gaps between the ranges leave out the surrogates D800 to DFFF as well as FFFE and FFFF.
    const bool allowed = codePoint == 0x9 || codePoint == 0xA || codePoint == 0xD ||
                         (codePoint >= 0x20 && codePoint <= 0xD7FF) || (codePoint >= 0xE000 && codePoint <= 0xFFFD) ||
                         (codePoint >= 0x10000 && codePoint <= 0x10FFFF);
    // The length counts from "&" to ";": "&#160;" at 0 stops with end at 5 and gives 6.
    return end > digits && end < html.size() && html[end] == ';' && allowed ? end + 1 - at : 0;
}

// Every "]]>" written "]]&gt;", since XML allows that sequence nowhere in
// text (the pages hold no CDATA section that it could end).
std::string withoutCdataEnds(std::string text) {
    constexpr std::string_view kCdataEnd = "]]>";
    std::size_t at = text.find(kCdataEnd);
    if (at == std::string::npos) {
        return text;
    }
    std::string escaped;
    escaped.reserve(text.size() + 16);
    std::size_t copied = 0;
    while (at != std::string::npos) {
        // Copies up to and including "]]" and leaves out only the ">". For "a]]>b" the match is at
        // 1, so "a]]" is copied, "&gt;" follows and copying goes on at 4 with "b".
        escaped.append(text, copied, at + 2 - copied);
        escaped += "&gt;";
        copied = at + 3;
        at = text.find(kCdataEnd, copied);
    }
    escaped.append(text, copied, std::string::npos);
    return escaped;
}

} // namespace

std::optional<char32_t> namedReferenceCharacter(std::string_view name) {
    const NamedReference* reference = findReference(name);
    if (reference == nullptr) {
        return std::nullopt;
    }
    if (reference->codePoint != 0) {
        return static_cast<char32_t>(reference->codePoint);
    }
    // The five that XML knows.
    constexpr std::array<std::pair<std::string_view, char32_t>, 5> kXmlOwn{
        {{"amp", U'&'}, {"apos", U'\''}, {"gt", U'>'}, {"lt", U'<'}, {"quot", U'"'}}};
    // The table's entries with code point 0 are just these names. A new entry with 0 needs a pair
    // here as well, or its lookup gives none.
    const auto own = std::find_if(kXmlOwn.begin(), kXmlOwn.end(), [name](const auto& entry) { return entry.first == name; });
    return own != kXmlOwn.end() ? std::optional<char32_t>(own->second) : std::nullopt;
}

std::string withXmlCharacterReferences(std::string_view html) {
    std::string result;
    result.reserve(html.size());
    // Input before this position is already in the result. In "a&nbsp;b &c" the first "&" adds "a"
    // and "&#160;" and moves it to 7; the second adds "b " and "&amp;" and moves it to 10; the "c"
    // follows after the loop.
    std::size_t copied = 0;
    std::size_t at = html.find('&');
    while (at != std::string_view::npos) {
        result.append(html.substr(copied, at - copied));
        std::size_t end = at + 1;
        if (end < html.size() && html[end] == '#') {
            // A numeric reference is XML already, when it is whole and names
            // a character XML allows.
            const std::size_t length = numericReferenceAt(html, at);
            // Only the "&" is written here; the rest of the reference is copied with the next
            // stretch of text. "&#160;" comes out as it was and "&#0;" as "&amp;#0;".
            result += length > 0 ? "&" : "&amp;";
            copied = at + 1;
            at = html.find('&', copied);
            continue;
        }
        while (end < html.size() && isNameCharacter(html[end])) {
            ++end;
        }
        const NamedReference* reference =
            end < html.size() && html[end] == ';' ? findReference(html.substr(at + 1, end - at - 1)) : nullptr;
        if (reference == nullptr) {
            result += "&amp;";
            // Only the "&" is used up, so a reference right behind it is still found: "&a&lt;"
            // becomes "&amp;a&lt;".
            copied = at + 1;
        } else if (reference->codePoint == 0) {
            // Copied whole, so that an "&amp;" in the page is not escaped a second time.
            result.append(html.substr(at, end + 1 - at));
            copied = end + 1;
        } else {
            result += "&#" + std::to_string(reference->codePoint) + ";";
            copied = end + 1;
        }
        at = html.find('&', copied);
    }
    result.append(html.substr(copied));
    // This sees only characters that stand in the text as such; a numeric reference to a forbidden
    // one was already made plain text by the loop.
    replaceCharactersXmlForbids(result);
    return withoutCdataEnds(std::move(result));
}

} // namespace vellumry::xhtml

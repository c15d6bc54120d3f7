#include "common/writer/OutsideLinks.h"

#include "common/utils/TextHelpers.h"
#include "common/utils/Utf8.h"
#include "common/writer/AssetAddresses.h"
#include "common/writer/HtmlAttribute.h"
#include "common/writer/HtmlTags.h"
#include "common/writer/XhtmlReferences.h"

#include <unicode/uchar.h>

#include <optional>
#include <vector>

namespace vellumry::html {

namespace {

// What a character of a link's words is to the link.
enum class Role {
    // Takes space and shows nothing: where words part.
    Blank,
    // Shows something of its own.
    Shown,
    // Shows only with what it follows (a mark), or joins or varies what it
    // stands between (joiners, variation selectors): kept in its word, but
    // no word shows through it alone.
    Attached,
    // Shows nothing and changes nothing: it goes.
    Dropped,
};

Role roleOf(char32_t codePoint) {
    const auto c = static_cast<UChar32>(codePoint);
    // The braille blank and the Hangul fillers are drawn as blanks by many
    // fonts, wide ones too.
    if (u_hasBinaryProperty(c, UCHAR_WHITE_SPACE) != 0 || c == 0x2800 || c == 0x115F || c == 0x1160 || c == 0x3164 ||
        c == 0xFFA0) {
        return Role::Blank;
    }
    if (c == 0x200C || c == 0x200D || c == 0x034F || u_hasBinaryProperty(c, UCHAR_VARIATION_SELECTOR) != 0) {
        return Role::Attached;
    }
    const auto type = static_cast<UCharCategory>(u_charType(c));
    if (type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK) {
        return Role::Attached;
    }
    if (u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) != 0 || type == U_CONTROL_CHAR) {
        return Role::Dropped;
    }
    return Role::Shown;
}

// One character of the words: a code point, or a named reference this
// program does not know, kept as written (the browser shows what it stands
// for; the references of blanks and of characters that show nothing are all
// known).
struct Piece {
    char32_t codePoint = 0;
    std::string_view reference;
    Role role = Role::Shown;
};

// The length of the character reference at `at` ("&amp;", "&#8195;",
// "&#x2003;"), 0 when none starts there.
std::size_t referenceLength(std::string_view text, std::size_t at) {
    std::size_t i = at + 1;
    const bool numeric = i < text.size() && text[i] == '#';
    bool hex = false;
    if (numeric) {
        ++i;
        hex = i < text.size() && (text[i] == 'x' || text[i] == 'X');
        i += hex ? 1 : 0;
    }
    const std::size_t first = i;
    while (i < text.size() && (hex ? text::hexDigitValue(text[i]) >= 0
                                   : isAsciiDigit(text[i]) || (!numeric && isAsciiAlpha(text[i])))) {
        ++i;
    }
    return i > first && i < text.size() && text[i] == ';' ? i + 1 - at : 0;
}

void addCodePoint(std::vector<Piece>& pieces, char32_t codePoint) {
    pieces.push_back({codePoint, {}, roleOf(codePoint)});
}

// The characters of the HTML text, its tags left out (a line break is a
// blank); each picture's tag goes to `pictures`. Without `pictures`, the
// text is an address, which holds no tags.
std::vector<Piece> piecesOf(std::string_view markup, std::string* pictures) {
    std::vector<Piece> pieces;
    std::size_t at = 0;
    while (at < markup.size()) {
        const char c = markup[at];
        if (c == '<' && pictures != nullptr) {
            const std::optional<StartTag> tag = at + 1 < markup.size() && isAsciiAlpha(markup[at + 1])
                                                    ? readStartTag(markup, at)
                                                    : std::nullopt;
            const std::size_t end = tag ? tag->end : markup.find('>', at);
            if (end == npos) {
                break;
            }
            if (tag && tag->name == "br") {
                addCodePoint(pieces, U' ');
            } else if (tag && tag->name == "img") {
                pictures->append(markup.substr(at, end - at));
            }
            at = end + (tag ? 0 : 1);
            continue;
        }
        if (c == '&') {
            if (const std::size_t length = referenceLength(markup, at); length > 0) {
                const std::string_view reference = markup.substr(at, length);
                std::optional<char32_t> known;
                if (reference[1] == '#') {
                    const std::optional<std::string> decoded = decodeCharacterReferences(reference);
                    std::size_t first = 0;
                    known = decoded && !decoded->empty() ? std::optional(utf8::next(*decoded, first)) : std::nullopt;
                } else {
                    known = xhtml::namedReferenceCharacter(reference.substr(1, reference.size() - 2));
                }
                if (known) {
                    addCodePoint(pieces, *known);
                } else {
                    pieces.push_back({0, reference, Role::Shown});
                }
                at += length;
                continue;
            }
        }
        // A "&" that starts no reference is the character itself.
        addCodePoint(pieces, utf8::next(markup, at));
    }
    return pieces;
}

bool showsSomething(const std::vector<Piece>& pieces) {
    for (const Piece& piece : pieces) {
        if (piece.role == Role::Shown) {
            return true;
        }
    }
    return false;
}

void appendPiece(std::string& html, const Piece& piece) {
    if (!piece.reference.empty()) {
        html += piece.reference;
        return;
    }
    switch (piece.codePoint) {
    case U'&':
        html += "&amp;";
        break;
    case U'<':
        html += "&lt;";
        break;
    case U'>':
        html += "&gt;";
        break;
    default:
        utf8::append(html, piece.codePoint);
        break;
    }
}

// "rtl" when the first character of a strong direction reads from right to
// left, else "ltr".
std::string_view directionOf(const std::vector<Piece>& pieces) {
    for (const Piece& piece : pieces) {
        if (!piece.reference.empty()) {
            continue;
        }
        switch (u_charDirection(static_cast<UChar32>(piece.codePoint))) {
        case U_LEFT_TO_RIGHT:
            return "ltr";
        case U_RIGHT_TO_LEFT:
        case U_RIGHT_TO_LEFT_ARABIC:
            return "rtl";
        default:
            break;
        }
    }
    return "ltr";
}

// The words of the pieces: runs parted by blanks, each with something that
// shows, characters that go left out.
std::vector<std::vector<Piece>> wordsOf(const std::vector<Piece>& pieces) {
    std::vector<std::vector<Piece>> words;
    std::vector<Piece> word;
    const auto endWord = [&] {
        if (showsSomething(word)) {
            words.push_back(std::move(word));
        }
        word.clear();
    };
    for (const Piece& piece : pieces) {
        if (piece.role == Role::Blank) {
            endWord();
        } else if (piece.role != Role::Dropped) {
            word.push_back(piece);
        }
    }
    endWord();
    return words;
}

bool startsWithBlank(const std::vector<Piece>& pieces) {
    for (const Piece& piece : pieces) {
        if (piece.role == Role::Blank) {
            return true;
        }
        if (piece.role == Role::Shown) {
            return false;
        }
    }
    return false;
}

bool endsWithBlank(const std::vector<Piece>& pieces) {
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        if (piece->role == Role::Blank) {
            return true;
        }
        if (piece->role == Role::Shown) {
            return false;
        }
    }
    return false;
}

} // namespace

std::string_view outsideLinkClass(std::string_view address) {
    const std::string text = toLowerAscii(browserAddress(address));
    const std::size_t colon = text.find(':');
    if (colon == npos) {
        return "link";
    }
    const std::string_view scheme = std::string_view(text).substr(0, colon);
    if (scheme == "http" || scheme == "https") {
        return "web-link";
    }
    if (scheme == "mailto") {
        return "email-link";
    }
    if (scheme == "tel") {
        return "tel-link";
    }
    return "link";
}

std::string outsideLinkHtml(std::string_view address, std::string_view className, std::string_view linkMarkup) {
    std::string html;
    const std::vector<Piece> written = piecesOf(linkMarkup, &html);
    const bool blankBefore = startsWithBlank(written);
    const bool blankAfter = endsWithBlank(written);
    std::vector<std::vector<Piece>> words = wordsOf(written);
    std::string_view direction = directionOf(written);
    if (words.empty()) {
        const std::vector<Piece> shownAddress = piecesOf(address, nullptr);
        words = wordsOf(shownAddress);
        direction = directionOf(shownAddress);
    }
    if (blankBefore || (words.empty() && blankAfter)) {
        html += ' ';
    }
    if (words.empty()) {
        return html;
    }
    html += "<a href=\"";
    appendAttributeValue(html, address);
    html += "\" class=\"";
    appendAttributeValue(html, className);
    html += "\" dir=\"";
    html += direction;
    html += "\">";
    for (std::size_t w = 0; w < words.size(); ++w) {
        html += "<span>";
        for (const Piece& piece : words[w]) {
            appendPiece(html, piece);
        }
        // The blank between two words is the first's: a word box is no
        // place to break a line or to widen a justified one.
        if (w + 1 < words.size()) {
            html += ' ';
        }
        html += "</span>";
    }
    html += "</a>";
    if (blankAfter) {
        html += ' ';
    }
    return html;
}

} // namespace vellumry::html

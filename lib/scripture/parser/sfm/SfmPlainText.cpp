#include "scripture/parser/sfm/SfmPlainText.h"

#include "scripture/parser/sfm/ALSMarkers.h"
#include "scripture/parser/sfm/SfmInlineWalk.h"
#include "scripture/parser/sfm/SfmLiteralText.h"
#include "scripture/parser/sfm/SfmTableCells.h"

#include <algorithm>
#include <array>

namespace vellumry {

namespace {

constexpr std::string_view kNoBreakSpace = "\u00A0";

bool isWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The words alone: whatever is no word gives nothing.
class PlainWords final : public SfmInlineOutput {
public:
    explicit PlainWords(const ALSMarkers& markers) : mMarkers(markers) {}

    std::string note(std::string_view, std::string_view, std::string_view) override { return {}; }
    std::string figure(std::string_view, std::string_view, bool) override { return {}; }
    std::string targetReference(std::string_view words) override { return std::string(words); }
    std::string glossaryWord(std::string_view word, std::string_view) override { return std::string(word); }
    std::string_view lineBreak() override { return {}; }

    std::optional<std::string_view> openStyle(std::string_view name, std::string&) override {
        if (name == "vp" || name == "va" || name == "rq" ||
            mMarkers.getMarkerTypes(name).contains(ALSSfmMarkerType::INVISIBLE)) {
            return std::nullopt;
        }
        return std::string_view();
    }

    void unclosedMarker(std::string_view name, std::string& out) override {
        // The page shows each cell of a row apart.
        if (readSfmTableCell(name) && !out.empty() && !isWhiteSpace(out.back())) {
            out += ' ';
        }
    }

private:
    const ALSMarkers& mMarkers;
};

// What the spacing below looks at: white space, "~" and "/".
constexpr std::array<bool, 256> kSpacingCharacters = [] {
    std::array<bool, 256> table{};
    for (const char c : std::string_view(" \t\n\r~/")) {
        table[static_cast<unsigned char>(c)] = true;
    }
    return table;
}();

bool isSpacingCharacter(char c) {
    return kSpacingCharacters[static_cast<unsigned char>(c)];
}

// Whether the words, blanks at their ends aside, need no spacing: no
// white space but single blanks, no "~", no "//" after a blank. Most need
// none, which scans without branches tell many bytes at a time.
bool needsNoSpacing(std::string_view words) {
    for (const char c : {'\t', '\n', '\r', '~'}) {
        if (words.find(c) != std::string_view::npos) {
            return false;
        }
    }
    // A blank before a blank or a slash: rare enough to look closer then.
    const auto* const in = reinterpret_cast<const unsigned char*>(words.data());
    unsigned char blankBeforeBlankOrSlash = 0;
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        blankBeforeBlankOrSlash |= static_cast<unsigned char>((in[i] == ' ') & ((in[i + 1] == ' ') | (in[i + 1] == '/')));
    }
    return blankBeforeBlankOrSlash == 0 ||
           (words.find("  ") == std::string_view::npos && words.find(" //") == std::string_view::npos);
}

// The words as the page shows their spacing: "~" a no-break space, "//"
// after a blank nothing, each run of white space one blank, and none at
// either end. One pass that writes each character once.
std::string spacedAsShown(std::string_view words) {
    while (!words.empty() && isWhiteSpace(words.front())) {
        words.remove_prefix(1);
    }
    while (!words.empty() && isWhiteSpace(words.back())) {
        words.remove_suffix(1);
    }
    if (needsNoSpacing(words)) {
        return std::string(words);
    }
    // A blank is written only for white space passed over, so the text
    // grows only by the second byte of each no-break space.
    std::string text(words.size() + static_cast<std::size_t>(std::ranges::count(words, '~')), '\0');
    // Plain pointers: writes through a std::string would make every read
    // of the words reload where they are.
    const char* const in = words.data();
    const std::size_t size = words.size();
    char* const out = text.data();
    std::size_t length = 0;
    bool blankPending = false;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = in[i];
        if (!isSpacingCharacter(c)) {
            if (blankPending) {
                out[length++] = ' ';
                blankPending = false;
            }
            out[length++] = c;
            continue;
        }
        if (isWhiteSpace(c)) {
            blankPending = length > 0;
            continue;
        }
        if (c == '/' && i > 0 && in[i - 1] == ' ' && i + 1 < size && in[i + 1] == '/') {
            ++i;
            continue;
        }
        if (blankPending) {
            out[length++] = ' ';
            blankPending = false;
        }
        if (c == '~') {
            kNoBreakSpace.copy(out + length, kNoBreakSpace.size());
            length += kNoBreakSpace.size();
        } else {
            out[length++] = c;
        }
    }
    text.resize(length);
    return text;
}

} // namespace

std::string sfmPlainText(std::string_view text, const ALSMarkers& markers) {
    std::string words;
    if (text.find('\\') == std::string_view::npos) {
        words = spacedAsShown(text);
    } else {
        std::string walked;
        walked.reserve(text.size());
        PlainWords plain(markers);
        writeSfmInline(text, plain, walked);
        words = spacedAsShown(walked);
    }
    // The characters the page shows for the escapes.
    referencesToSfmCharacters(words);
    return words;
}

bool isSfmVerseText(SfmMarkerTypeSet types) {
    using Type = ALSSfmMarkerType;
    for (const Type type : {Type::SECTION_HEADING, Type::MAJOR_TITLE, Type::BLANK_LINE, Type::HORIZONTAL_LINE,
                            Type::VIDEO, Type::INVISIBLE, Type::CHAPTER_NUMBER}) {
        if (types.contains(type)) {
            return false;
        }
    }
    return true;
}

} // namespace vellumry

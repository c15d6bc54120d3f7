#include "scripture/parser/sfm/SfmPlainText.h"

#include "scripture/parser/sfm/ALSMarkers.h"
#include "scripture/parser/sfm/SfmInlineWalk.h"
#include "scripture/parser/sfm/SfmLiteralText.h"
#include "scripture/parser/sfm/SfmTableCells.h"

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
    std::string figure(std::string_view, std::string_view) override { return {}; }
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

// The words as the page shows their spacing, in one pass: "~" a no-break
// space, "//" after a blank nothing, each run of white space one blank, and
// none at either end.
std::string spacedAsShown(std::string_view words) {
    std::string text;
    text.reserve(words.size());
    bool blankPending = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const char c = words[i];
        if (isWhiteSpace(c)) {
            blankPending = !text.empty();
            continue;
        }
        const bool afterBlank = i > 0 && words[i - 1] == ' ';
        if (c == '/' && afterBlank && i + 1 < words.size() && words[i + 1] == '/') {
            ++i;
            continue;
        }
        if (blankPending) {
            text += ' ';
            blankPending = false;
        }
        if (c == '~') {
            text += kNoBreakSpace;
        } else {
            text += c;
        }
    }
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
                            Type::VIDEO, Type::INVISIBLE}) {
        if (types.contains(type)) {
            return false;
        }
    }
    return true;
}

} // namespace vellumry

#include "builder/parser/usx/ALSUsxToUsfmConverter.h"

#include "builder/parser/usx/ALSUsxBook.h"
#include "builder/parser/usx/UsxRebuiltTags.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/Numbers.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace {

using vellumry::UsxTag;

// Copies the text with each listed tag replaced by its replacement; tags
// without one stay as they are.
std::string replaceTags(std::string_view text, const std::vector<UsxTag>& tags,
                        const std::vector<std::optional<std::string>>& replacements) {
    std::string result;
    result.reserve(text.size());
    std::size_t copied = 0;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        if (!replacements[i]) {
            continue;
        }
        result.append(text.substr(copied, tags[i].start - copied));
        result.append(*replacements[i]);
        copied = tags[i].end;
    }
    result.append(text.substr(copied));
    return result;
}

std::optional<std::string_view> markerStyle(const UsxTag& tag) {
    const auto style = tag.attribute("style");
    return style && vellumry::isUsfmMarkerName(*style) ? style : std::nullopt;
}

// The tag's attributes as USFM writes them, name="value" separated by
// blanks, leaving out the named ones; "" when none is left.
std::string usfmAttributes(const UsxTag& tag, std::initializer_list<std::string_view> leftOut) {
    std::string attributes;
    for (const auto& [name, value] : tag.attributes) {
        if (std::find(leftOut.begin(), leftOut.end(), name) != leftOut.end()) {
            continue;
        }
        if (!attributes.empty()) {
            attributes += ' ';
        }
        attributes.append(name).append("=\"").append(vellumry::usfmAttributeValue(value)).append("\"");
    }
    return attributes;
}

// Rewrites each outermost pair of tags of one element with `rewrite`, which
// gets the open tag, the text between the pair and the text after it, and
// answers none to leave the pair alone. Pairs inside a rewritten pair (notes and cells do not nest
// in USX) go to `rewrite` as part of its text.
template <typename Rewrite>
std::string rewriteOutermostPairs(std::string_view text, std::string_view name, Rewrite&& rewrite) {
    const std::vector<UsxTag> tags = vellumry::findUsxTags(text, {name});
    std::string result;
    std::size_t copied = 0;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const UsxTag& open = tags[i];
        if (open.kind != UsxTag::Kind::Open || !open.partner) {
            continue;
        }
        const UsxTag& close = tags[*open.partner];
        const std::optional<std::string> replacement =
            rewrite(open, text.substr(open.end, close.start - open.end), text.substr(close.end));
        if (!replacement) {
            continue;
        }
        result.append(text.substr(copied, open.start - copied));
        result.append(*replacement);
        copied = close.end;
        i = *open.partner;
    }
    result.append(text.substr(copied));
    return result;
}

// Rewrites each empty tag of one element with `rewrite`, which answers none
// to leave the tag alone.
template <typename Rewrite>
std::string rewriteEmptyTags(std::string_view text, std::string_view name, Rewrite&& rewrite) {
    const std::vector<UsxTag> tags = vellumry::findUsxTags(text, {name});
    std::vector<std::optional<std::string>> replacements(tags.size());
    for (std::size_t i = 0; i < tags.size(); ++i) {
        if (tags[i].kind == UsxTag::Kind::Empty) {
            replacements[i] = rewrite(tags[i]);
        }
    }
    return replaceTags(text, tags, replacements);
}

// A cell spanning columns carries the span in its marker: "tc1" over two
// columns is "tc1-2".
std::string cellMarker(std::string_view style, std::optional<std::string_view> colspan) {
    const int32_t span = colspan ? vellumry::numbers::parseInt32(*colspan).value_or(1) : 1;
    const std::size_t digits = style.find_first_of("0123456789");
    if (span < 2 || digits == std::string_view::npos || style.find('-') != std::string_view::npos) {
        return std::string(style);
    }
    const std::optional<int32_t> first = vellumry::numbers::parseInt32(style.substr(digits));
    return first ? std::string(style) + "-" + std::to_string(*first + span - 1) : std::string(style);
}

// "\usfm 3.1" for a book in USX 3.1 or later: the version that USFM 3.0,
// the default, leaves unsaid; none when the book says it in a paragraph.
std::optional<std::string> usfmVersionLine(const ALSUsxBook& book) {
    const std::string& version = book.getUsxVersion();
    const bool saysItself =
        std::ranges::any_of(book.getFrontParas(), [](const ALSUsxPara* para) { return para->getStyle() == "usfm"; });
    const bool isNumber = std::ranges::all_of(version, [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
    if (!isNumber || !version.starts_with("3.") || version == "3.0" || saysItself) {
        return std::nullopt;
    }
    return "\\usfm " + version;
}

} // namespace

ALSUsxToUsfmConverter::Lines ALSUsxToUsfmConverter::getUsfmFromUsxBook(const ALSUsxBook& book) const {
    Lines lines;
    std::string id = "\\id " + book.getBookCode().value_or("");
    if (!book.getBookDescription().empty()) {
        id += " " + vellumry::unescapeUsxText(book.getBookDescription());
    }
    lines.push_back(std::move(id));
    if (const std::optional<std::string> version = usfmVersionLine(book)) {
        lines.push_back(*version);
    }
    for (const ALSUsxPara* para : book.getFrontParas()) {
        addPara(*para, lines);
    }
    for (const ALSUsxChapter& chapter : book.getChapters()) {
        addChapterLines(chapter, lines);
        for (const ALSUsxPara& para : chapter.getParas()) {
            addPara(para, lines);
        }
    }
    return lines;
}

void ALSUsxToUsfmConverter::addChapterLines(const ALSUsxChapter& chapter, Lines& lines) const {
    std::string line = "\\c " + std::to_string(chapter.getChapterNumber());
    if (chapter.getAltNumber()) {
        line += " \\ca " + *chapter.getAltNumber() + "\\ca*";
    }
    lines.push_back(vellumry::unescapeUsxText(line));
    if (chapter.getPubNumber()) {
        lines.push_back("\\cp " + vellumry::unescapeUsxText(*chapter.getPubNumber()));
    }
}

void ALSUsxToUsfmConverter::addPara(const ALSUsxPara& para, Lines& lines) const {
    if (para.getStyle() == "e" || !para.getText()) {
        return;
    }
    const std::string text = convertVerseTags(convertBreakTags(convertMilestoneTags(
        convertFigureTags(convertCellTags(convertNoteTags(convertRefTags(convertCharTags(*para.getText()))))))));
    std::vector<std::string> pieces = ALCStringUtils::split(text, '\n');
    for (std::string& piece : pieces) {
        piece = vellumry::unescapeUsxText(piece);
    }
    std::string style = para.getStyle();
    if (style.empty()) {
        // Content outside any paragraph goes on from the line before. A
        // figure there stands between paragraphs, or after a chapter number
        // or a blank line, whose line keeps no text: it gets a paragraph of
        // its own, where USFM has a figure stand.
        if (text.find("\\fig ") == std::string::npos) {
            std::copy_if(pieces.begin(), pieces.end(), std::back_inserter(lines),
                         [](const std::string& piece) { return !piece.empty(); });
            return;
        }
        style = "p";
    }
    const std::string marker = "\\" + getUsfmParaStyle(style);
    if (pieces.empty()) {
        lines.push_back(marker);
    } else if (text.starts_with("\\v ")) {
        lines.push_back(marker);
        lines.push_back(pieces.front());
    } else {
        lines.push_back(marker + " " + pieces.front());
    }
    lines.insert(lines.end(), pieces.begin() + (pieces.empty() ? 0 : 1), pieces.end());
}

std::string ALSUsxToUsfmConverter::convertCharTags(std::string_view text) const {
    // Notes are read too: a character style directly inside a note is the
    // note's own ("\ft"), not nested in the style around the note.
    const std::vector<UsxTag> tags = vellumry::findUsxTags(text, {"char", "note"});
    std::vector<std::optional<std::string>> replacements(tags.size());
    // The open elements: true for a character style that became a marker.
    std::vector<bool> open;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const UsxTag& tag = tags[i];
        if (!tag.partner) {
            continue;
        }
        if (tag.kind == UsxTag::Kind::Close) {
            open.pop_back();
            continue;
        }
        const auto style = tag.name == "char" ? markerStyle(tag) : std::nullopt;
        if (style) {
            const std::string marker = "\\" + std::string(!open.empty() && open.back() ? "+" : "") + std::string(*style);
            replacements[i] = marker + " ";
            // Attributes go before the end marker, which they therefore need.
            const std::string attributes = usfmAttributes(tag, {"style", "closed"});
            if (!attributes.empty()) {
                replacements[*tag.partner] = "|" + attributes + marker + "*";
            } else {
                replacements[*tag.partner] = tag.attribute("closed") == "false" ? "" : marker + "*";
            }
        }
        open.push_back(style.has_value());
    }
    return replaceTags(text, tags, replacements);
}

std::string ALSUsxToUsfmConverter::convertNoteTags(std::string_view text) const {
    return rewriteOutermostPairs(
        text, "note", [this](const UsxTag& tag, std::string_view content, std::string_view after) {
            const auto style = markerStyle(tag);
            if (!style) {
                return std::optional<std::string>();
            }
            const std::string marker = "\\" + std::string(*style);
            // A note without a caller gets the automatic one.
            std::string note = marker + " " + std::string(tag.attribute("caller").value_or("+")) + " ";
            if (const auto category = tag.attribute("category"); category && !category->empty()) {
                note += "\\cat " + std::string(*category) + "\\cat* ";
            }
            // closed="false": the USFM it came from had no end marker, which the
            // end of the paragraph made up for. Text after the note in the
            // paragraph needs one, or it would go into the note.
            const bool closed = tag.attribute("closed") != "false" || ALCStringUtils::isNotBlank(after);
            return std::optional<std::string>(note + convertCharTags(content) + (closed ? marker + "*" : ""));
        });
}

std::string ALSUsxToUsfmConverter::convertRefTags(std::string_view text) const {
    return rewriteOutermostPairs(text, "ref", [](const UsxTag& tag, std::string_view content, std::string_view) {
        // A reference the editor found in the text by itself is only text
        // in the USFM it was made from.
        if (tag.attribute("gen") == "true") {
            return std::optional<std::string>(content);
        }
        std::string reference = "\\ref " + std::string(content);
        if (const auto location = tag.attribute("loc")) {
            reference += "|" + std::string(*location);
        }
        return std::optional<std::string>(reference + "\\ref*");
    });
}

std::string ALSUsxToUsfmConverter::convertCellTags(std::string_view text) const {
    return rewriteOutermostPairs(text, "cell", [](const UsxTag& tag, std::string_view content, std::string_view) {
        const auto style = markerStyle(tag);
        if (!style) {
            return std::optional<std::string>();
        }
        // Cells have no end marker: the next cell's marker ends this one.
        std::string cell = "\\" + cellMarker(*style, tag.attribute("colspan")) + " " + std::string(content);
        if (!cell.ends_with(' ')) {
            cell += ' ';
        }
        return std::optional<std::string>(std::move(cell));
    });
}

std::string ALSUsxToUsfmConverter::convertFigureTags(std::string_view text) const {
    return rewriteOutermostPairs(text, "figure", [](const UsxTag& tag, std::string_view caption, std::string_view) {
        std::string attributes;
        for (const auto& [name, value] : tag.attributes) {
            // A figure always ends with its end marker: closed="false" says nothing of it.
            if (name == "style" || name == "closed") {
                continue;
            }
            if (!attributes.empty()) {
                attributes += ' ';
            }
            attributes.append(name == "file" ? "src" : name)
                .append("=\"")
                .append(vellumry::usfmAttributeValue(value))
                .append("\"");
        }
        std::string figure = "\\fig " + std::string(caption);
        if (!attributes.empty()) {
            figure += "|" + attributes;
        }
        return std::optional<std::string>(figure + "\\fig*");
    });
}

std::string ALSUsxToUsfmConverter::convertMilestoneTags(std::string_view text) const {
    return rewriteEmptyTags(text, "ms", [](const UsxTag& tag) {
        const auto style = markerStyle(tag);
        if (!style) {
            return std::optional<std::string>();
        }
        const std::string attributes = usfmAttributes(tag, {"style"});
        return std::optional<std::string>("\\" + std::string(*style) + (attributes.empty() ? "" : " |" + attributes) +
                                          "\\*");
    });
}

std::string ALSUsxToUsfmConverter::convertBreakTags(std::string_view text) const {
    // An optional break is "//" after a blank: a page shows any other "//"
    // as it stands. At the start of a paragraph or verse, where the reader
    // drops the blanks, there is nothing to break.
    return rewriteEmptyTags(text, "optbreak", [text](const UsxTag& tag) {
        std::size_t end = tag.start;
        while (end > 0 && text[end - 1] == ' ') {
            --end;
        }
        const std::size_t tagBefore =
            end > 0 && text[end - 1] == '>' ? text.rfind('<', end - 1) : std::string_view::npos;
        if (end == 0 || (tagBefore != std::string_view::npos && text.substr(tagBefore).starts_with("<verse "))) {
            return std::optional<std::string>("");
        }
        return std::optional<std::string>(end < tag.start ? "//" : " //");
    });
}

std::string ALSUsxToUsfmConverter::convertVerseTags(std::string_view text) const {
    return rewriteEmptyTags(text, "verse", [](const UsxTag& tag) {
        const auto number = tag.attribute("number");
        if (!number || !vellumry::isWritableVerseNumber(*number)) {
            // An end milestone, which the next verse or paragraph makes
            // anyway, or a verse USFM cannot number: never a tag as text.
            return std::optional<std::string>("");
        }
        std::string verse = "\n\\v " + std::string(*number) + " ";
        if (const auto alternate = tag.attribute("altnumber"); alternate && !alternate->empty()) {
            verse += "\\va " + std::string(*alternate) + "\\va* ";
        }
        if (const auto published = tag.attribute("pubnumber"); published && !published->empty()) {
            verse += "\\vp " + std::string(*published) + "\\vp* ";
        }
        return std::optional<std::string>(std::move(verse));
    });
}

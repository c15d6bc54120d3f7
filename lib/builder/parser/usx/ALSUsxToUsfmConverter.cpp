#include "builder/parser/usx/ALSUsxToUsfmConverter.h"

#include "builder/parser/usx/ALSUsxBook.h"
#include "builder/parser/usx/UsxRebuiltTags.h"
#include "common/utils/ALCStringUtils.h"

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

// A style that can follow a backslash as a marker.
bool isMarkerName(std::string_view style) {
    if (style.empty()) {
        return false;
    }
    for (const char c : style) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        if (!allowed) {
            return false;
        }
    }
    return true;
}

std::optional<std::string_view> markerStyle(const UsxTag& tag) {
    const auto style = tag.attribute("style");
    return style && isMarkerName(*style) ? style : std::nullopt;
}

// Rewrites each outermost pair of tags of one element with `rewrite`, which
// gets the open tag and the text between the pair and answers none to leave
// the pair alone. Pairs inside a rewritten pair (notes and cells do not nest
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
            rewrite(open, text.substr(open.end, close.start - open.end));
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

} // namespace

ALSUsxToUsfmConverter::ALSUsxToUsfmConverter()
    : mVerseNumber(R"([0-9]+\w?(?:\x{200F}?[\-,][0-9]+\w?)*)") {}

ALSUsxToUsfmConverter::Lines ALSUsxToUsfmConverter::getUsfmFromUsxBook(const ALSUsxBook& book) const {
    Lines lines;
    lines.push_back("\\id " + book.getBookCode().value_or(""));
    for (const ALSUsxParas* paras : {&book.getHeaderParas(), &book.getTitleParas(), &book.getIntroParas()}) {
        for (const ALSUsxPara& para : *paras) {
            addPara(para, lines);
        }
    }
    for (const ALSUsxChapter& chapter : book.getChapters()) {
        lines.push_back("\\c " + std::to_string(chapter.getChapterNumber()));
        for (const ALSUsxPara& para : chapter.getParas()) {
            addPara(para, lines);
        }
    }
    return lines;
}

void ALSUsxToUsfmConverter::addPara(const ALSUsxPara& para, Lines& lines) const {
    if (para.getStyle() == "e") {
        return;
    }
    const std::string text = convertVerseTags(convertFigureTags(
        convertCellTags(convertNoteTags(convertRefTags(convertCharTags(para.getText().value_or("")))))));
    std::vector<std::string> pieces = ALCStringUtils::split(text, '\n');
    for (std::string& piece : pieces) {
        piece = vellumry::unescapeUsxText(piece);
    }
    if (pieces.empty()) {
        return;
    }
    const std::string marker = "\\" + getUsfmParaStyle(para.getStyle());
    if (text.starts_with("\\v ")) {
        lines.push_back(marker);
        lines.push_back(pieces.front());
    } else {
        lines.push_back(marker + " " + pieces.front());
    }
    lines.insert(lines.end(), pieces.begin() + 1, pieces.end());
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
            replacements[*tag.partner] = tag.attribute("closed") == "false" ? "" : marker + "*";
        }
        open.push_back(style.has_value());
    }
    return replaceTags(text, tags, replacements);
}

std::string ALSUsxToUsfmConverter::convertNoteTags(std::string_view text) const {
    return rewriteOutermostPairs(text, "note", [this](const UsxTag& tag, std::string_view content) {
        const auto style = markerStyle(tag);
        const auto caller = tag.attribute("caller");
        if (!style || !caller) {
            return std::optional<std::string>();
        }
        const std::string marker = "\\" + std::string(*style);
        return std::optional<std::string>(marker + " " + std::string(*caller) + " " +
                                          convertCharTags(content) + marker + "*");
    });
}

std::string ALSUsxToUsfmConverter::convertRefTags(std::string_view text) const {
    return rewriteOutermostPairs(text, "ref", [](const UsxTag& tag, std::string_view content) {
        const auto location = tag.attribute("loc");
        if (!location) {
            return std::optional<std::string>();
        }
        return std::optional<std::string>("[" + std::string(content) + "](" + std::string(*location) + ")");
    });
}

std::string ALSUsxToUsfmConverter::convertCellTags(std::string_view text) const {
    return rewriteOutermostPairs(text, "cell", [](const UsxTag& tag, std::string_view content) {
        const auto style = markerStyle(tag);
        if (!style) {
            return std::optional<std::string>();
        }
        // Cells have no end marker: the next cell's marker ends this one.
        std::string cell = "\\" + std::string(*style) + " " + std::string(content);
        if (!cell.ends_with(' ')) {
            cell += ' ';
        }
        return std::optional<std::string>(std::move(cell));
    });
}

std::string ALSUsxToUsfmConverter::convertFigureTags(std::string_view text) const {
    return rewriteOutermostPairs(text, "figure", [](const UsxTag& tag, std::string_view caption) {
        std::string attributes;
        for (const auto& [name, value] : tag.attributes) {
            if (name == "style") {
                continue;
            }
            if (!attributes.empty()) {
                attributes += ' ';
            }
            attributes.append(name == "file" ? "src" : name).append("=\"").append(value).append("\"");
        }
        std::string figure = "\\fig " + std::string(caption);
        if (!attributes.empty()) {
            figure += "|" + attributes;
        }
        return std::optional<std::string>(figure + "\\fig*");
    });
}

std::string ALSUsxToUsfmConverter::convertVerseTags(std::string_view text) const {
    const std::vector<UsxTag> tags = vellumry::findUsxTags(text, {"verse"});
    std::vector<std::optional<std::string>> replacements(tags.size());
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const UsxTag& tag = tags[i];
        if (tag.kind != UsxTag::Kind::Empty) {
            continue;
        }
        const auto number = tag.attribute("number");
        if (number && mVerseNumber.matches(*number)) {
            replacements[i] = "\n\\v " + std::string(*number) + " ";
        } else if (!number && tag.attribute("eid")) {
            replacements[i] = ""; // an end milestone: the next verse or paragraph ends the verse anyway
        }
    }
    return replaceTags(text, tags, replacements);
}

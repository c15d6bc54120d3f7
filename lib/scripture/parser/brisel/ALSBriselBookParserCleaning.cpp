// The cleaning of one picture-book page before it becomes a chapter's
// content: hidden blocks go, then the authoring program's attributes and
// class names.
#include "scripture/parser/brisel/ALSBriselBookParser.h"

// locals
#include "common/utils/ALCStringUtils.h"
#include "common/utils/Regex.h"
#include "common/utils/TextCompare.h"
#include "common/utils/Utf8.h"
#include "common/xml/ALCXmlUtils.h"
#include "scripture/parser/brisel/ALSBriselBookParser_Section.h"
#include "scripture/parser/brisel/BriselTags.h"

// std
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace {

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

template <std::size_t N>
bool isListedIgnoringCase(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::any_of(names.begin(), names.end(),
                       [name](std::string_view listed) { return vellumry::equalsIgnoreCase(listed, name); });
}

// The text without the byte ranges, which are sorted here; ranges that
// overlap are cut once.
std::string cutRanges(std::string_view text, std::vector<std::pair<std::size_t, std::size_t>> ranges) {
    std::sort(ranges.begin(), ranges.end());
    std::string result;
    result.reserve(text.size());
    std::size_t copied = 0;
    for (const auto& [start, end] : ranges) {
        if (start > copied) {
            result.append(text.substr(copied, start - copied));
        }
        copied = std::max(copied, end);
    }
    if (copied < text.size()) {
        result.append(text.substr(copied));
    }
    return result;
}

// Where an open div or span that hides its contents began, and how deep.
struct HiddenBlock {
    int depth = 0; // 0: none open
    std::size_t start = 0;
};

} // namespace

bool ALSBriselBookParser::isDivHidden(std::string_view className, std::string_view /*lang*/) {
    if (contains(className, "brisel-editable") && !contains(className, "brisel-visibility-code-on")) {
        return true;
    }
    static constexpr std::array<std::string_view, 5> kHiddenParts{
        "box-header-off", "pageLabel", "pageDescription", "split-pane-divider", "brisel-imageContainer"};
    return std::any_of(kHiddenParts.begin(), kHiddenParts.end(),
                       [className](std::string_view part) { return contains(className, part); });
}

bool ALSBriselBookParser::isSpanHidden(std::string_view /*className*/, std::string_view /*lang*/) { return false; }

bool ALSBriselBookParser::isClassNameHidden(std::string_view name) {
    return isListedIgnoringCase(HIDDEN_CLASS_NAMES, name);
}

bool ALSBriselBookParser::isAttrHidden(std::string_view name) { return isListedIgnoringCase(HIDDEN_ATTRIBUTES, name); }

std::string ALSBriselBookParser::removeHiddenElements(std::string_view pageText) {
    static const vellumry::Regex kBlankLine(R"(^[ \t]*\r?\n)", vellumry::RegexFlag::Multiline);

    std::vector<ALSBriselBookParser_Section> sections;
    int openDivs = 0;
    int openSpans = 0;
    HiddenBlock hiddenDiv;
    HiddenBlock hiddenSpan;
    // A block that closes at its own depth ends a section. A stray closing
    // tag hides nothing and leaves the depth at 0, so that the blocks after
    // it are still found.
    const auto open = [](HiddenBlock& hidden, int& depth, std::size_t at, bool hides) {
        ++depth;
        if (hidden.depth == 0 && hides) {
            hidden = HiddenBlock{depth, at};
        }
    };
    const auto close = [&sections](HiddenBlock& hidden, int& depth, std::size_t end) {
        if (hidden.depth > 0 && hidden.depth == depth) {
            sections.emplace_back(hidden.start, end);
            hidden = HiddenBlock{};
        }
        depth = std::max(depth - 1, 0);
    };

    for (const vellumry::RegexMatch& tag : vellumry::brisel::tagPattern().findAll(pageText)) {
        const std::string_view name = tag.group(2);
        const bool closing = tag.group(1) == "/";
        if (name == "img") {
            continue;
        }
        const bool isDiv = name == "div";
        HiddenBlock& hidden = isDiv ? hiddenDiv : hiddenSpan;
        int& depth = isDiv ? openDivs : openSpans;
        if (closing) {
            close(hidden, depth, tag.end());
            continue;
        }
        bool hides = false;
        if (hidden.depth == 0) {
            const vellumry::XmlAttributes attributes = ALCXmlUtils::getXmlAttributesFromString(tag.group(3));
            const std::string className = attributes.getValue("class").value_or(std::string());
            const std::string lang = attributes.getValue("lang").value_or(std::string());
            hides = isDiv ? isDivHidden(className, lang) : isSpanHidden(className, lang);
        }
        open(hidden, depth, tag.start(), hides);
    }

    // Each section goes with the character before it (the line break or
    // blank that led to it).
    std::vector<std::pair<std::size_t, std::size_t>> cuts;
    cuts.reserve(sections.size());
    for (const ALSBriselBookParser_Section& section : sections) {
        std::size_t start = section.getStart();
        if (start > 0) {
            vellumry::utf8::previous(pageText, start);
        }
        cuts.emplace_back(start, section.getEnd());
    }
    return kBlankLine.replaceAllLiteral(cutRanges(pageText, std::move(cuts)), "");
}

std::string ALSBriselBookParser::removeUnwantedAttributesAndClassNames(std::string_view pageText) {
    static const vellumry::Regex kAttribute(R"re(\s(\S+)="(.*?)")re");
    static const vellumry::Regex kClassName(R"((\S+)(\s?))");
    static const vellumry::Regex kEmptyClass(R"( class="")", vellumry::RegexFlag::Literal);
    static const vellumry::Regex kEmptyDiv(R"(<div>\s*</div>)");

    std::vector<std::pair<std::size_t, std::size_t>> cuts;
    for (const vellumry::RegexMatch& tag : vellumry::brisel::tagPattern().findAll(pageText)) {
        const std::string_view attributes = tag.group(3);
        if (tag.group(1) == "/" || ALCStringUtils::isBlank(attributes)) {
            continue;
        }
        const std::size_t attributesStart = tag.groupStart(3);
        for (const vellumry::RegexMatch& attribute : kAttribute.findAll(attributes)) {
            const std::string_view name = attribute.group(1);
            if (isAttrHidden(name)) {
                cuts.emplace_back(attributesStart + attribute.start(), attributesStart + attribute.end());
            } else if (vellumry::equalsIgnoreCase(name, "class")) {
                const std::size_t valueStart = attributesStart + attribute.groupStart(2);
                for (const vellumry::RegexMatch& className : kClassName.findAll(attribute.group(2))) {
                    if (isClassNameHidden(className.group(1))) {
                        cuts.emplace_back(valueStart + className.start(), valueStart + className.end());
                    }
                }
            }
        }
    }
    const std::string cleaned = kEmptyClass.replaceAllLiteral(cutRanges(pageText, std::move(cuts)), "");
    return ALCStringUtils::recursiveReplaceAll(cleaned, kEmptyDiv, "");
}

// The style-sheet cleaner for the authoring program's exports.
#include "scripture/parser/brisel/ALSBriselBookParser.h"

// locals
#include "common/utils/ALCStringUtils.h"
#include "common/utils/Regex.h"
#include "common/utils/TextHelpers.h"

// std
#include <algorithm>
#include <string>

std::string ALSBriselBookParser::processCss(std::string_view path, std::string_view styleSheet) {
    static const vellumry::Regex kRule(R"((.*?)\s?\{(.*?)\}(\s*\})?)", vellumry::RegexFlag::DotAll);
    const std::string withoutComments = removeComments(styleSheet);
    return kRule.replaceAll(withoutComments, [path](const vellumry::RegexMatch& rule) {
        const std::string_view selector = vellumry::text::trimBlanks(rule.group(1));
        if (!isIncludeStyle(selector)) {
            return std::string();
        }
        std::string written = "\n";
        written.append(selector).append(" { ");
        written.append(processCssDefinitions(path, selector, rule.group(2))).append("}");
        if (ALCStringUtils::isNotBlank(rule.group(3))) {
            written.append("\n}");
        }
        return written;
    });
}

std::string ALSBriselBookParser::removeComments(std::string_view styleSheet) {
    static const vellumry::Regex kComment(R"(/\*.*?\*/)", vellumry::RegexFlag::DotAll);
    return kComment.replaceAllLiteral(styleSheet, "");
}

bool ALSBriselBookParser::isIncludeStyle(std::string_view selector) {
    return std::none_of(OMIT_STYLES.begin(), OMIT_STYLES.end(), [selector](std::string_view omitted) {
        return selector.find(omitted) != std::string_view::npos;
    });
}

std::string ALSBriselBookParser::processCssDefinitions(std::string_view path, std::string_view selector,
                                                       std::string_view declarations) {
    static const vellumry::Regex kDeclaration(R"(([-\w]*)\s*:\s*(.*?)\s*;)");
    return kDeclaration.replaceAll(declarations, [path, selector](const vellumry::RegexMatch& declaration) {
        const std::string_view property = declaration.group(1);
        if (vellumry::text::equalsIgnoreAsciiCase(property, "font-family")) {
            return std::string();
        }
        return processBriselStyles(path, selector, property, declaration.str());
    });
}

std::string ALSBriselBookParser::processBriselStyles(std::string_view /*path*/, std::string_view selector,
                                                     std::string_view property, std::string_view declaration) {
    const bool dropped = (selector == "div.brisel-page" && (property == "display" || property == "border-bottom")) ||
                         (selector == "@media screen" && property == "background-color") ||
                         (selector == ".marginBox" && property == "position") ||
                         (selector.find(".marginBox") != std::string_view::npos && property == "left") ||
                         (selector == "*" && property == "font-size");
    return dropped ? std::string() : std::string(declaration);
}

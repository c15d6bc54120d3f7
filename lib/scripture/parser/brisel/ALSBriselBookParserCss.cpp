// The style-sheet cleaner for the authoring program's exports.
#include "scripture/parser/brisel/ALSBriselBookParser.h"

// locals
#include "common/utils/TextHelpers.h"
#include "scripture/parser/brisel/CssScanner.h"

// std
#include <algorithm>
#include <string>

std::string ALSBriselBookParser::processCss(std::string_view path, std::string_view styleSheet) {
    return processCss(path, styleSheet, nullptr);
}

std::string ALSBriselBookParser::processCss(std::string_view path, std::string_view styleSheet,
                                            vellumry::WorkMeter* meter) {
    const std::string withoutComments = vellumry::css::removeComments(styleSheet, meter);
    return vellumry::css::replaceRules(
        withoutComments,
        [path, meter](const vellumry::css::Rule& rule) {
            const std::string_view selector = vellumry::text::trimBlanks(rule.selector);
            if (!isIncludeStyle(selector)) {
                return std::string();
            }
            std::string written = "\n";
            written.append(selector).append(" { ");
            written.append(processCssDefinitions(path, selector, rule.declarations, meter)).append("}");
            if (rule.closesNestedBlock) {
                written.append("\n}");
            }
            return written;
        },
        meter);
}

std::string ALSBriselBookParser::removeComments(std::string_view styleSheet) {
    return vellumry::css::removeComments(styleSheet);
}

bool ALSBriselBookParser::isIncludeStyle(std::string_view selector) {
    return std::none_of(OMIT_STYLES.begin(), OMIT_STYLES.end(), [selector](std::string_view omitted) {
        return selector.find(omitted) != std::string_view::npos;
    });
}

std::string ALSBriselBookParser::processCssDefinitions(std::string_view path, std::string_view selector,
                                                       std::string_view declarations, vellumry::WorkMeter* meter) {
    return vellumry::css::replaceDeclarations(
        declarations,
        [path, selector](const vellumry::css::Declaration& declaration) {
            if (vellumry::text::equalsIgnoreAsciiCase(declaration.property, "font-family")) {
                return std::string();
            }
            return processBriselStyles(path, selector, declaration.property, declaration.text);
        },
        meter);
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

#include "scripture/writer/ALSTextWriter.h"

#include "common/config/color/ALCColorDefs.h"
#include "common/config/style/ALCCssRuleStyle.h"
#include "common/config/style/ALCStyle.h"
#include "common/config/style/ALCStyleDeclaration.h"
#include "common/config/style/CssTokens.h"
#include "common/config/style/StyleAllowList.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/Log.h"
#include "scripture/config/ALSStylesInfo.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/parser/sfm/SfmPlainText.h"
#include "scripture/writer/CharacterStyleScanner.h"
#include "scripture/writer/NoteMarkup.h"

namespace {

// "\xA0" of the patterns is the no-break space U+00A0.
constexpr std::string_view kFootnotePattern = R"((\\(f|ef)[ \x{A0}])(\S+[ \x{A0}])([\s\S\x{A0}]*?)(\\\2\*))";
constexpr std::string_view kCrossRefPattern = R"((\\(x|ex)[ \x{A0}])(\S+[ \x{A0}])([\s\S\x{A0}]*?)(\\\2\*))";
constexpr std::string_view kReferencePattern = R"(\\xt[ \x{A0}]([\s\S\x{A0}]*?)\\xt\*)";
constexpr std::string_view kGlossaryPattern = R"((\\(\+?)w )([\s\S]*?)(\|([\s\S]*?))?(\\\2w\*))";
constexpr std::string_view kCombinedPattern = R"((\\([fxw]|ef|xt)[ \x{A0}])([\s\S]*?)(\|([\s\S\x{A0}]*?))?(\\\2\*))";
constexpr std::string_view kFormattingPattern = R"(\\(\+?)([a-z][a-zA-Z0-9_]*)[ \x{A0}]([\s\S]*?)?(?:\\\1\2\*))";

// Group 3 of the match, or nothing when it took no part.
std::string thirdGroup(const vellumry::RegexMatch& match) {
    return std::string(match.group(3));
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

} // namespace

std::string ALSTextWriter::getClassName(std::string_view baseClass, std::string_view bookCollectionId,
                                        std::string_view bookId) {
    std::string name(baseClass);
    if (ALCStringUtils::isNotBlank(bookCollectionId)) {
        name += ' ';
        name += baseClass;
        name += "-bc";
        name += bookCollectionId;
    }
    if (ALCStringUtils::isNotBlank(bookId)) {
        name += ' ';
        name += baseClass;
        name += "-bc";
        name += bookCollectionId;
        name += "-bk";
        name += bookId;
    }
    return name;
}

std::string ALSTextWriter::collectionSelector(std::string_view selector, const ALSBookCollection& bookCollection,
                                              const ALSBook* book) {
    std::string name(selector);
    name += "-bc";
    name += bookCollection.getId();
    if (book != nullptr) {
        name += "-bk";
        name += book->getBookId();
    }
    return name;
}

void ALSTextWriter::addSpecificStyleDefinition(std::string_view selector, const ALCColorDefs& colorDefs,
                                               std::string_view colorTheme, const ALSBookCollection& bookCollection,
                                               const ALSBook* book, const ALSStylesInfo& stylesInfo) {
    std::string line = collectionSelector(selector, bookCollection, book);
    // The ids and the font family are the edition's text: a rule they would
    // break out of goes, and so does a family that is no CSS value.
    if (!vellumry::css::isSelector(line)) {
        vellumry::log::write("Style refused, its name is no CSS selector: " + line);
        return;
    }
    const vellumry::css::StyleReach reach = vellumry::css::reachOf(line);
    line += " { ";
    const ALCStyle* style = stylesInfo.getStyles().getStyle(selector);
    if (style != nullptr) {
        // A single-line rule ends each declaration with "; "; one blank
        // before the brace is enough.
        std::string declarations;
        style->getDeclarations().appendDeclarationsString(declarations, &colorDefs, colorTheme,
                                                          ALCCssRuleStyle::SINGLE_LINE, reach);
        std::string_view trimmed = declarations;
        while (!trimmed.empty() && trimmed.back() == ' ') {
            trimmed.remove_suffix(1);
        }
        line += trimmed;
    } else {
        const std::string family = stylesInfo.getTextFontFamily().value_or("");
        if (const std::string_view refusal = ALCStyleDeclaration::refusalOf("font-family", family, reach);
            refusal.empty()) {
            line += "font-family: ";
            line += family;
            line += "; ";
        } else {
            vellumry::log::write("Style declaration refused, " + std::string(refusal) + ": font-family");
        }
        line += stylesInfo.isTextDirectionRTL() ? "text-align: right;" : "text-align: left;";
    }
    line += " }";
    addLine(line);
}

const vellumry::Regex& ALSTextWriter::lazyPattern(std::optional<vellumry::Regex>& slot, std::string_view expression) {
    if (!slot) {
        slot.emplace(createPattern(expression));
    }
    return *slot;
}

const vellumry::Regex& ALSTextWriter::getFootnotesPattern() {
    return lazyPattern(mFootnotePattern, kFootnotePattern);
}

const vellumry::Regex& ALSTextWriter::getCrossRefPattern() {
    return lazyPattern(mCrossRefPattern, kCrossRefPattern);
}

const vellumry::Regex& ALSTextWriter::getReferencePattern() {
    return lazyPattern(mRefPattern, kReferencePattern);
}

const vellumry::Regex& ALSTextWriter::getGlossaryPattern() {
    return lazyPattern(mGlossaryPattern, kGlossaryPattern);
}

const vellumry::Regex& ALSTextWriter::getCombinedPattern() {
    return lazyPattern(mCombinedPattern, kCombinedPattern);
}

const vellumry::Regex& ALSTextWriter::getFormattingMatcher() {
    if (!mFormattingMatcher) {
        mFormattingMatcher.emplace(createFormattingMatcher());
    }
    return *mFormattingMatcher;
}

vellumry::Regex ALSTextWriter::createFormattingMatcher() {
    return vellumry::Regex(kFormattingPattern);
}

std::string ALSTextWriter::removeFootnotes(std::string_view text) {
    return contains(text, "\\f") || contains(text, "\\ef") ? vellumry::notes::removeNotes(text, "f", "ef")
                                                            : std::string(text);
}

std::string ALSTextWriter::removeCrossRefs(std::string_view text) {
    return contains(text, "\\x") || contains(text, "\\ex") ? vellumry::notes::removeNotes(text, "x", "ex")
                                                            : std::string(text);
}

std::string ALSTextWriter::removeReferences(std::string_view text) {
    return contains(text, "\\xt") ? getReferencePattern().replaceAllLiteral(text, "") : std::string(text);
}

std::string ALSTextWriter::removeGlossary(std::string_view text) {
    // Every glossary word opens with "\\w " or "\\+w ": "\\wj" opens none.
    if (!contains(text, "\\w ") && !contains(text, "\\+w ")) {
        return std::string(text);
    }
    return getGlossaryPattern().replaceAll(text, thirdGroup);
}

std::string ALSTextWriter::removeIllustrations(std::string_view text) {
    return removeSpans(text, "\\fig", "\\fig*");
}

std::string ALSTextWriter::removeInlineQuotationReferences(std::string_view text) {
    return removeSpans(text, "\\rq", "\\rq*");
}

std::string ALSTextWriter::removeSpans(std::string_view text, std::string_view open, std::string_view close) {
    // Each span runs from an opening text to the first closing text after
    // it. Without a closing text after an opening one, none after it can
    // close either, so the rest is kept as it is and nothing is rescanned.
    std::string kept;
    std::size_t copied = 0;
    for (std::size_t start = text.find(open); start != std::string_view::npos; start = text.find(open, copied)) {
        const std::size_t end = text.find(close, start + open.size());
        if (end == std::string_view::npos) {
            break;
        }
        kept.append(text.substr(copied, start - copied));
        copied = end + close.size();
    }
    kept.append(text.substr(copied));
    return kept;
}

std::string ALSTextWriter::removeCombined(std::string_view text) {
    if (!contains(text, "\\w") && !contains(text, "\\x") && !contains(text, "\\f") && !contains(text, "\\e")) {
        return std::string(text);
    }
    return getCombinedPattern().replaceAll(text, [](const vellumry::RegexMatch& match) {
        return match.group(2) == "w" ? std::string(match.group(3)) : std::string();
    });
}

std::string ALSTextWriter::removeAllSfmFormatting(std::string_view text) {
    if (!contains(text, "\\")) {
        return std::string(text);
    }
    const auto inner = [](const vellumry::sfm::CharacterStyle& style) { return std::string(style.inner); };
    // Exactly two passes: the second undoes the styles nested one level deep.
    std::string firstPass = vellumry::sfm::replaceCharacterStyles(text, inner);
    if (!contains(firstPass, "\\")) {
        return firstPass;
    }
    return vellumry::sfm::replaceCharacterStyles(firstPass, inner);
}

std::string ALSTextWriter::removeAllSfmFormatting(std::string_view text, const vellumry::Regex& matcher) {
    if (!contains(text, "\\")) {
        return std::string(text);
    }
    // Exactly two passes: the second undoes the styles nested one level deep.
    std::string firstPass = matcher.replaceAll(text, thirdGroup);
    if (!contains(firstPass, "\\")) {
        return firstPass;
    }
    return matcher.replaceAll(firstPass, thirdGroup);
}

std::string ALSTextWriter::removeAllInlineMarkup(std::string_view text, const ALSMarkers& markers) {
    return vellumry::sfmPlainText(text, markers);
}

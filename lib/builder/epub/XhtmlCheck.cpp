#include "builder/epub/XhtmlCheck.h"

#include <algorithm>
#include <array>
#include <climits>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <expat.h>

namespace vellumry {

namespace {

using Parser = std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)>;

// The elements that may stand directly inside each element of a table's
// frame; text may not, except white space.
struct FrameRule {
    std::string_view element;
    std::vector<std::string_view> children;
    const char* misplaced;
};

const std::array<FrameRule, 5>& frameRules() {
    static const std::array<FrameRule, 5> rules = {{
        {"table",
         {"caption", "colgroup", "thead", "tbody", "tfoot", "tr", "script", "template"},
         "a table holds something other than rows"},
        {"thead", {"tr", "script", "template"}, "a table part holds something other than rows"},
        {"tbody", {"tr", "script", "template"}, "a table part holds something other than rows"},
        {"tfoot", {"tr", "script", "template"}, "a table part holds something other than rows"},
        {"tr", {"td", "th", "script", "template"}, "a table row holds something other than cells"},
    }};
    return rules;
}

const FrameRule* frameRuleOf(std::string_view element) {
    const auto& rules = frameRules();
    const auto found =
        std::find_if(rules.begin(), rules.end(), [&](const FrameRule& rule) { return rule.element == element; });
    return found == rules.end() ? nullptr : &*found;
}

// Elements that hold text and text-level markup only, where a block may
// not stand.
bool holdsTextOnly(std::string_view element) {
    constexpr std::string_view kElements[] = {"span",  "sup",  "sub",  "em",    "strong", "b",   "i",    "u",    "s",
                                              "small", "mark", "cite", "q",     "abbr",   "dfn", "code", "kbd",  "samp",
                                              "var",   "bdi",  "bdo",  "label", "ruby",   "rt",  "rp",   "time", "data",
                                              "p",     "h1",   "h2",   "h3",    "h4",     "h5",  "h6"};
    return std::find(std::begin(kElements), std::end(kElements), element) != std::end(kElements);
}

// Elements whose content may be what their parent's may: a link inside a
// paragraph's text holds text only, inside a block it may hold blocks.
bool takesParentsContent(std::string_view element) {
    return element == "a" || element == "ins" || element == "del";
}

// Blocks, which text-level markup may not hold.
bool isBlock(std::string_view element) {
    constexpr std::string_view kElements[] = {
        "div",      "p",       "table",  "ul",   "ol",         "dl",     "hr",         "aside", "section", "nav",
        "article",  "header",  "footer", "main", "blockquote", "figure", "figcaption", "pre",   "address", "form",
        "fieldset", "details", "h1",     "h2",   "h3",         "h4",     "h5",         "h6"};
    return std::find(std::begin(kElements), std::end(kElements), element) != std::end(kElements);
}

// Reads the page's elements as they open and close, and stops the reader at
// the first thing a table's frame may not hold, or at a block inside
// text-level markup.
class TableFrameCheck {
public:
    explicit TableFrameCheck(XML_Parser parser) : mParser(parser) {}

    static void XMLCALL start(void* data, const XML_Char* name, const XML_Char** /*attributes*/) {
        auto& check = *static_cast<TableFrameCheck*>(data);
        const std::string_view element(name);
        if (const FrameRule* parent = check.mOpen.empty() ? nullptr : check.mOpen.back(); parent != nullptr) {
            if (std::find(parent->children.begin(), parent->children.end(), element) == parent->children.end()) {
                check.stop(parent->misplaced, {});
            }
        }
        const bool insideTextOnly = !check.mTextOnly.empty() && check.mTextOnly.back();
        if (insideTextOnly && isBlock(element)) {
            check.stop("a block stands inside text-level markup", {});
        }
        check.mOpen.push_back(frameRuleOf(element));
        check.mTextOnly.push_back(takesParentsContent(element) ? insideTextOnly : holdsTextOnly(element));
    }

    static void XMLCALL end(void* data, const XML_Char* /*name*/) {
        auto& check = *static_cast<TableFrameCheck*>(data);
        if (!check.mOpen.empty()) {
            check.mOpen.pop_back();
            check.mTextOnly.pop_back();
        }
    }

    static void XMLCALL text(void* data, const XML_Char* characters, int length) {
        auto& check = *static_cast<TableFrameCheck*>(data);
        const FrameRule* parent = check.mOpen.empty() ? nullptr : check.mOpen.back();
        const std::string_view piece(characters, static_cast<std::size_t>(length));
        const std::size_t textStart = piece.find_first_not_of(" \t\r\n");
        if (parent != nullptr && textStart != std::string_view::npos) {
            check.stop(parent->element == "tr" ? "a table row holds text outside its cells"
                                               : "a table holds text outside its cells",
                       piece.substr(0, textStart));
        }
    }

    // The first fault found, empty while the page is sound, and where it
    // starts.
    const std::string& fault() const { return mFault; }
    std::size_t line() const { return mLine; }
    std::size_t column() const { return mColumn; }

private:
    // Stops at the current event, the fault starting after `skipped`.
    void stop(const char* fault, std::string_view skipped) {
        if (!mFault.empty()) {
            return;
        }
        mFault = fault;
        mLine = static_cast<std::size_t>(XML_GetCurrentLineNumber(mParser));
        mColumn = static_cast<std::size_t>(XML_GetCurrentColumnNumber(mParser)) + 1;
        for (const char c : skipped) {
            mColumn = c == '\n' ? 1 : mColumn + 1;
            mLine += c == '\n' ? 1 : 0;
        }
        XML_StopParser(mParser, XML_FALSE);
    }

    XML_Parser mParser;
    // For each open element, the rule of the table frame it is, or nullptr,
    // and whether it holds text-level content only.
    std::vector<const FrameRule*> mOpen;
    std::vector<bool> mTextOnly;
    std::string mFault;
    std::size_t mLine = 0;
    std::size_t mColumn = 0;
};

} // namespace

Result checkXhtmlPage(std::string_view page) {
    // No entity or DTD is ever fetched, and nothing of the page is kept.
    const Parser parser(XML_ParserCreate("UTF-8"), &XML_ParserFree);
    if (!parser) {
        return Result::failed({}, "cannot start reading the page");
    }
    TableFrameCheck check(parser.get());
    XML_SetUserData(parser.get(), &check);
    XML_SetElementHandler(parser.get(), &TableFrameCheck::start, &TableFrameCheck::end);
    XML_SetCharacterDataHandler(parser.get(), &TableFrameCheck::text);
    std::string_view rest = page;
    bool read = true;
    do {
        const std::size_t piece = std::min<std::size_t>(rest.size(), INT_MAX);
        read = XML_Parse(parser.get(), rest.data(), static_cast<int>(piece), piece == rest.size() ? 1 : 0) ==
               XML_STATUS_OK;
        rest.remove_prefix(piece);
    } while (read && !rest.empty());
    if (read) {
        return {};
    }
    if (!check.fault().empty()) {
        return Result::failed({}, check.fault(), check.line(), check.column());
    }
    return Result::failed({}, XML_ErrorString(XML_GetErrorCode(parser.get())),
                          static_cast<std::size_t>(XML_GetCurrentLineNumber(parser.get())),
                          static_cast<std::size_t>(XML_GetCurrentColumnNumber(parser.get())) + 1);
}

} // namespace vellumry

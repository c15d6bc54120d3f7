#include "support/HtmlStructure.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <set>
#include <vector>

namespace vellumry::test {
namespace {

constexpr std::array<std::string_view, 10> kVoidElements = {"meta", "br",  "img",  "hr",   "link",
                                                            "input", "col", "area", "base", "wbr"};

bool isVoid(std::string_view name) {
    return std::find(kVoidElements.begin(), kVoidElements.end(), name) != kVoidElements.end();
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The end of the tag that starts at `start` (just past its ">"), stepping
// over quoted attribute values; npos when it never ends.
std::size_t tagEnd(std::string_view html, std::size_t start) {
    char quote = 0;
    for (std::size_t i = start + 1; i < html.size(); ++i) {
        const char c = html[i];
        if (quote != 0) {
            if (c == quote) {
                quote = 0;
            }
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

std::string around(std::string_view html, std::size_t at) {
    const std::size_t from = at > 40 ? at - 40 : 0;
    return std::string(html.substr(from, 100));
}

} // namespace

std::string htmlStructureProblem(std::string_view html) {
    std::vector<std::string> open;
    std::map<std::string, int> counts;
    std::size_t at = 0;
    while ((at = html.find('<', at)) != std::string_view::npos) {
        if (html.substr(at, 4) == "<!--") {
            const std::size_t end = html.find("-->", at);
            if (end == std::string_view::npos) {
                return "comment never ends: " + around(html, at);
            }
            at = end + 3;
            continue;
        }
        if (html.substr(at, 2) == "<!" || html.substr(at, 2) == "<?") {
            const std::size_t end = html.find('>', at);
            if (end == std::string_view::npos) {
                return "declaration never ends: " + around(html, at);
            }
            at = end + 1;
            continue;
        }
        const bool closing = html.substr(at, 2) == "</";
        std::size_t nameStart = at + (closing ? 2 : 1);
        std::size_t nameEnd = nameStart;
        while (nameEnd < html.size() && std::isalnum(static_cast<unsigned char>(html[nameEnd])) != 0) {
            ++nameEnd;
        }
        if (nameEnd == nameStart) {
            return "\"<\" that starts no tag: " + around(html, at);
        }
        const std::string name = lowerCase(html.substr(nameStart, nameEnd - nameStart));
        const std::size_t end = tagEnd(html, at);
        if (end == std::string_view::npos) {
            return "tag never ends: " + around(html, at);
        }
        const bool selfClosing = html[end - 2] == '/';
        if (closing) {
            if (open.empty() || open.back() != name) {
                return "</" + name + "> closes " + (open.empty() ? std::string("nothing") : "<" + open.back() + ">") +
                       ": " + around(html, at);
            }
            open.pop_back();
            at = end;
            continue;
        }
        ++counts[name];
        if (isVoid(name) || selfClosing) {
            at = end;
            continue;
        }
        if (name == "script" || name == "style") {
            const std::string closeTag = "</" + name + ">";
            const std::size_t close = html.find(closeTag, end);
            if (close == std::string_view::npos) {
                return "<" + name + "> never closed: " + around(html, at);
            }
            at = close + closeTag.size();
            continue;
        }
        open.push_back(name);
        at = end;
    }
    if (!open.empty()) {
        return "<" + open.back() + "> never closed";
    }
    for (const char* single : {"html", "head", "body"}) {
        if (counts[single] != 1) {
            return std::to_string(counts[single]) + " <" + single + "> elements";
        }
    }
    return {};
}

::testing::AssertionResult isWellFormedPage(std::string_view html) {
    const std::string problem = htmlStructureProblem(html);
    if (problem.empty()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << problem;
}

std::string contentSecurityPolicyOf(std::string_view html) {
    constexpr std::string_view kStart = "http-equiv=\"Content-Security-Policy\" content=\"";
    const std::size_t start = html.find(kStart);
    if (start == std::string_view::npos) {
        return {};
    }
    const std::size_t from = start + kStart.size();
    return std::string(html.substr(from, html.find('"', from) - from));
}

std::vector<std::string> duplicateIds(std::string_view html) {
    constexpr std::string_view kId = " id=\"";
    std::set<std::string, std::less<>> seen;
    std::vector<std::string> repeated;
    for (std::size_t at = html.find(kId); at != std::string_view::npos; at = html.find(kId, at + 1)) {
        const std::size_t start = at + kId.size();
        const std::size_t end = html.find('"', start);
        if (end == std::string_view::npos) {
            break;
        }
        const std::string id(html.substr(start, end - start));
        if (!seen.insert(id).second && std::find(repeated.begin(), repeated.end(), id) == repeated.end()) {
            repeated.push_back(id);
        }
    }
    return repeated;
}

} // namespace vellumry::test

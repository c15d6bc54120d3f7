#include "builder/docx/DocxAlternateContent.h"

#include "common/utils/TextCompare.h"

#include <array>
#include <ranges>

namespace vellumry {

namespace {

// The prefixes Word writes for content this importer reads: text and its
// 2010-and-later additions, drawings with their pictures, shapes and text
// boxes, groups and canvases of them, and VML. Ink, charts, diagrams and
// equations are not among them.
constexpr std::array<std::string_view, 19> kUnderstoodPrefixes{
    "w",  "w10",  "w14", "w15", "w16", "w16se", "w16cid", "w16cex", "w16du", "w16sdtdh",
    "wp", "wp14", "wps", "wpg", "wpc", "a",     "a14",    "pic",    "v"};

} // namespace

bool DocxAlternateContent::isUnderstood(std::string_view required) {
    for (const auto word : required | std::views::split(' ')) {
        const std::string_view prefix(word.begin(), word.end());
        if (!prefix.empty() && std::ranges::find(kUnderstoodPrefixes, prefix) == kUnderstoodPrefixes.end()) {
            return false;
        }
    }
    return true;
}

bool DocxAlternateContent::isBranchToSkip(std::string_view name, const XmlAttributes& attributes) {
    if (equalsIgnoreCase(name, "mc:AlternateContent")) {
        mOpen.emplace_back();
        return false;
    }
    const bool choice = equalsIgnoreCase(name, "mc:Choice");
    if (mOpen.empty() || (!choice && !equalsIgnoreCase(name, "mc:Fallback"))) {
        return false;
    }
    Block& block = mOpen.back();
    if (block.branchTaken) {
        return true;
    }
    if (choice) {
        const std::string required = attributes.getValue("Requires").value_or("");
        if (!isUnderstood(required)) {
            block.unreadRequires += (block.unreadRequires.empty() ? "" : ", ") + required;
            return true;
        }
    }
    block.branchTaken = true;
    return false;
}

std::optional<std::string> DocxAlternateContent::unreadAtEnd(std::string_view name) {
    if (mOpen.empty() || !equalsIgnoreCase(name, "mc:AlternateContent")) {
        return std::nullopt;
    }
    const Block block = mOpen.back();
    mOpen.pop_back();
    if (block.branchTaken || block.unreadRequires.empty()) {
        return std::nullopt;
    }
    return block.unreadRequires;
}

} // namespace vellumry

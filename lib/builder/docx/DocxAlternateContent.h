#pragma once

#include "common/xml/XmlAttributes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellumry {

// Chooses the one branch of each mc:AlternateContent that a reading takes,
// as a word processor does: the first mc:Choice whose Requires names only
// content the importer reads, else the mc:Fallback. The other branches say
// the same thing again and are skipped whole.
class DocxAlternateContent {
public:
    // Told of each element start the reading meets (none inside a skipped
    // branch); true when the element is a branch to skip, with all it holds.
    bool isBranchToSkip(std::string_view name, const XmlAttributes& attributes);
    // Told of each element end the reading meets (none inside a skipped
    // branch). For an mc:AlternateContent of which no branch was read: what
    // its choices required ("wpi"), as it was left out.
    std::optional<std::string> unreadAtEnd(std::string_view name);

    // Whether a choice's Requires (namespace prefixes, blank-separated) names
    // only what the importer reads: WordprocessingML and its later
    // additions, drawings, their pictures and text boxes, and VML.
    static bool isUnderstood(std::string_view required);

private:
    struct Block {
        bool branchTaken = false;
        std::string unreadRequires;
    };
    std::vector<Block> mOpen;
};

} // namespace vellumry

/*
 * Keeps the ordered font list and answers questions about it by linear search. List order matters
 * throughout: it decides which font getFont falls back to, which variant counts as a family's
 * first and which of several fonts with the same file name is matched. Sorting or inserting can
 * therefore change later answers.
 */
#include "common/config/font/ALCFonts.h"

#include "common/config/font/ALCFontCompare.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextCompare.h"

#include <algorithm>
#include <optional>

namespace {

constexpr std::string_view kWeight = "font-weight";
constexpr std::string_view kStyle = "font-style";

// Both names lose their folder first, so "fonts/A.ttf" and "a.TTF" count as the same file.
bool sameFilename(std::string_view a, std::string_view b) {
    return vellumry::equalsIgnoreCase(ALCStringUtils::filenameWithoutPath(a), ALCStringUtils::filenameWithoutPath(b));
}

// A declared value equal to the wanted one ignoring case; an undeclared
// property never matches.
bool declaredAs(const ALCFont& font, std::string_view property, std::string_view wanted) {
    const std::optional<std::string> value = font.getPropertyValue(property);
    return value && vellumry::equalsIgnoreCase(*value, wanted);
}

} // namespace

ALCFont& ALCFonts::add(std::string_view family) {
    return mFonts.emplace(family);
}

ALCFont& ALCFonts::add(std::string_view family, std::size_t index) {
    // The list takes the position first; what follows it goes to the font's constructor.
    return mFonts.emplaceAt(index, family);
}

void ALCFonts::remove(std::string_view family) {
    if (ALCStringUtils::isBlank(family)) {
        return;
    }
    // Each removal is followed by a fresh search from the start, so no iterator is held across a
    // change to the list.
    while (const ALCFont* font = mFonts.findFirst([family](const ALCFont& f) { return f.getFamily() == family; })) {
        mFonts.remove(font);
    }
}

const ALCFont* ALCFonts::getFont(std::string_view family, std::string_view weight, std::string_view style) const {
    const auto ofFamily = [family](const ALCFont& font) { return vellumry::equalsIgnoreCase(font.getFamily(), family); };
    const auto ofWeight = [weight](const ALCFont& font) { return declaredAs(font, kWeight, weight); };
    const auto ofStyle = [style](const ALCFont& font) {
        const std::optional<std::string> value = font.getPropertyValue(kStyle);
        // A font that declares no style fails here even when the wanted style is empty, and so can
        // only be reached through the fallbacks below.
        return value && (vellumry::equalsIgnoreCase(*value, style) || (style.empty() && *value == "normal"));
    };

    if (const ALCFont* exact =
            mFonts.findFirst([&](const ALCFont& font) { return ofFamily(font) && ofWeight(font) && ofStyle(font); })) {
        return exact;
    }
    // Family outranks weight: asking for a bold font of a family that has only a regular one gives
    // that regular font, not another family's bold.
    if (const ALCFont* sameFamily = mFonts.findFirst(ofFamily)) {
        return sameFamily;
    }
    if (const ALCFont* sameWeight = mFonts.findFirst(ofWeight)) {
        return sameWeight;
    }
    return mFonts.get(0);
}

bool ALCFonts::contains(const ALCFonts& other) const {
    // An empty other list is contained in any list, and several of its fonts may match the same
    // font here.
    return std::all_of(other.begin(), other.end(),
                       [this](const ALCFont& font) { return getMatchingFont(font) != nullptr; });
}

const ALCFont* ALCFonts::getMatchingFont(const ALCFont& font) const {
    const ALCFont* match = nullptr;
    for (const ALCFont& candidate : mFonts) {
        if (sameFilename(candidate.getFilename(), font.getFilename())) {
            // The loop goes on after a match so that a later font replaces an earlier one.
            match = &candidate;
        }
    }
    return match;
}

std::size_t ALCFonts::getNumFontVariantsForFamily(std::string_view family) const {
    return static_cast<std::size_t>(
        std::count_if(begin(), end(), [family](const ALCFont& font) { return font.getFamily() == family; }));
}

const ALCFont* ALCFonts::getFirstFontVariantForFamily(std::string_view family) const {
    if (ALCStringUtils::isBlank(family)) {
        return nullptr;
    }
    return mFonts.findFirst([family](const ALCFont& font) { return font.getFamily() == family; });
}

bool ALCFonts::hasFontVariants() const {
    // Fewer distinct families than fonts means some family repeats: three fonts in two families
    // give 2 < 3.
    return getFamilyNames().size() < mFonts.size();
}

std::vector<std::string> ALCFonts::getFamilyNames() const {
    std::vector<std::string> names;
    for (const ALCFont& font : mFonts) {
        // Searching the result itself, rather than using a set, keeps the families in first-seen
        // order.
        if (std::find(names.begin(), names.end(), font.getFamily()) == names.end()) {
            names.push_back(font.getFamily());
        }
    }
    return names;
}

void ALCFonts::sort() {
    mFonts.stableSort(ALCFontCompare());
}

bool ALCFonts::hasFilename(std::string_view filename) const {
    return mFonts.findFirst([filename](const ALCFont& font) {
        // Only the stored name loses its folder, so callers pass a bare file name.
        return vellumry::equalsIgnoreCase(ALCStringUtils::filenameWithoutPath(font.getFilename()), filename);
    }) != nullptr;
}

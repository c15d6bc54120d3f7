#include "common/config/style/ALCStyles.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextCompare.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace {

bool isOfCategory(const ALCStyle& style, std::string_view category) {
    return style.hasCategory() && *style.getCategory() == category;
}

} // namespace

ALCStyles::ALCStyles() = default;

ALCStyles ALCStyles::copyOf(const ALCStyles& other) {
    ALCStyles copy;
    copy.mStyles.reserve(other.mStyles.size());
    for (const auto& style : other.mStyles) {
        copy.append(std::make_shared<ALCStyle>(ALCStyle::copyOf(style.get())));
    }
    return copy;
}

const ALCStyle* ALCStyles::getStyle(std::string_view name) const {
    if (ALCStringUtils::isBlank(name)) {
        return nullptr;
    }
    if (const auto entry = mLookup.find(name); entry != mLookup.end()) {
        return entry->second;
    }
    const auto folded = mFoldedLookup.find(vellumry::foldCase(name));
    return folded != mFoldedLookup.end() ? folded->second : nullptr;
}

ALCStyle& ALCStyles::append(std::shared_ptr<ALCStyle> style) {
    ALCStyle& added = *mStyles.emplace_back(std::move(style));
    mFoldedLookup.emplace(vellumry::foldCase(added.getName()), &added);
    return added;
}

void ALCStyles::reindexFoldedNames() {
    mFoldedLookup.clear();
    for (const auto& style : mStyles) {
        mFoldedLookup.emplace(vellumry::foldCase(style->getName()), style.get());
    }
}

ALCStyle* ALCStyles::getStyle(std::string_view name) {
    return const_cast<ALCStyle*>(std::as_const(*this).getStyle(name));
}

ALCStyle& ALCStyles::getOrAddStyle(std::string_view name) {
    ALCStyle* style = getStyle(name);
    return style != nullptr ? *style : addStyle(name);
}

ALCStyle& ALCStyles::addStyle(std::string_view name) {
    ALCStyle& style = append(std::make_shared<ALCStyle>(std::string(name)));
    mLookup.insert_or_assign(std::string(name), &style);
    return style;
}

ALCStyle& ALCStyles::addStyle(std::string_view name, std::string_view declarations) {
    return addStyle(name, "", declarations, "");
}

ALCStyle& ALCStyles::addStyle(std::string_view name, std::string_view description, std::string_view declarations,
                              std::string_view category) {
    ALCStyle& style = getOrAddStyle(name);
    style.setDescription(std::string(description));
    style.setCategory(std::string(category));
    addOrModifyDeclarations(style, declarations);
    return style;
}

ALCStyle* ALCStyles::addStyleIfNotAlready(std::string_view name, std::string_view description,
                                          std::string_view declarations) {
    if (hasStyle(name)) {
        return nullptr;
    }
    return &addStyle(name, description, declarations, "");
}

void ALCStyles::addOrModifyDeclarations(ALCStyle& style, std::string_view declarations) const {
    style.getDeclarations().addOrModifyDeclarations(declarations, ALCStyleDeclarations::getDeclsPattern(),
                                                    ALCStyleDeclarations::getColonReplacePattern());
}

ALCStyle& ALCStyles::addStyleSectionHeading(std::string_view description) {
    ALCStyle& heading = append(std::make_shared<ALCStyle>(std::string()));
    heading.setDescription(std::string(description));
    heading.setIsDefault(true);
    return heading;
}

ALCStyle* ALCStyles::getStyleSectionHeadingFromDescription(std::string_view description) {
    if (ALCStringUtils::isBlank(description)) {
        return nullptr;
    }
    for (const auto& style : mStyles) {
        if (style->isStylesSectionHeading() && style->getDescription() == description) {
            return style.get();
        }
    }
    return nullptr;
}

bool ALCStyles::hasStyleOfCategory(std::string_view category) const {
    return std::any_of(mStyles.begin(), mStyles.end(),
                       [category](const auto& style) { return isOfCategory(*style, category); });
}

ALCStyles ALCStyles::getStylesForCategory(std::string_view category) const {
    ALCStyles result;
    for (const auto& style : mStyles) {
        if (isOfCategory(*style, category)) {
            result.append(style);
        }
    }
    removeSectionHeadingsWithNoStyles(result);
    return result;
}

void ALCStyles::removeStylesForCategory(std::string_view category) {
    const ALCStyles ofCategory = getStylesForCategory(category);
    for (const ALCStyle& style : ofCategory) {
        removeStyle(&style);
    }
}

void ALCStyles::removeStyle(std::string_view name) {
    removeStyle(getStyle(name));
}

void ALCStyles::removeStyle(const ALCStyle* style) {
    if (style == nullptr) {
        return;
    }
    const auto held = std::find_if(mStyles.begin(), mStyles.end(),
                                   [style](const auto& candidate) { return candidate.get() == style; });
    if (held == mStyles.end()) {
        return;
    }
    if (const auto entry = mLookup.find(style->getName()); entry != mLookup.end()) {
        mLookup.erase(entry);
    }
    std::erase_if(mLookup, [style](const auto& entry) { return entry.second == style; });
    // Erased last: `style` is the rule itself.
    mStyles.erase(held);
    reindexFoldedNames();
}

template <typename Predicate>
void ALCStyles::removeStylesWhere(Predicate shouldRemove) {
    std::unordered_set<const ALCStyle*> removed;
    for (const auto& style : mStyles) {
        if (shouldRemove(*style)) {
            removed.insert(style.get());
        }
    }
    if (removed.empty()) {
        return;
    }
    std::erase_if(mLookup, [&removed](const auto& entry) { return removed.contains(entry.second); });
    std::erase_if(mStyles, [&removed](const auto& style) { return removed.contains(style.get()); });
    reindexFoldedNames();
}

void ALCStyles::swapLeftAndRightStyles() {
    for (const auto& style : mStyles) {
        style->swapLeftAndRightProperties();
    }
}

ALCStyle ALCStyles::mergeStyles(const ALCStyle* style, const ALCStyle* override1, const ALCStyle* override2) {
    ALCStyle merged = ALCStyle::copyOf(style);
    for (const ALCStyle* layer : {override1, override2}) {
        if (layer == nullptr) {
            continue;
        }
        for (const ALCStyleDeclaration& declaration : layer->getDeclarations()) {
            merged.addOrModifyDeclaration(declaration.getProperty(), declaration.getValue());
        }
    }
    return merged;
}

void ALCStyles::removeStylesFromList(ALCStyles& list, const ALCStyles& toRemove) {
    list.removeStylesWhere([&toRemove](const ALCStyle& style) {
        return std::any_of(toRemove.begin(), toRemove.end(),
                           [&style](const ALCStyle& unwanted) { return style.isEqual(unwanted); });
    });
    removeSectionHeadingsWithNoStyles(list);
}

void ALCStyles::removeSectionHeadingsWithNoStyles(ALCStyles& list) {
    // Only the empty headings themselves go: an equal heading elsewhere in the
    // sheet that does have rules under it stays.
    std::unordered_set<const ALCStyle*> emptyHeadings;
    const ALCStyle* heading = nullptr;
    std::size_t rulesSinceHeading = 0;
    for (const ALCStyle& style : list) {
        if (style.isStylesSectionHeading()) {
            if (heading != nullptr && rulesSinceHeading == 0) {
                emptyHeadings.insert(heading);
            }
            heading = &style;
            rulesSinceHeading = 0;
        } else {
            ++rulesSinceHeading;
        }
    }
    if (heading != nullptr && rulesSinceHeading == 0) {
        emptyHeadings.insert(heading);
    }
    list.removeStylesWhere([&emptyHeadings](const ALCStyle& style) { return emptyHeadings.contains(&style); });
}

void ALCStyles::clear() {
    mLookup.clear();
    mFoldedLookup.clear();
    mStyles.clear();
}

#pragma once

#include "builder/docx/ALCDocxNumberingDefinition.h"
#include "common/utils/OwnedList.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

// A document's abstract numbering definitions and the map from numbering
// instances to them.
class ALCDocxNumberingDefinitions {
public:
    ALCDocxNumberingDefinition& addAbstractNumDef(std::string_view id) { return mDefinitions.emplace(id); }
    // A later mapping of the same instance replaces the earlier one.
    void addNumMapping(std::string_view numId, std::string_view abstractNumId) {
        mNumMap[std::string(numId)] = std::string(abstractNumId);
    }
    // The first definition whose id matches ignoring case.
    const ALCDocxNumberingDefinition* getAbstractNumDefFromId(std::string_view id) const;
    // Through the instance's abstract definition (instance ids match exactly);
    // nullptr when any step finds nothing.
    const ALCDocxNumberingLevelDefinition* getLevelDefinition(std::string_view numId, int32_t level) const;

    std::size_t size() const { return mDefinitions.size(); }

private:
    vellumry::OwnedList<ALCDocxNumberingDefinition> mDefinitions;
    std::unordered_map<std::string, std::string> mNumMap;
};

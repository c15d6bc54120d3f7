#pragma once

#include "builder/docx/ALCDocxNumberingLevelDefinition.h"
#include "common/utils/OwnedList.h"

#include <cstdint>
#include <string>
#include <string_view>

// One abstract numbering definition with its levels.
class ALCDocxNumberingDefinition {
public:
    explicit ALCDocxNumberingDefinition(std::string_view numId) : mNumId(numId) {}

    const std::string& getNumId() const { return mNumId; }
    void setNumId(std::string_view numId) { mNumId = numId; }
    ALCDocxNumberingLevelDefinition& addLevelDefinition(int32_t level) { return mLevelDefs.emplace(level); }
    // The last definition of that level: a later one of the same level wins.
    const ALCDocxNumberingLevelDefinition* getLevelDefinition(int32_t level) const {
        const ALCDocxNumberingLevelDefinition* found = nullptr;
        for (const ALCDocxNumberingLevelDefinition& definition : mLevelDefs) {
            if (definition.getLevel() == level) {
                found = &definition;
            }
        }
        return found;
    }

private:
    std::string mNumId;
    vellumry::OwnedList<ALCDocxNumberingLevelDefinition> mLevelDefs;
};

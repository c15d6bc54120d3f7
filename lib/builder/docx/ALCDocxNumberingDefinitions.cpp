/*
 * Finds a paragraph's list level in two steps, from numbering instance to abstract definition and
 * from there to the level. With instance "3" mapped to "7", level 0 of "3" is level 0 of
 * definition "7".
 */
#include "builder/docx/ALCDocxNumberingDefinitions.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextCompare.h"

const ALCDocxNumberingDefinition* ALCDocxNumberingDefinitions::getAbstractNumDefFromId(std::string_view id) const {
    for (const ALCDocxNumberingDefinition& definition : mDefinitions) {
        if (vellumry::equalsIgnoreCase(definition.getNumId(), id)) {
            return &definition;
        }
    }
    return nullptr;
}

const ALCDocxNumberingLevelDefinition* ALCDocxNumberingDefinitions::getLevelDefinition(std::string_view numId,
                                                                                     int32_t level) const {
    const auto mapped = mNumMap.find(std::string(numId));
    // A blank abstract id counts as no mapping, so it is never matched against a definition with
    // an empty id.
    if (mapped == mNumMap.end() || !ALCStringUtils::isNotBlank(mapped->second)) {
        return nullptr;
    }
    const ALCDocxNumberingDefinition* definition = getAbstractNumDefFromId(mapped->second);
    return definition != nullptr ? definition->getLevelDefinition(level) : nullptr;
}

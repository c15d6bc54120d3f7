/*
 * Searches one part's relationships in document order, by id or by the last piece of the type; the
 * first match wins.
 */
#include "builder/docx/ALCDocxRelationships.h"

#include "common/utils/TextCompare.h"

const ALCDocxRelationship* ALCDocxRelationships::getFromId(std::string_view id) const {
    for (const ALCDocxRelationship& relationship : mRelationships) {
        if (relationship.getId() && vellumry::equalsIgnoreCase(*relationship.getId(), id)) {
            return &relationship;
        }
    }
    return nullptr;
}

const ALCDocxRelationship* ALCDocxRelationships::getInternalOfKind(std::string_view kind) const {
    // The slash makes the whole last piece match: "notes" does not find a type ending in
    // "/footnotes".
    const std::string suffix = "/" + std::string(kind);
    for (const ALCDocxRelationship& relationship : mRelationships) {
        const std::optional<std::string>& type = relationship.getType();
        // A relationship without a target is passed over, so a result from here has one to read.
        if (!relationship.isExternal() && relationship.getTarget() && type && type->ends_with(suffix)) {
            return &relationship;
        }
    }
    return nullptr;
}

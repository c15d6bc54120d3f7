/*
 * Adds one entry to the list for each Relationship element and passes over other elements.
 */
#include "builder/docx/ALSDocxRelsHandler.h"

#include "builder/docx/ALCDocxRelationships.h"
#include "common/utils/TextCompare.h"

void ALSDocxRelsHandler::onStartElement(const std::string& name, const vellumry::XmlAttributes& attributes) {
    if (!vellumry::equalsIgnoreCase(name, "Relationship")) {
        return;
    }
    ALCDocxRelationship& relationship =
        mData->add(attributes.getValue("Id"), attributes.getValue("Type"), attributes.getValue("Target"));
    // A missing TargetMode compares unequal and so counts as internal; the value must match in
    // case, unlike the element name.
    relationship.setExternal(attributes.getValue("TargetMode") == std::optional<std::string>("External"));
}

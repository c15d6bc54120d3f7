/*
 * Edits and reads a style's declarations by property name, leaving storage and parsing to the
 * declaration list.
 */
#include "common/config/style/ALCBaseStyle.h"

void ALCBaseStyle::addOrModifyDeclaration(std::string_view property, std::string_view value) {
    mDeclarations.addOrModify(property, value);
}

void ALCBaseStyle::removeDeclaration(std::string_view property) {
    if (const ALCStyleDeclaration* declaration = getDeclaration(property)) {
        mDeclarations.remove(declaration);
    }
}

int32_t ALCBaseStyle::getPropertyIntegerValue(std::string_view property) const {
    const ALCStyleDeclaration* declaration = getDeclaration(property);
    // A missing property reads as 0, just like one whose integer value is 0.
    return declaration != nullptr ? declaration->getIntegerValue() : 0;
}

void ALCBaseStyle::setDeclarations(std::string_view declarations) {
    // Without this, old properties the new text does not name would remain.
    mDeclarations.clear();
    mDeclarations.addOrModifyDeclarations(declarations);
}

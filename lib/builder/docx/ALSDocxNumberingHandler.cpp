/*
 * Turns the elements of a numbering part into definitions as they stream past. Two pointers say
 * where the reading stands: an open w:abstractNum receives levels, and an open w:lvl receives its
 * format and start. The end of each element clears its pointer. Instances are joined to
 * definitions by id alone, and setData must come before the first element.
 */
#include "builder/docx/ALSDocxNumberingHandler.h"

#include "builder/docx/ALCDocxNumberingDefinitions.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextCompare.h"

using vellumry::equalsIgnoreCase;

void ALSDocxNumberingHandler::onStartElement(const std::string& name, const vellumry::XmlAttributes& attributes) {
    if (equalsIgnoreCase(name, "w:abstractNum")) {
        const std::optional<std::string> id = attributes.getValue("w:abstractNumId");
        if (ALCStringUtils::isNotBlank(id)) {
            mCurrentDef = &mNumDefs->addAbstractNumDef(*id);
        }
        return;
    }
    if (equalsIgnoreCase(name, "w:lvl")) {
        const std::optional<std::string> level = attributes.getValue("w:ilvl");
        // A level outside an abstract definition overrides an instance's
        // level; the override is not kept, and the reading goes on.
        if (ALCStringUtils::isNotBlank(level) && mCurrentDef != nullptr) {
            mCurrentLevel = &mCurrentDef->addLevelDefinition(ALCStringUtils::getIntFromString(*level));
        }
        return;
    }
    const std::optional<std::string> value = attributes.getValue("w:val");
    // While a level is open, its other child elements are ignored and nothing below is reached.
    if (mCurrentLevel != nullptr) {
        if (equalsIgnoreCase(name, "w:numFmt") && ALCStringUtils::isNotBlank(value)) {
            mCurrentLevel->setNumFormat(*value);
        } else if (equalsIgnoreCase(name, "w:start") && ALCStringUtils::isNotBlank(value)) {
            mCurrentLevel->setStart(ALCStringUtils::getIntFromString(*value));
        }
        return;
    }
    if (equalsIgnoreCase(name, "w:num")) {
        const std::optional<std::string> numId = attributes.getValue("w:numId");
        if (ALCStringUtils::isNotBlank(numId)) {
            // The id is kept for the child element that names the definition: w:numId 3 followed
            // by a w:abstractNumId of 7 maps instance 3 to definition 7.
            mCurrentNumId = *numId;
        }
    } else if (equalsIgnoreCase(name, "w:abstractNumId")) {
        if (ALCStringUtils::isNotBlank(value) && ALCStringUtils::isNotBlank(mCurrentNumId)) {
            mNumDefs->addNumMapping(mCurrentNumId, *value);
        }
    }
}

void ALSDocxNumberingHandler::onEndElement(const std::string& name, const std::string& /*text*/) {
    if (equalsIgnoreCase(name, "w:abstractNum")) {
        // Cleared so that a w:lvl inside a later w:num finds no definition to change.
        mCurrentDef = nullptr;
    } else if (equalsIgnoreCase(name, "w:lvl")) {
        mCurrentLevel = nullptr;
    }
}

/*
 * Adds a style to the list at each w:style start and fills it in from the elements that follow,
 * until the style ends. mCurrentStyle carries the style from one call to the next and is null
 * between styles. setData must come before the first element.
 */
#include "builder/docx/ALSDocxStylesHandler.h"

#include "builder/docx/ALCDocxStyles.h"
#include "builder/docx/DocxOnOff.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextCompare.h"

using vellumry::DocxOnOff;
using vellumry::equalsIgnoreCase;

void ALSDocxStylesHandler::onStartElement(const std::string& name, const vellumry::XmlAttributes& attributes) {
    if (equalsIgnoreCase(name, "w:style")) {
        const std::optional<std::string> type = attributes.getValue("w:type");
        mCurrentStyle = &mData->add(ALCDocxStyleType::fromString(type.value_or("")),
                                    attributes.getValue("w:styleId").value_or(""));
        const std::optional<std::string> isDefault = attributes.getValue("w:default");
        // An absent or blank flag leaves the style's own initial value alone, instead of setting
        // it to false. The custom flag below works the same way.
        if (ALCStringUtils::isNotBlank(isDefault)) {
            mCurrentStyle->setDefault(DocxOnOff::isTrue(isDefault));
        }
        const std::optional<std::string> custom = attributes.getValue("w:customStyle");
        if (ALCStringUtils::isNotBlank(custom)) {
            mCurrentStyle->setCustom(DocxOnOff::isTrue(custom));
        }
        return;
    }
    // The document defaults can hold the same formatting elements as a style, but no style is open
    // there to receive them.
    if (mCurrentStyle == nullptr) {
        return;
    }
    // Elements are matched by name alone, so the w:rPr and w:pPr around them need no tracking.
    ALCDocxRunProperties& run = mCurrentStyle->getRunProperties();
    ALCDocxParaProperties& para = mCurrentStyle->getParaProperties();
    const std::optional<std::string> value = attributes.getValue("w:val");
    if (equalsIgnoreCase(name, "w:b")) {
        run.setBold(DocxOnOff::isPropertyOn(attributes));
    } else if (equalsIgnoreCase(name, "w:i")) {
        run.setItalic(DocxOnOff::isPropertyOn(attributes));
    } else if (equalsIgnoreCase(name, "w:strike")) {
        run.setStrikethrough(DocxOnOff::isPropertyOn(attributes));
    } else if (equalsIgnoreCase(name, "w:u")) {
        run.setUnderline(DocxOnOff::isPropertyOn(attributes));
    } else if (equalsIgnoreCase(name, "w:color")) {
        // A colour without a value keeps whatever the style already has.
        if (ALCStringUtils::isNotBlank(value)) {
            run.setColor(*value);
        }
    } else if (equalsIgnoreCase(name, "w:ind")) {
        // An indent carries its measures in attributes of its own, not in w:val. Only the
        // first-line one is taken, and as text.
        const std::optional<std::string> firstLine = attributes.getValue("w:firstLine");
        if (ALCStringUtils::isNotBlank(firstLine)) {
            para.getIndent().setFirstLineIndent(*firstLine);
        }
    } else if (equalsIgnoreCase(name, "w:keepNext")) {
        para.setKeepWithNext(true);
    } else if (equalsIgnoreCase(name, "w:keepLines")) {
        para.setKeepLinesTogether(true);
    } else if (equalsIgnoreCase(name, "w:name")) {
        if (ALCStringUtils::isNotBlank(value)) {
            mCurrentStyle->setName(*value);
        }
    }
}

void ALSDocxStylesHandler::onEndElement(const std::string& name, const std::string& /*text*/) {
    if (equalsIgnoreCase(name, "w:style")) {
        // Without this, formatting elements met after the style would still change it.
        mCurrentStyle = nullptr;
    }
}

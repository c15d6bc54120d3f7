/*
 * Acts at the end of dc:title, where the element's text is handed over, and stores it trimmed.
 */
#include "builder/docx/ALSDocxPropsHandler.h"

#include "builder/docx/ALCDocxProps.h"
#include "common/utils/TextCompare.h"
#include "common/utils/TextHelpers.h"

void ALSDocxPropsHandler::onEndElement(const std::string& name, const std::string& text) {
    if (vellumry::equalsIgnoreCase(name, "dc:title")) {
        mProps->setTitle(vellumry::text::trimBlanks(text));
    }
}

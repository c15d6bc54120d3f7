// Fields of an imported document: the result of a link field (HYPERLINK
// "address") is a link, as a w:hyperlink round the same words is.
#include "builder/docx/ALSDocxHandler.h"

#include "builder/docx/DocxLinks.h"

#include <algorithm>

void ALSDocxHandler::startField() {
    mFields.emplace_back();
}

void ALSDocxHandler::separateField() {
    if (mFields.empty() || mFields.back().separated) {
        return;
    }
    Field& field = mFields.back();
    field.separated = true;
    const std::optional<std::string> address = vellumry::docxHyperlinkFieldAddress(field.instruction);
    if (address && vellumry::isDocxLinkAddress(*address) && !isInLink()) {
        field.linkAddress = vellumry::docxLinkAddressForContent(*address);
        field.linkStart = mCurrentPara.getContents().size();
        mCurrentPara.getContents().append("[");
    }
}

void ALSDocxHandler::endField() {
    if (mFields.empty()) {
        return;
    }
    closeFieldLinks();
    mFields.pop_back();
}

// A link ends with its paragraph or table cell at the latest; the rest of
// the field's result is text.
void ALSDocxHandler::closeFieldLinks() {
    std::string& contents = mCurrentPara.getContents();
    for (Field& field : mFields) {
        if (!field.linkAddress) {
            continue;
        }
        if (contents.size() == field.linkStart + 1) {
            // A link without words shows nothing.
            contents.pop_back();
        } else {
            contents.append("](").append(*field.linkAddress).append(")");
        }
        field.linkAddress.reset();
    }
}

bool ALSDocxHandler::isInLink() const {
    return !mCurrentHyperlink.empty() ||
           std::ranges::any_of(mFields, [](const Field& field) { return field.linkAddress.has_value(); });
}

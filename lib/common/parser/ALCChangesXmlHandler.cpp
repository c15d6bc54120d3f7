#include "common/parser/ALCChangesXmlHandler.h"

#include "common/config/ALCChanges.h"

void ALCChangesXmlHandler::onStartElement(const std::string& name, const vellumry::XmlAttributes& attributes) {
    if (name == "change") {
        mCurrentChange = mChanges != nullptr ? &mChanges->add(attributes.getValue("name").value_or("")) : nullptr;
    } else if (name == "name") {
        mCurrentLang = attributes.getValue("lang");
    }
}

void ALCChangesXmlHandler::onEndElement(const std::string& name, const std::string& text) {
    if (name == "change") {
        mCurrentChange = nullptr;
        return;
    }
    if (mCurrentChange == nullptr) {
        return;
    }
    if (name == "name") {
        if (mCurrentLang) {
            mCurrentChange->setName(*mCurrentLang, text);
        } else {
            mCurrentChange->setName(text);
        }
    } else if (name == "find") {
        mCurrentChange->setFind(text);
    } else if (name == "replace") {
        mCurrentChange->setReplace(text);
    }
}

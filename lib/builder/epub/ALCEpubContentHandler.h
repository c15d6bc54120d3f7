#pragma once

#include "common/xml/ALCXmlHandler.h"

class ALCEpubContent;

// Takes the manifest items and the title out of a package document.
class ALCEpubContentHandler : public ALCXmlHandler {
public:
    void setData(ALCEpubContent* content) { mContent = content; }

protected:
    void onStartElement(const std::string& name, const vellumry::XmlAttributes& attributes) override;
    void onEndElement(const std::string& name, const std::string& text) override;

private:
    ALCEpubContent* mContent = nullptr;
    bool mInManifest = false;
};

/*
 * Turns the parser's element events into manifest items and a title. An item counts only between
 * the start and the end of the manifest, and setData must have given a content before the first
 * event arrives.
 */
#include "builder/epub/ALCEpubContentHandler.h"

#include "builder/epub/ALCEpubContent.h"
#include "common/utils/TextCompare.h"

using vellumry::equalsIgnoreCase;

void ALCEpubContentHandler::onStartElement(const std::string& name, const vellumry::XmlAttributes& attributes) {
    if (equalsIgnoreCase(name, "manifest")) {
        mInManifest = true;
    } else if (equalsIgnoreCase(name, "item") && mInManifest) {
        ALCEpubContentItem item;
        item.setId(attributes.getValue("id").value_or(""));
        item.setFilename(attributes.getValue("href").value_or(""));
        // A missing media type becomes NONE and an unknown one becomes no value; hasMediaType is
        // false for both.
        item.setMediaType(ALCEpubMediaType::fromString(attributes.getValue("media-type")));
        if (const std::optional<std::string> properties = attributes.getValue("properties")) {
            item.setProperties(*properties);
        }
        mContent->getContentItems().push_back(std::move(item));
    }
}

void ALCEpubContentHandler::onEndElement(const std::string& name, const std::string& text) {
    if (equalsIgnoreCase(name, "manifest")) {
        mInManifest = false;
    } else if (equalsIgnoreCase(name, "dc:title")) {
        // With several titles the last one stands.
        mContent->setTitle(text);
    }
}

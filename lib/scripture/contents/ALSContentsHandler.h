#pragma once

#include "common/xml/ALCXmlHandler.h"

#include <optional>
#include <string>

class ALSContents;
class ALSContentsItem;
class ALSContentsScreen;

// Reads a contents file into a menu, element by element. It looks at element
// names only, not at their nesting, except that tile and screen elements act
// on the tile or screen that is open. Unknown elements are ignored.
class ALSContentsHandler : public ALCXmlHandler {
public:
    ALSContentsHandler() = default;

    // The menu to add to; it must outlive the reading.
    void setContents(ALSContents* contents) { mContents = contents; }

    // Reading stops with a failure when no menu was set.
    void startDocument() override;

protected:
    void onStartElement(const std::string& name, const vellumry::XmlAttributes& attributes) override;
    void onEndElement(const std::string& name, const std::string& text) override;

private:
    // The menu; there is one while elements are read.
    ALSContents& contents() const;
    void startLayoutCollection(const vellumry::XmlAttributes& attributes);
    void addScreenItem(const vellumry::XmlAttributes& attributes);

    ALSContents* mContents = nullptr;
    ALSContentsItem* mCurrentItem = nullptr;
    ALSContentsScreen* mCurrentScreen = nullptr;
    // The "lang" of the latest title or subtitle; kept until the next one.
    std::optional<std::string> mCurrentLang;
};

#pragma once

#include "common/xml/ALCXmlHandler.h"

class ALCDocxStyle;
class ALCDocxStyles;

// Fills a style list from a document's styles part: each style's type, id,
// display name, default and custom flags, the bold, italic, strikethrough and
// underline switches, colour, first-line indent and the two keep flags.
// Formatting outside a style (the document defaults) is skipped.
class ALSDocxStylesHandler : public ALCXmlHandler {
public:
    void setData(ALCDocxStyles* styles) { mData = styles; }

protected:
    void onStartElement(const std::string& name, const vellumry::XmlAttributes& attributes) override;
    void onEndElement(const std::string& name, const std::string& text) override;

private:
    ALCDocxStyles* mData = nullptr;
    ALCDocxStyle* mCurrentStyle = nullptr;
};

#pragma once

#include "common/xml/ALCXmlHandler.h"

#include <string>

class ALSCanon;
class ALSCanons;

// Reads a canons file: each `Canon` element (attribute `Id`) adds a canon;
// inside it the `Book`, `Name`, `Abbreviation`, `Description`, `Range` and
// `Tradition` elements, in any case, fill it. Blank texts are skipped.
class ALSCanonsHandler : public ALCXmlHandler {
public:
    ALSCanonsHandler() = default;

    void setCanons(ALSCanons* canons) { mCanons = canons; }

protected:
    void onStartElement(const std::string& name, const vellumry::XmlAttributes& attributes) override;
    void onEndElement(const std::string& name, const std::string& text) override;

private:
    ALSCanons* mCanons = nullptr;
    ALSCanon* mCurrentCanon = nullptr;
};

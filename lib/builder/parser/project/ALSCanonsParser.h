#pragma once

#include "common/xml/ALCXmlParser.h"

#include <memory>

class ALSCanons;

// Reads a translation editor's canons file, appending to the list set first.
class ALSCanonsParser : public ALCXmlParser {
public:
    ALSCanonsParser() = default;

    void setCanons(ALSCanons* canons) { mCanons = canons; }

protected:
    std::unique_ptr<ALCXmlHandler> createHandler() override;

private:
    ALSCanons* mCanons = nullptr;
};

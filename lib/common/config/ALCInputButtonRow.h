#pragma once

#include "common/config/ALCInputButton.h"
#include "common/utils/OwnedList.h"

#include <string_view>

// The keys of one row of the search screen's extra keys, left to right.
class ALCInputButtonRow {
public:
    // Makes a key from its stored form and appends it.
    ALCInputButton& addButton(std::string_view text);

    const vellumry::OwnedList<ALCInputButton>& getButtons() const { return mButtons; }
    vellumry::OwnedList<ALCInputButton>& getButtons() { return mButtons; }

private:
    vellumry::OwnedList<ALCInputButton> mButtons;
};

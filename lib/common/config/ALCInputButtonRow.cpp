/*
 * Builds each key in place at the end of the row and returns it for further changes.
 */
#include "common/config/ALCInputButtonRow.h"

ALCInputButton& ALCInputButtonRow::addButton(std::string_view text) {
    return mButtons.emplace(text);
}

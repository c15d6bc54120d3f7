#include "common/config/ALCInputButton.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextHelpers.h"

#include <vector>

// Splits a stored key text into value and label, using the whole text for both when it has no bar
// or starts with one.
ALCInputButton::ALCInputButton(std::string_view text) {
    // An empty text has no bar, so front() is not reached for it.
    if (text.find('|') == std::string_view::npos || text.front() == '|') {
        mStringValue = text;
        mDisplayForm = text;
        return;
    }
    // Pieces past the second are dropped; "a|" has no label.
    const std::vector<std::string> pieces = ALCStringUtils::split(text, '|');
    mStringValue = vellumry::text::trimBlanks(pieces.front());
    if (pieces.size() >= 2) {
        mDisplayForm = vellumry::text::trimBlanks(pieces[1]);
    }
}

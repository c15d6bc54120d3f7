#include "common/config/ALCInputButtonRows.h"

#include "common/utils/ALCStringUtils.h"

#include <string_view>

namespace {

// Two characters, a backslash and "n", as the app definition writes them.
constexpr std::string_view kRowSeparator = "\\n";

} // namespace

// Builds the stored form in one pass, using the text written so far to decide which separator is
// due. An empty row between "a" and "b" gives "a\n\nb", each "\n" being two characters.
std::string ALCInputButtonRows::getAsString() const {
    std::string result;
    for (const ALCInputButtonRow& row : mRows) {
        if (ALCStringUtils::isNotBlank(result)) {
            result += kRowSeparator;
        }
        for (const ALCInputButton& button : row.getButtons()) {
            // The first key of a row follows the row separator directly, without a space.
            if (ALCStringUtils::isNotBlank(result) && !result.ends_with(kRowSeparator)) {
                result += ' ';
            }
            result += button.getStringValue();
            const std::string& label = button.getDisplayForm();
            // A label equal to the value is left out, so value "x" with label "x" is written as
            // "x", not "x|x".
            if (ALCStringUtils::isNotBlank(label) && label != button.getStringValue()) {
                result += '|';
                result += label;
            }
        }
    }
    return result;
}

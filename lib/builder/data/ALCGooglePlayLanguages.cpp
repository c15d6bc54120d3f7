/*
 * Looks up store languages by scanning the constant table from the front, by code or by display
 * name. The results are new strings in the table's own spelling, whatever case the caller used.
 */
#include "builder/data/ALCGooglePlayLanguages.h"

#include "common/utils/TextCompare.h"
#include "common/utils/TextHelpers.h"

#include <algorithm>

namespace {

const ALCGooglePlayLanguages::Language* findByCode(std::string_view code) {
    const auto& rows = ALCGooglePlayLanguages::LANGUAGES;
    const auto found = std::find_if(rows.begin(), rows.end(), [code](const auto& row) {
        return vellumry::equalsIgnoreCase(row.code, code);
    });
    return found != rows.end() ? &*found : nullptr;
}

void eraseAll(std::string& text, std::string_view part) {
    // An empty part is found at every position and erasing it changes nothing, so the loop would
    // never end.
    if (part.empty()) {
        return;
    }
    // The search goes on at the same position, since the text after the erased part has moved
    // there.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
        text.erase(at, part.size());
    }
}

} // namespace

std::optional<std::string> ALCGooglePlayLanguages::getDisplayNameFromCode(std::string_view code) {
    const Language* row = findByCode(code);
    return row != nullptr ? std::optional<std::string>(row->displayName) : std::nullopt;
}

std::optional<std::string> ALCGooglePlayLanguages::getShortDisplayNameFromCode(std::string_view code) {
    const Language* row = findByCode(code);
    if (row == nullptr) {
        return std::nullopt;
    }
    std::string name(row->displayName);
    // The row's own code, so that a code given in another case goes too.
    eraseAll(name, row->code);
    // Hyphens go after the code: taken out first, they would turn "en-GB" into "enGB" and the code
    // would not be found. "English (United Kingdom) - en-GB" loses the code, then the hyphen, and
    // the trim removes the blanks left at the end.
    eraseAll(name, "-");
    return std::string(vellumry::text::trimBlanks(name));
}

// The whole display name has to match, code included: "german - de-de" gives "de-DE", but "German"
// alone gives none.
std::optional<std::string> ALCGooglePlayLanguages::getCodeFromDisplayName(std::string_view name) {
    const auto& rows = LANGUAGES;
    const auto found = std::find_if(rows.begin(), rows.end(), [name](const Language& row) {
        return vellumry::equalsIgnoreCase(row.displayName, name);
    });
    return found != rows.end() ? std::optional<std::string>(found->code) : std::nullopt;
}

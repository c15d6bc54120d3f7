#include "builder/data/ALCCountryParser.h"

#include "builder/data/ALCCountryList.h"
#include "common/utils/ALCStringUtils.h"

#include <optional>

namespace {

// One leading and one trailing quotation mark removed.
std::string unquote(std::string_view name) {
    if (name.starts_with('"')) {
        name.remove_prefix(1);
    }
    if (name.ends_with('"')) {
        name.remove_suffix(1);
    }
    return std::string(name);
}

// A name written as one quoted field after the first comma ("Korea, Republic
// of" in quotation marks); doubled quotation marks inside stand for one.
std::optional<std::string> quotedName(std::string_view rest) {
    if (rest.size() < 2 || !rest.starts_with('"') || !rest.ends_with('"')) {
        return std::nullopt;
    }
    const std::string_view inner = rest.substr(1, rest.size() - 2);
    std::string name;
    for (std::size_t i = 0; i < inner.size(); ++i) {
        if (inner[i] == '"') {
            if (i + 1 >= inner.size() || inner[i + 1] != '"') {
                return std::nullopt; // a quotation mark that ends the field early
            }
            ++i;
        }
        name += inner[i];
    }
    return name;
}

} // namespace

void ALCCountryParser::readFromLines(ALCCountryList& list, const std::vector<std::string>& lines,
                                     std::string_view language) {
    for (const std::string& line : lines) {
        const std::vector<std::string> pieces = ALCStringUtils::split(line, ',');
        std::optional<std::string> name;
        if (pieces.size() == 2) {
            name = unquote(pieces[1]);
        } else if (pieces.size() > 2) {
            name = quotedName(std::string_view(line).substr(pieces[0].size() + 1));
        }
        if (name) {
            list.getOrAdd(pieces[0]).getTranslations().addOrModify(language, *name);
        }
    }
}

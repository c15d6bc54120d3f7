/*
 * Turns tab-separated lines into rules and passes a text through the enabled ones in list order.
 * Both ways of adding append at the end, so the order of loading is the order of applying until
 * reorder changes it. Loading adds to whatever the list already holds and does not clear it.
 */
#include "common/config/ALCChanges.h"

#include "common/utils/ALCStringUtils.h"

ALCChange& ALCChanges::add(std::string_view name) {
    return mChanges.emplace(name);
}

ALCChange& ALCChanges::add(std::string_view name, std::string_view find, std::string_view replace) {
    return mChanges.emplace(name, find, replace);
}

std::string ALCChanges::findAndReplace(std::string_view text, int flags) const {
    // Taken once from the original length; a limit worked out anew from each result would grow
    // with it.
    const std::size_t maxResultSize = ALCChange::resultSizeLimit(text.size());
    std::string result(text);
    for (const ALCChange& change : mChanges) {
        if (change.isEnabled()) {
            result = change.findAndReplace(result, flags, maxResultSize);
        }
    }
    return result;
}

void ALCChanges::loadFromStrings(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        const std::vector<std::string> fields = ALCStringUtils::split(line, '\t');
        if (fields.empty()) {
            continue;
        }
        // One or two fields hold no name; from three on the name comes first.
        const std::size_t findIndex = fields.size() >= 3 ? 1 : 0;
        const std::string& find = fields[findIndex];
        if (ALCStringUtils::isBlank(find)) {
            continue;
        }
        const std::string_view name = fields.size() >= 3 ? std::string_view(fields[0]) : std::string_view();
        const std::string_view replace =
            findIndex + 1 < fields.size() ? std::string_view(fields[findIndex + 1]) : std::string_view();
        add(name, find, replace);
    }
}

void ALCChanges::reorder(std::size_t from, std::size_t to) {
    if (from >= mChanges.size() || to > mChanges.size()) {
        return;
    }
    // Taking the rule out shifts the later ones down by one: from 1 to 3 becomes a move to 2,
    // while from 3 to 1 stays 1.
    mChanges.move(from, from < to ? to - 1 : to);
}

/*
 * Keeps the entries in an owning list and sends every lookup by language through getTranslation,
 * so reading, replacing and deleting agree on which entry a repeated language means. Only add
 * skips that lookup; addOrModify falls back to it when the language is new.
 */
#include "common/config/ALCTranslations.h"

#include <algorithm>
#include <utility>

#include "common/utils/ALCStringUtils.h"

ALCTranslations::ALCTranslations(const ALCTranslations& other) {
    for (const auto& translation : other) {
        // Using add rather than addOrModify keeps repeated languages as separate entries in the
        // copy.
        add(translation.getLanguage(), translation.getText());
    }
}

ALCTranslations& ALCTranslations::operator=(const ALCTranslations& other) {
    if (this != &other) {
        // The copy is finished before the old entries are given up, so an exception while copying
        // leaves this list as it was.
        ALCTranslations copy(other);
        mTranslations = std::move(copy.mTranslations);
    }
    return *this;
}

bool ALCTranslations::isEqual(const ALCTranslations& other) const {
    // Without this check, extra entries in `other` would go unnoticed, as the test below walks
    // only this list.
    if (size() != other.size()) {
        return false;
    }
    return std::all_of(begin(), end(), [&other](const ALCTranslation& translation) {
        // Comparing en "A", en "A" with en "A", fr "B" gives true from this side, but false from
        // the other, where "fr" finds no match.
        const ALCTranslation* match = other.getTranslation(translation.getLanguage());
        return match != nullptr && match->getText() == translation.getText();
    });
}

ALCTranslation& ALCTranslations::add(std::string_view language, std::string_view text) {
    return mTranslations.emplace(language, text);
}

ALCTranslation& ALCTranslations::addOrModify(std::string_view language, std::string_view text) {
    if (ALCTranslation* translation = getTranslation(language)) {
        translation->setText(text);
        return *translation;
    }
    return add(language, text);
}

std::optional<std::string> ALCTranslations::getString(std::string_view language) const {
    if (const ALCTranslation* translation = getTranslation(language)) {
        return translation->getText();
    }
    return std::nullopt;
}

bool ALCTranslations::hasText() const {
    return std::any_of(begin(), end(),
                       [](const ALCTranslation& translation) { return ALCStringUtils::isNotBlank(translation.getText()); });
}

std::string ALCTranslations::getFirstText() const {
    // Blank entries ahead of the first real text are skipped here, while getFirstString would
    // answer the blank one.
    const auto found = std::find_if(begin(), end(), [](const ALCTranslation& translation) {
        return ALCStringUtils::isNotBlank(translation.getText());
    });
    return found != end() ? found->getText() : std::string();
}

std::string ALCTranslations::getFirstString() const {
    // The empty test must come first, because get(0) has no entry to point at in an empty list.
    return isEmpty() ? std::string() : mTranslations.get(0)->getText();
}

ALCTranslation* ALCTranslations::getTranslation(std::string_view language) {
    return mTranslations.findFirst(
        [language](const ALCTranslation& translation) { return translation.getLanguage() == language; });
}

const ALCTranslation* ALCTranslations::getTranslation(std::string_view language) const {
    return mTranslations.findFirst(
        [language](const ALCTranslation& translation) { return translation.getLanguage() == language; });
}

bool ALCTranslations::hasTranslation(std::string_view language) const {
    return getTranslation(language) != nullptr;
}

void ALCTranslations::deleteTranslation(std::string_view language) {
    // With two entries of one language the first goes, and the second becomes the one that lookups
    // find.
    mTranslations.remove(getTranslation(language));
}

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/config/ALCTranslation.h"
#include "common/utils/OwnedList.h"

// One text in several languages, in the order the languages were added.
// Languages are compared exactly (case counts) and every lookup answers the
// first entry of that language.
class ALCTranslations {
public:
    // The language key of a text given without a language.
    static constexpr std::string_view DEFAULT = "default";

    using iterator = vellumry::OwnedList<ALCTranslation>::iterator;
    using const_iterator = vellumry::OwnedList<ALCTranslation>::const_iterator;

    ALCTranslations() = default;
    // Copies are deep: the copy owns new entries with the same languages and
    // texts, in the same order.
    ALCTranslations(const ALCTranslations& other);
    ALCTranslations& operator=(const ALCTranslations& other);
    ALCTranslations(ALCTranslations&&) noexcept = default;
    ALCTranslations& operator=(ALCTranslations&&) noexcept = default;
    ~ALCTranslations() = default;

    // True when both hold as many entries and every entry of this list has a
    // text of its language in `other` that is equal to its own. Seen from this
    // list's side: order does not matter.
    bool isEqual(const ALCTranslations& other) const;

    // Appends a new entry, even when the language is already present.
    ALCTranslation& add(std::string_view language, std::string_view text);
    // Replaces the text of the language's entry, or appends a new one.
    ALCTranslation& addOrModify(std::string_view language, std::string_view text);

    std::optional<std::string> getString(std::string_view language) const;
    // Some entry has a text that is not blank.
    bool hasText() const;
    // The first text that is not blank; "" when there is none.
    std::string getFirstText() const;
    // The first entry's text, blank or not; "" for an empty list.
    std::string getFirstString() const;

    ALCTranslation* getTranslation(std::string_view language);
    const ALCTranslation* getTranslation(std::string_view language) const;
    bool hasTranslation(std::string_view language) const;
    // Removes the language's first entry; nothing when there is none.
    void deleteTranslation(std::string_view language);

    std::size_t size() const { return mTranslations.size(); }
    bool isEmpty() const { return mTranslations.empty(); }
    // The entry at the index; nullptr when the index is out of range.
    ALCTranslation* at(std::size_t index) { return mTranslations.get(index); }
    const ALCTranslation* at(std::size_t index) const { return mTranslations.get(index); }
    // Removes the entry at the index; nothing when the index is out of range.
    void remove(std::size_t index) { mTranslations.remove(mTranslations.get(index)); }

    iterator begin() { return mTranslations.begin(); }
    iterator end() { return mTranslations.end(); }
    const_iterator begin() const { return mTranslations.begin(); }
    const_iterator end() const { return mTranslations.end(); }

private:
    vellumry::OwnedList<ALCTranslation> mTranslations;
};

#pragma once

#include "scripture/config/AppKind.h"

#include <array>
#include <string_view>

class ALCTranslationMappings;

// The English text of every interface string the app shows, so that an app
// definition only gives other languages or changed wording. Placeholders
// ("%,d", "%book", "%chapter", "%s") stay in the texts for whoever shows
// them to fill in.
class ALSDefaultStrings {
public:
    struct StringRow {
        vellumry::AppKinds kinds;
        std::string_view id;
        std::string_view text;
    };
    static const std::array<StringRow, 110> DEFAULT_STRINGS;

    // Appends a new mapping with the English text for every row of the kind,
    // in table order, without looking for a mapping of the same id.
    static void addDefaultTranslations(ALCTranslationMappings& mappings, vellumry::AppKind kind);
};

#pragma once

#include "common/config/style/ALCCommonDefaultStyles.h"
#include "scripture/config/AppKind.h"

#include <array>
#include <cstdint>
#include <string_view>

class ALCStyle;
class ALCStyles;

// The complete set of styles every edition starts from, so that its app
// definition only says what differs. Interface styles ("ui." names) give
// the screens their colours, sizes and fonts; text styles become the CSS of
// chapter pages, popups, the contents page and the list pages.
class ALSDefaultStyles : public ALCCommonDefaultStyles {
public:
    // One row: a style, or a section heading when the name is empty (its
    // description then titles the styles that follow). The levels are "A--",
    // "AC-" or "ACB": A for the app, C for a book collection, B for a book.
    // Declarations name colours by their colour definitions.
    struct StyleRow {
        vellumry::AppKinds kinds;
        std::string_view levels;
        std::string_view category;
        std::string_view name;
        std::string_view description;
        std::string_view declarations;
    };
    static const std::array<StyleRow, 299> DEFAULT_STYLES;

    // Every row for the kind, in table order, then the settings-page styles.
    static void addDefaultStyles(ALCStyles& styles, vellumry::AppKind kind);
    // Puts the row at the index into the sheet when it is for the kind. An
    // index outside the table changes nothing and answers false.
    static bool addDefaultStyle(ALCStyles& styles, vellumry::AppKind kind, int32_t index);
    // Gives the style of the sheet back the declarations, category, levels
    // and default mark of the row of exactly its name; a name no row has, a
    // row not for the kind, and a section heading change nothing.
    static void restoreToDefaults(ALCStyles& styles, vellumry::AppKind kind, const ALCStyle& style);
};

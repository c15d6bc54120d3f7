#pragma once

#include <array>
#include <string_view>

class ALCTranslationMappings;

namespace vellumry {

// English texts for the interface strings the program shows that the
// configuration's own defaults leave out (the introduction's title and
// symbol, the about box's copyright headings, a settings category), so that
// a reader never sees a string id. The app definition's texts win: a text is
// added only for an id that has no mapping at all.
struct InterfaceStringFallback {
    std::string_view id;
    std::string_view text;
};

extern const std::array<InterfaceStringFallback, 6> kInterfaceStringFallbacks;

// Adds an English mapping for every fallback id the table does not map.
void addInterfaceStringFallbacks(ALCTranslationMappings& mappings);

} // namespace vellumry

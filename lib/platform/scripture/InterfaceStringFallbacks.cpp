#include "platform/scripture/InterfaceStringFallbacks.h"

#include "common/config/ALCTranslationMapping.h"
#include "common/config/ALCTranslationMappings.h"

namespace vellumry {

const std::array<InterfaceStringFallback, 6> kInterfaceStringFallbacks{{
    {"Chapter_Introduction_Title", "Introduction"},
    {"Chapter_Introduction_Symbol", "Intro"},
    {"Copyright_Text", "Text"},
    {"Copyright_Audio", "Audio"},
    {"Copyright_Illustrations", "Illustrations"},
    {"Settings_Category_General", "General"},
}};

void addInterfaceStringFallbacks(ALCTranslationMappings& mappings) {
    for (const InterfaceStringFallback& fallback : kInterfaceStringFallbacks) {
        if (!mappings.hasTranslations(fallback.id)) {
            mappings.add(fallback.id).addTranslation("en", fallback.text);
        }
    }
}

} // namespace vellumry

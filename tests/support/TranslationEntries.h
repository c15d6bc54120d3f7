#pragma once

#include "common/config/ALCTranslationMappings.h"

#include <string>
#include <vector>

namespace vellumry::test {

// Each mapping as "id:" followed by its "language=text" entries.
inline std::vector<std::string> entriesOf(const ALCTranslationMappings& mappings) {
    std::vector<std::string> entries;
    for (const auto& mapping : mappings) {
        std::string entry = mapping.getId() + ":";
        for (const auto& translation : mapping.getTranslations()) {
            entry += " " + translation.getLanguage() + "=" + translation.getText();
        }
        entries.push_back(entry);
    }
    return entries;
}

} // namespace vellumry::test

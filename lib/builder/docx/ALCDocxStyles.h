#pragma once

#include "builder/docx/ALCDocxStyle.h"
#include "common/utils/OwnedList.h"

#include <cstddef>
#include <optional>
#include <string_view>

// A document's styles in document order. Styles keep their address while
// the list grows.
class ALCDocxStyles {
public:
    using const_iterator = vellumry::OwnedList<ALCDocxStyle>::const_iterator;

    ALCDocxStyle& add(std::optional<ALCDocxStyleType> type, std::string_view name) {
        return mStyles.emplace(type, name);
    }
    // The first match ignoring case; nullptr when none matches.
    const ALCDocxStyle* getFromName(std::string_view name) const;
    const ALCDocxStyle* getFromStyleId(std::string_view id) const;
    // The first style marked default whose type is exactly `type`.
    const ALCDocxStyle* getDefaultStyle(ALCDocxStyleType type) const;

    std::size_t size() const { return mStyles.size(); }
    bool isEmpty() const { return mStyles.empty(); }
    const ALCDocxStyle* get(std::size_t index) const { return mStyles.get(index); }
    const_iterator begin() const { return mStyles.begin(); }
    const_iterator end() const { return mStyles.end(); }

private:
    vellumry::OwnedList<ALCDocxStyle> mStyles;
};

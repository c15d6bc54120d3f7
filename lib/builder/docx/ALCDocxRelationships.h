#pragma once

#include "builder/docx/ALCDocxRelationship.h"
#include "common/utils/OwnedList.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The relationships of one part, in document order.
class ALCDocxRelationships {
public:
    using const_iterator = vellumry::OwnedList<ALCDocxRelationship>::const_iterator;

    ALCDocxRelationship& add(std::optional<std::string> id, std::optional<std::string> type,
                             std::optional<std::string> target) {
        return mRelationships.emplace(std::move(id), std::move(type), std::move(target));
    }
    // The first relationship whose id matches ignoring case; nullptr when none.
    const ALCDocxRelationship* getFromId(std::string_view id) const;
    std::optional<std::string> getTargetFromId(std::string_view id) const {
        const ALCDocxRelationship* relationship = getFromId(id);
        return relationship != nullptr ? relationship->getTarget() : std::nullopt;
    }
    // The first internal relationship whose type ends with "/" and `kind`
    // ("styles", "numbering", ...); nullptr when none.
    const ALCDocxRelationship* getInternalOfKind(std::string_view kind) const;

    std::size_t size() const { return mRelationships.size(); }
    const_iterator begin() const { return mRelationships.begin(); }
    const_iterator end() const { return mRelationships.end(); }

private:
    vellumry::OwnedList<ALCDocxRelationship> mRelationships;
};

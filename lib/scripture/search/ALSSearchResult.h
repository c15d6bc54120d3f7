#pragma once

#include "scripture/library/ALSReference.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

// One hit of a search: where it is (book, chapter and, when known, verse; no
// collection) and the text around it, each match wrapped in "<b><u>" and
// "</u></b>". A plain value, so that it can be handed from the search worker
// to the main thread.
class ALSSearchResult {
public:
    ALSSearchResult() = default;
    ALSSearchResult(ALSReference reference, std::string context)
        : mReference(std::move(reference)), mContext(std::move(context)) {}

    const std::optional<ALSReference>& getReference() const { return mReference; }
    const std::string& getContext() const { return mContext; }

private:
    std::optional<ALSReference> mReference;
    std::string mContext;
};

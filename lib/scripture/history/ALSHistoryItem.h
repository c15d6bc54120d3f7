#pragma once

#include "common/utils/ALCDateUtils.h"
#include "scripture/library/ALSReference.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

// One place of the reading history and when the reader opened it. An item
// is made empty and filled by its setters.
class ALSHistoryItem {
public:
    using Date = ALCDateUtils::Date;

    // The date pattern of the history file.
    static constexpr std::string_view DATE_FORMAT = "yyyy-MM-dd HH:mm:ss";

    ALSHistoryItem() = default;

    const std::optional<ALSReference>& getReference() const { return mReference; }
    void setReference(std::optional<ALSReference> reference) { mReference = std::move(reference); }
    bool hasReference() const { return mReference.has_value(); }
    // The reference's text as the history file gave it, when the reference
    // reads it otherwise (a text it cannot read, or another form of one):
    // written back as it came. None for every place this program made.
    const std::optional<std::string>& getWrittenReference() const { return mWrittenReference; }
    void setWrittenReference(std::optional<std::string> text) { mWrittenReference = std::move(text); }
    const std::optional<Date>& getDate() const { return mDate; }
    void setDate(std::optional<Date> date) { mDate = date; }
    bool hasDate() const { return mDate.has_value(); }

private:
    std::optional<ALSReference> mReference;
    std::optional<std::string> mWrittenReference;
    std::optional<Date> mDate;
};

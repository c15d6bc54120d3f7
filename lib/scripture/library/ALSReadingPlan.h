#pragma once

#include "common/utils/OwnedList.h"
#include "scripture/library/ALSReading.h"

#include <cstdint>
#include <string>
#include <utility>

// A titled, described list of daily readings, in the order they were added.
class ALSReadingPlan {
public:
    explicit ALSReadingPlan(std::string title) : mTitle(std::move(title)) {}

    const std::string& getTitle() const { return mTitle; }
    const std::string& getDescription() const { return mDescription; }
    void setDescription(std::string description) { mDescription = std::move(description); }
    const vellumry::OwnedList<ALSReading>& getReadings() const { return mReadings; }

    // Appends a new reading for the day; days are neither sorted nor checked
    // for repeats.
    ALSReading& addReading(int32_t day);

private:
    std::string mTitle;
    std::string mDescription;
    vellumry::OwnedList<ALSReading> mReadings;
};

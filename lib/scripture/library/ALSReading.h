#pragma once

#include "scripture/library/ALSReference.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One day of a reading plan: the passages to read and an optional devotional
// text.
class ALSReading {
public:
    explicit ALSReading(int32_t day) : mDay(day) {}

    int32_t getDay() const { return mDay; }
    const std::string& getDevotionalContent() const { return mDevotionalContent; }
    void setDevotionalContent(std::string content) { mDevotionalContent = std::move(content); }
    const std::vector<ALSReference>& getReferences() const { return mReferences; }
    // Reads the text as a reference ("GEN.1.1-5") and appends it.
    void addReference(std::string_view referenceText);

private:
    int32_t mDay = 0;
    std::vector<ALSReference> mReferences;
    std::string mDevotionalContent;
};

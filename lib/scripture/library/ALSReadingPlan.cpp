#include "scripture/library/ALSReadingPlan.h"

ALSReading& ALSReadingPlan::addReading(int32_t day) {
    return mReadings.emplace(day);
}

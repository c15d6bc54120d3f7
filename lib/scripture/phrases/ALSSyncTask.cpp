/*
 * Gives the number that goes with each boundary algorithm and tells whether that number is open to
 * choice.
 */
#include "scripture/phrases/ALSSyncTask.h"

double ALSSyncTask::getDefaultAdjustBoundaryValue(ALSSyncTaskAdjustBoundaryAlgorithm algorithm) {
    switch (algorithm) {
    case ALSSyncTaskAdjustBoundaryAlgorithm::PERCENT:
    case ALSSyncTaskAdjustBoundaryAlgorithm::PERCENT_50:
        return 50.0;
    case ALSSyncTaskAdjustBoundaryAlgorithm::AFTER_CURRENT:
    case ALSSyncTaskAdjustBoundaryAlgorithm::BEFORE_NEXT:
        return 0.2;
    case ALSSyncTaskAdjustBoundaryAlgorithm::RATE:
        return 20.0;
    // NONE leaves the switch for the final return of 0.0, which also catches a value outside the
    // enumeration.
    case ALSSyncTaskAdjustBoundaryAlgorithm::NONE:
        break;
    }
    return 0.0;
}

// PERCENT_50 answers false although it has a default of 50.0, because that number is fixed.
bool ALSSyncTask::needsAdjustBoundaryValue(ALSSyncTaskAdjustBoundaryAlgorithm algorithm) {
    return algorithm != ALSSyncTaskAdjustBoundaryAlgorithm::NONE &&
           algorithm != ALSSyncTaskAdjustBoundaryAlgorithm::PERCENT_50;
}

#include "app/screens/annotations/ListReturnTarget.h"

namespace vellumry::annotations {

namespace {
constexpr std::string_view kHistoryGoToReference = "historyGoToReference:";
constexpr std::string_view kAnnotationGoToReference = "annotationGoToReference:";
} // namespace

bool isListReturnAction(std::string_view action) {
    return action == kHistoryGoToReference || action == kAnnotationGoToReference;
}

bool deliverListReturn(ListReturnTarget& target, std::string_view action) {
    if (!isListReturnAction(action)) {
        return false;
    }
    target.listReturned();
    return true;
}

} // namespace vellumry::annotations

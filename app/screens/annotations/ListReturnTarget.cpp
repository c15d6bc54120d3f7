#include "app/screens/annotations/ListReturnTarget.h"

namespace vellumry::annotations {

namespace {
constexpr std::string_view kHistoryGoToReference = "historyGoToReference:";
constexpr std::string_view kAnnotationGoToReference = "annotationGoToReference:";
constexpr std::string_view kSearchResultSelected = "searchResultSelected:";
} // namespace

bool isListReturnAction(std::string_view action) {
    return action == kHistoryGoToReference || action == kAnnotationGoToReference || action == kSearchResultSelected;
}

bool deliverListReturn(ListReturnTarget& target, std::string_view action) {
    if (!isListReturnAction(action)) {
        return false;
    }
    target.listReturned();
    return true;
}

} // namespace vellumry::annotations

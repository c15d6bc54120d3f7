#include "app/screens/annotations/ReadingScreenLink.h"

#include "app/screens/framework/NavigationController.h"

#include <ranges>

namespace vellumry::annotations {

void ReadingScreenLink::findBelow(const screens::Screen& list) {
    const screens::NavigationController* navigation = list.navigationController();
    if (mScreen != nullptr || navigation == nullptr) {
        return;
    }
    for (screens::Screen* below : navigation->screens() | std::views::reverse) {
        if (below != &list && screens::requestsOf<ListReturnTarget>(below) != nullptr) {
            mScreen = below;
            return;
        }
    }
}

} // namespace vellumry::annotations

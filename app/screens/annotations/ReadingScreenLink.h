#pragma once

#include "app/screens/annotations/ListReturnTarget.h"
#include "app/screens/framework/Screen.h"

#include <QPointer>

namespace vellumry::annotations {

// A list screen's weak link to the reading screen that opened it: set by the
// opener, or found below the list on its navigation stack when the opener
// pushed it by scene id alone.
class ReadingScreenLink {
public:
    void set(screens::Screen* readingScreen) { mScreen = readingScreen; }
    // Looks down the list's navigation stack when nothing was set.
    void findBelow(const screens::Screen& list);
    // nullptr once the reading screen is gone.
    ListReturnTarget* target() const { return screens::requestsOf<ListReturnTarget>(mScreen.data()); }

private:
    QPointer<screens::Screen> mScreen;
};

} // namespace vellumry::annotations

#include "app/screens/reading/ScreenAround.h"

#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/Screen.h"
#include "app/screens/framework/WindowTraits.h"

#include <QWidget>

namespace vellumry::reading {

screens::Navigator* navigatorAround(QWidget& widget) {
    for (QWidget* at = &widget; at != nullptr; at = at->parentWidget()) {
        if (auto* screen = dynamic_cast<screens::Screen*>(at); screen != nullptr && screen->navigator() != nullptr) {
            return screen->navigator();
        }
    }
    return nullptr;
}

screens::DeviceTraits traitsAround(QWidget& widget) {
    if (screens::Navigator* navigator = navigatorAround(widget)) {
        return navigator->traits().current();
    }
    return screens::DeviceTraits::forWindowSize(widget.window()->size());
}

} // namespace vellumry::reading

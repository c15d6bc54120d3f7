#pragma once

#include "app/screens/framework/Screen.h"

#include <string_view>

namespace vellumry::reading {

// Stands in for a screen this build does not have: it says so, under the
// scene's name, and the reader goes back from it.
class UnavailableScreen final : public screens::Screen {
    Q_OBJECT
public:
    explicit UnavailableScreen(std::string_view sceneId, QWidget* parent = nullptr);

    static QString message();
};

} // namespace vellumry::reading

#pragma once

#include "app/screens/framework/Screen.h"

#include <string>

namespace vellumry::shell {

// Shown instead of the reading screen when the edition cannot be opened:
// which folder was tried and why it failed.
class StartupErrorScreen final : public screens::Screen {
    Q_OBJECT
public:
    StartupErrorScreen(const std::string& assetsFolder, const std::string& reason, QWidget* parent = nullptr);

    QString message() const { return mMessage; }

private:
    QString mMessage;
};

} // namespace vellumry::shell

#include "app/screens/layouts/LayoutReturnTarget.h"

namespace vellumry::layouts {

LayoutReturnTarget::~LayoutReturnTarget() = default;

} // namespace vellumry::layouts

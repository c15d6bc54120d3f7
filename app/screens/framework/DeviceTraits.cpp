#include "app/screens/framework/DeviceTraits.h"

namespace vellumry::screens {

DeviceTraits DeviceTraits::forWindowSize(QSize size) {
    return {
        size.width() >= padMinimumWidth ? DeviceIdiom::Pad : DeviceIdiom::Phone,
        size.height() > size.width() ? DeviceOrientation::Portrait : DeviceOrientation::Landscape,
    };
}

} // namespace vellumry::screens

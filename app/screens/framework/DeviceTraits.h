#pragma once

#include <QSize>

#include <string_view>

namespace vellumry::screens {

enum class DeviceIdiom { Phone, Pad };
enum class DeviceOrientation { Portrait, Landscape };

// What the screens ask of "the device". On the desktop the window is the
// device: a wide window is pad-like, a narrow one phone-like (compact), and
// it stands in portrait when it is taller than wide.
struct DeviceTraits {
    // The narrowest window that counts as a pad.
    static constexpr int padMinimumWidth = 700;

    DeviceIdiom idiom = DeviceIdiom::Pad;
    DeviceOrientation orientation = DeviceOrientation::Landscape;

    static DeviceTraits forWindowSize(QSize size);

    bool isPad() const { return idiom == DeviceIdiom::Pad; }
    // A compact horizontal size class: the phone-like window.
    bool isCompact() const { return idiom == DeviceIdiom::Phone; }
    bool isPortrait() const { return orientation == DeviceOrientation::Portrait; }
    // The model of phone screen, told apart by its height, that some screens
    // lay out for; a desktop window is none of them.
    static constexpr std::string_view screenType() { return "unknown"; }

    bool operator==(const DeviceTraits&) const = default;
};

} // namespace vellumry::screens

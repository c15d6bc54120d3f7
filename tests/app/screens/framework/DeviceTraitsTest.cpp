/*
 * Checks how a window's size becomes device traits and how WindowTraits tells of changes. Idiom
 * and orientation both follow from the size, and the signal goes out when the resulting pair
 * changes, not at every resize. An override stands in for the size until it is lifted.
 */
#include "app/screens/framework/WindowTraits.h"

#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

namespace vellumry::screens::testing {
namespace {

struct TraitsCase {
    QSize size;
    DeviceIdiom idiom;
    DeviceOrientation orientation;
};

TEST(DeviceTraitsTest, windowSizeGivesIdiomAndOrientation) {
    using enum DeviceIdiom;
    using enum DeviceOrientation;
    // The width alone decides the idiom: 699 by 500 is a Phone, 700 by 500 a Pad. Portrait needs
    // more height than width, as in 500 by 501, so a square and an empty window are Landscape.
    const TraitsCase cases[] = {
        {{1024, 768}, Pad, Landscape},  {{768, 1024}, Pad, Portrait},  {{700, 500}, Pad, Landscape},
        {{699, 500}, Phone, Landscape}, {{375, 667}, Phone, Portrait}, {{700, 700}, Pad, Landscape},
        {{500, 501}, Phone, Portrait},  {{0, 0}, Phone, Landscape},
    };
    for (const TraitsCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.size.width() << "x" << c.size.height());
        const DeviceTraits traits = DeviceTraits::forWindowSize(c.size);
        EXPECT_EQ(traits.idiom, c.idiom);
        EXPECT_EQ(traits.orientation, c.orientation);
        EXPECT_EQ(traits.isCompact(), c.idiom == Phone);
    }
    EXPECT_EQ(DeviceTraits::screenType(), "unknown");
}

TEST(WindowTraitsTest, resizingTellsOnlyChangesOfTraits_andTestsCanFixThem) {
    QWidget window;
    window.resize(1024, 768);
    window.show();
    WindowTraits traits(window);
    QSignalSpy changes(&traits, &WindowTraits::traitsChanged);

    // Still a Pad in Landscape, so nothing is told.
    window.resize(900, 700);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(traits.current().isPad());

    // Idiom and orientation change together here, and that makes one signal, not two.
    window.resize(600, 900);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(traits.current().isCompact());
    EXPECT_TRUE(traits.current().isPortrait());

    const DeviceTraits padLandscape{DeviceIdiom::Pad, DeviceOrientation::Landscape};
    traits.setOverride(padLandscape);
    EXPECT_EQ(changes.count(), 2);
    // The size would now give a Phone in Portrait, but the override holds and no signal is sent.
    window.resize(400, 800);
    EXPECT_EQ(traits.current(), padLandscape);
    EXPECT_EQ(changes.count(), 2);

    // Lifting the override works the traits out from the present 400 by 800, which differs from
    // the fixed pair and so is told.
    traits.setOverride(std::nullopt);
    EXPECT_EQ(changes.count(), 3);
    EXPECT_TRUE(traits.current().isCompact());

    // Neither can be done to a desktop window, and neither changes anything.
    traits.forceOrientation(DeviceOrientation::Landscape);
    traits.setStatusBarHidden(true);
    EXPECT_TRUE(traits.current().isPortrait());
    EXPECT_EQ(changes.count(), 3);
}

} // namespace
} // namespace vellumry::screens::testing

// The pan and zoom of an illustration: its geometry, and the motion with its
// pause and resume on virtual time.
#include "app/platform/fakes/FakeAnimator.h"
#include "app/platform/fakes/FakeMainLoop.h"
#include "app/screens/reading/KenBurnsGeometry.h"
#include "app/screens/reading/KenBurnsTransition.h"
#include "common/config/ALCImageMotion.h"
#include "common/config/ALCImageRect.h"

#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>

namespace vellumry::reading {
namespace {

using std::chrono::milliseconds;

// Each case gives the start and end rectangles as fractions of the image and checks the size drawn
// at the start, where it lies, and the transform that leads to the end. The expected scale is the
// start width over the end width: 1 / 0.5 = 2 in the first case, 0.5 / 1 = 0.5 in the second.
TEST(KenBurnsGeometryTest, drawnSizeStartPositionAndEndTransform) {
    struct Case {
        const char* name;
        QSizeF container;
        QSizeF image;
        ALCImageRect start;
        ALCImageRect end;
        QSizeF drawn;
        // Top left corner of the drawn image in the container, negative when the image reaches
        // past it. In the second case x is -0.25 * 640 = -160; y would be -0.9 * 320 = -288, but
        // is held at 160 - 320 = -160.
        QPointF position;
        double scale;
        QPointF translation;
    };
    const Case cases[] = {
        // The whole image, then its left half: drawn at the container's
        // width, the motion doubles the scale.
        {"whole to half", {320, 160}, {640, 320}, {0, 0, 1, 1}, {0, 0, 0.5f, 0.5f}, {320, 160}, {0, 0}, 2.0, {80, 40}},
        // Zoomed in from the start; the start's top would leave empty space
        // below the image, so its bottom meets the container's bottom.
        {"bottom kept", {320, 160}, {640, 320}, {0.25f, 0.9f, 0.5f, 0.5f}, {0, 0, 1, 1}, {640, 320}, {-160, -160}, 0.5,
         {-160, 0}},
        // A width of 0 counts as the whole image.
        {"zero width", {320, 160}, {640, 320}, {0, 0, 0, 0}, {0, 0, 1, 1}, {320, 160}, {0, 0}, 1.0, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const KenBurnsGeometry geometry = kenBurnsGeometry(c.container, c.image, c.start, c.end);
        EXPECT_DOUBLE_EQ(geometry.drawnSize.width(), c.drawn.width());
        EXPECT_DOUBLE_EQ(geometry.drawnSize.height(), c.drawn.height());
        EXPECT_DOUBLE_EQ(geometry.startPosition.x(), c.position.x());
        EXPECT_DOUBLE_EQ(geometry.startPosition.y(), c.position.y());
        EXPECT_DOUBLE_EQ(geometry.scale, c.scale);
        EXPECT_NEAR(geometry.translation.x(), c.translation.x(), 1e-9);
        EXPECT_NEAR(geometry.translation.y(), c.translation.y(), 1e-9);
    }
}

class KenBurnsTransitionTest : public testing::Test {
protected:
    // The members, the transition among them, are built before this body runs, so the container
    // gets its size only after the transition holds it. The expected width of 320 relies on the
    // size being read later than construction.
    KenBurnsTransitionTest() { container.resize(320, 160); }

    // The order of these members matters: the animator is built on the loop, and the transition on
    // the container, image, motion and animator. Destruction runs backwards, so the transition
    // goes first.
    platform::FakeMainLoop loop;
    platform::FakeAnimator animator{loop};
    QWidget container;
    QImage image{640, 320, QImage::Format_RGB32};
    ALCImageMotion motion{ALCImageRect(0, 0, 1, 1), ALCImageRect(0, 0, 0.5, 0.5)};
    // The motion lasts 10 seconds, so 5000 ms of virtual time is half of it. Its rectangles are
    // those of the first geometry case, hence a final scale of 2.
    KenBurnsTransition transition{container, image, motion, 10.0, animator};
};

TEST_F(KenBurnsTransitionTest, initialViewFadesInAtTheStartRectangle) {
    EXPECT_EQ(transition.imageView(), nullptr);
    transition.showInitialView();
    ASSERT_NE(transition.imageView(), nullptr);
    EXPECT_TRUE(transition.isOnInitialView());
    EXPECT_FALSE(transition.animationInProgress());
    EXPECT_EQ(transition.imageView()->width(), 320);
    EXPECT_EQ(transition.imageView()->opacity(), 0.0);
    loop.advance(milliseconds(1000));
    EXPECT_EQ(transition.imageView()->opacity(), 1.0);
    // The image is 640 wide, so fitting it to 320 takes 320 / 640 = 0.5.
    EXPECT_DOUBLE_EQ(transition.fitScale(320), 0.5);
}

TEST_F(KenBurnsTransitionTest, motionPausesAndResumesWhereItWasFrozen) {
    // Started without showInitialView(), so the call has to make the image view itself.
    transition.startTransition(false);
    EXPECT_FALSE(transition.isOnInitialView());
    EXPECT_TRUE(transition.animationInProgress());
    loop.advance(milliseconds(5000));
    const double halfway = transition.motionProgress();
    EXPECT_NEAR(halfway, 0.5, 0.01);
    // The scale runs from 1 to 2, so its midpoint is 1.5.
    EXPECT_NEAR(transition.imageView()->scale(), 1.5, 0.02) << "eased: halfway in scale at half time";

    transition.pause();
    // A second pause must keep the frozen progress as it is.
    transition.pause();
    // Twice the whole duration: a motion still running would have ended by now.
    loop.advance(milliseconds(20000));
    EXPECT_EQ(transition.motionProgress(), halfway);
    EXPECT_TRUE(transition.animationInProgress());
    EXPECT_TRUE(transition.paused());

    transition.startTransition(false); // neither resumes nor restarts
    loop.advance(milliseconds(1000));
    EXPECT_EQ(transition.motionProgress(), halfway);

    // The argument true lets a paused motion go on from its frozen progress; with false it stayed
    // paused above.
    transition.startTransition(true);
    EXPECT_FALSE(transition.paused());
    // 2.5 of 10 seconds add 0.25 to the 0.5 reached before the pause.
    loop.advance(milliseconds(2500));
    EXPECT_NEAR(transition.motionProgress(), 0.75, 0.01);
    // The running time is now 5 + 2.5 + 2.6 = 10.1 seconds, just past the end; the time spent
    // paused does not count.
    loop.advance(milliseconds(2600));
    EXPECT_FALSE(transition.animationInProgress());
    EXPECT_DOUBLE_EQ(transition.imageView()->scale(), 2.0);
    EXPECT_EQ(transition.imageView()->shownImageOrigin(), QPointF(0, 0)) << "the left half fills the area";
}

TEST_F(KenBurnsTransitionTest, finishedMotionStartsAgainFromTheStartView) {
    transition.resume(); // nothing runs: nothing happens
    // With no motion to freeze, a pause must not be remembered, or the start below would find the
    // transition paused.
    transition.pause();
    EXPECT_FALSE(transition.paused());
    transition.startTransition(false);
    loop.advance(milliseconds(11000));
    ASSERT_FALSE(transition.animationInProgress());
    // A QPointer turns null when its object is destroyed. The loop does not advance between the
    // restart and the check, so the old view must be gone when startTransition() returns.
    const QPointer<MotionImageView> ended = transition.imageView();
    transition.startTransition(false);
    EXPECT_TRUE(transition.animationInProgress());
    EXPECT_TRUE(ended.isNull()) << "the ended view went";
    EXPECT_EQ(transition.imageView()->scale(), 1.0);
    EXPECT_EQ(transition.imageView()->opacity(), 0.0) << "fades in again";
    // Exactly one view is left in the container, so repeated runs do not pile up children.
    EXPECT_EQ(container.findChildren<MotionImageView*>().size(), 1U);
}

} // namespace
} // namespace vellumry::reading

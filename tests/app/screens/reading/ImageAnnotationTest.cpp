// The illustration popup: the page the chapter page hands it, loaded once
// its view is ready, opened for zooming after every load, and zoomed by the
// reader's pinch from the fitted size up to five times it and no further.
#include "ReadingFixture.h"
#include "app/model/Constants.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Segue.h"
#include "app/screens/reading/ImageAnnotationViewController.h"
#include "app/services/Scripture.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"

#include <QApplication>
#include <QFrame>
#include <QNativeGestureEvent>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

namespace vellumry::reading::testing {
namespace {

using Constants = model::Constants;

constexpr const char* kIllustration =
    "<html><head><meta name=\"viewport\" content=\"user-scalable=no\"></head>"
    "<body><div class=\"image\"><img src=\"illustrations/a.jpg\" style=\"width: 100%; object-fit: contain\"></div>"
    "</body></html>";

class ImageAnnotationTest : public ReadingFixture {
protected:
    // The popup with its page written before its view loads, as the segue
    // does; loaded and settled.
    ImageAnnotationViewController& open(const std::string& html = kIllustration) {
        popup = std::make_unique<ImageAnnotationViewController>(context, webViews);
        popup->setHtml(html);
        EXPECT_EQ(popup->webView(), nullptr) << "nothing loads before the view";
        popup->resize(400, 300);
        popup->loadViewIfNeeded();
        fakes.loop.runPending();
        return *popup;
    }

    platform::FakeWebView& view() { return dynamic_cast<platform::FakeWebView&>(popup->webView()->view()); }

    std::size_t zoomScriptsRun() {
        return static_cast<std::size_t>(
            std::ranges::count(view().scripts(), ImageAnnotationViewController::zoomScript()));
    }

    // The reader's Ctrl+wheel over the page, one notch.
    void wheel(bool spread) {
        QWidget* target = popup->webView()->widget();
        QWheelEvent event(QPointF(10, 10), target->mapToGlobal(QPointF(10, 10)), QPoint(),
                          QPoint(0, spread ? 120 : -120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
        fakes.loop.runPending();
    }

    std::unique_ptr<ImageAnnotationViewController> popup;
};

TEST_F(ImageAnnotationTest, thePageLoadsOnceAtViewLoadAndIsOpenedForZoomingAfterEachLoad) {
    ImageAnnotationViewController& shown = open();
    EXPECT_EQ(view().loadCount(), 1);
    EXPECT_EQ(view().html(), kIllustration);
    EXPECT_EQ(view().baseFolder(), context.scripture().assetsFolder());
    EXPECT_EQ(view().scriptingEngine(), shown.scriptingEngine()) << "the bridge is attached before the load";
    EXPECT_EQ(zoomScriptsRun(), 1U);
    const std::string script = ImageAnnotationViewController::zoomScript();
    EXPECT_NE(script.find("'viewport'"), std::string::npos);
    EXPECT_NE(script.find("width=device-width; initial-scale=1.0; maximum-scale=5.0; user-scalable=1;"),
              std::string::npos);

    // A page written while the popup shows loads again and is opened again
    // (the view keeps the scripts run since its last load).
    shown.setHtml("<p>other</p>");
    EXPECT_EQ(zoomScriptsRun(), 0U);
    fakes.loop.runPending();
    EXPECT_EQ(view().loadCount(), 2);
    EXPECT_EQ(view().html(), "<p>other</p>");
    EXPECT_EQ(zoomScriptsRun(), 1U);
}

TEST_F(ImageAnnotationTest, thePinchZoomsUpToFiveTimesAndNoFurther) {
    ImageAnnotationViewController& shown = open();
    EXPECT_EQ(shown.zoomScale(), 1.0);

    // Closing the fingers at the fitted size changes nothing.
    const std::size_t before = view().scripts().size();
    wheel(false);
    QTest::keyClick(shown.webView()->widget(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(shown.zoomScale(), 1.0);
    EXPECT_EQ(view().scripts().size(), before);

    wheel(true);
    EXPECT_DOUBLE_EQ(shown.zoomScale(), 1.25);
    EXPECT_EQ(view().scripts().back(), "document.documentElement.style.zoom = '1.25';");
    QTest::keyClick(shown.webView()->widget(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(shown.zoomScale(), 1.5625);

    for (int notch = 0; notch < 20; ++notch) {
        wheel(true);
    }
    EXPECT_EQ(shown.zoomScale(), ImageAnnotationViewController::kMaximumScale);
    EXPECT_EQ(view().scripts().back(), "document.documentElement.style.zoom = '5';");
    const std::size_t atMaximum = view().scripts().size();
    wheel(true);
    shown.pinch(3.0);
    EXPECT_EQ(shown.zoomScale(), 5.0) << "five times and no further";
    EXPECT_EQ(view().scripts().size(), atMaximum);

    // A wheel without Ctrl scrolls the page: it zooms nothing.
    QWidget* target = shown.webView()->widget();
    QWheelEvent plain(QPointF(10, 10), target->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &plain);
    EXPECT_EQ(shown.zoomScale(), 5.0);

    for (int notch = 0; notch < 20; ++notch) {
        wheel(false);
    }
    EXPECT_EQ(shown.zoomScale(), ImageAnnotationViewController::kMinimumScale);
    EXPECT_EQ(view().scripts().back(), "document.documentElement.style.zoom = '1';");

    // A new page starts at its fitted size.
    wheel(true);
    shown.setHtml(kIllustration);
    EXPECT_EQ(shown.zoomScale(), 1.0);
}

// The touchpad's pinch zooms by each change it reports, within the limits,
// and turns back at once from the greatest scale.
TEST_F(ImageAnnotationTest, theTouchpadPinchZoomsByEachChangeWithinTheLimits) {
    ImageAnnotationViewController& shown = open();
    QWidget* target = shown.webView()->widget();
    const auto gesture = [target](Qt::NativeGestureType type, double value) {
        QNativeGestureEvent event(type, QPointingDevice::primaryPointingDevice(), 2, QPointF(10, 10),
                                  QPointF(10, 10), target->mapToGlobal(QPointF(10, 10)), value, QPointF());
        QApplication::sendEvent(target, &event);
    };
    gesture(Qt::BeginNativeGesture, 0);
    gesture(Qt::ZoomNativeGesture, 1.0);
    EXPECT_DOUBLE_EQ(shown.zoomScale(), 2.0);
    gesture(Qt::ZoomNativeGesture, 2.0);
    EXPECT_EQ(shown.zoomScale(), ImageAnnotationViewController::kMaximumScale);
    gesture(Qt::ZoomNativeGesture, -0.5);
    EXPECT_DOUBLE_EQ(shown.zoomScale(), 2.5) << "half of the greatest scale, not of the pinch's reach";
    gesture(Qt::EndNativeGesture, 0);
    EXPECT_DOUBLE_EQ(shown.zoomScale(), 2.5);
}

TEST_F(ImageAnnotationTest, anEmptyPageLoadsAndTheCloseButtonIsTitled) {
    ImageAnnotationViewController& shown = open("");
    EXPECT_EQ(view().loadCount(), 1);
    EXPECT_EQ(view().html(), "");
    auto* close = qobject_cast<QPushButton*>(shown.rightBarButton());
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text().toStdString(), context.scripture().services()->texts().buttonCloseText());
    // The illustration's page handles no links.
    const std::size_t loads = static_cast<std::size_t>(view().loadCount());
    view().tapLink("F-0");
    fakes.loop.runPending();
    EXPECT_EQ(static_cast<std::size_t>(view().loadCount()), loads);
}

TEST_F(ImageAnnotationTest, onlyTheDarkThemeFramesThePopup) {
    for (const char* theme : {"Normal", "Sepia", "Dark"}) {
        SCOPED_TRACE(theme);
        context.scripture().loadedLibrary()->getConfig().setCurrentColorTheme(theme);
        ImageAnnotationViewController& shown = open();
        EXPECT_EQ(shown.annotationView()->styleSheet().contains(QStringLiteral("border")),
                  std::string(theme) == "Dark");
    }
}

TEST_F(ImageAnnotationTest, theChapterPageHandsItTheIllustrationPage) {
    auto page = makePage("JHN", 1);
    book("JHN").setCurrentChapter(1);
    page->loadViewIfNeeded();
    fakes.loop.runPending();
    // The page keeps the popup page of the link dispatched last.
    page->links().handleLink(lastView(), "F-0");
    ASSERT_FALSE(page->links().annotationHtml().empty());
    auto made = std::make_unique<screens::NavigationController>(
        std::make_unique<ImageAnnotationViewController>(context, webViews));
    screens::Segue segue{
        std::string(Constants::imageAnnotationSegue), screens::SegueKind::Popover, page.get(), made.get(), {}};
    page->prepare(segue);
    auto* shown = dynamic_cast<ImageAnnotationViewController*>(made->visibleScreen());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->html(), page->links().annotationHtml());
}

} // namespace
} // namespace vellumry::reading::testing

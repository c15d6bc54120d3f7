// The link popup on the real web engine, offscreen: a popover takes the
// height of its page's content, up to the popup height limit.
#include "QtTestLoop.h"
#include "SampleOnQtLoop.h"
#include "app/model/Constants.h"
#include "app/platform/qt/PageProfile.h"
#include "app/platform/qt/QtWebViewFactory.h"
#include "app/screens/reading/AnnotationViewController.h"
#include "app/screens/reading/PopupPage.h"
#include "app/services/AppContext.h"
#include "app/services/Scripture.h"

#include <gtest/gtest.h>

#include <string>

namespace vellumry::reading {
namespace {

using test::runUntil;

TEST(AnnotationPopupInWebView, aPopoverTakesTheHeightOfItsContentUpToTheLimit) {
    testing::SampleOnQtLoop sample;
    ASSERT_TRUE(sample.context.scripture().loadLibrary().isOk());
    services::AppContext& context = sample.context;
    platform::PageProfile profile;
    platform::QtWebViewFactory pages{sample.loop, profile};

    std::string longNote;
    for (int line = 0; line < 60; ++line) {
        longNote += "<p>A long note, line " + std::to_string(line) + ".</p>";
    }
    struct Case {
        std::string html;
        int lowest;
        int highest;
    };
    const Case cases[] = {
        {"<html><body><p>NU reads \xE2\x80\x9CGod\xE2\x80\x9D</p></body></html>", 20, kPopupSceneSize.height() - 1},
        {"<html><body>" + longNote + "</body></html>", model::Constants::popupMaxHeight,
         model::Constants::popupMaxHeight},
    };
    for (const Case& c : cases) {
        AnnotationViewController popup(context, pages);
        popup.setPopoverPresentation(true);
        popup.resize(kPopupSceneSize);
        popup.setHtml(c.html);
        popup.loadViewIfNeeded();
        popup.show();
        ASSERT_TRUE(runUntil([&popup] { return popup.preferredContentSize() != kPopupSceneSize; }));
        EXPECT_GE(popup.preferredContentSize().height(), c.lowest);
        EXPECT_LE(popup.preferredContentSize().height(), c.highest);
    }
}

} // namespace
} // namespace vellumry::reading

// The second-level popup: opened from a link inside a popup, fitted to its
// content in a popover, and the way its own links go.
#include "app/screens/reading/AnnotationViewController2.h"
#include "ReadingFixture.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/SceneRegistry.h"
#include "app/screens/reading/ReadingScenes.h"
#include "scripture/library/ALSLinks.h"

#include <QPushButton>
#include <QStackedWidget>

#include <algorithm>
#include <string>

namespace vellumry::reading::testing {
namespace {

class AnnotationViewController2Test : public ReadingFixture {
protected:
    AnnotationViewController2Test() {
        registerReadingScenes(registry, context, webViews);
        reading = makePage("JHN", 3);
        book("JHN").setCurrentChapter(3);
        reading->loadViewIfNeeded();
        fakes.loop.runPending();
        window.resize(800, 600);
        window.show();
    }

    // The popup of the page's links, shown the way the first popup shows it:
    // in a navigation controller, as a popover or full screen.
    AnnotationViewController2& openPopup(bool popover, const std::string& html) {
        auto popup = std::make_unique<AnnotationViewController2>(context, webViews);
        popup->setPopoverPresentation(popover);
        popup->setPageViewController(reading.get());
        // The chapter's own links, as the first popup hands them on.
        popup->setLinks(std::shared_ptr<ALSLinks>(book("JHN").links(), [](ALSLinks*) {}));
        popup->setAnnotationType("footnote");
        popup->setHtml(html);
        popup->setOpenExternal([this](const std::string& address) { opened.push_back(address); });
        AnnotationViewController2& made = *popup;
        auto navigation = std::make_unique<screens::NavigationController>(std::move(popup));
        navigator.setRoot(std::move(navigation));
        fakes.loop.runPending();
        return made;
    }

    screens::NavigationController& stack(AnnotationViewController2& popup) { return *popup.navigationController(); }

    std::unique_ptr<ScripturePageViewController> reading;
    screens::SceneRegistry registry;
    QStackedWidget window;
    screens::Navigator navigator{window, registry};
    std::vector<std::string> opened;
};

TEST_F(AnnotationViewController2Test, linkInsideThePopupPushesAFurtherPopupOfItsKind) {
    AnnotationViewController2& popup = openPopup(true, "<p><a href=\"F-0\">a</a></p>");
    ASSERT_NE(popup.annotationWebView(), nullptr);
    EXPECT_EQ(popup.rightBarButton(), nullptr) << "a popover has no Close button";

    EXPECT_TRUE(popup.shouldStartLoad("vellumry://edition/F-0"));
    ASSERT_EQ(stack(popup).screens().size(), 2U);
    auto* nested = dynamic_cast<AnnotationViewController2*>(stack(popup).visibleScreen());
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->annotationType(), "footnote");
    EXPECT_NE(nested->html().find("anew"), std::string::npos);
    EXPECT_TRUE(nested->popoverPresentation());
    EXPECT_EQ(nested->pageViewController(), reading.get());
    EXPECT_NE(nested->links(), nullptr);

    // A link that means nothing to the dispatcher is left to the view.
    EXPECT_TRUE(popup.shouldStartLoad("vellumry://edition/nothing"));
    EXPECT_EQ(stack(popup).screens().size(), 2U);
}

TEST_F(AnnotationViewController2Test, popoverTakesTheHeightOfItsContentUpToTheLimit) {
    const std::pair<const char*, int> cases[] = {{"240", 240}, {"5000", 536}};
    for (const auto& [answer, height] : cases) {
        SCOPED_TRACE(answer);
        auto popup = std::make_unique<AnnotationViewController2>(context, webViews);
        popup->setPopoverPresentation(true);
        popup->setHtml("<p>text</p>");
        popup->loadViewIfNeeded();
        const std::string reply = answer;
        lastView().setScriptHandler([reply](const std::string&) { return platform::WebView::ScriptResult{true, reply, ""}; });
        fakes.loop.runPending();
        EXPECT_EQ(popup->preferredContentSize().height(), height);
    }
}

TEST_F(AnnotationViewController2Test, fullScreenPopupHasACloseButtonAndWebAddressesOpenOutside) {
    AnnotationViewController2& popup = openPopup(false, "<p>text</p>");
    auto* close = qobject_cast<QPushButton*>(popup.rightBarButton());
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(lastView().html(), "<p>text</p>");

    for (const char* address : {"https://example.org/a", "http://example.org/b"}) {
        EXPECT_FALSE(popup.shouldStartLoad(address));
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/a", "http://example.org/b"}));
    EXPECT_EQ(stack(popup).screens().size(), 1U) << "the popup stays as it was";
}

TEST_F(AnnotationViewController2Test, illustrationPopupScalesItsPageToFit) {
    auto popup = std::make_unique<AnnotationViewController2>(context, webViews);
    popup->setAnnotationType("illustration");
    popup->setHtml("<img src=\"x.jpg\">");
    popup->loadViewIfNeeded();
    EXPECT_TRUE(popup->scalesPageToFit());
    fakes.loop.runPending();
    // Among the scripts the page took, one fits its pictures to the width.
    EXPECT_TRUE(std::ranges::any_of(lastView().scripts(), [](const std::string& script) {
        return script.find("maxWidth") != std::string::npos;
    }));
}

} // namespace
} // namespace vellumry::reading::testing

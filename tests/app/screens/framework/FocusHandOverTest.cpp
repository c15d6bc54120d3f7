// The keyboard focus as screens cover and uncover the reading screen: it
// comes back to the widget that had it, and never as a Tab press (a web
// page given the focus by Tab focuses its first link and scrolls to it).
#include "app/screens/common/FocusHandOver.h"

#include "FocusRecorder.h"
#include "ProgramWindow.h"
#include "ToyScreen.h"
#include "app/model/Constants.h"
#include "app/screens/framework/PopoverOverlay.h"
#include "app/screens/framework/SceneIds.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vellumry::screens::testing {
namespace {

using model::Constants;

// The program's window with a reading toy whose page holds the focus, and
// toys with a text field for the screens that cover it.
class FocusHandOverTest : public ::testing::Test {
public:
    FocusHandOverTest() {
        for (const std::string_view scene : {SceneIds::annotationViewController, SceneIds::settingsViewController,
                                             SceneIds::searchResultsViewController}) {
            program.registry.registerScene(scene, [this] {
                auto screen = std::make_unique<ToyScreen>("covering", log);
                auto* layout = new QVBoxLayout(screen.get());
                covering = new QLineEdit(screen.get());
                layout->addWidget(covering);
                return screen;
            });
        }
        auto reading = std::make_unique<ToyScreen>("reading", log);
        readingScreen = reading.get();
        auto* layout = new QVBoxLayout(reading.get());
        page = new FocusRecorder(reading.get());
        layout->addWidget(page);
        program.presentMain(std::move(reading));
        program.window.show();
        QApplication::setActiveWindow(&program.window);
    }

    Navigator& navigator() { return program.navigator; }
    // The covering screen's field takes the focus, as a reader's click would.
    void clickIntoCoveringScreen() const { covering->setFocus(Qt::MouseFocusReason); }

    std::vector<std::string> log;
    ProgramWindow program;
    ToyScreen* readingScreen = nullptr;
    FocusRecorder* page = nullptr;
    QLineEdit* covering = nullptr;
};

TEST_F(FocusHandOverTest, thePageHasTheFocusBackAfterEachScreenThatCoveredIt) {
    struct Case {
        const char* what;
        std::function<void(FocusHandOverTest&)> coverAndUncover;
    };
    const Case cases[] = {
        {"a popover closed by Escape",
         [](FocusHandOverTest& run) {
             run.navigator().performSegue(Constants::annotationSegue, *run.readingScreen);
             run.clickIntoCoveringScreen();
             QTest::keyClick(run.covering, Qt::Key_Escape);
         }},
        {"a popover closed by a click outside it",
         [](FocusHandOverTest& run) {
             run.navigator().performSegue(Constants::annotationSegue, *run.readingScreen);
             run.clickIntoCoveringScreen();
             PopoverOverlay* overlay = run.navigator().popoverHolding(*run.navigator().topScreen());
             ASSERT_NE(overlay, nullptr);
             QTest::mouseClick(overlay, Qt::LeftButton, {}, overlay->rect().bottomRight() - QPoint(2, 2));
         }},
        {"a popover dismissed by code",
         [](FocusHandOverTest& run) {
             run.navigator().performSegue(Constants::annotationSegue, *run.readingScreen);
             run.clickIntoCoveringScreen();
             run.navigator().dismiss(*run.readingScreen);
         }},
        {"a screen pushed, then popped",
         [](FocusHandOverTest& run) {
             run.navigator().performSegue(Constants::settingsSegue, *run.readingScreen);
             run.clickIntoCoveringScreen();
             run.navigator().pop(*run.readingScreen);
         }},
        {"a screen presented over the window, then dismissed",
         [](FocusHandOverTest& run) {
             run.navigator().presentModal(run.navigator().instantiate(SceneIds::searchResultsViewController),
                                          *run.readingScreen);
             run.clickIntoCoveringScreen();
             run.navigator().dismiss(*run.readingScreen);
         }},
    };
    ASSERT_TRUE(program.window.isActiveWindow());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        page->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(page->hasFocus());
        page->reasons.clear();
        c.coverAndUncover(*this);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(navigator().topScreen(), readingScreen);
        EXPECT_TRUE(page->hasFocus());
        EXPECT_FALSE(page->tabbedInto());
    }
}

// A screen pushed over the page gets the focus the page had, in the widget
// it takes it with: the reader types at once.
TEST_F(FocusHandOverTest, aPushedScreenTakesTheFocusThePageHad) {
    ASSERT_TRUE(program.window.isActiveWindow());
    page->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(navigator().performSegue(Constants::settingsSegue, *readingScreen));
    EXPECT_TRUE(covering->hasFocus());
    EXPECT_EQ(focusInside(*readingScreen), nullptr);
}

} // namespace
} // namespace vellumry::screens::testing

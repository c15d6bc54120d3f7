// The interface direction from the reader's setting "app-layout-direction":
// a real change builds the window's main screen anew, once; the same
// direction again changes nothing.
#include "FakePlatform.h"
#include "InterfaceDirection.h"
#include "ProgramWindow.h"
#include "SampleEditionCopy.h"
#include "app/model/Constants.h"
#include "app/platform/fakes/FakeAnimator.h"
#include "app/platform/fakes/FakeWebViewFactory.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/SceneIds.h"
#include "app/screens/framework/SceneRegistry.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/services/AppContext.h"
#include "app/services/Scripture.h"
#include "app/services/Setting.h"
#include "app/services/Settings.h"
#include "scripture/library/ALSReference.h"
#include "support/TestData.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace vellumry::reading {
namespace {

// The members below start the fake platform, the context and the window before the constructor
// body runs. The body loads the library and settings, then registers the main screen as a scene
// whose factory counts its runs. Comparing that count before and after a step tells a rebuilt main
// screen from one left in place.
class LayoutDirectionTest : public ::testing::Test {
protected:
    LayoutDirectionTest() {
        // The feature has to be in the copied configuration before loadLibrary reads it; added
        // later, the setting would be missing from the loaded settings.
        services::testing::insertIntoConfig(assets, "  </features>",
                                            "    <feature name=\"settings-app-layout-direction\" value=\"true\"/>\n");
        EXPECT_TRUE(context.scripture().loadLibrary().isOk());
        context.scripture().loadSettings({"en"});
        // The window's main screen, as the application makes it.
        registry.registerScene(screens::SceneIds::vellumryNavController, [this] {
            auto reading =
                std::make_unique<ScriptureViewController>(context, ScriptureViewController::Ports{webViews, animator});
            reading->loadViewIfNeeded();
            // Counted in the factory, so it grows whoever asks for the scene, the constructor
            // below or a change of direction.
            ++made;
            return std::make_unique<screens::NavigationController>(std::move(reading));
        });
        window.resize(800, 600);
        // This runs the factory for the first time, so each test starts with made at 1.
        navigator.presentModal(navigator.instantiate(screens::SceneIds::vellumryNavController), *program.startupScreen);
        window.show();
        settle();
    }

    // The direction belongs to the whole application object, so a test that ends right to left
    // would hand that on to the next one.
    ~LayoutDirectionTest() override { QApplication::setLayoutDirection(Qt::LeftToRight); }

    // Work done in one round can queue more for the next, hence several rounds. Deferred deletions
    // are sent by hand because processEvents alone does not deliver them when no event loop is
    // running.
    void settle() {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            fakes.loop.runPending();
        }
    }

    // The main screen's reading screen: presented over the start-up screen
    // at first, the window's root once rebuilt.
    ScriptureViewController* reading() { return dynamic_cast<ScriptureViewController*>(navigator.topScreen()); }

    // Dereferences the lookup unchecked, so the setting must exist; the first test asserts that
    // before it calls this.
    services::Setting& setting() { return *context.scripture().settings().setting("app-layout-direction"); }

    // Counts what was recorded since the last clearRecords, so a caller clears the records before
    // the step it measures.
    long roots() {
        return std::ranges::count(navigator.records(), screens::NavigationRecord::Kind::Root,
                                  &screens::NavigationRecord::kind);
    }

    // The order of these members matters: each is built from ones above it, and they are destroyed
    // in reverse, so the window and its screens go before the context, the fakes and the folder.
    test::TemporaryFolder folder;
    std::filesystem::path assets = services::testing::copySampleEdition(folder);
    services::testing::FakePlatform fakes{assets};
    services::AppContext context{fakes.platform()};
    platform::FakeAnimator animator{fakes.loop};
    platform::FakeWebViewFactory webViews{fakes.loop};
    screens::testing::ProgramWindow program;
    screens::SceneRegistry& registry = program.registry;
    QStackedWidget& window = program.window;
    screens::Navigator& navigator = program.navigator;
    int made = 0;
};

TEST_F(LayoutDirectionTest, aRealChangeOfDirectionRebuildsTheMainScreenOnce) {
    ASSERT_NE(context.scripture().settings().setting("app-layout-direction"), nullptr);
    ASSERT_NE(reading(), nullptr);
    ASSERT_EQ(made, 1);
    struct Case {
        const char* stored;
        bool rightToLeft;
        bool rebuilt;
    };
    // In this order, each from where the one before left the interface. The
    // sample's books and interface language run left to right.
    const Case cases[] = {
        {"ltr", false, false}, {"RTL", false, false}, // compared exactly: no stored value of the setting
        {"rtl", true, true},   {"rtl", true, false},  {"sideways", true, false},
        {"text", false, true}, {"rtl", true, true},   {"interface-language", false, true},
        {"ltr", false, false},
    };
    // Starting from 1, made rises at the first "rtl", at "text", at the second change to "rtl" and
    // at "interface-language", and ends at 5. "sideways" is no known value and leaves the
    // interface right to left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Fetched again for each case, because a rebuild in the case before replaced the screen.
        ScriptureViewController* before = reading();
        const int madeBefore = made;
        navigator.clearRecords();
        setting().setValue(c.stored);
        // As the settings screen does when it closes.
        before->place().applyLayoutDirection();
        settle();
        EXPECT_EQ(QApplication::layoutDirection(), c.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        EXPECT_EQ(made - madeBefore, c.rebuilt ? 1 : 0);
        EXPECT_EQ(roots(), c.rebuilt ? 1 : 0);
        if (c.rebuilt) {
            ASSERT_NE(reading(), nullptr);
            // Just the two addresses are compared; nothing is read through the old pointer after
            // the rebuild.
            EXPECT_NE(reading(), before) << "the window's root is a new main screen";
        } else {
            EXPECT_EQ(reading(), before) << "the reading screen stays the same object";
        }
    }
}

TEST_F(LayoutDirectionTest, theRebuiltScreenKeepsTheReadersPlace) {
    ScriptureViewController* before = reading();
    before->place().goToReference(ALSReference("ROM", 8, "1"), false);
    settle();
    // Read while the old screen is still the one shown; after the rebuild the number is compared
    // with the new screen's.
    const int book = before->place().bookNumber();
    setting().setValue("rtl");
    before->place().applyLayoutDirection();
    settle();
    // Without this check the place could be kept simply because no rebuild took place.
    ASSERT_NE(reading(), before);
    EXPECT_EQ(reading()->place().bookNumber(), book);
    EXPECT_EQ(reading()->place().chapterNumber(), 8);
    EXPECT_EQ(reading()->layoutDirection(), Qt::RightToLeft);
}

// The screen is constructed here but its view is never loaded and no window shows it, so "text"
// has to be resolved without a shown book.
TEST(LayoutDirectionOfAScreenNotShown, textBeforeAnyBookIsLeftToRight) {
    test::TemporaryFolder folder;
    const std::filesystem::path assets = services::testing::copySampleEdition(folder);
    services::testing::insertIntoConfig(assets, "  </features>",
                                        "    <feature name=\"settings-app-layout-direction\" value=\"true\"/>\n");
    services::testing::FakePlatform fakes{assets};
    services::AppContext context{fakes.platform()};
    ASSERT_TRUE(context.scripture().loadLibrary().isOk());
    context.scripture().loadSettings({"en"});
    // Starting right to left makes the final check meaningful: left to right must then come from
    // the call, not from the default.
    const testing::InterfaceDirection rightToLeft(true);
    platform::FakeAnimator animator{fakes.loop};
    platform::FakeWebViewFactory webViews{fakes.loop};
    ScriptureViewController screen(context, {webViews, animator});
    context.scripture().settings().setting("app-layout-direction")->setValue("text");
    screen.screenModes().applyAppLayoutDirection();
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
}

} // namespace
} // namespace vellumry::reading

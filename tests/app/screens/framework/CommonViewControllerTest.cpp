/*
 * Checks which links count as web links, what a screen takes from the context when it is made, and
 * how its appearing colours the navigation bar. The bar tests follow one path: load the edition,
 * write an action bar style into its config, show a screen at the window's root and read the bar's
 * appearance back. The style takes effect when a screen appears, so it must be written before
 * that. Loading is left to each test, because some need a context without an edition.
 */
#include "app/screens/framework/CommonViewController.h"
#include "app/platform/fakes/FakeFontRegistry.h"
#include "app/platform/fakes/FakeMainLoop.h"
#include "app/platform/MemorySettingsStore.h"
#include "app/platform/Reachability.h"
#include "app/screens/framework/NavigationBar.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "FakePlatform.h"
#include "app/services/AppContext.h"
#include "app/services/Scripture.h"
#include "common/config/style/ALCStyles.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "ServicesFixture.h"

#include "ToyScreen.h"

#include <QStackedWidget>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vellumry::screens::testing {
namespace {

struct WebLinkCase {
    const char* text;
    bool isWebLink;
};

TEST(IsWebLinkTest, onlyHttpAndHttpsAsWrittenAreWebLinks) {
    const WebLinkCase cases[] = {
        {"https://ebible.org/web/", true},
        {"http://example.org/page?x=1#top", true},
        {"mailto:reader@example.org", false},
        {"tel:+15551234567", false},
        {"ftp://example.org/file", false},
        {"httpx://example.org", false},
        {"JHN.3.16", false}, // a page's own link address has no scheme
        {"B01/GEN.1.html#v3", false},
        {"//example.org/path", false},
        {"", false},
        {"HTTP://example.org", false}, // schemes compare case-sensitively
        {"Https://example.org", false},
        {"http://exa mple.org", false}, // does not parse
        {"https://[::1/", false},
    };
    for (const WebLinkCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CommonViewController::isWebLink(c.text), c.isWebLink);
    }
}

// A fresh context over the sample edition, and a window to show screens on.
class CommonViewControllerTest : public ::testing::Test {
protected:
    CommonViewControllerTest() { window.resize(1024, 768); }

    // A failed ASSERT returns from this method only; the test that called it goes on.
    void loadEdition() {
        ASSERT_TRUE(context.scripture()
                        .loadLibrary([](ALSBookCollection& collection) {
                            return std::make_unique<services::testing::FakeBookCollection>(collection);
                        })
                        .isOk());
    }

    // Valid only after loadEdition, since it goes through the loaded library.
    ALSConfig& config() { return context.scripture().loadedLibrary()->getConfig(); }

    void setActionBarColour(const std::string& colour) {
        // Removed first, so a second call replaces the colour whatever addStyle does with a name
        // it already holds.
        config().getStyles().removeStyle("ui.bar.action");
        config().getStyles().addStyle("ui.bar.action", "background-color: " + colour);
    }

    // The root: a navigation controller over `screen`.
    NavigationBar& showInNavigation(std::unique_ptr<Screen> screen) {
        auto navigation = std::make_unique<NavigationController>(std::move(screen));
        // Fetched before the controller is handed over. The bar belongs to the controller, so the
        // reference holds as long as that stays the root.
        NavigationBar& bar = navigation->navigationBar();
        navigator.setRoot(std::move(navigation));
        window.show();
        return bar;
    }

    std::unique_ptr<CommonViewController> makeScreen() { return std::make_unique<CommonViewController>(context); }

    // The look expected of a bar styled by the config; only the bar's colour differs between the
    // tests.
    static NavigationBarAppearance styled(QColor bar) { return {bar, QColor(Qt::white), false, true}; }

    platform::FakeMainLoop loop;
    platform::MemorySettingsStore prefs{loop};
    platform::FakeFontRegistry fonts;
    platform::FakeReachability reachability;
    services::testing::FakePlatformAround contextPlatform{loop, prefs, fonts, reachability, VELLUMRY_SAMPLE_ASSETS};
    services::AppContext context{contextPlatform.platform()};
    // Declared before the window and the navigator, so it outlives the toy screens there that
    // write to it.
    std::vector<std::string> log;
    SceneRegistry registry;
    QStackedWidget window;
    Navigator navigator{window, registry};
};

TEST_F(CommonViewControllerTest, holdsTheContextsModelAndTheConfigurationLoadedWhenMade) {
    const auto early = makeScreen();
    EXPECT_EQ(&early->scripture(), &context.scripture());
    EXPECT_EQ(early->config(), nullptr);

    loadEdition();
    const auto screen = makeScreen();
    // Comparing addresses shows that the screen holds the library's own config and not a copy.
    EXPECT_EQ(screen->config(), &config());
    EXPECT_EQ(early->config(), nullptr); // kept from its creation
    EXPECT_FALSE(screen->compactMode());
    screen->setCompactMode(true);
    EXPECT_TRUE(screen->compactMode());
}

TEST_F(CommonViewControllerTest, appearingColoursTheBar_andANewThemeShowsAtTheNextAppearance) {
    loadEdition();
    setActionBarColour("#112233");
    auto first = makeScreen();
    CommonViewController& firstScreen = *first;
    NavigationBar& bar = showInNavigation(std::move(first));
    EXPECT_EQ(bar.appearance(), styled(QColor(0x11, 0x22, 0x33)));

    setActionBarColour("#445566");
    EXPECT_EQ(bar.appearance().barColor, QColor(0x11, 0x22, 0x33)); // nothing repaints by itself
    // The new screen joins the controller that firstScreen is in, so it is the same bar that gets
    // the new colour.
    ASSERT_TRUE(navigator.push(makeScreen(), firstScreen));
    EXPECT_EQ(bar.appearance(), styled(QColor(0x44, 0x55, 0x66)));
    EXPECT_TRUE(bar.autoFillBackground()); // opaque
    // The palette shows that the colour reached the widget's painting and not just the stored
    // appearance.
    EXPECT_EQ(bar.palette().color(QPalette::Window), QColor(0x44, 0x55, 0x66));
}

TEST_F(CommonViewControllerTest, screenWithoutNavigationController_showsWithoutBarStyling) {
    loadEdition();
    setActionBarColour("#112233");
    // The root is a toy, so the bar starts with its default look, and any styling found at the end
    // would have come from the modal screen.
    ToyScreen* reading = new ToyScreen("reading", log);
    NavigationBar& bar = showInNavigation(std::unique_ptr<Screen>(reading));

    auto bare = makeScreen();
    CommonViewController& shown = *bare;
    navigator.presentModal(std::move(bare), *reading);
    EXPECT_TRUE(shown.isOnDisplay());
    EXPECT_EQ(shown.navigationController(), nullptr);
    // Called directly as well: with no navigation controller it must do nothing, and above all
    // must not reach the bar underneath.
    shown.styleNavigationBar();
    EXPECT_EQ(bar.appearance(), NavigationBarAppearance{});
}

TEST_F(CommonViewControllerTest, beforeAnEditionIsLoaded_theBarKeepsItsLook) {
    // loadEdition is not called here, so the screen has no config to take a colour from when it
    // appears.
    NavigationBar& bar = showInNavigation(makeScreen());
    EXPECT_EQ(bar.appearance(), NavigationBarAppearance{});
}

} // namespace
} // namespace vellumry::screens::testing

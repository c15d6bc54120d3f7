/*
 * Tests the download progress screen and the prompt that asks about audio downloads. The fixture
 * loads the sample edition into a context built on fake platform services, so texts and theme
 * config are there before a screen is made. The progress tests write a fraction or a theme and
 * read the labels, the bar and the frame back. The prompt test hands its view to an alert and
 * clicks the real widgets. Time is the fake main loop's, so the alert's transitions run when the
 * test advances it.
 */
#include "app/platform/MemorySettingsStore.h"
#include "app/platform/Reachability.h"
#include "app/platform/fakes/FakeAnimator.h"
#include "app/platform/fakes/FakeFontRegistry.h"
#include "app/platform/fakes/FakeMainLoop.h"
#include "app/screens/alerts/AlertController.h"
#include "app/screens/downloads/DownloadAlertViewController.h"
#include "app/screens/downloads/DownloadProgressViewController.h"
#include "app/screens/downloads/DownloadScenes.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/SceneIds.h"
#include "app/screens/framework/SceneRegistry.h"
#include "app/services/AppContext.h"
#include "app/services/Scripture.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"

#include "FakePlatform.h"
#include "ServicesFixture.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace vellumry::screens::downloads {
namespace {

using Frame = DownloadProgressViewController::PanelFrame;

// The sample edition in a fresh context, and a window to show screens on.
class DownloadScreensTest : public ::testing::Test {
protected:
    DownloadScreensTest() {
        // ASSERT macros return from their function, which a constructor does not allow, so a
        // failed load is reported here and the test body still runs.
        EXPECT_TRUE(context.scripture()
                        .loadLibrary([](ALSBookCollection& collection) {
                            return std::make_unique<services::testing::FakeBookCollection>(collection);
                        })
                        .isOk());
        window.resize(1024, 768);
    }

    // Writes into the loaded library's own config, so the library must be there first.
    void setTheme(const char* theme) { context.scripture().loadedLibrary()->getConfig().setCurrentColorTheme(theme); }

    const services::InterfaceTexts& texts() { return context.scripture().services()->texts(); }

    // A missing label gives a text that no expectation matches, so the test fails with a readable
    // message instead of crashing on null.
    static QString text(const QLabel* label) { return label != nullptr ? label->text() : QStringLiteral("<none>"); }

    // Members are built in this order and destroyed in reverse. prefs takes the loop,
    // contextPlatform takes the four before it, and context takes contextPlatform's platform. The
    // window stands last, so it goes first, while the context still lives.
    platform::FakeMainLoop loop;
    platform::MemorySettingsStore prefs{loop};
    platform::FakeFontRegistry fonts;
    platform::FakeReachability reachability;
    services::testing::FakePlatformAround contextPlatform{loop, prefs, fonts, reachability, VELLUMRY_SAMPLE_ASSETS};
    services::AppContext context{contextPlatform.platform()};
    SceneRegistry registry;
    QStackedWidget window;
};

TEST_F(DownloadScreensTest, progressShowsWholePercentsTruncatedInBothLabelsAndTheBar) {
    DownloadProgressViewController progress(context);
    // Set before the view exists, the title must still reach the label once the view loads.
    progress.setProgressTitle("Downloading John 3");
    progress.loadViewIfNeeded();
    EXPECT_EQ(text(progress.progressTitleLabel()), QStringLiteral("Downloading John 3"));
    struct Case {
        float progress;
        const char* percentage;
        const char* partOfTotal;
        int bar;
    };
    // The labels cut down to a whole percent, while the bar counts thousandths and rounds. 0.999
    // reads 99% with the bar at 999, and 0.0049 reads 0% although 4.9 thousandths put the bar at
    // 5.
    const Case cases[] = {
        {0.0F, "0%", "0/100", 0},     {0.25F, "25%", "25/100", 250},    {0.999F, "99%", "99/100", 999},
        {1.0F, "100%", "100/100", 1000}, {0.0049F, "0%", "0/100", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        progress.setProgress(c.progress);
        EXPECT_EQ(text(progress.progressPercentageLabel()), QString::fromUtf8(c.percentage));
        EXPECT_EQ(text(progress.progressPartOfTotalLabel()), QString::fromUtf8(c.partOfTotal));
        EXPECT_EQ(progress.progressBar()->value(), c.bar);
    }
}

TEST_F(DownloadScreensTest, progressWrittenBeforeTheViewLoadsShowsOnlyOnceItHas) {
    DownloadProgressViewController progress(context);
    progress.setProgress(0.3F);
    progress.setProgress(0.42F);
    EXPECT_FALSE(progress.viewDownloaded());
    // The null label shows that setting the progress did not build the view as a side effect.
    EXPECT_EQ(progress.progressPercentageLabel(), nullptr);

    // Shown as a popover, the view loads and shows the latest value.
    Navigator navigator(window, registry);
    auto root = std::make_unique<Screen>();
    // Taken before the move, because the navigator takes over the screen and the presenter is
    // needed again below.
    Screen& presenter = *root;
    navigator.setRoot(std::move(root));
    // A widget counts as visible only when its window is shown, so the isVisible check below
    // depends on this.
    window.show();
    auto owned = std::make_unique<DownloadProgressViewController>(context);
    DownloadProgressViewController& shown = *owned;
    shown.setProgress(0.42F);
    navigator.presentPopover(std::move(owned), presenter, {});
    EXPECT_TRUE(shown.viewDownloaded());
    EXPECT_TRUE(shown.isVisible());
    EXPECT_EQ(text(shown.progressPercentageLabel()), QStringLiteral("42%"));
    EXPECT_EQ(text(shown.progressPartOfTotalLabel()), QStringLiteral("42/100"));
}

TEST_F(DownloadScreensTest, theDarkThemeFramesThePanelAndTheOthersDoNot) {
    struct Case {
        const char* theme;
        Frame frame;
        bool styled;
    };
    // 85 is 0x55, so the dark frame's colour is the #555555 that the style sheet check looks for.
    const Case cases[] = {
        {"Dark", {2.0, QColor(85, 85, 85), 10.0, true}, true},
        {"Normal", {}, false},
        {"Sepia", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theme);
        setTheme(c.theme);
        // Made anew after each change of theme, so no frame is carried over from the case before.
        DownloadProgressViewController progress(context);
        progress.loadViewIfNeeded();
        EXPECT_EQ(progress.progressViewFrame(), c.frame);
        EXPECT_EQ(progress.progressView()->styleSheet().contains(QStringLiteral("border: 2px solid #555555")),
                  c.styled);
    }
}

TEST_F(DownloadScreensTest, theProgressPopoverIsTheDownloadProgressScene) {
    registerDownloadScenes(registry, context);
    SceneResult made = registry.instantiate(SceneIds::downloadProgressViewController);
    ASSERT_TRUE(made);
    // The cast proves that the registered factory makes this very class and not just some screen.
    EXPECT_NE(dynamic_cast<DownloadProgressViewController*>(made.screen.get()), nullptr);
}

TEST_F(DownloadScreensTest, thePromptShowsTheEditionsTextsAndReturnsTheSwitchsState) {
    for (const bool turnOn : {false, true}) {
        SCOPED_TRACE(turnOn);
        platform::FakeAnimator animator(loop);
        QWidget host;
        host.resize(320, 568);
        // Shown so that the alert and the switch inside it can become visible and take clicks.
        host.show();
        auto owned = std::make_unique<DownloadAlertViewController>(context);
        // The alert takes the view over further down. The QPointer keeps it in reach and turns
        // null if the view is deleted.
        QPointer<DownloadAlertViewController> content = owned.get();
        // Without this check, the comparison of titles would also pass if both were empty.
        EXPECT_FALSE(texts().audioDownloadTitleText().empty());
        EXPECT_EQ(text(content->titleLabel()).toStdString(), texts().audioDownloadTitleText());
        EXPECT_EQ(text(content->messageLabel()).toStdString(), texts().audioDownloadConfirmText());
        EXPECT_EQ(text(content->autoDownloadLabel()).toStdString(), texts().audioDownloadAutoText());
        EXPECT_FALSE(content->autoDownloadOn()) << "the switch starts off";

        alerts::AlertController alert(animator, std::move(owned), alerts::AlertController::Style::Alert);
        // Empty until the handler runs, which keeps "never answered" apart from "answered with the
        // switch off".
        std::optional<bool> answered;
        // The handler reads the switch when it is called, not when the action is made, so it sees
        // a click that came in between.
        auto yes = std::make_shared<alerts::AlertAction>(
            QStringLiteral("Yes"), alerts::AlertAction::Style::Ok,
            [content, &answered](alerts::AlertAction&) { answered = content->autoDownloadOn(); });
        alert.addAction(yes);
        alert.present(host);
        // The opening transition has to end before the widgets are clicked.
        loop.advance(alerts::AlertController::TransitionDuration);
        ASSERT_TRUE(content->autoDownloadSwitch()->isVisible());
        if (turnOn) {
            QTest::mouseClick(content->autoDownloadSwitch(), Qt::LeftButton);
        }
        QTest::mouseClick(yes->button(), Qt::LeftButton);
        // Time moves on before the answer is read, so the test holds whether the handler runs on
        // the click or after the closing transition.
        loop.advance(alerts::AlertController::TransitionDuration);
        ASSERT_TRUE(answered.has_value());
        EXPECT_EQ(*answered, turnOn);
    }
}

} // namespace
} // namespace vellumry::screens::downloads

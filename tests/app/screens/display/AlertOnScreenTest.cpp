// Alerts as the screen shows them, in every theme: every text and button of
// the box drawn, reading on the box at 4.5:1, once the alert is up.
#include "QtTestLoop.h"
#include "ScreenPixels.h"
#include "WindowRig.h"
#include "app/model/Constants.h"
#include "app/screens/alerts/AlertButton.h"
#include "app/screens/alerts/AlertController.h"
#include "app/screens/downloads/DownloadAlertViewController.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/services/ReaderPreferences.h"

#include <QLabel>

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

namespace vellumry::screens::testing {
namespace {

using alerts::AlertController;
using shell::testing::WindowRig;

// The reading screen of the sample edition in the program's window, in the
// theme.
reading::ScriptureViewController* startOnTheSample(WindowRig& rig, const char* theme) {
    rig.settings.setText(services::ReaderPreferences::THEME_KEY, theme);
    rig.context.setContentsMenuEnabled(false);
    rig.show();
    if (!rig.finish()) {
        return nullptr;
    }
    return qobject_cast<reading::ScriptureViewController*>(rig.window.currentScreen());
}

// The contrast of the widget's text on the screen once what the program has
// to draw has been drawn.
double drawnTextContrast(const QWidget& widget) {
    settleDrawing();
    return textContrast(screenPixels(widget));
}

class AlertOnScreenTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (!onRealDisplay()) {
            GTEST_SKIP() << "needs an X display (ctest runs it on one)";
        }
    }
};

TEST_P(AlertOnScreenTest, theAudioDownloadPromptShowsItsTextsAndButtons) {
    WindowRig rig(VELLUMRY_SAMPLE_ASSETS);
    reading::ScriptureViewController* reading = startOnTheSample(rig, GetParam());
    ASSERT_NE(reading, nullptr);

    // A strip of the page's text beside where the box comes, before and
    // after: dimmed, it stands out less (on a black page the ground can
    // darken no more, the text can).
    reading::ScripturePageViewController* page = reading->currentPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(test::runUntil([page] { return page->webViewLoaded() && page->panes().webViewAlpha() >= 1.0; }));
    // The reader's last click was on the page.
    page->panes().webViewWidget()->setFocus(Qt::MouseFocusReason);
    const QRect besideTheBox(10, reading->height() / 2, 340, 40);
    // The page shows under its cover until it stands at the reader's place:
    // on a busy machine the strip is still blank for a while.
    double before = 1.0;
    ASSERT_TRUE(test::runUntil([&] {
        settleDrawing();
        before = textContrast(screenPixels(*reading, besideTheBox));
        return before >= 2.0;
    })) << "the page's text beside the box, drawn before the alert";

    reading->listening().downloads().showDownloadPrompt(true, reading::AudioDownloadKind::ChapterAudio, nullptr);
    AlertController* alert = reading->listening().downloads().shownAlert();
    ASSERT_NE(alert, nullptr);
    ASSERT_TRUE(test::runUntil([alert] { return alert->phase() == AlertController::Phase::Presented; }));

    settleDrawing();
    EXPECT_LT(textContrast(screenPixels(*reading, besideTheBox)), before * 0.8)
        << "the page behind the alert is dimmed";

    auto* content = qobject_cast<downloads::DownloadAlertViewController*>(alert->parts().displayTargetView());
    ASSERT_NE(content, nullptr);
    for (const QLabel* label : {content->titleLabel(), content->messageLabel(), content->autoDownloadLabel()}) {
        ASSERT_FALSE(label->text().isEmpty());
        EXPECT_GE(drawnTextContrast(*label), kReadable) << label->text().toStdString();
    }
    const QList<alerts::AlertButton*> buttons = alert->findChildren<alerts::AlertButton*>();
    ASSERT_EQ(buttons.size(), 2);
    for (const alerts::AlertButton* button : buttons) {
        EXPECT_GE(drawnTextContrast(*button), kReadable) << button->text().toStdString();
    }
}

TEST_P(AlertOnScreenTest, aMessageShowsItsTitleAndItsButton) {
    WindowRig rig(VELLUMRY_SAMPLE_ASSETS);
    reading::ScriptureViewController* reading = startOnTheSample(rig, GetParam());
    ASSERT_NE(reading, nullptr);

    reading->listening().downloads().showMessage("Please connect to the internet");
    AlertController* alert = reading->listening().downloads().shownAlert();
    ASSERT_NE(alert, nullptr);
    ASSERT_TRUE(test::runUntil([alert] { return alert->phase() == AlertController::Phase::Presented; }));

    const QList<QLabel*> labels = alert->findChildren<QLabel*>();
    const auto title = std::find_if(labels.begin(), labels.end(), [](const QLabel* label) {
        return label->isVisible() && label->text() == QStringLiteral("Please connect to the internet");
    });
    ASSERT_NE(title, labels.end());
    EXPECT_GE(drawnTextContrast(**title), kReadable);
    const QList<alerts::AlertButton*> buttons = alert->findChildren<alerts::AlertButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_GE(drawnTextContrast(*buttons.front()), kReadable);
}

INSTANTIATE_TEST_SUITE_P(Themes, AlertOnScreenTest, ::testing::Values("Normal", "Sepia", "Dark"),
                         [](const ::testing::TestParamInfo<const char*>& theme) { return std::string(theme.param); });

} // namespace
} // namespace vellumry::screens::testing

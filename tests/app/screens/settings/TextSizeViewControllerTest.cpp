#include "SettingsScreensFixture.h"
#include "app/screens/settings/TextSizeViewController.h"
#include "app/services/Scripture.h"
#include "common/config/ALCFeatures.h"
#include "common/config/color/ALCColorTheme.h"
#include "common/config/color/ALCColorThemes.h"

#include <QFrame>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vellumry::settings::testing {
namespace {

using model::Constants;

// The edition's themes cut to the first `themeCount`, before the popover is made.
class TextSizeViewControllerTest : public SettingsScreensFixture {
protected:
    TextSizeViewController& openTextSize(std::size_t themeCount) {
        ALCColorThemes& themes = config().getColorThemes();
        for (std::size_t index = 0; index < themes.size(); ++index) {
            themes.get(index)->setEnabled(index < themeCount);
        }
        return openFromReading<TextSizeViewController>(Constants::textSizeSegue);
    }

    std::vector<std::string> themeNames() {
        std::vector<std::string> names;
        const ALCColorThemes& themes = config().getColorThemes();
        for (std::size_t index = 0; index < themes.size(); ++index) {
            names.push_back(themes.get(index)->getName());
        }
        return names;
    }
};

TEST_F(TextSizeViewControllerTest, themeButtons_shareTheRow_andOnlyShowTheThemesColour) {
    start();
    ASSERT_GE(themeNames().size(), 3U);
    struct Case {
        std::size_t themes;
        std::vector<QRect> buttons;
        int height;
    };
    const int threeWide = (300 - 40) / 3;
    const Case cases[] = {
        {0, {}, 40},
        {1, {}, 40},
        {2, {QRect(10, 40, 135, 30), QRect(155, 40, 135, 30)}, 80},
        {3,
         {QRect(10, 40, threeWide, 30), QRect(20 + threeWide, 40, threeWide, 30),
          QRect(30 + 2 * threeWide, 40, threeWide, 30)},
         80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.themes);
        start();
        TextSizeViewController& popover = openTextSize(c.themes);
        EXPECT_EQ(popover.popoverContentSize(), QSize(300, c.height));
        EXPECT_EQ(popover.preferredContentSize(), QSize(300, c.height));
        ASSERT_EQ(popover.themeButtons().size(), c.buttons.size());
        for (std::size_t index = 0; index < c.buttons.size(); ++index) {
            const QPushButton& button = *popover.themeButtons()[index];
            EXPECT_EQ(button.geometry(), c.buttons[index]);
            EXPECT_EQ(button.text().toStdString(), themeNames()[index]);
            const QString colour =
                scripture().services()->colors().backgroundColorForTheme(themeNames()[index]).name();
            EXPECT_TRUE(button.styleSheet().contains(QStringLiteral("background-color: ") + colour));
            EXPECT_TRUE(button.styleSheet().contains(QStringLiteral("color: transparent")));
        }
    }
}

TEST_F(TextSizeViewControllerTest, theSlider_runsOverTheEditionsLimits) {
    start();
    TextSizeViewController& popover = openTextSize(3);
    EXPECT_EQ(popover.slider().minimum(), 10);
    EXPECT_EQ(popover.slider().maximum(), 60);
    EXPECT_EQ(popover.slider().value(), config().getFontSize());

    navigator().dismiss(popover);
    config().getFeatures().setValue("text-size-min", "14");
    config().getFeatures().setValue("text-size-max", "30");
    TextSizeViewController& limited = openTextSize(3);
    EXPECT_EQ(limited.slider().minimum(), 14);
    EXPECT_EQ(limited.slider().maximum(), 30);
}

TEST_F(TextSizeViewControllerTest, aSliderMove_appliesAWholeSize_andStoresItForTheNextStart) {
    start();
    TextSizeViewController& popover = openTextSize(3);
    popover.changeTextSize(23.6);
    EXPECT_EQ(platform.prefs.integer("font-size"), 23);
    EXPECT_EQ(config().getFontSize(), 23);
    EXPECT_EQ(popover.slider().value(), 23);
    EXPECT_EQ(reading().calls, (std::vector<std::string>{"applyFontSize", "fontSizeChanged"}));

    // The keyboard moves the real slider one step.
    popover.slider().setFocus();
    QTest::keyClick(&popover.slider(), Qt::Key_Right);
    EXPECT_EQ(config().getFontSize(), 24);
    EXPECT_EQ(platform.prefs.integer("font-size"), 24);
    EXPECT_EQ(navigator().topScreen(), &popover); // it stays open

    start();
    EXPECT_EQ(config().getFontSize(), 24);
}

TEST_F(TextSizeViewControllerTest, aThemeButton_storesAndAppliesItsTheme_andCloses) {
    for (const std::size_t index : {1U, 0U}) { // another theme, then the current one
        SCOPED_TRACE(index);
        start();
        TextSizeViewController& popover = openTextSize(3);
        QPushButton& button = *popover.themeButtons().at(index);
        QTest::mouseClick(&button, Qt::LeftButton);
        const std::string theme = themeNames()[index];
        EXPECT_EQ(platform.prefs.text("theme"), theme);
        EXPECT_EQ(reading().calls, std::vector<std::string>{"theme " + theme});
        EXPECT_EQ(navigator().presentationCount(), screens::testing::ProgramWindow::kMainScreenAlone);
    }
}

TEST_F(TextSizeViewControllerTest, onlyTheDarkTheme_bordersThePopover) {
    for (const bool dark : {true, false}) {
        platform.prefs.setText("theme", dark ? "Dark" : "Normal");
        start();
        const QString sheet = openTextSize(3).textSizeView().styleSheet();
        EXPECT_EQ(sheet.contains(QStringLiteral("border-radius: 10px")), dark);
    }
}

} // namespace
} // namespace vellumry::settings::testing

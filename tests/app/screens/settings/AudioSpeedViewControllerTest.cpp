#include "SettingsScreensFixture.h"
#include "app/screens/settings/AudioSpeedViewController.h"
#include "app/screens/settings/SettingDetailViewController.h"
#include "app/services/Scripture.h"
#include "common/config/settings/ALCUserPreferenceSettings.h"

#include <QFrame>
#include <QLabel>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vellumry::settings::testing {
namespace {

using model::Constants;

// The edition offers the speeds 1.0, 1.5 and 0.75, or no speed setting.
class AudioSpeedViewControllerTest : public SettingsScreensFixture {
protected:
    void beforeSettings(ALSConfig& edition) override {
        ALCUserPreferenceSettings& offered = edition.getUserPreferenceSettings();
        offered = ALCUserPreferenceSettings();
        if (!offersSpeed) {
            return;
        }
        ALCUserPreferenceSetting& speed = offered.add(ALCUserPreferenceSettingType::LIST);
        speed.setKey("audio-speed");
        speed.setCategory("Settings_Category_Audio");
        speed.setTitle("Settings_Audio_Speed");
        speed.setDefaultValue("1.0");
        speed.setEntries({"Settings_Audio_Speed_Normal", "1.5x", "0.75x"});
        speed.setValues({"1.0", "1.5", "0.75"});
    }

    AudioSpeedViewController& openSpeed() {
        return openFromReading<AudioSpeedViewController>(Constants::audioSpeedStatusSegue);
    }

    bool offersSpeed = true;
};

TEST_F(AudioSpeedViewControllerTest, theLine_showsTheStoredSpeed_orNormal) {
    struct Case {
        std::optional<std::string> stored;
        const char* line;
    };
    const Case cases[] = {
        {std::nullopt, "Playback speed: Normal"}, {"1.0", "Playback speed: Normal"},
        {"1.5", "Playback speed: 1.5x"},          {"0.75", "Playback speed: 0.75x"},
        {"1", "Playback speed: 1x"},              {"", "Playback speed: x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        platform.prefs.remove("audio-speed");
        if (c.stored) {
            platform.prefs.setText("audio-speed", *c.stored);
        }
        start();
        EXPECT_EQ(openSpeed().audioSettingLabel().text().toStdString(), c.line);
    }
}

TEST_F(AudioSpeedViewControllerTest, withoutTheSetting_theLineSaysNormal_andAClickJustCloses) {
    offersSpeed = false;
    start();
    AudioSpeedViewController& speed = openSpeed();
    EXPECT_EQ(speed.audioSettingLabel().text(), QStringLiteral("Playback speed: Normal"));
    QTest::mouseClick(&speed, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(navigator().presentationCount(), screens::testing::ProgramWindow::kMainScreenAlone);
}

TEST_F(AudioSpeedViewControllerTest, aClickAnywhereOnThePopover_returnsToTheReadingScreen) {
    for (const bool onLabel : {true, false}) {
        SCOPED_TRACE(onLabel);
        start();
        AudioSpeedViewController& speed = openSpeed();
        QWidget& target = onLabel ? static_cast<QWidget&>(speed.audioSettingLabel()) : speed;
        QTest::mouseClick(&target, Qt::LeftButton, {}, onLabel ? target.rect().center() : QPoint(1, 1));
        EXPECT_EQ(reading().calls, std::vector<std::string>{"audioSpeedStatusSelected:"});
        EXPECT_EQ(navigator().presentationCount(), screens::testing::ProgramWindow::kMainScreenAlone);
    }
}

TEST_F(AudioSpeedViewControllerTest, pickingASpeed_showsItOnTheNextOpening) {
    start();
    auto detail = std::make_unique<SettingDetailViewController>(run->context);
    detail->setCellSetting(scripture().settings().setting("audio-speed"));
    SettingDetailViewController& choices = *detail;
    ASSERT_TRUE(navigator().push(std::move(detail), reading()));
    clickRow(choices.tableView(), choices.tableView().item(1));
    EXPECT_EQ(config().getFeatures().getValue("audio-speed"), "1.5");

    EXPECT_EQ(openSpeed().audioSettingLabel().text(), QStringLiteral("Playback speed: 1.5x"));
}

TEST_F(AudioSpeedViewControllerTest, onlyTheDarkTheme_bordersThePopover) {
    const std::pair<const char*, bool> themes[] = {{"Dark", true}, {"Dark Green", false}, {"Sepia", false}};
    for (const auto& [theme, bordered] : themes) {
        SCOPED_TRACE(theme);
        platform.prefs.setText("theme", theme);
        start();
        const QString sheet = openSpeed().audioSpeedView().styleSheet();
        EXPECT_EQ(sheet.contains(QStringLiteral("border-radius: 10px")), bordered);
        EXPECT_EQ(sheet.contains(QStringLiteral("border: 2px solid darkgray")), bordered);
    }
}

} // namespace
} // namespace vellumry::settings::testing

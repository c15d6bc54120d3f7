// Every theme's lists as the screen shows them: the book list, the layout
// rows and the settings' check marks stand out from their background by at
// least 4.5:1, the search screen's check boxes and field frame by 3:1,
// measured from the screen's pixels.
#include "QtTestLoop.h"
#include "ScreenPixels.h"
#include "WindowRig.h"
#include "app/model/Constants.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/layouts/LayoutConfigViewController.h"
#include "app/screens/layouts/LayoutRowCells.h"
#include "app/screens/navigation/BookCollectionViewController.h"
#include "app/screens/navigation/PickerGrid.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/screens/search/SearchSelectViewController.h"
#include "app/screens/settings/SettingTableViewCell.h"
#include "app/screens/settings/SettingsViewController.h"
#include "app/services/ReaderPreferences.h"
#include "app/services/Setting.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>

namespace vellumry::screens::testing {
namespace {

using model::Constants;
using shell::testing::WindowRig;

// Text that a reader reads with ease (the accessibility guidelines' figure).
constexpr double kReadable = 4.5;
// A control's outline or mark that a reader sees (their figure for those).
constexpr double kVisible = 3.0;

class ThemeContrastTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (!onRealDisplay()) {
            GTEST_SKIP() << "needs an X display (ctest runs it on one)";
        }
        rig.settings.setText(services::ReaderPreferences::THEME_KEY, GetParam());
        rig.settings.setInteger(Constants::bookNumberKey, 2);
        rig.settings.setInteger(Constants::chapterNumberKey, 3);
        // A switch that is on shows its check mark.
        rig.settings.setText(services::Setting::kKeepScreenOnKey, "true");
        rig.context.setContentsMenuEnabled(false);
        rig.show();
        ASSERT_TRUE(rig.finish());
        reading = qobject_cast<reading::ScriptureViewController*>(rig.window.currentScreen());
        ASSERT_NE(reading, nullptr);
    }

    template <typename Shown>
    Shown* waitForScreen() {
        Shown* shown = nullptr;
        EXPECT_TRUE(test::runUntil([&] {
            shown = dynamic_cast<Shown*>(rig.window.navigator().topScreen());
            return shown != nullptr && shown->isVisible();
        }));
        return shown;
    }

    // The contrast of the widget's text, read from the screen.
    static double contrastOf(const QWidget& widget) {
        settleDrawing();
        return textContrast(screenPixels(widget));
    }

    WindowRig rig{VELLUMRY_SAMPLE_ASSETS};
    reading::ScriptureViewController* reading = nullptr;
};

TEST_P(ThemeContrastTest, theBookListReads) {
    reading->pickers().selectBookPressed();
    navigation::BookCollectionViewController* books = nullptr;
    ASSERT_TRUE(test::runUntil([&] {
        books = rig.window.findChild<navigation::BookCollectionViewController*>();
        return books != nullptr && books->isVisible();
    }));
    int measured = 0;
    for (const QPushButton* book : books->grid().findChildren<QPushButton*>()) {
        if (book->isVisible() && !book->text().isEmpty() && measured < 4) {
            EXPECT_GE(contrastOf(*book), kReadable) << book->text().toStdString();
            ++measured;
        }
    }
    EXPECT_EQ(measured, 4);
}

TEST_P(ThemeContrastTest, theLayoutRowsRead) {
    reading->slideMenuDriver().slideMenuItemSelected(std::string(Constants::layoutSegue));
    auto* layout = waitForScreen<layouts::LayoutConfigViewController>();
    ASSERT_NE(layout, nullptr);
    int measured = 0;
    for (const layouts::CommonLayoutTableViewCell* row : layout->findChildren<layouts::CommonLayoutTableViewCell*>()) {
        if (row->isVisible()) {
            EXPECT_GE(contrastOf(*row), kReadable) << "row " << measured;
            ++measured;
        }
    }
    EXPECT_GE(measured, 1);
}

TEST_P(ThemeContrastTest, theSettingsMarksRead) {
    reading->slideMenuDriver().slideMenuItemSelected(std::string(Constants::settingsSegue));
    auto* settingsScreen = waitForScreen<settings::SettingsViewController>();
    ASSERT_NE(settingsScreen, nullptr);
    int measured = 0;
    for (settings::SettingTableViewCell* row : settingsScreen->findChildren<settings::SettingTableViewCell*>()) {
        if (row->isVisible() && row->accessory() != settings::SettingTableViewCell::Accessory::None) {
            EXPECT_GE(contrastOf(row->accessoryLabel()), kReadable) << row->titleLabel().text().toStdString();
            ++measured;
        }
    }
    EXPECT_GE(measured, 1) << "the check mark of the switch that is on";
}

TEST_P(ThemeContrastTest, theSearchSwitchesAndTheFieldsFrameShow) {
    reading->slideMenuDriver().slideMenuItemSelected(std::string(Constants::searchRequest));
    auto* entry = waitForScreen<search::SearchSelectViewController>();
    ASSERT_NE(entry, nullptr);
    // The frame as it stands without the focus.
    entry->searchRangeButton()->setFocus();
    for (const QCheckBox* toggle : {entry->matchSwitch(), entry->matchAccentsSwitch()}) {
        if (toggle->isVisible()) {
            EXPECT_GE(contrastOf(*toggle), kVisible) << toggle->objectName().toStdString();
        }
    }
    ASSERT_FALSE(entry->searchTextField()->hasFocus());
    ASSERT_TRUE(entry->searchTextField()->text().isEmpty());
    EXPECT_GE(contrastOf(*entry->searchTextField()), kVisible) << "the empty field's frame";
}

INSTANTIATE_TEST_SUITE_P(Themes, ThemeContrastTest, ::testing::Values("Normal", "Sepia", "Dark"),
                         [](const ::testing::TestParamInfo<const char*>& theme) { return std::string(theme.param); });

} // namespace
} // namespace vellumry::screens::testing

#include "SettingsScreensFixture.h"
#include "app/screens/settings/SettingDetailViewController.h"
#include "app/screens/settings/SettingTableViewCell.h"
#include "app/services/Scripture.h"
#include "common/config/settings/ALCUserPreferenceSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vellumry::settings::testing {
namespace {

using Accessory = SettingTableViewCell::Accessory;

// The edition's settings replaced by one list setting "verse-layout" with
// the given values (each entry is its value's text).
class SettingDetailViewControllerTest : public SettingsScreensFixture {
protected:
    void beforeSettings(ALSConfig& edition) override {
        ALCUserPreferenceSettings& offered = edition.getUserPreferenceSettings();
        offered = ALCUserPreferenceSettings();
        ALCUserPreferenceSetting& setting = offered.add(ALCUserPreferenceSettingType::LIST);
        setting.setKey("verse-layout");
        setting.setCategory("Cat");
        setting.setTitle("Size");
        setting.setDefaultValue("m");
        setting.setEntries(values);
        setting.setValues(values);
    }

    // The detail screen pushed over the reading screen for the setting, as
    // the reading screen opens it for the audio speed.
    SettingDetailViewController& openDetail() {
        auto detail = std::make_unique<SettingDetailViewController>(run->context);
        detail->setCellSetting(scripture().settings().setting("verse-layout"));
        SettingDetailViewController& shown = *detail;
        EXPECT_TRUE(navigator().push(std::move(detail), reading()));
        return shown;
    }

    std::vector<Accessory> marks(SettingDetailViewController& detail) {
        std::vector<Accessory> found;
        for (std::size_t row = 0; detail.cell(row) != nullptr; ++row) {
            found.push_back(detail.cell(row)->accessory());
        }
        return found;
    }

    std::vector<std::string> values{"s", "m", "l"};
};

TEST_F(SettingDetailViewControllerTest, theStoredValue_hasTheCheckMark_comparedExactly) {
    struct Case {
        std::vector<std::string> values;
        const char* stored;
        std::vector<Accessory> marks;
    };
    constexpr Accessory kOn = Accessory::Checkmark;
    constexpr Accessory kOff = Accessory::None;
    const Case cases[] = {
        {{"s", "m", "l"}, "m", {kOff, kOn, kOff}},
        {{"s", "m", "l"}, "x", {kOff, kOff, kOff}},
        {{"s", "m", "l"}, "M", {kOff, kOff, kOff}},
        {{"s", "m", "m"}, "m", {kOff, kOn, kOn}},
        {{}, "m", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        values = c.values;
        platform.prefs.setText("verse-layout", c.stored);
        start();
        SettingDetailViewController& detail = openDetail();
        EXPECT_EQ(detail.navigationTitle(), QStringLiteral("Size"));
        EXPECT_EQ(detail.tableView().count(), static_cast<int>(c.values.size()));
        EXPECT_EQ(marks(detail), c.marks);
    }
}

TEST_F(SettingDetailViewControllerTest, clickingAChoice_storesAndAppliesIt_andReturns) {
    for (const int row : {2, 1}) { // another choice, then the one in force
        SCOPED_TRACE(row);
        platform.prefs.setText("verse-layout", "m");
        start();
        SettingDetailViewController& detail = openDetail();
        clickRow(detail.tableView(), detail.tableView().item(row));
        EXPECT_EQ(platform.prefs.text("verse-layout"), values[static_cast<std::size_t>(row)]);
        EXPECT_EQ(config().getFeatures().getValue("verse-layout"), values[static_cast<std::size_t>(row)]);
        EXPECT_EQ(navigator().topScreen(), &reading());
    }
}

TEST_F(SettingDetailViewControllerTest, goingBackWithoutAChoice_storesNothing) {
    platform.prefs.setText("verse-layout", "s");
    start();
    SettingDetailViewController& detail = openDetail();
    ASSERT_TRUE(navigator().pop(detail));
    EXPECT_EQ(platform.prefs.text("verse-layout"), "s");
}

} // namespace
} // namespace vellumry::settings::testing

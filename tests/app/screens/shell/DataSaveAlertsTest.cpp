#include "app/screens/shell/DataSaveAlerts.h"

#include "FakePlatform.h"
#include "QtTestLoop.h"
#include "app/screens/alerts/AlertController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/SceneRegistry.h"
#include "app/services/AppContext.h"
#include "app/services/ReaderDataSaves.h"
#include "common/utils/Log.h"

#include <QAbstractButton>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vellumry::shell {
namespace {

using screens::alerts::AlertController;
using Data = services::ReaderDataSaves::Data;
using screens::NavigationRecord;

const Result kFull = Result::failed("/data/History/history.xml", "No space left on device");

// The alerts over a window of a context on the fakes, shown by the window's
// navigator, with time that passes only when the test says so.
struct AlertsRig {
    explicit AlertsRig(const std::optional<std::string>& dataReadOnly = std::nullopt)
        : fakes(VELLUMRY_SAMPLE_ASSETS, {}, dataReadOnly), context(fakes.platform()) {
        host.resize(800, 600);
        host.show();
    }

    // The message of the alert shown now; none when none is.
    std::optional<std::string> shownMessage() const {
        AlertController* shown = alerts.shownAlert();
        if (shown == nullptr || !shown->message()) {
            return std::nullopt;
        }
        return shown->message()->toStdString();
    }

    // Taps the shown alert's button and lets it go.
    void tapOk() {
        AlertController* shown = alerts.shownAlert();
        ASSERT_NE(shown, nullptr);
        fakes.loop.advance(AlertController::TransitionDuration);
        QTest::mouseClick(shown->actions().front()->button(), Qt::LeftButton);
        fakes.loop.advance(AlertController::TransitionDuration);
        QCoreApplication::processEvents();
    }

    log::Capture log;
    services::testing::FakePlatform fakes;
    services::AppContext context;
    QStackedWidget host;
    screens::SceneRegistry registry;
    screens::Navigator navigator{host, registry};
    DataSaveAlerts alerts{host, navigator, context};
};

TEST(DataSaveAlertsTest, eachFailureIsShownInTurnUntilTheReaderClosesIt) {
    AlertsRig rig;
    EXPECT_EQ(rig.alerts.shownAlert(), nullptr);
    rig.context.readerDataSaves().record(Data::History, kFull);
    EXPECT_EQ(rig.shownMessage(), services::ReaderDataSaves::failureMessage(Data::History, kFull));
    EXPECT_EQ(rig.alerts.shownAlert()->parentWidget(), &rig.host);

    // Another kind fails meanwhile: its alert waits for this one.
    rig.context.readerDataSaves().record(Data::Annotations, kFull);
    rig.context.readerDataSaves().record(Data::History, kFull);
    EXPECT_EQ(rig.alerts.waitingCount(), 1U);

    rig.tapOk();
    EXPECT_EQ(rig.shownMessage(), services::ReaderDataSaves::failureMessage(Data::Annotations, kFull));
    rig.tapOk();
    EXPECT_EQ(rig.alerts.shownAlert(), nullptr);
    EXPECT_EQ(rig.alerts.waitingCount(), 0U);

    // The window's navigator shows each alert and its closing.
    using Kind = NavigationRecord::Kind;
    const std::string history = services::ReaderDataSaves::failureMessage(Data::History, kFull);
    const std::string annotations = services::ReaderDataSaves::failureMessage(Data::Annotations, kFull);
    EXPECT_EQ(rig.navigator.records(), (std::vector<NavigationRecord>{{Kind::Overlay, "", "Alert", history},
                                                                      {Kind::Dismiss, "", "Alert"},
                                                                      {Kind::Overlay, "", "Alert", annotations},
                                                                      {Kind::Dismiss, "", "Alert"}}));
    EXPECT_TRUE(rig.navigator.overlays().empty());
}

TEST(DataSaveAlertsTest, aWindowThatOnlyReadsTheDataSaysSoAtOnce) {
    AlertsRig rig("Vellumry is already open in another window");
    EXPECT_EQ(rig.shownMessage(), "Vellumry is already open in another window");
    rig.context.readerDataSaves().record(Data::Settings, kFull);
    EXPECT_EQ(rig.alerts.waitingCount(), 0U);
}

} // namespace
} // namespace vellumry::shell

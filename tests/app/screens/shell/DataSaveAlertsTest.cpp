#include "app/screens/shell/DataSaveAlerts.h"

#include "FakePlatform.h"
#include "QtTestLoop.h"
#include "app/platform/fakes/FakeAnimator.h"
#include "app/screens/alerts/AlertController.h"
#include "app/services/AppContext.h"
#include "common/utils/Log.h"

#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vellumry::shell {
namespace {

using screens::alerts::AlertController;
using Data = services::ReaderDataSaves::Data;

const Result kFull = Result::failed("/data/History/history.xml", "No space left on device");

// The alerts over a window of a context on the fakes, with time that passes
// only when the test says so.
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
    platform::FakeAnimator animator{fakes.loop};
    QWidget host;
    DataSaveAlerts alerts{host, animator, context};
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
}

TEST(DataSaveAlertsTest, aWindowThatOnlyReadsTheDataSaysSoAtOnce) {
    AlertsRig rig("Vellumry is already open in another window");
    EXPECT_EQ(rig.shownMessage(), "Vellumry is already open in another window");
    rig.context.readerDataSaves().record(Data::Settings, kFull);
    EXPECT_EQ(rig.alerts.waitingCount(), 0U);
}

} // namespace
} // namespace vellumry::shell

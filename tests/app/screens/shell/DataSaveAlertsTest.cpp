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

// The quit question, once it is in place.
AlertController* askedToQuit(AlertsRig& rig, int& closes) {
    EXPECT_FALSE(rig.alerts.mayClose([&closes] { ++closes; }));
    AlertController* question = rig.alerts.quitQuestion();
    EXPECT_NE(question, nullptr);
    rig.fakes.loop.advance(AlertController::TransitionDuration);
    return question;
}

// Answers the question with that button and lets it go.
void answer(AlertsRig& rig, AlertController& question, const QString& title) {
    for (const auto& action : question.actions()) {
        if (action->title() == title) {
            QTest::mouseClick(action->button(), Qt::LeftButton);
        }
    }
    rig.fakes.loop.advance(AlertController::TransitionDuration);
    QCoreApplication::processEvents();
}

// A save that fails while the question stands is named by it, with no alert
// over it; the alert comes once the reader stays.
TEST(DataSaveAlertsTest, aFailureWhileTheQuitAsksIsNamedByItAndToldOnceTheReaderStays) {
    AlertsRig rig;
    rig.context.readerDataSaves().record(Data::Annotations, kFull, "adding the bookmark on John 3:3");
    rig.tapOk();
    int closes = 0;
    AlertController* question = askedToQuit(rig, closes);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->preferredAction()->title(), QStringLiteral("Save again"));
    EXPECT_FALSE(question->message()->contains(QStringLiteral("your reading history")));

    rig.context.readerDataSaves().record(Data::History, kFull);
    EXPECT_EQ(rig.alerts.shownAlert(), nullptr);
    EXPECT_TRUE(question->message()->contains(QStringLiteral("adding the bookmark on John 3:3; your reading history")))
        << question->message()->toStdString();

    answer(rig, *question, QStringLiteral("Stay"));
    EXPECT_EQ(rig.alerts.quitQuestion(), nullptr);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(rig.shownMessage(), services::ReaderDataSaves::failureMessage(Data::History, kFull));
}

// "Quit without them" lets the close that follows go, once, and only with
// what the question named: a later close, one after a refused close, or one
// with a change that came since, asks again.
TEST(DataSaveAlertsTest, quitWithoutThemHoldsForTheNextCloseAndWhatTheQuestionNamed) {
    AlertsRig rig;
    rig.context.readerDataSaves().record(Data::Annotations, kFull, "adding the bookmark on John 3:3");
    rig.tapOk();
    int closes = 0;
    answer(rig, *askedToQuit(rig, closes), QStringLiteral("Quit without them"));
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(rig.alerts.mayClose([] {}));
    EXPECT_NE(askedToQuit(rig, closes), nullptr) << "the answer holds for more than one close";

    answer(rig, *rig.alerts.quitQuestion(), QStringLiteral("Quit without them"));
    rig.alerts.closeRefused();
    EXPECT_NE(askedToQuit(rig, closes), nullptr) << "the answer outlives a refused close";

    answer(rig, *rig.alerts.quitQuestion(), QStringLiteral("Quit without them"));
    rig.context.readerDataSaves().record(Data::History, kFull);
    AlertController* again = askedToQuit(rig, closes);
    ASSERT_NE(again, nullptr) << "a change the question never named is dropped";
    EXPECT_TRUE(again->message()->contains(QStringLiteral("your reading history")));
}

TEST(DataSaveAlertsTest, aWindowThatOnlyReadsTheDataSaysSoAtOnce) {
    AlertsRig rig("Vellumry is already open in another window");
    EXPECT_EQ(rig.shownMessage(), "Vellumry is already open in another window");
    rig.context.readerDataSaves().record(Data::Settings, kFull);
    EXPECT_EQ(rig.alerts.waitingCount(), 0U);
}

} // namespace
} // namespace vellumry::shell

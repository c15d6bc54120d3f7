#include "app/screens/settings/AboutViewController.h"
#include "PageTaps.h"
#include "QtTestLoop.h"
#include "SettingsScreensFixture.h"
#include "app/platform/qt/PageProfile.h"
#include "app/platform/qt/QtWebView.h"
#include "app/platform/qt/QtWebViewFactory.h"
#include "app/screens/alerts/AlertController.h"
#include "common/utils/Log.h"

#include <QLabel>
#include <QPointingDevice>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace vellumry::settings::testing {
namespace {

using model::Constants;

// The about screen on the real web view.
class AboutViewControllerTest : public SettingsScreensFixture {
protected:
    AboutViewControllerTest() { webViews = &mRealViews; }
    // The screens and their views go before the views' profile.
    ~AboutViewControllerTest() override { run.reset(); }

    static platform::QtWebView& pageOf(AboutViewController& about) {
        return dynamic_cast<platform::QtWebView&>(about.webView());
    }

    // Turns Qt's loop and the context's loop (on virtual time, through
    // which the web view answers) until the condition holds.
    bool turnUntil(const std::function<bool()>& condition) {
        return test::runUntil([&] {
            platform.loop.runPending();
            return condition();
        });
    }

    AboutViewController& openAbout() {
        AboutViewController& about = openFromReading<AboutViewController>(Constants::about2Segue);
        EXPECT_TRUE(turnUntil([&about] { return about.pageLoaded().has_value(); }));
        EXPECT_EQ(about.pageLoaded(), true);
        return about;
    }

    std::string runScript(AboutViewController& about, const std::string& script) {
        std::optional<std::string> value;
        about.webView().runScript(script, [&value](const platform::WebView::ScriptResult& result) {
            value = result.ok ? result.value : "error: " + result.error;
        });
        EXPECT_TRUE(turnUntil([&value] { return value.has_value(); })) << script;
        return value.value_or("no answer");
    }

    std::string bodyText(AboutViewController& about) { return runScript(about, "document.body.innerText"); }

    // The reader follows a link to the address in the about page.
    void followLink(AboutViewController& about, const std::string& address) {
        runScript(about, "var a = document.createElement('a'); a.id = 'followed'; a.href = " +
                             script::literal(address) + "; a.textContent = 'link'; document.body.appendChild(a);");
        EXPECT_TRUE(test::clickPageAt(pageOf(about), runScript(about, test::elementMiddleScript("#followed"))));
    }

private:
    platform::PageProfile mProfile;
    platform::QtWebViewFactory mRealViews{platform.loop, mProfile};
};

TEST_F(AboutViewControllerTest, showsTheEditionsAboutText_underItsTitle) {
    start();
    AboutViewController& about = openAbout();
    EXPECT_NE(bodyText(about).find("public domain translation of the Holy Bible"), std::string::npos);
    EXPECT_EQ(about.navigationTitle(), QStringLiteral("About"));
    ASSERT_NE(about.navigationController(), nullptr);
    EXPECT_EQ(about.rightBarButton() != nullptr, true);
}

TEST_F(AboutViewControllerTest, aWebLink_opensOnTheDesktop_andThePageStays) {
    start();
    AboutViewController& about = openAbout();
    followLink(about, "https://ebible.org/web/");
    ASSERT_TRUE(turnUntil([this] { return !urlOpener.opened.empty(); }));
    EXPECT_EQ(urlOpener.opened, std::vector<std::string>{"https://ebible.org/web/"});
    EXPECT_NE(bodyText(about).find("public domain translation"), std::string::npos);
}

TEST_F(AboutViewControllerTest, aLinkToALocalFile_isNotHandedToTheDesktop) {
    start();
    AboutViewController& about = openAbout();
    log::Capture captured;
    about.openLink("file:///usr/bin/xterm");
    EXPECT_TRUE(urlOpener.opened.empty());
    EXPECT_TRUE(captured.contains("About page link not opened: file:///usr/bin/xterm"));
}

// A link the page cannot open is refused with a word, in the program's own
// alert over the about screen; nothing reaches the desktop, and the page
// stays as it was.
TEST_F(AboutViewControllerTest, aLinkThePageCannotOpen_isRefusedWithAWord) {
    start();
    AboutViewController& about = openAbout();
    const struct {
        const char* address;
        const char* said;
    } cases[] = {
        {"tel:+15551234567", "telephone"},
        {"TEL:555", "telephone"},
        {"sms:+15551234567", "neither to a web page nor to a mail program"},
        {"ftp://example.org/file", "neither to a web page nor to a mail program"},
    };
    for (const auto& [address, said] : cases) {
        SCOPED_TRACE(address);
        followLink(about, address);
        ASSERT_TRUE(turnUntil([&about] { return about.refusal() != nullptr && about.refusal()->isVisible(); }));
        const std::optional<QString>& message = about.refusal()->message();
        ASSERT_TRUE(message);
        EXPECT_TRUE(message->contains(QLatin1String(said))) << message->toStdString();
        EXPECT_TRUE(message->startsWith(QStringLiteral("This link was not opened"))) << message->toStdString();
        // A second click while the word stands tells no second time.
        screens::alerts::AlertController* first = about.refusal();
        about.openLink(address);
        EXPECT_EQ(about.refusal(), first);
        ASSERT_EQ(first->actions().size(), 1U);
        delete first;
        EXPECT_EQ(about.refusal(), nullptr);
        runScript(about, "document.getElementById('followed').remove()");
    }
    EXPECT_TRUE(urlOpener.opened.empty());
    EXPECT_NE(bodyText(about).find("public domain translation"), std::string::npos);
}

TEST_F(AboutViewControllerTest, theVersionLine_showsOnlyAfterAThreeFingerTap) {
    start();
    AboutViewController& about = openAbout();
    EXPECT_EQ(about.versionLabelHeight(), 0);
    EXPECT_TRUE(about.versionLabel().isHidden());

    // Three fingers on the page, at once.
    const std::unique_ptr<QPointingDevice> device(QTest::createTouchDevice());
    QWidget* page = pageOf(about).widget();
    const QPoint centre = page->rect().center();
    for (const int fingers : {2, 3}) {
        QTest::QTouchEventWidgetSequence down = QTest::touchEvent(page, device.get());
        QTest::QTouchEventWidgetSequence up = QTest::touchEvent(page, device.get());
        for (int finger = 0; finger < fingers; ++finger) {
            down.press(finger, centre + QPoint(finger * 20, 0), page);
            up.release(finger, centre + QPoint(finger * 20, 0), page);
        }
        down.commit();
        up.commit();
        EXPECT_EQ(about.versionLabel().isHidden(), fingers != 3) << fingers;
    }
    EXPECT_EQ(about.versionLabelHeight(), AboutViewController::kVersionLineHeight);
    EXPECT_FALSE(about.versionLabel().isHidden());
    EXPECT_EQ(about.versionLabel().text(), QStringLiteral("2.4 117"));
}

TEST_F(AboutViewControllerTest, theVersionLine_showsOnCtrlI) {
    start();
    AboutViewController& about = openAbout();
    ASSERT_TRUE(about.versionLabel().isHidden());
    QTest::keyClick(pageOf(about).widget(), Qt::Key_I, Qt::ControlModifier);
    EXPECT_FALSE(about.versionLabel().isHidden());
    EXPECT_EQ(about.versionLabelHeight(), AboutViewController::kVersionLineHeight);
    EXPECT_EQ(about.versionLabel().text(), QStringLiteral("2.4 117"));
}

} // namespace
} // namespace vellumry::settings::testing

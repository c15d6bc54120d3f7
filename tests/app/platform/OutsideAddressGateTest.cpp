// The one gate out of the program, with a scripted reader and a logging
// desktop: nothing opens without the reader's yes, one question at a time.
#include "app/platform/OutsideAddressGate.h"
#include "app/platform/fakes/FakeUrlOpener.h"
#include "app/platform/fakes/ScriptedAddressAsker.h"
#include "common/utils/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vellumry::platform {
namespace {

using Addresses = std::vector<std::string>;

class OutsideAddressGateTest : public ::testing::Test {
protected:
    OutsideAddressGateTest() { gate.setAsker(&reader); }

    log::Capture capture;
    FakeUrlOpener desktop;
    ScriptedAddressAsker reader;
    // Declared last, so it is built after the desktop it is given and destroyed before the desktop
    // and the reader it points to.
    OutsideAddressGate gate{desktop};
};

TEST_F(OutsideAddressGateTest, opensExactlyTheAddressOnlyWhenTheReaderSaysOpen) {
    const std::string address = "https://ebible.org/web/?q=1#top";
    // True means that the question was put to the reader, not that anything opened: the desktop's
    // list is still empty below.
    EXPECT_TRUE(gate.openUrl(address));
    EXPECT_EQ(reader.asked, Addresses{address});
    EXPECT_TRUE(gate.asking());
    EXPECT_EQ(desktop.opened, Addresses{});

    ASSERT_TRUE(reader.answer(false));
    EXPECT_FALSE(gate.asking());
    EXPECT_EQ(desktop.opened, Addresses{});

    // A refusal is not remembered: the same address may be asked about again, and the new answer
    // decides.
    EXPECT_TRUE(gate.openUrl(address));
    ASSERT_TRUE(reader.answer(true));
    EXPECT_EQ(desktop.opened, Addresses{address});
}

TEST_F(OutsideAddressGateTest, aBurstOfRequestsAsksOnceAndNothingOpensMeanwhile) {
    EXPECT_TRUE(gate.openUrl("https://example.org/first"));
    for (int i = 0; i < 20; ++i) {
        // Requests made during a question are turned down, not queued. After the yes only the
        // first address has opened, and the count of 2 at the end is the first and the next, with
        // none of these twenty.
        EXPECT_FALSE(gate.openUrl("https://example.org/again"));
    }
    EXPECT_EQ(reader.asked, Addresses{"https://example.org/first"});
    EXPECT_TRUE(capture.contains("still asked about another"));
    ASSERT_TRUE(reader.answer(true));
    EXPECT_EQ(desktop.opened, Addresses{"https://example.org/first"});
    // Once answered, the next request is asked about again.
    EXPECT_TRUE(gate.openUrl("https://example.org/next"));
    EXPECT_EQ(reader.asked.size(), 2U);
}

TEST_F(OutsideAddressGateTest, onlyWebAndMailAddressesAreEverAskedAbout) {
    struct Case {
        const char* address;
        bool asked;
    };
    // The scheme decides, whatever its case, so HTTPS in capitals passes. An address without a
    // scheme and an empty one are turned down like a foreign scheme.
    const Case cases[] = {
        {"http://example.org/", true},
        {"HTTPS://example.org/", true},
        {"mailto:someone@example.org?subject=Hi", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org/", false},
        {"vellumry-page://edition/JHN.usfm", false},
        {"example.org/no-scheme", false},
        {"", false},
    };
    // The reader answers during openUrl itself, so questions and openings can both be counted as
    // soon as the call returns.
    reader.answerAtOnce = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // The fakes are shared by the cases, so their lists are emptied to let each case expect 0
        // or 1.
        reader.asked.clear();
        desktop.opened.clear();
        EXPECT_EQ(gate.openUrl(c.address), c.asked);
        EXPECT_EQ(reader.asked.size(), c.asked ? 1U : 0U);
        EXPECT_EQ(desktop.opened.size(), c.asked ? 1U : 0U);
    }
}

TEST_F(OutsideAddressGateTest, withoutAnAskerNothingOpensAndALateAnswerIsDropped) {
    gate.setAsker(nullptr);
    EXPECT_FALSE(gate.openUrl("https://example.org/"));
    EXPECT_TRUE(capture.contains("nobody can be asked"));
    EXPECT_EQ(desktop.opened, Addresses{});

    // A question still open when the gate goes is answered into nothing.
    ScriptedAddressAsker lateReader;
    FakeUrlOpener lateDesktop;
    {
        // Only the gate ends with this block. The reader and the desktop live on, so the late yes
        // has a desktop it could have reached, and the empty list shows that the gate's end
        // stopped it.
        OutsideAddressGate shortLived(lateDesktop);
        shortLived.setAsker(&lateReader);
        EXPECT_TRUE(shortLived.openUrl("https://example.org/late"));
    }
    EXPECT_TRUE(lateReader.answer(true));
    EXPECT_EQ(lateDesktop.opened, Addresses{});
}

TEST_F(OutsideAddressGateTest, anAddressTheDesktopCannotOpenIsLogged) {
    desktop.answer = false;
    reader.answerAtOnce = true;
    // Still true although the opening fails, since the reader was asked; the failure shows only in
    // the log.
    EXPECT_TRUE(gate.openUrl("https://example.org/broken"));
    EXPECT_TRUE(capture.contains("The desktop could not open the address: https://example.org/broken"));
    // A failed opening must end the question too, or the gate would turn down the requests that
    // follow.
    EXPECT_FALSE(gate.asking());
}

} // namespace
} // namespace vellumry::platform

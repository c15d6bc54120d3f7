// The one gate out of the program, with a scripted reader and a logging
// desktop: nothing opens without the reader's yes, one question at a time;
// what opens is what the reader was shown; an address that may not leave is
// refused, and the reader told why.
#include "app/platform/OutsideAddressGate.h"
#include "app/platform/fakes/FakeUrlOpener.h"
#include "app/platform/fakes/ScriptedAddressAsker.h"
#include "app/services/OutsideAddressReading.h"
#include "common/utils/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vellumry::platform {
namespace {

using Addresses = std::vector<std::string>;

// The scripted reader records what it was asked and told and answers when a test says so; the
// desktop records what was opened. Comparing the two shows what passed through the gate.
class OutsideAddressGateTest : public ::testing::Test {
protected:
    OutsideAddressGateTest() { gate.setAsker(&reader); }

    log::Capture capture;
    FakeUrlOpener desktop;
    ScriptedAddressAsker reader;
    // Declared after the desktop, which its initializer uses, and destroyed before the desktop and
    // the reader.
    OutsideAddressGate gate{desktop, &services::readOutsideAddress};
};

TEST_F(OutsideAddressGateTest, opensExactlyTheAddressOnlyWhenTheReaderSaysOpen) {
    const std::string address = "https://ebible.org/web/?q=1#top";
    // True means that the question was put to the reader, not that anything opened. The desktop's
    // list stays empty until the answer comes.
    EXPECT_TRUE(gate.openUrl(address));
    EXPECT_EQ(reader.asked, Addresses{address});
    EXPECT_TRUE(gate.asking());
    EXPECT_EQ(desktop.opened, Addresses{});

    ASSERT_TRUE(reader.answer(false));
    EXPECT_FALSE(gate.asking());
    EXPECT_EQ(desktop.opened, Addresses{});

    // A refusal is not remembered: the same address leads to a new question.
    EXPECT_TRUE(gate.openUrl(address));
    ASSERT_TRUE(reader.answer(true));
    EXPECT_EQ(desktop.opened, Addresses{address});
}

TEST_F(OutsideAddressGateTest, aBurstOfRequestsAsksOnceAndNothingOpensMeanwhile) {
    EXPECT_TRUE(gate.openUrl("https://example.org/first"));
    for (int i = 0; i < 20; ++i) {
        // Requests made during an open question are turned down, not queued, so the later yes
        // opens only the first address.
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

TEST_F(OutsideAddressGateTest, whatOpensIsWhatTheReaderWasShownAndARefusalIsSaid) {
    struct Case {
        const char* address;
        const char* opens; // nullptr: refused, and the reader told
    };
    // Accepted addresses are put into one form before the reader sees them: the scheme becomes
    // lower case, a "to" field moves in front of the question mark, and "a+b" becomes "a%2Bb". The
    // bytes E2 80 AE are a right-to-left override, which could make a host read differently from
    // what it is. That literal is split because the "e" after it would otherwise count as another
    // hex digit.
    const Case cases[] = {
        {"http://example.org/", "http://example.org/"},
        {"HTTPS://example.org/", "https://example.org/"},
        {"mailto:someone@example.org?subject=Hi", "mailto:someone@example.org?subject=Hi"},
        {"mailto:?to=evil@example.com&body=a+b", "mailto:evil@example.com?body=a%2Bb"},
        {"mailto:a@x.org?body=Hi&attach=/home/reader/.ssh/id_rsa", nullptr},
        {"https:evil.example", nullptr},
        {"https://evil\xE2\x80\xAE"
         "elpmaxe.org/",
         nullptr},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"ftp://example.org/", nullptr},
        {"vellumry-page://edition/JHN.usfm", nullptr},
        {"example.org/no-scheme", nullptr},
        {"", nullptr},
    };
    // The answer comes within openUrl, so the gate is free again when the call returns, after a
    // refusal's notice as well.
    reader.answerAtOnce = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        reader.asked.clear();
        reader.told.clear();
        desktop.opened.clear();
        EXPECT_EQ(gate.openUrl(c.address), c.opens != nullptr);
        EXPECT_FALSE(gate.asking());
        if (c.opens == nullptr) {
            EXPECT_EQ(reader.asked, Addresses{});
            EXPECT_EQ(reader.told.size(), 1U);
            EXPECT_EQ(desktop.opened, Addresses{});
            continue;
        }
        EXPECT_EQ(reader.told, Addresses{});
        // The same expected text is checked for the question and for the opening, so a form
        // changed after asking would fail here.
        EXPECT_EQ(reader.asked, Addresses{c.opens});
        EXPECT_EQ(desktop.opened, Addresses{c.opens});
    }
}

// A notice about a refusal occupies the gate just like a question. Until it is answered, a good
// address is not asked about and a bad one gives no second notice.
TEST_F(OutsideAddressGateTest, whileTheReaderReadsWhyNothingElseIsAskedOrTold) {
    EXPECT_FALSE(gate.openUrl("https:evil.example"));
    EXPECT_EQ(reader.told, Addresses{"It names no host to go to."});
    EXPECT_TRUE(gate.asking());
    EXPECT_FALSE(gate.openUrl("https://example.org/"));
    EXPECT_FALSE(gate.openUrl("file:///etc/passwd"));
    EXPECT_EQ(reader.asked, Addresses{});
    EXPECT_EQ(reader.told.size(), 1U);
    // A notice has nothing to open, so the answer only closes it and frees the gate.
    ASSERT_TRUE(reader.answer(false));
    EXPECT_FALSE(gate.asking());
    EXPECT_TRUE(gate.openUrl("https://example.org/"));
    EXPECT_EQ(reader.asked, Addresses{"https://example.org/"});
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
        // The inner block destroys this gate while its question is open; the reader and the
        // desktop live on outside it.
        OutsideAddressGate shortLived(lateDesktop, &services::readOutsideAddress);
        shortLived.setAsker(&lateReader);
        EXPECT_TRUE(shortLived.openUrl("https://example.org/late"));
    }
    // The reader still holds the question, so answering succeeds, but the answer must neither
    // reach the destroyed gate nor open anything.
    EXPECT_TRUE(lateReader.answer(true));
    EXPECT_EQ(lateDesktop.opened, Addresses{});
}

// The request still returns true, since the reader was asked and agreed. The desktop's failure
// shows only in the log, and the gate is free for the next address.
TEST_F(OutsideAddressGateTest, anAddressTheDesktopCannotOpenIsLogged) {
    desktop.answer = false;
    reader.answerAtOnce = true;
    EXPECT_TRUE(gate.openUrl("https://example.org/broken"));
    EXPECT_TRUE(capture.contains("The desktop could not open the address: https://example.org/broken"));
    EXPECT_FALSE(gate.asking());
}

} // namespace
} // namespace vellumry::platform

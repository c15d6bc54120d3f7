#include "app/screens/framework/Screen.h"

#include <gtest/gtest.h>

namespace vellumry::screens {
namespace {

// What a returning screen might ask of the screen it returns to.
class Greeting {
public:
    virtual ~Greeting() = default;
    virtual const char* greet() = 0;
};

class GreetingPart final : public ScreenRequests, public Greeting {
public:
    const char* greet() override { return "part"; }
};

// Answers itself, though it also has a part that could.
class GreetingScreen final : public Screen, public Greeting {
public:
    const char* greet() override { return "screen"; }
    ScreenRequests* requests() override { return &mPart; }

private:
    GreetingPart mPart;
};

// Hands requests to its part.
class DelegatingScreen final : public Screen {
public:
    ScreenRequests* requests() override { return &mPart; }

private:
    GreetingPart mPart;
};

// A part that answers other requests than greetings.
class OtherPart final : public ScreenRequests {};

class SilentScreen final : public Screen {
public:
    ScreenRequests* requests() override { return &mPart; }

private:
    OtherPart mPart;
};

TEST(ScreenRequestsTest, aScreenAnswersItselfBeforeItsPart) {
    GreetingScreen screen;
    ASSERT_NE(requestsOf<Greeting>(&screen), nullptr);
    EXPECT_STREQ(requestsOf<Greeting>(&screen)->greet(), "screen");
}

TEST(ScreenRequestsTest, aScreenThatDoesNotAnswerHandsTheRequestToItsPart) {
    DelegatingScreen screen;
    ASSERT_NE(requestsOf<Greeting>(&screen), nullptr);
    EXPECT_STREQ(requestsOf<Greeting>(&screen)->greet(), "part");
}

TEST(ScreenRequestsTest, noAnswerWhenNeitherTheScreenNorItsPartsImplementTheRequest) {
    SilentScreen silent;
    Screen plain;
    EXPECT_EQ(requestsOf<Greeting>(&silent), nullptr);
    EXPECT_EQ(requestsOf<Greeting>(&plain), nullptr);
    EXPECT_EQ(requestsOf<Greeting>(nullptr), nullptr);
}

} // namespace
} // namespace vellumry::screens

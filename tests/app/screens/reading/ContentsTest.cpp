// The contents menu's navigation over the sample edition's contents.
#include "ReadingFixture.h"
#include "app/services/Contents.h"
#include "app/services/Scripture.h"
#include "scripture/contents/ALSContents.h"
#include "scripture/contents/ALSContentsScreen.h"
#include "scripture/contents/ALSContentsScreens.h"
#include "scripture/library/ALSAppLibrary.h"

#include <algorithm>
#include <cctype>

namespace vellumry::reading::testing {
namespace {

class ContentsTest : public ReadingFixture {
protected:
    ContentsTest() {
        const ALSContentsScreens& screens = context.scripture().loadedLibrary()->getContents().getScreens();
        for (std::size_t i = 0; i < screens.size(); ++i) {
            ids.push_back(screens.at(i)->getId());
        }
    }

    services::Contents contents{context.scripture()};
    std::vector<std::string> ids;
};

TEST_F(ContentsTest, backStackFollowsTheScreensShown) {
    ASSERT_FALSE(ids.empty());
    const std::string& a = ids[0];
    // An id that names no screen (a fault of the contents file).
    const std::string missing = "elsewhere";
    // Right after creation there is nothing to go back to.
    EXPECT_FALSE(contents.hasPreviousScreens());
    EXPECT_EQ(contents.showPreviousScreen(), "");
    EXPECT_EQ(contents.showCurrentScreen(), "");
    EXPECT_FALSE(contents.currentScreenId().has_value());

    struct Step {
        const char* what;
        std::function<std::string()> action;
        bool html;
        std::vector<std::string> stack;
        std::optional<std::string> current;
    };
    const Step steps[] = {
        {"show A", [&] { return contents.showScreen(a); }, true, {}, a},
        {"show A again pushes A once", [&] { return contents.showScreen(a); }, true, {a}, a},
        {"a missing screen changes nothing", [&] { return contents.showScreen(missing); }, false, {a}, a},
        {"current again", [&] { return contents.showCurrentScreen(); }, true, {a}, a},
        {"back", [&] { return contents.showPreviousScreen(); }, true, {}, a},
        {"back at the root", [&] { return contents.showPreviousScreen(); }, false, {}, a},
        {"deep, then the first screen",
         [&] {
             contents.showScreen(a);
             contents.showScreen(a);
             contents.showScreen(missing);
             return contents.showFirstScreen();
         },
         true,
         {},
         ids[0]},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const std::string html = step.action();
        EXPECT_EQ(!html.empty(), step.html);
        EXPECT_EQ(contents.previousScreens(), step.stack);
        EXPECT_EQ(contents.currentScreenId(), step.current);
    }
    EXPECT_NE(contents.getContentsScreen(), nullptr);
}

TEST_F(ContentsTest, screenIdsIgnoreLetterCaseAndUnknownIdsShowNothing) {
    ASSERT_FALSE(ids.empty());
    std::string upper = ids[0];
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    std::string lower = ids[0];
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::string html = contents.showScreen(ids[0]);
    EXPECT_NE(html.find("class=\"contents\""), std::string::npos);
    EXPECT_EQ(contents.showScreen(upper), html);
    EXPECT_EQ(contents.showScreen(lower), html);
    const ALSContentsScreen* shown = contents.getContentsScreen();
    ASSERT_NE(shown, nullptr);
    // The screen on display stays, so that its items still lead somewhere.
    EXPECT_EQ(contents.showScreen("no such screen"), "");
    EXPECT_EQ(contents.getContentsScreen(), shown);
    EXPECT_EQ(contents.currentScreenId(), lower);
}

TEST_F(ContentsTest, theMenuCanBeSwitchedOffForTheRun) {
    EXPECT_TRUE(contents.hasContentsScreen());
    services::Contents off(context.scripture(), false);
    EXPECT_FALSE(off.hasContentsScreen());
    EXPECT_FALSE(off.launchContentsAlways());
}

} // namespace
} // namespace vellumry::reading::testing

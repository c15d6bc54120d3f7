// The application's side of the bridge: reports read as numbers, verse
// phrases as their verse, the element bottom, and selection taps passed on
// with the engine's pane.
#include "ReadingFixture.h"
#include "app/services/ScriptingEngine.h"

namespace vellumry::reading::testing {
namespace {

// Writes each call as one string, such as "added 16 2", so a single comparison checks the kind of
// call, the id, the pane and the order.
class RecordingDelegate final : public services::ScriptingEngineDelegate {
public:
    void selectedTextAdded(const std::string& id, bool pane1) override {
        calls.push_back("added " + id + (pane1 ? " 1" : " 2"));
    }
    void selectedTextRemoved(const std::string& id, bool pane1) override {
        calls.push_back("removed " + id + (pane1 ? " 1" : " 2"));
    }
    std::vector<std::string> calls;
};

class ScriptingEngineTest : public ReadingFixture {
protected:
    ScriptingEngineTest() {
        // The reports carry an element id and a position but no book. The collection id and its
        // current book are therefore set beforehand, and the test looks for the results in John's
        // positions.
        collection->setCurrentBook(&book("JHN"));
        engine.attachWebView(view);
        engine.bcId = collection->id();
        engine.pane1 = false;
    }

    // Turns positions into plain pairs that EXPECT_EQ can compare and print. Absent positions give
    // an empty list, the same as positions without entries.
    std::vector<std::pair<std::string, int32_t>> entries(const std::optional<ALSElementPositions>& positions) {
        std::vector<std::pair<std::string, int32_t>> found;
        if (positions) {
            for (const ALSElementPosition& entry : *positions) {
                found.emplace_back(entry.getId(), entry.getPos());
            }
        }
        return found;
    }

    // Declared before the engine, so that it outlives it: an engine that goes still clears itself
    // from its view.
    platform::FakeWebView view{fakes.loop};
    services::ScriptingEngine engine{context.scripture()};
};

TEST_F(ScriptingEngineTest, reportsAreReadAsNumbersWithFractionsAndUnreadableOnesAreIgnored) {
    model::Book& john = book("JHN");
    john.positions().collectVersePositions(view);
    john.positions().updateSectionHeadingPositions(view);
    struct Report {
        const char* id;
        const char* top;
    };
    // Tops "", "12a" and "3+1" are not numbers, so verses 5, 6 and 7 drop out. "120.5" rounds to
    // 121, and a negative top is kept. "3+1" counts as verse 3 and "12b" as verse 12, which
    // already have a position from "3" and "12a", so the first one stands. The id "x" has no verse
    // number and both its reports stay.
    const Report verses[] = {{"3", "120.5"}, {"3+1", "140"}, {"4", "-5"}, {"5", ""}, {"6", "12a"},
                             {"7", "3+1"},   {"12a", "300"}, {"12b", "420"}, {"x", "50"}, {"x", "60"}};
    for (const Report& report : verses) {
        view.scriptingEngine()->addVersePositionYTopYBottom(report.id, report.top, "0");
        view.scriptingEngine()->addSectionHeadingPositionYTopYBottom(std::string("s") + report.id, report.top, "0");
    }
    view.scriptingEngine()->finishedUpdatingVersePositions();
    const std::vector<std::pair<std::string, int32_t>> expectedVerses = {
        {"3", 121}, {"4", -5}, {"12", 300}, {"x", 50}, {"x", 60}};
    EXPECT_EQ(entries(john.positions().versePositions()), expectedVerses);
    // Headings are not merged by verse: of the ten reports only the three with unreadable tops are
    // missing, which leaves seven.
    EXPECT_EQ(entries(john.positions().sectionHeadingsPositions()).size(), 7U) << "every readable heading, as reported";
    EXPECT_FALSE(john.positions().updatingVersePositions());
}

TEST_F(ScriptingEngineTest, elementBottomKeepsTheLastReadableNumber) {
    // The order of the cases matters, since one engine takes them all: "no digits" and "" leave
    // the 500 that "500.4" gave, and "-5" then replaces it.
    const std::pair<const char*, int> cases[] = {{"480", 480}, {"500.4", 500}, {"no digits", 500}, {"", 500},
                                                 {"-5", -5}};
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        view.scriptingEngine()->returnElementBottom(text);
        EXPECT_EQ(engine.lastElementBottom(), expected);
    }
}

TEST_F(ScriptingEngineTest, selectionTapsGoToTheDelegateWithThePaneOrNowhere) {
    view.scriptingEngine()->addSelectedText("3"); // no delegate yet: dropped
    RecordingDelegate delegate;
    engine.delegate = &delegate;
    view.scriptingEngine()->addSelectedText("16");
    view.scriptingEngine()->removeSelectedText("16");
    // The tap on "3" is not delivered late once a delegate is set. The 2 comes from pane1 being
    // false in the fixture's engine.
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"added 16 2", "removed 16 2"}));
}

TEST_F(ScriptingEngineTest, engineThatGoesLetsGoOfItsViewAndRunsScriptsOnlyWhenAttached) {
    engine.runScript("1 + 1");
    EXPECT_EQ(view.scripts(), std::vector<std::string>{"1 + 1"});
    {
        services::ScriptingEngine other(context.scripture());
        // Without a view this call has nowhere to run and must simply return.
        other.runScript("nothing attached");
        other.attachWebView(view);
        // A view holds one engine at a time, so attaching the second displaces the fixture's.
        EXPECT_EQ(view.scriptingEngine(), &other);
    }
    // The view is left with no engine; the displaced one does not come back by itself.
    EXPECT_EQ(view.scriptingEngine(), nullptr);
}

} // namespace
} // namespace vellumry::reading::testing
